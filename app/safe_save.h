#pragma once

#include <QString>
#include <functional>
#include <optional>

class QIODevice;

// Qt's writers (a PDF, a picture) write into a device; the program's files
// are written whole or not at all. This makes the one from the other: what
// `produce` writes goes to memory, and from there through the safe path.
namespace kestrum {

// nullopt when the file at path now holds exactly what produce wrote;
// otherwise the reason, in the system's words. `produce` returns false when it
// could not make its bytes; nothing is written then.
std::optional<QString> saveWhole(const QString& path, const std::function<bool(QIODevice&)>& produce);

}  // namespace kestrum
