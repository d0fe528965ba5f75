#include "safe_save.h"

#include <QBuffer>
#include <QFile>

#include "common/safe_write.h"

namespace kestrum {

std::optional<QString> saveWhole(const QString& path, const std::function<bool(QIODevice&)>& produce)
{
    const std::string name = QFile::encodeName(path).toStdString();
    // A target that cannot be written is told before the work of making it.
    if (const auto refused = refuseTarget(name)) return QString::fromStdString(refused->reason);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!produce(buffer)) return QStringLiteral("its contents could not be made");
    buffer.close();
    const QByteArray& bytes = buffer.data();
    if (const auto failed = writeFileWhole(name, std::string_view(bytes.constData(), bytes.size())))
        return QString::fromStdString(failed->reason);
    return std::nullopt;
}

}  // namespace kestrum
