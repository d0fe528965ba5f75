#include "required.h"

namespace kestrum {

bool requireFilled(Sheet& sheet, std::span<const Required> boxes)
{
    for (const Required& r : boxes) {
        if (sheet.isEmpty(r.box)) {
            sheet.message(r.message);
            return false;
        }
    }
    return true;
}

}  // namespace kestrum
