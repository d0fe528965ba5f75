#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "case_names.h"
#include "common/boxes.h"
#include "common/form.h"

namespace kestrum {

inline void PrintTo(const Effect& e, std::ostream* os)
{
    switch (e.kind) {
        case Effect::Kind::Text:
            *os << e.name << '=' << '"' << e.text << '"';
            break;
        case Effect::Kind::Message:
            *os << "message \"" << e.text << '"';
            break;
        case Effect::Kind::Fault:
            *os << "fault " << e.text;
            break;
    }
}

// Names the calculator in test names and failures, not its address.
inline void PrintTo(const WindowTable* form, std::ostream* os)
{
    *os << form->name;
}

namespace testing {

using Effects = std::vector<Effect>;

inline Effect text(std::string box, std::string shown)
{
    return {Effect::Kind::Text, std::move(box), std::move(shown)};
}
inline Effect message(std::string m)
{
    return {Effect::Kind::Message, {}, std::move(m)};
}
inline Effect fault(std::string kind)
{
    return {Effect::Kind::Fault, {}, std::move(kind)};
}

// One press of the default button on a fresh window with the given boxes typed in.
inline Effects pressWith(const WindowTable& form, std::initializer_list<std::pair<const char*, const char*>> typed)
{
    MemoryBoxes boxes(form);
    for (const auto& [box, value] : typed) boxes.type(box, value);
    press(boxes, form.calculate);
    return boxes.effects();
}

// What a person types into a fresh window of a form before pressing.
struct Typing {
    const WindowTable* form = nullptr;
    std::vector<std::pair<std::string, std::string>> boxes;  // (box, text), in typing order
};

// Boxes by name.
inline Typing typing(const WindowTable& form, std::initializer_list<std::pair<const char*, const char*>> boxes)
{
    Typing t{&form, {}};
    for (const auto& [box, text] : boxes) t.boxes.emplace_back(box, text);
    return t;
}

// The material, then the input array in index order. A nullptr leaves the
// list or the box at its design contents, and so do the boxes after the last
// text given. Then any other boxes by name.
inline Typing typing(const WindowTable& form, const char* material, std::initializer_list<const char*> inputs,
                     std::initializer_list<std::pair<const char*, const char*>> others = {})
{
    Typing t = typing(form, others);
    if (material) t.boxes.emplace_back("Combo1", material);
    std::size_t i = 0;
    for (const char* text : inputs) {
        if (i >= form.inputs.size()) throw std::out_of_range("more texts than the form has inputs");
        if (text) t.boxes.emplace_back(form.inputs[i].name, text);
        ++i;
    }
    return t;
}

inline void typeInto(MemoryBoxes& boxes, const Typing& typed)
{
    for (const auto& [box, text] : typed.boxes) boxes.type(box, text);
}

inline Effects pressWith(const Typing& typed)
{
    MemoryBoxes boxes(*typed.form);
    typeInto(boxes, typed);
    press(boxes, typed.form->calculate);
    return boxes.effects();
}

// The shape of every calculator's press table: what the case is about, what
// is typed, and every effect of one press of the default button, in order.
struct PressCase {
    std::string what;
    Typing typed;
    Effects shown;
};

inline void PrintTo(const PressCase& c, std::ostream* os)
{
    *os << c.what;
}

// Instantiated by each calculator's tests with its tables:
// INSTANTIATE_TEST_SUITE_P(Compression, Press, ValuesIn(kCases), namesFromWhat(kCases)).
class Press : public ::testing::TestWithParam<PressCase> {};

// One control of a window's table, as the window shows it.
struct ControlCase {
    const char* name;
    ControlKind kind;
    const char* text;
    Twips rect;
    const char* parent;
};

inline void PrintTo(const ControlCase& c, std::ostream* os)
{
    *os << c.name;
}

inline auto controlNames(const std::vector<ControlCase>& table)
{
    return namesFrom(table, [](const ControlCase& c) { return std::string_view(c.name); });
}

inline void expectControl(const WindowTable& form, const ControlCase& c)
{
    const Control* control = findControl(form, c.name);
    ASSERT_NE(control, nullptr) << c.name;
    EXPECT_EQ(control->kind, c.kind) << c.name;
    EXPECT_EQ(control->text, c.text) << c.name;
    EXPECT_EQ(control->parent, c.parent) << c.name;
    EXPECT_EQ(control->rect.left, c.rect.left) << c.name;
    EXPECT_EQ(control->rect.top, c.rect.top) << c.name;
    EXPECT_EQ(control->rect.width, c.rect.width) << c.name;
    EXPECT_EQ(control->rect.height, c.rect.height) << c.name;
}

// An input or read-out row: the label at its Left on the box's row, and the
// unit caption where the window shows one.
struct RowCase {
    const char* box;
    const char* label;
    int labelLeft;
    const char* unit;
    int unitLeft;  // 0: no unit caption
};

inline void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.box;
}

inline auto rowNames(const std::vector<RowCase>& table)
{
    return namesFrom(table, [](const RowCase& c) { return std::string_view(c.box); });
}

inline const Control* labelAt(const WindowTable& f, std::string_view text, int left, int top)
{
    for (const Control& c : f.controls)
        if (c.kind == ControlKind::Label && c.text == text && c.rect.left == left && c.rect.top == top) return &c;
    return nullptr;
}

inline void expectRow(const WindowTable& f, const RowCase& r)
{
    const Control* box = findControl(f, r.box);
    ASSERT_NE(box, nullptr);
    const int top = box->rect.top;
    EXPECT_NE(labelAt(f, r.label, r.labelLeft, top), nullptr) << r.box;
    if (r.unitLeft) {
        EXPECT_NE(labelAt(f, r.unit, r.unitLeft, top), nullptr) << r.box;
    }

    // The command line's description says the same of every box.
    if (r.box == std::string_view("Combo1")) return;
    std::vector<Field> fields(f.inputs.begin(), f.inputs.end());
    fields.insert(fields.end(), f.readouts.begin(), f.readouts.end());
    bool described = false;
    for (const Field& field : fields)
        if (field.name == r.box) {
            described = true;
            EXPECT_EQ(field.label, r.label) << r.box;
            EXPECT_EQ(field.unit, r.unit) << r.box;
        }
    EXPECT_TRUE(described) << r.box;
}

}  // namespace testing
}  // namespace kestrum
