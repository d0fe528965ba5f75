#include "quoted.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kestrum {

namespace {

// Characters that show nothing, or show as something they are not, in a
// message: the C1 controls, the soft hyphen, zero-width and direction marks,
// line and paragraph separators, word joiners, the byte-order mark.
bool isInvisible(char32_t cp)
{
    return (cp >= 0x80 && cp <= 0x9F) || cp == 0xAD || (cp >= 0x200B && cp <= 0x200F) ||
           (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2060 && cp <= 0x2064) || cp == 0xFEFF;
}

// The length of the UTF-8 sequence that starts s and its code point; length 0
// when s does not start with one.
inline std::size_t sequenceLength(std::string_view s, char32_t& cp)
{
    const auto c = static_cast<unsigned char>(s[0]);
    const std::size_t extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 4;
    if (extra == 4 || extra >= s.size()) return 0;
    cp = extra == 0 ? c : c & (0x3F >> extra);
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto cc = static_cast<unsigned char>(s[k]);
        if ((cc & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return extra + 1;
}

void appendHex(std::string& out, std::uint32_t value, int digits)
{
    static constexpr char kHex[] = "0123456789abcdef";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHex[(value >> shift) & 15];
}

}  // namespace

std::size_t utf8Length(std::string_view s, char32_t* codePoint)
{
    char32_t cp = 0;
    const std::size_t length = sequenceLength(s, cp);
    if (codePoint) *codePoint = cp;
    return length;
}

bool validUtf8(std::string_view s)
{
    // The well-formed byte sequences of Unicode's table 3-7: the lead byte
    // gives the length and the range of the second byte (which rules out
    // overlong forms, surrogates and values beyond U+10FFFF); later bytes
    // are plain continuation bytes.
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* const end = p + s.size();
    while (p < end) {
        // Most text is ASCII: pass eight bytes at a time while it is.
        if (std::uint64_t word; end - p >= 8) {
            std::memcpy(&word, p, 8);
            if (!(word & 0x8080808080808080ull)) {
                p += 8;
                continue;
            }
        }
        const unsigned c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        std::ptrdiff_t more = 0;
        unsigned lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        if (end - p <= more || p[1] < lo || p[1] > hi) return false;
        for (std::ptrdiff_t k = 2; k <= more; ++k)
            if ((p[k] & 0xC0) != 0x80) return false;
        p += more + 1;
    }
    return true;
}

std::string quoted(std::string_view text, const QuoteStyle& style)
{
    std::string out(style.open);
    std::size_t i = 0;
    while (i < text.size() && i < style.maxBytes) {
        char32_t cp = 0;
        const std::size_t length = utf8Length(text.substr(i), &cp);
        if (length == 0) {
            out += "\\x";
            appendHex(out, static_cast<unsigned char>(text[i]), 2);
            ++i;
            continue;
        }
        if (cp == '\n')
            out += "\\n";
        else if (cp == '\r')
            out += "\\r";
        else if (cp == '\t')
            out += "\\t";
        else if (cp < 0x20 || cp == 0x7F) {
            out += "\\x";
            appendHex(out, cp, 2);
        } else if (isInvisible(cp)) {
            out += "\\u";
            appendHex(out, cp, 4);
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    if (i < text.size()) out += style.cut;
    out += style.close;
    return out;
}

std::string quoted(std::string_view text)
{
    return quoted(text, QuoteStyle{});
}

}  // namespace kestrum
