#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kestrum {

// Command-line arguments of the form NAME=TEXT, split at the first "=" (the
// text may hold more), in the order given.
using Assignments = std::vector<std::pair<std::string, std::string>>;

// The arguments split; or, for the first one without "=", the reason to
// refuse it: "malformed argument “x”: expected <shape>", shape being how the
// command's usage writes an assignment ("KEY=VALUE", "NAME=TEXT").
std::variant<Assignments, std::string> readAssignments(const std::vector<std::string>& arguments,
                                                       std::string_view shape);

}  // namespace kestrum
