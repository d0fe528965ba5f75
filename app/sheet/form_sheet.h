#pragma once

#include <QDateTime>
#include <cstdint>
#include <optional>

#include "sheet/page.h"

class QWidget;

namespace kestrum {
struct WindowTable;
}

namespace kestrum::sheet {

// The sheet of a calculator window as it stands: its material, the texts of
// its input boxes and of its read-outs, exactly as shown, with their captions
// and units from the window's table, and its picture. Nothing is computed;
// read-outs still empty are said to be so. The quotation window's sheet is a
// quotation with lines to fill in by hand; given a quantity, it also prints
// the quantity and the order's total at the price shown.
Page formPage(const QWidget& window, const WindowTable& form, const QDateTime& made,
              std::optional<std::int64_t> quantity = std::nullopt);

// The spring a quotation window's weight came from, said on its 报价单 while
// the weight box still holds `weight`, the text handed over with it.
void setQuotedSpring(QWidget& quotationWindow, const QString& description, const QString& weight);

}  // namespace kestrum::sheet
