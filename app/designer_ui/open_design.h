#pragma once

#include <QString>

class QWidget;

namespace kestrum {
class MessageBoxes;
class WindowRegistry;
}  // namespace kestrum

namespace kestrum::designer_ui {

// `kestrum FILE.kestrum`, a file manager's double-click: the saved design in
// the designer, its kind's tab in front; or, for a file that is no design, a
// message box naming the file and what is wrong, over `parent`, and no
// designer. The designer window, or nullptr.
QWidget* openSavedDesign(const QString& path, WindowRegistry& windows, MessageBoxes& messages, QWidget* parent);

}  // namespace kestrum::designer_ui
