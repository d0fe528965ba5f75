/*
 * Checks required boxes in order, showing only the first empty one's message, then stopping.
 */
#include "required.h"

namespace kestrum {

bool requireFilled(Boxes& boxes, std::span<const Required> required)
{
    for (const Required& r : required) {
        if (boxes.isEmpty(r.box)) {
            boxes.message(r.message);
            return false;
        }
    }
    return true;
}

}  // namespace kestrum
