#include <gtest/gtest.h>

#include "calc_test_support.h"
#include "weight/serpentine.h"

using namespace kestrum;
using kestrum::testing::Effects;
using kestrum::testing::fault;
using kestrum::testing::message;
using kestrum::testing::pressWith;
using kestrum::testing::text;

namespace {

struct SerpentineCase {
    const char* material;
    const char* d;
    const char* p;
    const char* N;
    const char* length;
    const char* h;
    const char* developed;
    const char* weight;
};

class SerpentineWeight : public ::testing::TestWithParam<SerpentineCase> {};

TEST_P(SerpentineWeight, ShowsLengthThenWeight)
{
    const auto& c = GetParam();
    auto effects = pressWith(serpentine::form, {{"Combo1", c.material},
                                                {"Text1(0)", c.d},
                                                {"Text1(1)", c.p},
                                                {"Text1(2)", c.N},
                                                {"Text1(3)", c.length},
                                                {"Text1(4)", c.h}});
    EXPECT_EQ(effects, (Effects{text("Text6", c.developed), text("Text7", c.weight)}));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SerpentineWeight,
    ::testing::Values(SerpentineCase{"碳钢线SWC", "3", "30", "10", "500", "50", "1111.2400", "63.8806"},
                      // The length takes no part, whatever it holds.
                      SerpentineCase{"碳钢线SWC", "3", "30", "10", "abc", "50", "1111.2400", "63.8806"},
                      SerpentineCase{"碳钢线SWC", "3", "30", "10", "1e999", "50", "1111.2400", "63.8806"},
                      // The stored length lies just below 1036.992 and still shows 1036.9920.
                      SerpentineCase{"不锈钢线SUS304", "2.5", "20", "12", "1", "40", "1036.9920", "41.7648"},
                      SerpentineCase{"铝线AL", "1", "10", "5", "1", "20", "218.5400", "0.5483"},
                      // Legs shorter than nothing.
                      SerpentineCase{"碳钢线SWC", "4", "40", "3", "1", "4", "68.4960", "10.7027"},
                      SerpentineCase{"不锈钢线", "3", "30", "10", "1", "50", "1111.2400", "0.0000"}));

INSTANTIATE_TEST_SUITE_P(
    ShownLengthReadBack, SerpentineWeight,
    // The weight comes from the length as shown. Taken from the unrounded
    // length these would be 451.7113 and 644.3574.
    ::testing::Values(SerpentineCase{"碳钢线SWC", "4", "31.2", "391", "1", "0.9", "4539.1040", "451.7114"},
                      SerpentineCase{"碳钢线SWC", "1", "38.1", "171", "1", "295.6", "104472.0000", "644.3572"}));

struct RequiredCase {
    const char* empty;  // the boxes left empty, by index digit
    const char* shown;
};

class SerpentineRequired : public ::testing::TestWithParam<RequiredCase> {};

TEST_P(SerpentineRequired, NamesTheFirstEmptyBoxOnly)
{
    MemorySheet sheet(serpentine::form);
    const char* filled[] = {"3", "30", "10", "1", "50"};
    for (int i = 0; i < 5; ++i) sheet.type("Text1(" + std::to_string(i) + ")", filled[i]);
    for (const char* e = GetParam().empty; *e; ++e) sheet.type(std::string("Text1(") + *e + ")", "");
    sheet.type("Text6", "old length");
    sheet.type("Text7", "old weight");
    press(sheet, serpentine::Command1_Click);
    EXPECT_EQ(sheet.effects(), Effects{message(GetParam().shown)});
}

INSTANTIATE_TEST_SUITE_P(InIndexOrder, SerpentineRequired,
                         ::testing::Values(RequiredCase{"0", "请输入线径！"}, RequiredCase{"1", "请输入波距！"},
                                           RequiredCase{"2", "请输入波数！"}, RequiredCase{"3", "请输入长度！"},
                                           RequiredCase{"4", "请输入波高！"}, RequiredCase{"01234", "请输入线径！"},
                                           RequiredCase{"24", "请输入波数！"}, RequiredCase{"34", "请输入长度！"}));

TEST(Serpentine, EmptyBoxesAreTestedBeforeAnyIsRead)
{
    // A wire diameter beyond double range is not read while a later box is empty.
    EXPECT_EQ(pressWith(serpentine::form, {{"Text1(0)", "1e999"}, {"Text1(2)", "10"}}),
              Effects{message("请输入波距！")});
    EXPECT_EQ(pressWith(serpentine::form,
                        {{"Text1(0)", "1e999"}, {"Text1(1)", "30"}, {"Text1(2)", "10"}, {"Text1(3)", "1"},
                         {"Text1(4)", "50"}}),
              Effects{fault("overflow")});
    // A blank fills a box and reads as 0.
    EXPECT_EQ(pressWith(serpentine::form,
                        {{"Text1(0)", " "}, {"Text1(1)", "30"}, {"Text1(2)", "10"}, {"Text1(3)", " "},
                         {"Text1(4)", "50"}}),
              (Effects{text("Text6", "1171.2400"), text("Text7", "0.0000")}));
}

TEST(Serpentine, FaultsLeaveWhatWasWritten)
{
    // Length beyond single range: nothing is written.
    EXPECT_EQ(pressWith(serpentine::form,
                        {{"Text1(0)", "3e38"}, {"Text1(1)", "1"}, {"Text1(2)", "1"}, {"Text1(3)", "1"},
                         {"Text1(4)", "-3e38"}}),
              Effects{fault("floating-point")});
    // A box beyond single range faults as it is read.
    EXPECT_EQ(pressWith(serpentine::form,
                        {{"Text1(0)", "3"}, {"Text1(1)", "1e39"}, {"Text1(2)", "1"}, {"Text1(3)", "1"},
                         {"Text1(4)", "1"}}),
              Effects{fault("floating-point")});

    // The legs cancel the huge wire diameter, so the length is ordinary but
    // the weight is beyond single range: the new length stays, the old weight too.
    MemorySheet sheet(serpentine::form);
    sheet.type("Text1(0)", "1e20");
    sheet.type("Text1(1)", "30");
    sheet.type("Text1(2)", "10");
    sheet.type("Text1(3)", "1");
    sheet.type("Text1(4)", "1e20");
    sheet.type("Text7", "63.8806");
    press(sheet, serpentine::Command1_Click);
    EXPECT_EQ(sheet.effects(), (Effects{text("Text6", "171.2400"), fault("floating-point")}));
    EXPECT_EQ(sheet.text("Text7"), "63.8806");
}

TEST(Serpentine, ResetClearsTheInputsAndKeepsBothResults)
{
    MemorySheet sheet(serpentine::form);
    const char* filled[] = {"3", "30", "10", "1", "50"};
    for (int i = 0; i < 5; ++i) sheet.type("Text1(" + std::to_string(i) + ")", filled[i]);
    sheet.type("Combo1", "碳钢线SWC");
    press(sheet, serpentine::Command1_Click);
    sheet.clearEffects();

    press(sheet, serpentine::Command2_Click);
    EXPECT_EQ(sheet.effects(), (Effects{text("Text1(0)", ""), text("Text1(1)", ""), text("Text1(2)", ""),
                                        text("Text1(3)", ""), text("Text1(4)", "")}));
    EXPECT_EQ(sheet.text("Text6"), "1111.2400");
    EXPECT_EQ(sheet.text("Text7"), "63.8806");
    EXPECT_EQ(sheet.text("Combo1"), "碳钢线SWC");
    sheet.clearEffects();
    press(sheet, serpentine::Command1_Click);
    EXPECT_EQ(sheet.effects(), Effects{message("请输入线径！")});
}

TEST(Serpentine, DesignContents)
{
    MemorySheet sheet(serpentine::form);
    EXPECT_EQ(sheet.text("Combo1"), "不锈钢线SUS304");
    for (auto box : {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text6", "Text7"})
        EXPECT_EQ(sheet.text(box), "") << box;
    EXPECT_THROW(sheet.text("Text1(5)"), std::out_of_range);
}

}  // namespace
