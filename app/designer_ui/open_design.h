#pragma once

#include <QString>
#include <functional>
#include <string_view>

class QWidget;

namespace kestrum {
class MessageBoxes;
}  // namespace kestrum

namespace kestrum::designer_ui {

// `kestrum FILE.kestrum`, a file manager's double-click: the saved design in
// the designer, its kind's tab in front; or, for a file that is no design, a
// message box naming the file and what is wrong, over `parent`, and no
// designer. `open` shows a window by its name, as the program's one registry
// of windows does. The designer window, or nullptr.
QWidget* openSavedDesign(const QString& path, const std::function<QWidget*(std::string_view formName)>& open,
                         MessageBoxes& messages, QWidget* parent);

}  // namespace kestrum::designer_ui
