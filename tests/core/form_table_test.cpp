// What every calculator's table says of its inputs and read-outs agrees with
// what its window shows: the command line describes boxes by these labels
// and units, and the Down arrow travels the inputs in this order.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "calc_test_support.h"
#include "registry.h"

using namespace kestrum;

namespace {

class EveryFormTable : public ::testing::TestWithParam<const WindowTable*> {};

INSTANTIATE_TEST_SUITE_P(Forms, EveryFormTable, ::testing::ValuesIn(allForms().begin(), allForms().end()),
                         [](const auto& info) { return std::string(info.param->name); });

bool onRow(const Control& c, const Control& box)
{
    return c.rect.top < box.rect.top + box.rect.height && box.rect.top < c.rect.top + c.rect.height;
}

// A label in the box's frame with this text that `stands` where wanted.
template <class Where>
const Control* labelWhere(const WindowTable& form, const Control& box, std::string_view text, Where stands)
{
    for (const Control& c : form.controls)
        if (c.kind == ControlKind::Label && c.text == text && c.parent == box.parent && stands(c)) return &c;
    return nullptr;
}

// The caption stands left of its box on the same row, or just above it.
const Control* captionOf(const WindowTable& form, const Control& box, std::string_view text)
{
    return labelWhere(form, box, text, [&box](const Control& c) {
        const bool left = onRow(c, box) && c.rect.left < box.rect.left;
        const int gap = box.rect.top - (c.rect.top + c.rect.height);
        const bool above = gap >= 0 && gap < 360 && c.rect.left < box.rect.left + box.rect.width &&
                           box.rect.left < c.rect.left + c.rect.width;
        return left || above;
    });
}

// The unit stands right of its box's left edge, on the same row.
const Control* unitOf(const WindowTable& form, const Control& box, std::string_view text)
{
    return labelWhere(form, box, text,
                      [&box](const Control& c) { return onRow(c, box) && c.rect.left > box.rect.left; });
}

TEST_P(EveryFormTable, InputsAreOneArrayInIndexOrder)
{
    const WindowTable& form = *GetParam();
    ASSERT_FALSE(form.inputs.empty());
    const std::string_view first = form.inputs.front().name;
    const std::string array(first.substr(0, first.find('(')));
    for (std::size_t i = 0; i < form.inputs.size(); ++i)
        EXPECT_EQ(form.inputs[i].name, array + "(" + std::to_string(i) + ")");
}

TEST_P(EveryFormTable, LabelsAndUnitsAreTheOnesBesideEachBox)
{
    const WindowTable& form = *GetParam();
    std::vector<Field> fields(form.inputs.begin(), form.inputs.end());
    fields.insert(fields.end(), form.readouts.begin(), form.readouts.end());
    for (const Field& field : fields) {
        SCOPED_TRACE(std::string(field.name));
        const Control* box = findControl(form, field.name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->kind, ControlKind::TextBox);
        if (!field.label.empty()) {
            EXPECT_NE(captionOf(form, *box, field.label), nullptr) << "no caption \"" << field.label << '"';
        }
        if (!field.unit.empty()) {
            EXPECT_NE(unitOf(form, *box, field.unit), nullptr) << "no unit \"" << field.unit << '"';
        }
    }
}

}  // namespace
