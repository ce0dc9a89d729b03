#pragma once

// The arithmetic mode part of a generation request.
struct ArithmeticRequest {
    friend bool operator==(const ArithmeticRequest&, const ArithmeticRequest&) = default;
};
