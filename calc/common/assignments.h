#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kestrum {

// Command-line arguments of the form NAME=TEXT, split at the first "=" (the
// text may hold more), in the order given.
using Assignment = std::pair<std::string, std::string>;
using Assignments = std::vector<Assignment>;

// One argument split; nothing when it holds no "=".
std::optional<Assignment> splitAssignment(std::string_view argument);

// Why an argument without "=" is refused: "malformed argument “x”: expected
// <shape>", shape being how the command's usage writes an assignment
// ("KEY=VALUE", "NAME=TEXT").
std::string malformedAssignment(std::string_view argument, std::string_view shape);

// Every argument split; or the reason to refuse the first one without "=".
std::variant<Assignments, std::string> readAssignments(const std::vector<std::string>& arguments,
                                                       std::string_view shape);

}  // namespace kestrum
