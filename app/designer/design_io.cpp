#include "designer/design_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "qt_text.h"

namespace kestrum::designer_ui {
namespace {

constexpr qint64 kLargestDesign = 1 << 20;
const char* const kNoteKeys[] = {"customer", "part", "remark"};

QString refused(const QString& path, const QString& why)
{
    return tr("无法打开 %1：%2").arg(QDir::toNativeSeparators(path), why);
}

}  // namespace

std::variant<Design, QString> readDesign(const QString& path)
{
    QFile file(path);
    if (QFileInfo(path).isDir()) return refused(path, tr("这是一个文件夹"));
    if (!file.open(QIODevice::ReadOnly)) return refused(path, file.errorString());
    if (file.size() > kLargestDesign) return refused(path, tr("文件过大，不是设计文件"));
    const QByteArray bytes = file.read(kLargestDesign + 1);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return refused(path, tr("不是有效的 JSON（第 %1 字节）").arg(error.offset));
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("format")).toString() != QStringLiteral("kestrum-design"))
        return refused(path, tr("不是弹簧设计文件"));
    if (root.value(QStringLiteral("version")).toInt(0) != 1) return refused(path, tr("文件版本不受支持"));
    Design d;
    d.kind = root.value(QStringLiteral("kind")).toString().toStdString();
    const Kind* kind = designer::findKind(d.kind);
    if (!kind) return refused(path, tr("未知的弹簧种类"));
    const QJsonObject inputs = root.value(QStringLiteral("inputs")).toObject();
    for (const InputEntry& entry : kind->inputs) {
        const QJsonValue v = inputs.value(toQString(entry.key));
        if (v.isString() && !v.toString().trimmed().isEmpty())
            d.inputs.emplace_back(std::string(entry.key), v.toString().toStdString());
    }
    const QJsonObject notes = root.value(QStringLiteral("notes")).toObject();
    for (std::size_t i = 0; i < d.notes.size(); ++i)
        d.notes[i] = notes.value(QString::fromLatin1(kNoteKeys[i])).toString();
    return d;
}

std::optional<QString> writeDesign(const QString& path, const Design& design)
{
    QJsonObject inputs;
    for (const auto& [key, text] : design.inputs) inputs.insert(toQString(key), toQString(text));
    QJsonObject notes;
    for (std::size_t i = 0; i < design.notes.size(); ++i)
        notes.insert(QString::fromLatin1(kNoteKeys[i]), design.notes[i]);
    QJsonObject root;
    root.insert(QStringLiteral("format"), QStringLiteral("kestrum-design"));
    root.insert(QStringLiteral("version"), 1);
    root.insert(QStringLiteral("kind"), toQString(design.kind));
    root.insert(QStringLiteral("inputs"), inputs);
    root.insert(QStringLiteral("notes"), notes);
    QSaveFile file(path);
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return tr("无法保存 %1：%2").arg(QDir::toNativeSeparators(path), file.errorString());
    return std::nullopt;
}

}  // namespace kestrum::designer_ui
