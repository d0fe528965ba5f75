#pragma once

#include <QProxyStyle>

namespace kestrum {

// The platform's style with the program's own small pictures where Qt would
// load image files: every menu bar and toolbar asks for its overflow arrow
// when it is made, and reading that file starts Qt's image-format plugins,
// a cost paid before the main window can appear.
//
// It also measures two controls as Windows does, since the windows were laid
// out on it: a drop-down box's arrow is a scroll bar wide and its text runs
// up to the arrow, and a text box's text stands in the middle of the box by
// its em, not by the face's taller line spacing.
class Style final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
};

// A drop-down box's parts, in pixels: its sunken border on each side, and
// its arrow button, the width of a vertical scroll bar.
inline constexpr int kComboFrame = 2;
inline constexpr int kComboArrowWidth = 17;

// The program's look, for the program and for anything that shows its
// windows: its fonts, its style and its icon. Call after the application
// object is made and before any window.
void installLook();

// The same without the icon, which giveIconAfterFirstFrame then hands out.
void installLookWithoutIcon();

// Gives every window the program's icon once `window`, shown next, has drawn
// its first frame. X is handed each size of a window's icon as the window is
// made and again as the icon is set, decoded from its file each time, all
// before the window may be mapped; the desktop wants it only to show the
// window in its task list.
void giveIconAfterFirstFrame(QWidget& window);

}  // namespace kestrum
