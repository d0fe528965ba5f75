#include "commands.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "common/numbers.h"
#include "common/sheet.h"
#include "registry.h"

namespace kestrum::cli {

void throwIoError(std::string_view doing, std::string_view what)
{
    throw IoError{std::string(doing) + " " + std::string(what) + ": " + std::strerror(errno)};
}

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
    std::size_t i = 0;
    while (i < s.size()) {
        // Most text is ASCII: pass eight bytes at a time while it is.
        if (std::uint64_t word; i + 8 <= s.size()) {
            std::memcpy(&word, s.data() + i, 8);
            if (!(word & 0x8080808080808080ull)) {
                i += 8;
                continue;
            }
        }
        char32_t cp;
        const std::size_t length = sequenceLength(s.substr(i), cp);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string quoted(std::string_view text)
{
    std::string out = "'";
    std::size_t i = 0;
    while (i < text.size() && i < 80) {
        char32_t cp = 0;
        const std::size_t length = utf8Length(text.substr(i), &cp);
        if (length == 0) {
            out += "\\x";
            appendHex(out, static_cast<unsigned char>(text[i]), 2);
            ++i;
            continue;
        }
        if (cp == '\n') out += "\\n";
        else if (cp == '\r') out += "\\r";
        else if (cp == '\t') out += "\\t";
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
    if (i < text.size()) out += "...";
    return out + "'";
}

const FormSpec& formNamed(std::string_view nameOrAlias)
{
    if (const FormSpec* form = findForm(nameOrAlias)) return *form;
    throw UsageError{"unknown form " + quoted(nameOrAlias) + " (springcalc list shows them)"};
}

bool isSettable(const FormSpec& form, std::string_view name)
{
    if (name == "Combo1") return form.materials != nullptr;
    for (const Field& f : form.inputs)
        if (f.name == name) return true;
    for (const Field& f : form.readouts)
        if (f.name == name) return true;
    return false;
}

bool isInput(const FormSpec& form, std::string_view name)
{
    for (const Field& f : form.inputs)
        if (f.name == name) return true;
    return false;
}

bool passesStrict(std::string_view text) { return text.empty() || isWholeNumber(text); }

void list(std::ostream& out)
{
    for (const FormSpec* form : allForms()) out << form->name << '\t' << form->alias << '\t' << form->caption << '\n';
}

void describe(const FormSpec& form, std::ostream& out)
{
    out << "form\t" << form.name << '\t' << form.alias << '\t' << form.caption << '\n';
    for (const Field& f : form.inputs) {
        const Control* c = findControl(form, f.name);
        out << "input\t" << f.name << '\t' << f.label << '\t' << f.unit << '\t' << (c ? c->text : "") << '\n';
    }
    if (form.materials) {
        for (const Material& m : form.materials->items) out << "material\t" << m.item << '\n';
        out << "material-at-open\t" << form.materials->atOpen << '\n';
    }
    for (const Field& f : form.readouts) out << "readout\t" << f.name << '\t' << f.label << '\t' << f.unit << '\n';
}

int run(const FormSpec& form, const std::vector<std::string>& assignments, std::ostream& out, std::ostream& err,
        bool strict)
{
    MemorySheet sheet(form);
    for (const std::string& a : assignments) {
        const auto eq = a.find('=');
        if (eq == std::string::npos) throw UsageError{"malformed argument " + quoted(a) + ": expected NAME=TEXT"};
        const std::string name = a.substr(0, eq);
        if (!isSettable(form, name))
            throw UsageError{"unknown name " + quoted(name) + " for " + std::string(form.name) +
                             " (springcalc describe " + std::string(form.alias) + " lists them)"};
        sheet.type(name, a.substr(eq + 1));
    }
    if (strict) {
        for (const std::string& a : assignments) {
            const auto eq = a.find('=');
            const std::string_view name = std::string_view(a).substr(0, eq), text = std::string_view(a).substr(eq + 1);
            if (isInput(form, name) && !passesStrict(text)) {
                err << "springcalc: " << name << ' ' << quoted(text) << " is not a number; nothing pressed\n";
                return kRowsSkipped;
            }
        }
    }
    press(sheet, form.calculate);
    for (const Effect& e : sheet.effects()) {
        switch (e.kind) {
        case Effect::Kind::Text: out << e.name << '\t' << e.text << '\n'; break;
        case Effect::Kind::Message: out << "message\t" << e.text << '\n'; break;
        case Effect::Kind::Fault: out << "fault\t" << e.text << '\n'; break;
        }
    }
    return kOk;
}

}  // namespace kestrum::cli
