/*
 * Paints the part drawing model with QPainter into a rectangle that stands for the paper.
 * `Painter` maps model millimetres through the drawing's scale to paper millimetres and then to
 * device units. `renderOn`, `toImage`, the PDF writer and the SVG writer and print preview all use
 * this one painting. The SVG writer and the preview come from the separate kestrum_print library,
 * resolved by name and handed plain C callbacks with the `Drawing` as an untyped context. DXF
 * skips painting and writes the text that `drawing::dxf` makes. `writeDrawing` picks the format
 * from the path's suffix.
 */
#include "drawing/drawing_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLibrary>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <cmath>

#include "common/safe_write.h"
#include "drawing/dxf_writer.h"
#include "fonts.h"
#include "safe_save.h"
#include "uiconfig.h"

namespace kestrum::drawing_ui {
namespace {

using drawing::Drawing;
using drawing::Layer;
using drawing::Point;

// Line widths on paper, mm: thick for what is drawn, thin for what tells about it.
double penWidth(Layer layer)
{
    // Widths are paper millimetres; `Painter::pen` turns them into device units.
    switch (layer) {
        case Layer::Outline:
        case Layer::Section:
        case Layer::Diagram:
            return 0.5;
        case Layer::Frame:
            return 0.35;
        default:
            return 0.25;
    }
}

// The face of a text `height` device pixels tall.
QFont textFont(double height)
{
    QFont font = toQFont(FontSpec{.family = ui::kSongTi, .points = 10});
    // The drawing's height is that of a capital; the em is a little more.
    font.setPixelSize(std::max(1, qRound(height / 0.8)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

class Painter {
public:
    // `perMm_` is device units per paper millimetre: an A4 landscape page of 297 mm painted 3508
    // px wide gives about 11.81.
    Painter(QPainter& p, const Drawing& d, const QRectF& page)
        : p_(p), d_(d), page_(page), perMm_(page.width() / d.pageWidth)
    {
    }

    QPointF at(Point m) const
    {
        // Model length times scale gives paper millimetres. The y axis is flipped because model y
        // counts up from the bottom: with a page 210 mm high, a paper y of 10 mm lies 200 mm from
        // the top.
        return {page_.left() + m.x * d_.scale * perMm_, page_.top() + (d_.pageHeight - m.y * d_.scale) * perMm_};
    }
    double len(double model) const { return model * d_.scale * perMm_; }

    void pen(Layer layer)
    {
        QPen pen(Qt::black, penWidth(layer) * perMm_);
        pen.setCapStyle(Qt::FlatCap);
        if (layer == Layer::Centre) {
            // Long dash, gap, dot, gap: 12, 3, 1, 3 mm, in pen widths as Qt counts them.
            const double w = penWidth(layer);
            pen.setDashPattern({12 / w, 3 / w, 1 / w, 3 / w});
        }
        p_.setPen(pen);
        // Resetting the brush here stops a filled circle's black brush from filling the shapes
        // drawn after it.
        p_.setBrush(Qt::NoBrush);
    }

    void line(const drawing::Line& l)
    {
        pen(l.layer);
        p_.drawLine(at(l.a), at(l.b));
    }
    void circle(const drawing::Circle& c)
    {
        pen(c.layer);
        if (c.filled) p_.setBrush(Qt::black);
        const double r = len(c.radius);
        p_.drawEllipse(at(c.centre), r, r);
    }
    void arc(const drawing::Arc& a)
    {
        pen(a.layer);
        const double r = len(a.radius);
        const QPointF c = at(a.centre);
        // The sweep is brought into (0, 360]: from 350 to 10 degrees gives fmod(−340) = −340, plus
        // 360, which is 20. Equal ends draw a full circle. Qt takes angles in sixteenths of a
        // degree.
        double sweep = std::fmod(a.end - a.start, 360.0);
        if (sweep <= 0) sweep += 360;
        p_.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), qRound(a.start * 16), qRound(sweep * 16));
    }
    void text(const drawing::Text& t)
    {
        // The text height is a capital's height on paper, turned into device pixels; `textFont`
        // scales it up to the em.
        const QFont font = textFont(len(t.height));
        p_.setFont(font);
        p_.setPen(Qt::black);
        const QString s = QString::fromStdString(t.text);
        const double w = QFontMetricsF(font).horizontalAdvance(s);
        // The text is drawn from its anchor on the baseline, moved left by its whole width for
        // right alignment and by half of it for centred text.
        const double dx = t.align == drawing::Align::Left ? 0 : t.align == drawing::Align::Centre ? -w / 2 : -w;
        p_.save();
        p_.translate(at(t.at));
        // Negated because Qt turns clockwise on screen, while the model's angles count the other
        // way.
        p_.rotate(-t.angle);
        p_.drawText(QPointF(dx, 0), s);
        p_.restore();
    }
    void dimension(const drawing::Dimension& dim)
    {
        // The dimension's lines and arcs go through `line` and `arc`, so they get the same pens as
        // the rest of the drawing.
        const drawing::DimensionGraphics g = drawing::graphics(dim, d_.scale);
        for (const auto& l : g.lines) line(l);
        for (const auto& a : g.arcs) arc(a);
        // Arrowheads are filled black with no outline.
        p_.setPen(Qt::NoPen);
        p_.setBrush(Qt::black);
        for (const auto& tri : g.arrows) {
            const QPointF poly[3] = {at(tri[0]), at(tri[1]), at(tri[2])};
            p_.drawPolygon(poly, 3);
        }
        text(g.text);
    }

private:
    QPainter& p_;
    const Drawing& d_;
    QRectF page_;
    double perMm_;
};

// Qt Svg lives in the print module, loaded on first use like the preview:
// the program does not load it at every start.
using SvgEntry = bool (*)(QIODevice* out, const QSizeF* sizeMm, const QString* title,
                          bool (*paint)(QPainter* painter, const QRectF* page, const void* context),
                          const void* context);
using PreviewEntry = bool (*)(QWidget* parent, const QString* title,
                              bool (*paint)(QPagedPaintDevice* device, const void* context), const void* context);

QFunctionPointer moduleEntry(const char* name)
{
    // The path has no suffix, so QLibrary adds the platform's own.
    QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kestrum_print")));
    // Left loaded for the rest of the run, as a linked library would be.
    const QFunctionPointer entry = module.resolve(name);
    if (!entry) qWarning("No %s: %s", name, qPrintable(module.errorString()));
    return entry;
}

bool paintInto(QPainter* painter, const QRectF* page, const void* drawing)
{
    // Always reports success; `paint` has no failure to pass on.
    paint(*painter, *static_cast<const Drawing*>(drawing), *page);
    return true;
}

bool paintOnDevice(QPagedPaintDevice* device, const void* drawing)
{
    return renderOn(*static_cast<const Drawing*>(drawing), *device);
}

}  // namespace

void paint(QPainter& painter, const Drawing& d, const QRectF& page)
{
    // Save and restore leave the caller's painter as it was. Texts are painted last, so they lie
    // over the lines.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Painter p(painter, d, page);
    for (const auto& l : d.lines) p.line(l);
    for (const auto& c : d.circles) p.circle(c);
    for (const auto& a : d.arcs) p.arc(a);
    for (const auto& dim : d.dimensions) p.dimension(dim);
    for (const auto& t : d.texts) p.text(t);
    painter.restore();
}

QPageLayout pageLayout(const Drawing& d)
{
    // Any paper name other than "A3" gives A4.
    const bool a3 = d.paperName == "A3";
    const bool landscape = d.pageWidth > d.pageHeight;
    return QPageLayout(QPageSize(a3 ? QPageSize::A3 : QPageSize::A4),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

bool renderOn(const Drawing& d, QPagedPaintDevice& device)
{
    // The page layout is set before `begin`, so the painter paints on the drawing's page.
    device.setPageLayout(pageLayout(d));
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // The margins are zero, so the full rectangle is the whole sheet at the device's resolution.
    const QRect full = device.pageLayout().fullRectPixels(device.logicalDpiX());
    paint(painter, d, QRectF(QPointF(0, 0), QSizeF(full.size())));
    return painter.end();
}

double paperWidth(const drawing::Text& text, double scale)
{
    // Measured at 50 pixels a millimetre, about as fine as a PDF is painted.
    constexpr double kPixelsPerMm = 50;
    const QString s = QString::fromStdString(text.text);
    // A capital 3.5 mm high at scale 1 is measured 175 px high, in a font of 219 px (175 / 0.8
    // rounded), and the width is divided back by 50.
    return QFontMetricsF(textFont(text.height * scale * kPixelsPerMm)).horizontalAdvance(s) / kPixelsPerMm;
}

QImage toImage(const Drawing& d, int widthPx)
{
    const double perMm = widthPx / d.pageWidth;
    // The height keeps the page's proportions: 2000 px across a 297 × 210 mm page is about 6.73
    // px/mm, so 1414 px high, at 6734 dots per metre.
    QImage image(widthPx, qRound(d.pageHeight * perMm), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(perMm * 1000));
    image.setDotsPerMeterY(qRound(perMm * 1000));
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, d, QRectF(0, 0, image.width(), image.height()));
    return image;
}

std::optional<Format> formatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf")) return Format::Pdf;
    if (suffix == QLatin1String("svg")) return Format::Svg;
    if (suffix == QLatin1String("dxf")) return Format::Dxf;
    return std::nullopt;
}

std::optional<QString> writeDrawing(const Drawing& d, const QString& path, const QString& title)
{
    const auto format = formatOf(path);
    if (!format) return QStringLiteral("not a .pdf, .svg or .dxf file");
    switch (*format) {
        case Format::Dxf: {
            // The DXF text goes straight to `writeFileWhole`; the path is passed in the local
            // 8-bit encoding.
            if (const auto failed = writeFileWhole(path.toLocal8Bit().toStdString(), drawing::dxf(d)))
                return QString::fromStdString(failed->reason);
            return std::nullopt;
        }
        case Format::Pdf:
            return saveWhole(path, [&](QIODevice& out) {
                QPdfWriter writer(&out);
                // 1200 dots per inch; `renderOn` then sets the page to the drawing's paper.
                writer.setResolution(1200);
                writer.setCreator(QStringLiteral("Kestrum"));
                writer.setTitle(title);
                return renderOn(d, writer);
            });
        case Format::Svg: {
            // Resolved once per run: if the first attempt fails, every later SVG write returns
            // this message without trying again.
            static const auto entry = reinterpret_cast<SvgEntry>(moduleEntry("kestrum_write_svg"));
            if (!entry) return QStringLiteral("the SVG writer (kestrum_print module) cannot be loaded");
            const QSizeF size(d.pageWidth, d.pageHeight);
            return saveWhole(path, [&](QIODevice& out) { return entry(&out, &size, &title, paintInto, &d); });
        }
    }
    // Reached only by a value outside the three formats.
    return QStringLiteral("unknown format");
}

bool previewDrawing(QWidget* parent, const Drawing& d, const QString& title)
{
    // As for SVG, the entry point is looked up once per run, and a failure is remembered.
    static const auto entry = reinterpret_cast<PreviewEntry>(moduleEntry("kestrum_print_preview"));
    if (!entry) return false;
    return entry(parent, &title, paintOnDevice, &d);
}

}  // namespace kestrum::drawing_ui
