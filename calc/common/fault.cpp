/*
 * Names each fault kind in English; every kind but Overflow reads "floating-point".
 */
#include "fault.h"

namespace kestrum {

std::string_view faultName(FaultKind kind)
{
    return kind == FaultKind::Overflow ? "overflow" : "floating-point";
}

const char* Fault::what() const noexcept
{
    return kind_ == FaultKind::Overflow ? "overflow" : "floating-point";
}

}  // namespace kestrum
