#pragma once

#include "message_boxes.h"
#include "shell.h"

namespace kestrum {

// What a window needs from outside itself; both outlive every window.
struct Services {
    MessageBoxes& messages;
    Shell& shell;
};

}  // namespace kestrum
