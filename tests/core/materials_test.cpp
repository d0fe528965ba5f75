#include "common/materials.h"

#include <gtest/gtest.h>

#include "common/language.h"
#include "registry.h"

using namespace kestrum;

namespace {

TEST(MaterialLookup, WholeTextMustMatchExactly)
{
    struct Case {
        std::string_view text;
        double value;
    } cases[] = {
        {"碳钢线SWC", 7.85}, {"纯铜线CU", 8.9}, {"铝线AL", 2.7}, {"swc", 0},       {"碳钢线SWC ", 0},
        {" 碳钢线SWC", 0},   {"不锈钢线", 0},   {"", 0},         {"碳钢线swc", 0}, {"铝线AL\n", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(lookupMaterial(kWeightCatalogue, c.text), c.value) << c.text;
}

TEST(MaterialLookup, SingleIsTheNearestSingleToTheDecimal)
{
    EXPECT_EQ(lookupMaterialSingle(kWeightCatalogue, "纯铜线CU"), 8.9f);
    EXPECT_NE(static_cast<double>(lookupMaterialSingle(kWeightCatalogue, "纯铜线CU")), 8.9);
}

TEST(MaterialLookup, TorsionListDiffersAtTheEnd)
{
    EXPECT_EQ(lookupMaterial(kElasticModulusClasses, "磷青铜、黄铜线"), 10000);
    EXPECT_EQ(lookupMaterial(kElasticModulusClasses, "白铜、铝青铜线"), 11000);
    EXPECT_EQ(lookupMaterial(kElasticModulusClasses, "磷青铜线"), 0);
    EXPECT_EQ(lookupMaterial(kShearModulusClasses, "磷青铜线"), 4300);
    EXPECT_EQ(lookupMaterial(kShearModulusClasses, "白、黄、铝青铜线"), 4000);
}

TEST(MaterialLookup, FirstEqualItemWins)
{
    // Two items share 7.85; the first of equal texts is what counts.
    const Material twice[] = {{"A", 1}, {"A", 2}};
    EXPECT_EQ(lookupMaterial(twice, "A"), 1);
}

// In English a material box shows the English names and hands the look-up
// the Chinese one of the item shown: within each list the English names
// must tell every item apart, and none may read as another item's Chinese.
TEST(MaterialNames, EnglishNamesLeadBackToTheirOwnItems)
{
    setLanguage(Language::English);
    for (const WindowTable* form : allForms()) {
        if (!form->materials) continue;
        const MaterialList& list = *form->materials;
        for (const Material& m : list.items) {
            const std::string_view english = materialName(m.item);
            EXPECT_NE(english, m.item) << form->name << ": " << m.item << " has no English";
            EXPECT_EQ(materialItem(list, english), m.item) << form->name << ": " << english;
            EXPECT_EQ(lookupMaterial(list.items, materialItem(list, english)), m.value) << english;
            // The Chinese name typed into an English box is taken as it is.
            EXPECT_EQ(materialItem(list, m.item), m.item) << m.item;
        }
        EXPECT_EQ(materialItem(list, "Gold"), "Gold");
    }
    setLanguage(Language::Chinese);
    for (const Material& m : kWeightCatalogue) EXPECT_EQ(materialName(m.item), m.item);
    EXPECT_EQ(materialItem(*findForm("round-wire")->materials, "Copper CU"), "Copper CU");
}

}  // namespace
