#pragma once

#include <QWidget>

#include "common/form.h"
#include "services.h"

namespace kestrum {

// A window built from its table, with the behaviour every such window
// shares: the default, reset and exit buttons, the keys of KeyConventions,
// the link labels and the focus at open, and its printed sheet (Ctrl+P and
// the right-click menu, which lists the window's actions: add one with
// addAction to extend it). A calculator window is nothing else.
class FormWindow final : public QWidget {
    Q_OBJECT
public:
    FormWindow(const WindowTable& form, Services services, QWidget* parent = nullptr);

    const WindowTable& form() const { return form_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void connectButtons();
    void connectLinks();
    void installKeyConventions();
    void addSheetActions();
    void run(Handler handler);
    QWidget* control(std::string_view name) const;

    const WindowTable& form_;
    Services services_;
    bool focusPlaced_ = false;
};

}  // namespace kestrum
