/*
 * Adds the export and print-preview actions for a part drawing to the designer window and carries
 * them out. Both start from current(), which builds the drawing from the current kind page's last
 * outcome, the session's notes and today's date in ISO form, or gives the reason there is none.
 * exportChosen() asks for a path, settles its format and writes through exportTo(); preview()
 * hands the drawing to the print preview. Every failure is reported through the services' message
 * boxes over the window.
 */
#include "designer_ui/part_drawing_actions.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "designer_ui/design_session.h"
#include "designer_ui/designer_window.h"
#include "drawing/drawing_output.h"
#include "drawing/part_drawing.h"
#include "qt_text.h"

namespace kestrum::designer_ui {

// Parented to the window, this object lives as long as the window does.
PartDrawingActions::PartDrawingActions(DesignerWindow& window, Services services)
    : QObject(&window), window_(window), services_(services)
{
    setObjectName(QStringLiteral("partDrawingActions"));
    auto* exportAction = new QAction(tr("导出零件图…"), &window);
    exportAction->setObjectName(QString::fromLatin1(kExportDrawingActionName));
    connect(exportAction, &QAction::triggered, this, &PartDrawingActions::exportChosen);
    // Each action is added to the window and carries a fixed object name, so it can be found by
    // that name.
    window.addAction(exportAction);
    auto* previewAction = new QAction(tr("零件图打印预览…"), &window);
    previewAction->setObjectName(QString::fromLatin1(kPreviewDrawingActionName));
    connect(previewAction, &QAction::triggered, this, &PartDrawingActions::preview);
    window.addAction(previewAction);
}

std::optional<drawing::PartDrawing> PartDrawingActions::current(QString* why) const
{
    const KindPage* page = window_.currentKindPage();
    // No page, or a page with no outcome, has nothing to draw.
    if (!page || !page->outcome()) {
        if (why) *why = tr("尚未计算，没有零件图可导出。");
        return std::nullopt;
    }
    // Some kinds have no part drawing at all, even with an outcome.
    if (!drawing::drawable(page->kind())) {
        if (why) *why = tr("这种弹簧没有零件图。");
        return std::nullopt;
    }
    const designer::Notes notes = window_.session().design().notes;
    return drawing::partDrawing(*page->outcome(), notes, QDate::currentDate().toString(Qt::ISODate).toStdString());
}

std::optional<QString> PartDrawingActions::exportTo(const QString& path) const
{
    QString why;
    const auto made = current(&why);
    // An empty result means the file was written; any text is the reason it was not.
    if (!made) return why;
    return drawing_ui::writeDrawing(made->drawing, path, toQString(drawing::partDrawingTitle()));
}

void PartDrawingActions::exportChosen()
{
    QString why;
    // Checked before asking for a path, so no dialog opens when there is nothing to export.
    if (!current(&why)) {
        services_.messages.show(&window_, why);
        return;
    }
    const QString suggested = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                  .filePath(toQString(drawing::partDrawingTitle()) + QStringLiteral(".pdf"));
    QString path;
    // When choose_ is set it stands in for the file dialog.
    if (choose_) {
        path = choose_(&window_, suggested);
    } else {
        QString filter;
        path = QFileDialog::getSaveFileName(&window_, tr("导出零件图"), suggested,
                                            tr("PDF 文件 (*.pdf);;DXF 文件 (*.dxf);;SVG 图片 (*.svg)"), &filter);
        // A name typed without its type takes the chosen filter's.
        if (!path.isEmpty() && !drawing_ui::formatOf(path)) {
            const int star = filter.indexOf(QStringLiteral("*."));
            // The extension is taken from the filter text: in "PDF 文件 (*.pdf)" the "*." is found
            // and the four characters after the star, ".pdf", are appended, so "part" becomes
            // "part.pdf".
            if (star >= 0) path += filter.mid(star + 1, 4);
        }
    }
    if (path.isEmpty()) return;
    // A path from choose_, or one typed with some other extension, is checked here too.
    if (!drawing_ui::formatOf(path)) {
        services_.messages.show(&window_,
                                tr("零件图只能导出为 PDF、DXF 或 SVG 文件：%1").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (const auto failed = exportTo(path))
        services_.messages.show(&window_, tr("无法写入文件 %1：%2").arg(QDir::toNativeSeparators(path), *failed));
}

void PartDrawingActions::preview()
{
    QString why;
    const auto made = current(&why);
    if (!made) {
        services_.messages.show(&window_, why);
        return;
    }
    // A preview that cannot open gives a message instead.
    if (!drawing_ui::previewDrawing(&window_, made->drawing, toQString(drawing::partDrawingTitle())))
        services_.messages.show(&window_, tr("无法打开打印预览。"));
}

}  // namespace kestrum::designer_ui
