#pragma once

// The linear-equation mode part of a generation request.
struct EquationRequest {
    friend bool operator==(const EquationRequest&, const EquationRequest&) = default;
};
