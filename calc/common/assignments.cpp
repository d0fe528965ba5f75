/*
 * Splits NAME=TEXT arguments into name and text pairs, in the order given, and refuses at the
 * first argument that has no "=".
 */
#include "common/assignments.h"

#include "common/quoted.h"

namespace kestrum {

std::variant<Assignments, std::string> readAssignments(const std::vector<std::string>& arguments,
                                                       std::string_view shape)
{
    Assignments out;
    out.reserve(arguments.size());
    for (const std::string& a : arguments) {
        const auto eq = a.find('=');
        if (eq == std::string::npos) return "malformed argument " + quoted(a) + ": expected " + std::string(shape);
        // Only the first "=" splits: "a=b=c" gives the name "a" and the text "b=c", and "=x" gives
        // an empty name.
        out.emplace_back(a.substr(0, eq), a.substr(eq + 1));
    }
    return out;
}

}  // namespace kestrum
