#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrum {

// The length of the UTF-8 sequence that starts s (not empty), or 0 if none
// does; its code point goes to codePoint when given.
std::size_t utf8Length(std::string_view s, char32_t* codePoint = nullptr);
bool validUtf8(std::string_view s);

// A name or text the user gave, fit for a one-line reason: in quotes, with
// control characters, invisible characters (a byte-order mark, a zero-width
// space) and bytes that are no UTF-8 escaped, so that the reason shows what
// is really there and a line end cannot split it; cut short when long (a
// 10 MB column name is not worth repeating).
std::string quoted(std::string_view text);

}  // namespace kestrum
