/*
 * Checks the round-wire weight window, where the material is chosen in Combo1, four boxes Text1(0)
 * to Text1(3) are filled in, and the weight is shown in Text5 to four decimals. Each test presses
 * a button through the shared test helpers and compares the effects, in order, with the expected
 * texts, messages or faults. Together they cover worked results, the message for an empty
 * Text1(0), single-precision faults, the reset button and the design contents.
 */
#include "weight/round_wire.h"

#include <gtest/gtest.h>

#include "calc_test_support.h"

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// The material must match a listed name exactly: without its grade code, or with a trailing blank,
// the weight is 0.0000. An outer diameter without coils, or coils without an outer diameter, is
// computed as typed; the second case comes out negative.
const std::vector<PressCase> kWorkedExamples = {
    {"straight wire", typing(round_wire::form, "不锈钢线SUS304", {"2", "", "", "100"}), {text("Text5", "2.4819")}},
    {"coiled carbon steel", typing(round_wire::form, "碳钢线SWC", {"2", "20", "10", "0"}), {text("Text5", "13.9458")}},
    {"coils and straight legs",
     typing(round_wire::form, "琴钢线SWP", {"1.5", "12", "8.5", "30"}),
     {text("Text5", "4.3057")}},
    {"outer diameter without coils",
     typing(round_wire::form, "纯铜线CU", {"2", "20", "", "50"}),
     {text("Text5", "1.3980")}},
    {"coils without outer diameter",
     typing(round_wire::form, "碳钢线SWC", {"2", "", "10", "0"}),
     {text("Text5", "-1.5495")}},
    {"straight wire of length 0",
     typing(round_wire::form, "不锈钢线SUS304", {"2", "", "", "0"}),
     {text("Text5", "0.0000")}},
    {"unlisted material", typing(round_wire::form, "不锈钢线", {"2", "20", "10", "100"}), {text("Text5", "0.0000")}},
    {"material with a trailing blank",
     typing(round_wire::form, "碳钢线SWC ", {"2", "20", "10", "0"}),
     {text("Text5", "0.0000")}},
    // Text that is not a number reads as its leading number.
    {"leading numbers",
     typing(round_wire::form, "碳钢线SWC", {"2mm", "20 ", "1 0", "abc"}),
     {text("Text5", "13.9458")}}};

INSTANTIATE_TEST_SUITE_P(RoundWireWorkedExamples, Press, ::testing::ValuesIn(kWorkedExamples),
                         namesFromWhat(kWorkedExamples));

TEST(RoundWire, EmptyWireDiameterShowsTheMessageOnly)
{
    auto effects = pressWith(round_wire::form, {{"Text1(0)", ""}, {"Text1(1)", "20"}, {"Text1(2)", "10"}});
    EXPECT_EQ(effects, Effects{message("请输入线经！")});
}

TEST(RoundWire, BlanksCountAsFilled)
{
    // A box holding a blank is filled: no message, and it reads as 0.
    auto effects = pressWith(round_wire::form, {{"Text1(0)", " "}, {"Text1(1)", "20"}, {"Text1(2)", "10"}});
    EXPECT_EQ(effects, Effects{text("Text5", "0.0000")});
}

TEST(RoundWire, OverflowingSingleIsAFaultBeforeTheResult)
{
    // The coil length overflows single precision.
    auto effects = pressWith(round_wire::form, {{"Text1(0)", "1e20"}, {"Text1(1)", "1e30"}, {"Text1(2)", "1e30"}});
    EXPECT_EQ(effects, Effects{fault("floating-point")});
    // A box too large for a single faults as it is read, before the empty test.
    effects = pressWith(round_wire::form, {{"Text1(0)", ""}, {"Text1(1)", "1e39"}});
    EXPECT_EQ(effects, Effects{fault("floating-point")});
    // A text beyond double range already faults as overflow in readNumber, before any single
    // conversion, so the fault kind differs from the cases above.
    effects = pressWith(round_wire::form, {{"Text1(0)", "1e999"}});
    EXPECT_EQ(effects, Effects{fault("overflow")});
    // Straight wire whose weight is beyond single range.
    effects = pressWith(round_wire::form, {{"Text1(0)", "1e18"}, {"Text1(3)", "1e10"}});
    EXPECT_EQ(effects, Effects{fault("floating-point")});
}

TEST(RoundWire, ResetThenPressAsksForTheWireDiameter)
{
    MemoryBoxes boxes(round_wire::form);
    boxes.type("Text1(0)", "2");
    boxes.type("Text1(3)", "7");
    boxes.type("Text5", "13.9458");
    boxes.type("Combo1", "铝线AL");
    press(boxes, round_wire::Command4_Click);
    // Reset empties every box except Text1(3), which it sets to "0" as in the design contents, and
    // it leaves the material chosen in Combo1 as it was.
    EXPECT_EQ(boxes.effects(), (Effects{text("Text1(0)", ""), text("Text1(1)", ""), text("Text1(2)", ""),
                                        text("Text1(3)", "0"), text("Text5", "")}));
    EXPECT_EQ(boxes.text("Combo1"), "铝线AL");
    boxes.clearEffects();
    press(boxes, round_wire::Command1_Click);
    EXPECT_EQ(boxes.effects(), Effects{message("请输入线经！")});
}

TEST(RoundWire, DesignContents)
{
    MemoryBoxes boxes(round_wire::form);
    EXPECT_EQ(boxes.text("Combo1"), "不锈钢线SUS304");
    EXPECT_EQ(boxes.text("Text1(3)"), "0");
    for (auto box : {"Text1(0)", "Text1(1)", "Text1(2)", "Text5"}) EXPECT_EQ(boxes.text(box), "") << box;
    // There are only four Text1 boxes, so asking MemoryBoxes for a fifth throws std::out_of_range
    // rather than returning an empty text.
    EXPECT_THROW(boxes.text("Text1(4)"), std::out_of_range);
}

}  // namespace
