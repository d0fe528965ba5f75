#include "common/assignments.h"

#include "common/quoted.h"

namespace kestrum {

std::optional<Assignment> splitAssignment(std::string_view argument)
{
    const auto eq = argument.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return Assignment{std::string(argument.substr(0, eq)), std::string(argument.substr(eq + 1))};
}

std::string malformedAssignment(std::string_view argument, std::string_view shape)
{
    return "malformed argument " + quoted(argument) + ": expected " + std::string(shape);
}

std::variant<Assignments, std::string> readAssignments(const std::vector<std::string>& arguments,
                                                       std::string_view shape)
{
    Assignments out;
    out.reserve(arguments.size());
    for (const std::string& a : arguments) {
        auto split = splitAssignment(a);
        if (!split) return malformedAssignment(a, shape);
        out.push_back(std::move(*split));
    }
    return out;
}

}  // namespace kestrum
