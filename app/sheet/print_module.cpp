// The print preview, in a module of its own that the program loads the
// first time a sheet is printed: linking Qt Print Support into the program
// would load it, and the printing system's libraries, at every start.

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QSvgGenerator>
#include <QToolBar>
#include <algorithm>
#include <utility>

namespace {

// A figure typed in the preview's own tool bar, the page drawn anew with it.
struct Field {
    const QString* label;
    bool (*apply)(const QString* text, void* context);
    void* context;
};
const Field* pendingField = nullptr;

void addField(QPrintPreviewDialog& dialog, const Field& field)
{
    auto* bar = dialog.findChild<QToolBar*>();
    auto* view = dialog.findChild<QPrintPreviewWidget*>();
    if (!bar || !view) return;
    bar->addSeparator();
    auto* label = new QLabel(*field.label, bar);
    auto* box = new QLineEdit(bar);
    box->setObjectName(QStringLiteral("previewField"));
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) * 3 / 2);
    label->setBuddy(box);
    bar->addWidget(label);
    bar->addWidget(box);
    const QPalette normal = box->palette();
    QObject::connect(box, &QLineEdit::textChanged, &dialog, [box, view, field, normal](const QString& text) {
        // A text the page cannot take leaves the page as it was, the box marked.
        QPalette palette = normal;
        if (field.apply(&text, field.context))
            view->updatePreview();
        else
            palette.setColor(QPalette::Text, Qt::red);
        box->setPalette(palette);
    });
}

// Its own size hint leaves an A4 page at a third of its size: the preview
// takes most of the screen's height, about as wide as a page that tall, and
// shows the page across its width so that the text can be read.
void openReadable(QPrintPreviewDialog& dialog, QWidget* parent)
{
    QScreen* screen = parent ? parent->screen() : dialog.screen();
    if (screen) {
        const QRect free = screen->availableGeometry();
        const int height = free.height() * 9 / 10;
        const int width = std::min(free.width() * 9 / 10, std::max(dialog.sizeHint().width(), height * 4 / 5));
        dialog.resize(width, height);
    }
    if (auto* preview = dialog.findChild<QPrintPreviewWidget*>()) preview->fitToWidth();
}

}  // namespace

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
    openReadable(dialog, parent);
    if (pendingField) addField(dialog, *std::exchange(pendingField, nullptr));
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

extern "C" Q_DECL_EXPORT bool kestrum_print_preview_field(QWidget* parent, const QString* title,
                                                          bool (*paint)(QPagedPaintDevice* device, const void* context),
                                                          const void* context, const QString* label,
                                                          bool (*apply)(const QString* text, void* context),
                                                          void* fieldContext)
{
    const Field field{label, apply, fieldContext};
    pendingField = &field;
    const bool shown = kestrum_print_preview(parent, title, paint, context);
    pendingField = nullptr;
    return shown;
}
