/*
 * Gives a window two actions, printing and PDF export, each building its page afresh from
 * `makePage` when triggered. Printing goes through the print module, resolved at run time with
 * QLibrary; the page crosses over as an untyped context that the paint callback casts back and
 * draws with renderOn. With a field, one FieldPreview is the context of both the paint and the
 * apply callbacks, so a text the field accepts swaps in the page the next repaint draws. dialogsOf
 * uses the services' own dialogs when they carry some, else the Qt ones.
 */
#include "sheet/sheet_actions.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLibrary>
#include <QStandardPaths>
#include <QWidget>

#include "services.h"
#include "sheet/sheet_text.h"

namespace kestrum::sheet {
namespace {

// The print preview lives in a module of its own, next to the program: Qt
// Print Support is loaded only by those who print.
using PreviewEntry = bool (*)(QWidget* parent, const QString* title,
                              bool (*paint)(QPagedPaintDevice* device, const void* context), const void* context);

PreviewEntry previewEntry()
{
    // The lambda runs once per run; if the symbol fails to resolve, the null entry is kept and
    // every later print fails at once without trying to load again.
    static const PreviewEntry entry = [] {
        QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kestrum_print")));
        // Left loaded for the rest of the run, as a linked library would be.
        const auto entry = reinterpret_cast<PreviewEntry>(module.resolve("kestrum_print_preview"));
        if (!entry) qWarning("No print preview: %s", qPrintable(module.errorString()));
        return entry;
    }();
    return entry;
}

bool paintPage(QPagedPaintDevice* device, const void* page)
{
    return renderOn(*static_cast<const Page*>(page), *device);
}

using FieldPreviewEntry = bool (*)(QWidget* parent, const QString* title,
                                   bool (*paint)(QPagedPaintDevice* device, const void* context), const void* context,
                                   const QString* label, bool (*apply)(const QString* text, void* context),
                                   void* fieldContext);

FieldPreviewEntry fieldPreviewEntry()
{
    // Resolved apart from previewEntry, so each entry has its own one-time lookup and its own
    // warning.
    static const FieldPreviewEntry entry = [] {
        QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kestrum_print")));
        const auto entry = reinterpret_cast<FieldPreviewEntry>(module.resolve("kestrum_print_preview_field"));
        if (!entry) qWarning("No print preview: %s", qPrintable(module.errorString()));
        return entry;
    }();
    return entry;
}

// The page the preview shows, made afresh whenever the field takes a new text.
struct FieldPreview {
    Page page;
    // Borrowed from previewWithField's caller and read only while the entry call runs; the
    // module's preview runs its dialog to the end before returning.
    const PreviewField* field;
};

bool paintFieldPage(QPagedPaintDevice* device, const void* context)
{
    return renderOn(static_cast<const FieldPreview*>(context)->page, *device);
}

bool applyField(const QString* text, void* context)
{
    auto* preview = static_cast<FieldPreview*>(context);
    // An empty result means the page cannot take this text: returning false keeps the last good
    // page and has the preview mark the box red.
    std::optional<Page> page = preview->field->page(*text);
    if (!page) return false;
    preview->page = std::move(*page);
    return true;
}

}  // namespace

QString QtSheetDialogs::pdfFileName(QWidget* parent, const QString& suggested)
{
    return QFileDialog::getSaveFileName(parent, SheetText::tr("导出PDF"), suggested, SheetText::tr("PDF 文件 (*.pdf)"));
}

bool QtSheetDialogs::preview(QWidget* parent, const Page& page)
{
    const PreviewEntry entry = previewEntry();
    if (!entry) return false;
    const QString title = page.heading;
    return entry(parent, &title, paintPage, &page);
}

bool QtSheetDialogs::previewWithField(QWidget* parent, const Page& page, const PreviewField& field)
{
    const FieldPreviewEntry entry = fieldPreviewEntry();
    if (!entry) return false;
    const QString title = page.heading;
    // The page is copied, so the field's pages replace this copy and never the caller's page.
    FieldPreview preview{page, &field};
    return entry(parent, &title, paintFieldPage, &preview, &field.label, applyField, &preview);
}

SheetDialogs& dialogsOf(const Services& services)
{
    // Used only when the services carry no sheetDialogs of their own.
    static QtSheetDialogs real;
    return services.sheetDialogs ? *services.sheetDialogs : real;
}

void addSheetActions(QWidget& window, std::function<Page()> makePage, const Services& services,
                     std::optional<PreviewField> field)
{
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
    QWidget* w = &window;
    // Copied so that the actions' handlers keep their own services after addSheetActions returns.
    Services s = services;

    auto* print = new QAction(SheetText::tr("打印计算单…"), w);
    print->setObjectName(QString::fromLatin1(kPrintActionName));
    print->setShortcut(QKeySequence::Print);
    print->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(print, &QAction::triggered, w, [w, s, makePage, field] {
        const bool shown =
            field ? dialogsOf(s).previewWithField(w, makePage(), *field) : dialogsOf(s).preview(w, makePage());
        if (!shown) s.messages.show(w, SheetText::tr("无法打开打印预览：程序目录中缺少打印模块 kestrum_print。"));
    });
    window.addAction(print);

    auto* pdf = new QAction(SheetText::tr("导出PDF…"), w);
    pdf->setObjectName(QString::fromLatin1(kPdfActionName));
    QObject::connect(pdf, &QAction::triggered, w, [w, s, makePage] {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // A window titled 报价单 is offered 报价单.pdf in the user's documents folder.
        const QString suggested = QDir(documents).filePath(w->windowTitle() + QStringLiteral(".pdf"));
        const QString path = dialogsOf(s).pdfFileName(w, suggested);
        // An empty path is a cancelled dialog: nothing is written and nothing reported.
        if (path.isEmpty()) return;
        QString reason;
        if (!writePdf(makePage(), path, &reason))
            s.messages.show(w, SheetText::tr("无法写入文件 %1：%2").arg(QDir::toNativeSeparators(path), reason));
    });
    window.addAction(pdf);
}

}  // namespace kestrum::sheet
