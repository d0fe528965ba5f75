#pragma once

#include "message_boxes.h"
#include "shell.h"

namespace kestrum {

namespace sheet {
class SheetDialogs;
}

// What a window needs from outside itself; all outlive every window.
struct Services {
    MessageBoxes& messages;
    Shell& shell;
    // The print preview and the PDF file dialog; nullptr for the real ones.
    sheet::SheetDialogs* sheetDialogs = nullptr;
};

}  // namespace kestrum
