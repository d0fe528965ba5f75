#pragma once

#include "common/form.h"

class QWidget;

namespace kestrum {

// Turns a window's table into its controls: caption, client size, every
// control at its place with its font and colour, the tab order. Each widget's
// objectName is its design name ("Text1(0)", "Combo1"). Behaviour is added by
// the window that owns them.
void buildControls(QWidget& window, const WindowTable& form);

}  // namespace kestrum
