// The print preview, in a module of its own that the program loads the
// first time a sheet is printed: linking Qt Print Support into the program
// would load it, and the printing system's libraries, at every start.

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSvgGenerator>

extern "C" Q_DECL_EXPORT bool kestrum_print_preview(QWidget* parent, const QString* title,
                                                    bool (*paint)(QPagedPaintDevice* device, const void* context),
                                                    const void* context)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(*title);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(*title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [paint, context](QPrinter* target) { paint(target, context); });
    dialog.exec();
    return true;
}

// A picture as SVG, for the part drawing: Qt Svg is loaded with this module,
// by those who export one, not at every start. `paint` draws the page into
// the rectangle it is given; sizes in millimetres.
extern "C" Q_DECL_EXPORT bool kestrum_write_svg(QIODevice* out, const QSizeF* sizeMm, const QString* title,
                                                bool (*paint)(QPainter* painter, const QRectF* page,
                                                              const void* context),
                                                const void* context)
{
    // Ten units to the millimetre: fine enough for hairlines, and the
    // document says its size in millimetres.
    constexpr double kUnits = 10;
    const QSizeF units = *sizeMm * kUnits;
    QSvgGenerator svg;
    svg.setOutputDevice(out);
    svg.setTitle(*title);
    svg.setSize(units.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), units));
    svg.setResolution(qRound(25.4 * kUnits));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    const QRectF page(QPointF(0, 0), units);
    const bool painted = paint(&painter, &page, context);
    return painter.end() && painted;
}
