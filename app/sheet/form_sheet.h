#pragma once

#include <QDateTime>

#include "sheet/page.h"

class QWidget;

namespace kestrum {
struct FormSpec;
}

namespace kestrum::sheet {

// The sheet of a calculator window as it stands: its material, the texts of
// its input boxes and of its read-outs, exactly as shown, with their captions
// and units from the window's table, and its picture. Nothing is computed;
// read-outs still empty are said to be so. The quotation window's sheet is a
// quotation with lines to fill in by hand.
Page formPage(const QWidget& window, const FormSpec& form, const QDateTime& made);

}  // namespace kestrum::sheet
