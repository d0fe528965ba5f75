#include "message_boxes.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "app_title.h"
#include "interface_language.h"
#include "uiconfig.h"

namespace kestrum {
namespace {

// Room in a title bar beside its text: the window's icon, the close button
// and the bar's margins.
constexpr int kTitleBarFurniture = 96;

// A message box wide enough for its whole title: Qt sizes it by its text and
// allows its title too little for the bar's icon and close button, so the
// desktop shortens the program's long title.
class TitledMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // Qt sizes the box when it is shown, and again whenever its layout or
    // texts change.
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        widen();
    }
    bool event(QEvent* event) override
    {
        const bool done = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::LanguageChange ||
            event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            widen();
        return done;
    }

private:
    void widen()
    {
        const int wanted = titleBarWidth(windowTitle());
        if (isVisible() && width() < wanted) setFixedSize(wanted, height());
    }
};

}  // namespace

int titleBarWidth(const QString& title)
{
    // The desktop draws the title in its own face, which may be wider than
    // the program's.
    const int text =
        std::max(QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title),
                 QFontMetrics(QFontDatabase::systemFont(QFontDatabase::TitleFont)).horizontalAdvance(title));
    return text + kTitleBarFurniture;
}

void QtMessageBoxes::show(QWidget* parent, const QString& text)
{
    loadQtOwnTexts();
    TitledMessageBox box(QMessageBox::NoIcon, appTitle(), text, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

int QtMessageBoxes::ask(QWidget* parent, const QString& text, const QStringList& answers)
{
    loadQtOwnTexts();
    TitledMessageBox box(QMessageBox::NoIcon, appTitle(), text, QMessageBox::NoButton, parent);
    box.setWindowModality(Qt::ApplicationModal);
    QList<QAbstractButton*> buttons;
    for (int i = 0; i < answers.size(); ++i) {
        // The last answer is the box's Esc; the first, its Enter.
        const auto role = i + 1 == answers.size() ? QMessageBox::RejectRole
                          : i == 0                ? QMessageBox::AcceptRole
                                                  : QMessageBox::DestructiveRole;
        buttons << box.addButton(answers[i], role);
    }
    if (!buttons.isEmpty()) {
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons.front()));
        box.setEscapeButton(buttons.back());
    }
    box.exec();
    const int chosen = static_cast<int>(buttons.indexOf(box.clickedButton()));
    return chosen < 0 ? static_cast<int>(answers.size()) - 1 : chosen;
}

}  // namespace kestrum
