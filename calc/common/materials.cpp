#include "materials.h"

#include "numbers.h"

namespace kestrum {

double lookupMaterial(std::span<const Material> items, std::string_view text)
{
    for (const Material& m : items)
        if (m.item == text) return m.value;
    return 0;
}

float lookupMaterialSingle(std::span<const Material> items, std::string_view text)
{
    return static_cast<float>(lookupMaterial(items, text));
}

std::string_view materialItem(const MaterialList& list, std::string_view text)
{
    // In Chinese every item is shown as itself: nothing to look for, once a
    // row of a batch of millions.
    if (language() != Language::English) return text;
    for (const Material& m : list.items)
        if (materialName(m.item) == text) return m.item;
    return text;
}

}  // namespace kestrum
