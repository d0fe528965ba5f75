// The print preview, in a module of its own that the program loads the
// first time a sheet is printed: linking Qt Print Support into the program
// would load it, and the printing system's libraries, at every start.

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <algorithm>

namespace {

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
    dialog.exec();
    return true;
}
