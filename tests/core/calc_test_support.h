#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/sheet.h"

namespace kestrum {

inline void PrintTo(const Effect& e, std::ostream* os)
{
    switch (e.kind) {
    case Effect::Kind::Text: *os << e.name << '=' << '"' << e.text << '"'; break;
    case Effect::Kind::Message: *os << "message \"" << e.text << '"'; break;
    case Effect::Kind::Fault: *os << "fault " << e.text; break;
    }
}

namespace testing {

using Effects = std::vector<Effect>;

inline Effect text(std::string box, std::string shown) { return {Effect::Kind::Text, std::move(box), std::move(shown)}; }
inline Effect message(std::string m) { return {Effect::Kind::Message, {}, std::move(m)}; }
inline Effect fault(std::string kind) { return {Effect::Kind::Fault, {}, std::move(kind)}; }

// One press of the default button on a fresh window with the given boxes typed in.
inline Effects pressWith(const FormSpec& form, std::initializer_list<std::pair<const char*, const char*>> typed)
{
    MemorySheet sheet(form);
    for (const auto& [box, value] : typed) sheet.type(box, value);
    press(sheet, form.calculate);
    return sheet.effects();
}

}  // namespace testing
}  // namespace kestrum
