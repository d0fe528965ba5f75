#include "designer_ui/open_design.h"

#include <QFile>
#include <variant>

#include "designer/design_file.h"
#include "designer_ui/design_session.h"
#include "designer_ui/designer_window.h"
#include "message_boxes.h"

namespace kestrum::designer_ui {

QWidget* openSavedDesign(const QString& path, const std::function<QWidget*(std::string_view formName)>& open,
                         MessageBoxes& messages, QWidget* parent)
{
    const auto read = designer::readDesignFile(QFile::encodeName(path).toStdString());
    if (const auto* refused = std::get_if<designer::DesignFileError>(&read)) {
        messages.show(parent, QString::fromStdString(refused->worded()));
        return nullptr;
    }
    auto* window = qobject_cast<DesignerWindow*>(open(kDesignerWindowName));
    if (!window) return nullptr;
    // The window's own opening: its file, title, notes and recent list, and
    // the question over unsaved changes.
    if (!window->session().openFile(path)) return nullptr;
    return window;
}

}  // namespace kestrum::designer_ui
