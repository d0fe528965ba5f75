#pragma once

#include <string>
#include <string_view>

namespace kestrum {

// A name or text the user gave, fit for a one-line reason: in quotes, with
// control characters escaped (a line end would split the reason) and cut
// short when long (a 10 MB column name is not worth repeating).
std::string quoted(std::string_view text);

}  // namespace kestrum
