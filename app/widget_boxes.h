#pragma once

#include <string>

#include "common/boxes.h"

class QWidget;

namespace kestrum {

class MessageBoxes;

// A calculation's view of a window: the texts of its boxes and of Combo1
// by design name, and its message box. Combo1 shows its items' names in the
// language now spoken and hands the calculation the source name (a look-up
// is by that name). A name the window does not have
// throws std::out_of_range, as the in-memory boxes do.
class WidgetBoxes final : public Boxes {
public:
    // A handler's messages are told in the language now spoken, from the
    // catalogue's `context` (its window table's).
    WidgetBoxes(QWidget& window, MessageBoxes& messages, std::string_view context = "calculators");

    std::string text(std::string_view box) const override;
    void setText(std::string_view box, std::string text) override;
    void message(std::string_view text) override;
    void fault(FaultKind kind) override;

private:
    QWidget& find(std::string_view box) const;

    QWidget& window_;
    MessageBoxes& messages_;
    std::string_view context_;
};

}  // namespace kestrum
