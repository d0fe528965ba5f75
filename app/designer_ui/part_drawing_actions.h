#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "drawing/part_drawing.h"
#include "services.h"

namespace kestrum::designer_ui {

class DesignerWindow;

// The part drawing of the tab's design: "导出零件图…" (PDF, DXF or SVG by the
// file type chosen) and "零件图打印预览…", as actions of the window that its
// 文件 menu relays.
class PartDrawingActions final : public QObject {
    Q_OBJECT
public:
    PartDrawingActions(DesignerWindow& window, Services services);

    // Where the drawing goes; a file dialog unless replaced (tests answer here).
    using FileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
    void setFileChooser(FileChooser chooser) { choose_ = std::move(chooser); }

    // The drawing of the current tab's design, or why there is none (in the window's words).
    std::optional<drawing::PartDrawing> current(QString* why) const;
    // Writes it; nullopt when written, else why not.
    std::optional<QString> exportTo(const QString& path) const;

private:
    void exportChosen();
    void preview();

    DesignerWindow& window_;
    Services services_;
    FileChooser choose_;
};

inline constexpr char kExportDrawingActionName[] = "exportPartDrawing";
inline constexpr char kPreviewDrawingActionName[] = "previewPartDrawing";

}  // namespace kestrum::designer_ui
