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

// The same escaping in other quotes and at another length: the designer
// quotes in Chinese marks (“…”) and keeps its one-line messages shorter.
struct QuoteStyle {
    std::string_view open = "'", close = "'";
    std::size_t maxBytes = 80;     // of the text, before escaping
    std::string_view cut = "...";  // after a text cut short
};
std::string quoted(std::string_view text, const QuoteStyle& style);

}  // namespace kestrum
