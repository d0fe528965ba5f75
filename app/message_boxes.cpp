#include "message_boxes.h"

#include <QMessageBox>

#include "uiconfig.h"

namespace kestrum {

void QtMessageBoxes::show(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(ui::kAppTitle), text, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace kestrum
