/*
 * Opens a saved design file in the designer window. A file the reader refuses has its Chinese
 * error shown and yields null. Otherwise the registry shows the window, the saved kind and typed
 * inputs prefill it, and the window is returned.
 */
#include "designer/open_design.h"

#include <QFile>
#include <variant>

#include "designer/design_file.h"
#include "designer/designer_window.h"
#include "message_boxes.h"
#include "window_registry.h"

namespace kestrum::designer_ui {

QWidget* openSavedDesign(const QString& path, WindowRegistry& windows, MessageBoxes& messages, QWidget* parent)
{
    const auto read = designer::readDesignFile(QFile::encodeName(path).toStdString());
    if (const auto* refused = std::get_if<designer::DesignFileError>(&read)) {
        messages.show(parent, QString::fromStdString(refused->chinese()));
        return nullptr;
    }
    const auto& design = std::get<designer::Design>(read);
    auto* window = qobject_cast<DesignerWindow*>(windows.show(kDesignerWindowName));
    // Without a designer window there is nothing to fill, so nothing is prefilled and the result
    // is null.
    if (!window) return nullptr;
    Prefill typed;
    typed.kind = design.kind;
    for (const auto& [key, text] : design.inputs) typed.fields.emplace_back(key, QString::fromStdString(text));
    window->prefill(typed);
    return window;
}

}  // namespace kestrum::designer_ui
