#pragma once

#include <span>
#include <string_view>

#include "boxes.h"

namespace kestrum {

// A box a press cannot do without, and what the user is told when it is empty.
struct Required {
    std::string_view box;
    std::string_view message;
};

// Tests the boxes in the order given; the first whose text is the empty
// string gets its message, and only that one. A box holding blanks or other
// text counts as filled. False means a message was shown and the press ends
// there, writing nothing.
bool requireFilled(Boxes& boxes, std::span<const Required> required);

}  // namespace kestrum
