#pragma once

#include <exception>
#include <string_view>

namespace kestrum {

// The two ways a calculation can end early. Both end the press at the step
// where they arise; what was written stays written.
enum class FaultKind {
    FloatingPoint,  // division by zero, invalid operation, a value too large for its type
    Overflow,       // a number text beyond double range, a money value out of range
};

std::string_view faultName(FaultKind kind);  // "floating-point" / "overflow"

class Fault : public std::exception {
public:
    explicit Fault(FaultKind kind) : kind_(kind) {}
    FaultKind kind() const noexcept { return kind_; }
    const char* what() const noexcept override;

private:
    FaultKind kind_;
};

}  // namespace kestrum
