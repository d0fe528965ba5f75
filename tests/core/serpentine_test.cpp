/*
 * Presses the serpentine window's buttons on a MemoryBoxes copy and checks the texts written,
 * messages shown and faults raised, in order. Command1_Click first checks the five input boxes for
 * emptiness in index order, then reads them as numbers: a value beyond double range overflows, and
 * one beyond single range faults. It then writes the length to Text6 and the weight to Text7, with
 * the weight taken from the length as shown. Command2_Click empties the inputs only.
 */
#include "weight/serpentine.h"

#include <gtest/gtest.h>

#include "calc_test_support.h"

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// The expected lengths fit 2·count·(height − diameter) + 0.5708·pitch·count, with the length box
// unused. For the first case that is 2·10·47 + 0.5708·30·10 = 940 + 171.24 = 1111.24. When height
// equals diameter the legs add nothing: 3·40·0.5708 = 68.496. An unlisted material leaves the
// length as it is and gives a weight of 0.0000.
const std::vector<PressCase> kWorkedExamples = {
    {"carbon steel",
     typing(serpentine::form, "碳钢线SWC", {"3", "30", "10", "500", "50"}),
     {text("Text6", "1111.2400"), text("Text7", "63.8806")}},
    // The length takes no part, whatever it holds.
    {"length not a number",
     typing(serpentine::form, "碳钢线SWC", {"3", "30", "10", "abc", "50"}),
     {text("Text6", "1111.2400"), text("Text7", "63.8806")}},
    {"length beyond double range",
     typing(serpentine::form, "碳钢线SWC", {"3", "30", "10", "1e999", "50"}),
     {text("Text6", "1111.2400"), text("Text7", "63.8806")}},
    // The stored length lies just below 1036.992 and still shows 1036.9920.
    {"stored length just below its text",
     typing(serpentine::form, "不锈钢线SUS304", {"2.5", "20", "12", "1", "40"}),
     {text("Text6", "1036.9920"), text("Text7", "41.7648")}},
    {"aluminium",
     typing(serpentine::form, "铝线AL", {"1", "10", "5", "1", "20"}),
     {text("Text6", "218.5400"), text("Text7", "0.5483")}},
    // Legs shorter than nothing.
    {"legs shorter than nothing",
     typing(serpentine::form, "碳钢线SWC", {"4", "40", "3", "1", "4"}),
     {text("Text6", "68.4960"), text("Text7", "10.7027")}},
    {"unlisted material",
     typing(serpentine::form, "不锈钢线", {"3", "30", "10", "1", "50"}),
     {text("Text6", "1111.2400"), text("Text7", "0.0000")}}};

INSTANTIATE_TEST_SUITE_P(SerpentineWorkedExamples, Press, ::testing::ValuesIn(kWorkedExamples),
                         namesFromWhat(kWorkedExamples));

// The weight comes from the length as shown. Taken from the unrounded
// length these would be 451.7113 and 644.3574.
const std::vector<PressCase> kShownLengthReadBack = {
    {"shown length 4539.1040",
     typing(serpentine::form, "碳钢线SWC", {"4", "31.2", "391", "1", "0.9"}),
     {text("Text6", "4539.1040"), text("Text7", "451.7114")}},
    {"shown length 104472.0000",
     typing(serpentine::form, "碳钢线SWC", {"1", "38.1", "171", "1", "295.6"}),
     {text("Text6", "104472.0000"), text("Text7", "644.3572")}}};

// For these inputs, the shown length and the stored length differ enough to change the fourth
// decimal of the weight. That difference is what tells the two sources apart.
INSTANTIATE_TEST_SUITE_P(SerpentineShownLengthReadBack, Press, ::testing::ValuesIn(kShownLengthReadBack),
                         namesFromWhat(kShownLengthReadBack));

// Only the first empty box in index order is named, and the results stay.
const std::initializer_list<std::pair<const char*, const char*>> kOldResults = {{"Text6", "old length"},
                                                                                {"Text7", "old weight"}};

// Every case pre-fills both results, and the expected effects hold only the message, so a press
// that rewrote either result would fail. The length box is required even though its value never
// reaches the results.
const std::vector<PressCase> kRequired = {
    {"wire diameter",
     typing(serpentine::form, nullptr, {"", "30", "10", "1", "50"}, kOldResults),
     {message("请输入线径！")}},
    {"wave pitch",
     typing(serpentine::form, nullptr, {"3", "", "10", "1", "50"}, kOldResults),
     {message("请输入波距！")}},
    {"wave count",
     typing(serpentine::form, nullptr, {"3", "30", "", "1", "50"}, kOldResults),
     {message("请输入波数！")}},
    {"length", typing(serpentine::form, nullptr, {"3", "30", "10", "", "50"}, kOldResults), {message("请输入长度！")}},
    {"wave height",
     typing(serpentine::form, nullptr, {"3", "30", "10", "1", ""}, kOldResults),
     {message("请输入波高！")}},
    {"all five", typing(serpentine::form, nullptr, {"", "", "", "", ""}, kOldResults), {message("请输入线径！")}},
    {"wave count and height",
     typing(serpentine::form, nullptr, {"3", "30", "", "1", ""}, kOldResults),
     {message("请输入波数！")}},
    {"length and height",
     typing(serpentine::form, nullptr, {"3", "30", "10", "", ""}, kOldResults),
     {message("请输入长度！")}},
};

INSTANTIATE_TEST_SUITE_P(SerpentineRequired, Press, ::testing::ValuesIn(kRequired), namesFromWhat(kRequired));

// 1e999 overflows a double, yet while the wave count is empty only the missing-box message
// appears. Once every box is filled, the read happens and raises the overflow. In the blank case
// the diameter reads as 0, so the legs add 2·10·50 = 1000 to 171.24, and the weight comes out
// 0.0000.
TEST(Serpentine, EmptyBoxesAreTestedBeforeAnyIsRead)
{
    // A wire diameter beyond double range is not read while a later box is empty.
    EXPECT_EQ(pressWith(serpentine::form, {{"Text1(0)", "1e999"}, {"Text1(2)", "10"}}),
              Effects{message("请输入波距！")});
    EXPECT_EQ(
        pressWith(
            serpentine::form,
            {{"Text1(0)", "1e999"}, {"Text1(1)", "30"}, {"Text1(2)", "10"}, {"Text1(3)", "1"}, {"Text1(4)", "50"}}),
        Effects{fault("overflow")});
    // A blank fills a box and reads as 0.
    EXPECT_EQ(
        pressWith(serpentine::form,
                  {{"Text1(0)", " "}, {"Text1(1)", "30"}, {"Text1(2)", "10"}, {"Text1(3)", " "}, {"Text1(4)", "50"}}),
        (Effects{text("Text6", "1171.2400"), text("Text7", "0.0000")}));
}

// There are three fault points. Legs of 3e38 against a height of −3e38 give a length near −1.2e39,
// which faults before Text6 is written. A pitch of 1e39 faults while the boxes are read. A weight
// out of single range faults after Text6 is written.
TEST(Serpentine, FaultsLeaveWhatWasWritten)
{
    // Length beyond single range: nothing is written.
    EXPECT_EQ(
        pressWith(
            serpentine::form,
            {{"Text1(0)", "3e38"}, {"Text1(1)", "1"}, {"Text1(2)", "1"}, {"Text1(3)", "1"}, {"Text1(4)", "-3e38"}}),
        Effects{fault("floating-point")});
    // A box beyond single range faults as it is read.
    EXPECT_EQ(
        pressWith(serpentine::form,
                  {{"Text1(0)", "3"}, {"Text1(1)", "1e39"}, {"Text1(2)", "1"}, {"Text1(3)", "1"}, {"Text1(4)", "1"}}),
        Effects{fault("floating-point")});

    // The legs cancel the huge wire diameter, so the length is ordinary but
    // the weight is beyond single range: the new length stays, the old weight too.
    MemoryBoxes boxes(serpentine::form);
    // Diameter equals height, so the length is just 0.5708·30·10 = 171.24, while a diameter of
    // 1e20 pushes the weight out of single range.
    boxes.type("Text1(0)", "1e20");
    boxes.type("Text1(1)", "30");
    boxes.type("Text1(2)", "10");
    boxes.type("Text1(3)", "1");
    boxes.type("Text1(4)", "1e20");
    // Pre-fills the weight so the last check can see it survive the fault.
    boxes.type("Text7", "63.8806");
    press(boxes, serpentine::Command1_Click);
    EXPECT_EQ(boxes.effects(), (Effects{text("Text6", "171.2400"), fault("floating-point")}));
    EXPECT_EQ(boxes.text("Text7"), "63.8806");
}

// The reset writes exactly the five input boxes, in index order, and leaves the results and the
// material alone. The next calculate press therefore stops at the first empty box.
TEST(Serpentine, ResetClearsTheInputsAndKeepsBothResults)
{
    MemoryBoxes boxes(serpentine::form);
    const char* filled[] = {"3", "30", "10", "1", "50"};
    for (int i = 0; i < 5; ++i) boxes.type("Text1(" + std::to_string(i) + ")", filled[i]);
    boxes.type("Combo1", "碳钢线SWC");
    press(boxes, serpentine::Command1_Click);
    // Drops the calculation's effects so only the reset's writes are compared.
    boxes.clearEffects();

    press(boxes, serpentine::Command2_Click);
    EXPECT_EQ(boxes.effects(), (Effects{text("Text1(0)", ""), text("Text1(1)", ""), text("Text1(2)", ""),
                                        text("Text1(3)", ""), text("Text1(4)", "")}));
    EXPECT_EQ(boxes.text("Text6"), "1111.2400");
    EXPECT_EQ(boxes.text("Text7"), "63.8806");
    EXPECT_EQ(boxes.text("Combo1"), "碳钢线SWC");
    boxes.clearEffects();
    press(boxes, serpentine::Command1_Click);
    EXPECT_EQ(boxes.effects(), Effects{message("请输入线径！")});
}

// The window opens with the stainless item selected and every box empty. Text1 has indexes 0 to 4
// only, so index 5 throws.
TEST(Serpentine, DesignContents)
{
    MemoryBoxes boxes(serpentine::form);
    EXPECT_EQ(boxes.text("Combo1"), "不锈钢线SUS304");
    for (auto box : {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text6", "Text7"})
        EXPECT_EQ(boxes.text(box), "") << box;
    EXPECT_THROW(boxes.text("Text1(5)"), std::out_of_range);
}

}  // namespace
