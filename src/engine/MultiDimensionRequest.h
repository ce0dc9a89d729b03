#pragma once

// The multi-dimension and combination modes (dimensions or groups and the result format) part of a generation
// request.
struct MultiDimensionRequest {
    friend bool operator==(const MultiDimensionRequest&, const MultiDimensionRequest&) = default;
};
