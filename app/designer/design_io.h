#pragma once

#include <QString>
#include <optional>
#include <variant>

#include "designer/design_session.h"

// The window's side of design files: a file read into a design, or the one
// message that says why not; a design written whole, or why it was not.
namespace kestrum::designer_ui {

std::variant<Design, QString> readDesign(const QString& path);
std::optional<QString> writeDesign(const QString& path, const Design& design);

}  // namespace kestrum::designer_ui
