#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace kestrum {

// The tables and the calculators keep their texts in UTF-8.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toStdString(const QString& text)
{
    return text.toStdString();
}

}  // namespace kestrum
