#include "required.h"

namespace kestrum {

bool requireFilled(Sheet& sheet, std::span<const Required> boxes)
{
    for (const Required& r : boxes) {
        if (sheet.text(r.box).empty()) {
            sheet.message(r.message);
            return false;
        }
    }
    return true;
}

}  // namespace kestrum
