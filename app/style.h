#pragma once

#include <QProxyStyle>

namespace kestrum {

// The platform's style with the program's own small pictures where Qt would
// load image files: every menu bar and toolbar asks for its overflow arrow
// when it is made, and reading that file starts Qt's image-format plugins,
// a cost paid before the main window can appear.
class Style final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// The program's look, for the program and for anything that shows its
// windows: its fonts, its style and its icon. Call after the application
// object is made and before any window.
void installLook();

}  // namespace kestrum
