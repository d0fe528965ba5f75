#pragma once

#include <optional>

// `kestrum --drawing designer-KIND -o FILE.{pdf,dxf,svg} [KEY=VALUE]...` and
// `kestrum --drawing FILE.kestrum -o FILE...`: the spring's part drawing
// written without showing a window.
namespace kestrum::drawing_ui {

// Runs the command when argv asks for it and returns its exit status: 0
// written, 2 a bad command line or design, 3 the file could not be written
// (one line on standard error). std::nullopt when argv asks for something else.
std::optional<int> runDrawingCommand(int argc, char** argv);

}  // namespace kestrum::drawing_ui
