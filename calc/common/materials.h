#pragma once

#include <span>
#include <string_view>

#include "language.h"

namespace kestrum {

// One item of a material drop-down list and the value the window takes from it.
struct Material {
    std::string_view item;
    double value;  // density in g/cm3, or a modulus in kgf/mm2
};

// The list a window's Combo1 holds, and the text it shows at open.
struct MaterialList {
    std::span<const Material> items;
    std::string_view atOpen;
};

// Wire materials and their densities, in list order.
inline constexpr Material kWeightCatalogue[] = {
    {KTEXT("materials", "纯铜线CU"), 8.9},   {KTEXT("materials", "碳钢线SWC"), 7.85},
    {KTEXT("materials", "琴钢线SWP"), 7.85}, {KTEXT("materials", "不锈钢线SUS304"), 7.9},
    {KTEXT("materials", "铁线SUM"), 7.87},   {KTEXT("materials", "铝线AL"), 2.7},
};

// Spring-material classes with the shear modulus G, for the compression,
// extension and conical windows.
inline constexpr Material kShearModulusClasses[] = {
    {KTEXT("materials", "普通钢线SWC、SWP"), 8000}, {KTEXT("materials", "不锈钢SUS631"), 7500},
    {KTEXT("materials", "SUS302、304、316"), 7000}, {KTEXT("materials", "铍铜线"), 4500},
    {KTEXT("materials", "磷青铜线"), 4300},         {KTEXT("materials", "白、黄、铝青铜线"), 4000},
};

// The same classes with the elastic modulus E, as the torsion window lists
// them: its last two item texts differ, and 10000 comes before 11000.
inline constexpr Material kElasticModulusClasses[] = {
    {KTEXT("materials", "普通钢线SWC、SWP"), 21000}, {KTEXT("materials", "不锈钢SUS631"), 20000},
    {KTEXT("materials", "SUS302、304、316"), 19000}, {KTEXT("materials", "铍铜线"), 13000},
    {KTEXT("materials", "磷青铜、黄铜线"), 10000},   {KTEXT("materials", "白铜、铝青铜线"), 11000},
};

// The material box's whole text compared exactly with the items in list
// order; the first equal item gives its value, no match gives 0.
double lookupMaterial(std::span<const Material> items, std::string_view text);
float lookupMaterialSingle(std::span<const Material> items, std::string_view text);

// A material's name as the user reads it, in the language now spoken. The
// look-ups above take the Chinese name, the list's own.
inline std::string_view materialName(std::string_view item)
{
    return translated("materials", item);
}

// The item of `list` that is shown as `text`, or `text` itself when none is:
// what a box showing names in the language now spoken hands a look-up.
std::string_view materialItem(const MaterialList& list, std::string_view text);

}  // namespace kestrum
