#pragma once

#include <QImage>
#include <QPageLayout>
#include <QString>
#include <optional>

#include "drawing/drawing.h"

class QPainter;
class QPagedPaintDevice;
class QWidget;

// The part drawing on paper and on screen: the one drawing model painted by
// QPainter (PDF, SVG, the print preview, a picture) or written as DXF. Every
// file goes through the program's safe path.
namespace kestrum::drawing_ui {

// Paints the whole page into `page`, a rectangle of the painter's device
// standing for the paper.
void paint(QPainter& painter, const drawing::Drawing& drawing, const QRectF& page);

// The page the drawing is laid out on: A4 or A3, its orientation, no margins.
QPageLayout pageLayout(const drawing::Drawing& drawing);

// Paints on a printer or PDF writer, its page set to the drawing's.
bool renderOn(const drawing::Drawing& drawing, QPagedPaintDevice& device);

// How wide a text is painted, in paper mm, on a drawing of that scale.
double paperWidth(const drawing::Text& text, double scale);

// The page as a picture `widthPx` wide, white behind.
QImage toImage(const drawing::Drawing& drawing, int widthPx);

enum class Format { Pdf, Svg, Dxf };

// By the file's suffix, in any case: .pdf, .svg, .dxf.
std::optional<Format> formatOf(const QString& path);

// Writes the drawing as the file's suffix says. nullopt when written;
// otherwise why not, in the system's words.
std::optional<QString> writeDrawing(const drawing::Drawing& drawing, const QString& path, const QString& title);

// The print preview of the drawing, from the print module; false when the
// module cannot be loaded.
bool previewDrawing(QWidget* parent, const drawing::Drawing& drawing, const QString& title);

}  // namespace kestrum::drawing_ui
