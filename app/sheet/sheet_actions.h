#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "sheet/page.h"

class QWidget;

namespace kestrum {
struct Services;
}

namespace kestrum::sheet {

// What printing and exporting ask of the user: where to write a PDF, and the
// print preview (from which the page is printed). Tests answer instead, so
// that no modal dialog ever waits for a person.
// A figure the user gives in the print preview itself, such as the
// quotation's quantity: its label, and the page made with the text typed
// there, or nullopt while the text is not one it takes.
struct PreviewField {
    QString label;
    std::function<std::optional<Page>(const QString& text)> page;
};

class SheetDialogs {
public:
    virtual ~SheetDialogs() = default;
    // The file to write, or an empty string when the user cancelled.
    virtual QString pdfFileName(QWidget* parent, const QString& suggested) = 0;
    // Shows the page in a print preview; false when no preview can be shown.
    virtual bool preview(QWidget* parent, const Page& page) = 0;
    // The same with `field` in the preview, the page shown made afresh as it is typed.
    virtual bool previewWithField(QWidget* parent, const Page& page, const PreviewField& field)
    {
        (void)field;
        return preview(parent, page);
    }
};

// The file dialog, and the print preview from the print module, which is
// loaded on first use.
class QtSheetDialogs final : public SheetDialogs {
public:
    QString pdfFileName(QWidget* parent, const QString& suggested) override;
    bool preview(QWidget* parent, const Page& page) override;
    bool previewWithField(QWidget* parent, const Page& page, const PreviewField& field) override;
};

// The dialogs of `services`, or the real ones when it names none.
SheetDialogs& dialogsOf(const Services& services);

// Gives `window` the two sheet commands: "打印计算单…" (Ctrl+P), a print
// preview of the page, and "导出PDF…", the page written to a file the user
// chooses. Both are in the window's right-click menu, which lists the
// window's actions: another command joins it by QWidget::addAction (a
// separator is an action too). `makePage` makes the page when it is asked for;
// with `field`, the print preview offers it too.
void addSheetActions(QWidget& window, std::function<Page()> makePage, const Services& services,
                     std::optional<PreviewField> field = std::nullopt);

// The actions' object names, for whoever looks for them.
inline constexpr char kPrintActionName[] = "printSheet";
inline constexpr char kPdfActionName[] = "exportSheetPdf";

}  // namespace kestrum::sheet
