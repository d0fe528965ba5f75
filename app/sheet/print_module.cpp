// The print preview, in a module of its own that the program loads the
// first time a sheet is printed: linking Qt Print Support into the program
// would load it, and the printing system's libraries, at every start.

#include <QPrintPreviewDialog>
#include <QPrinter>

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
