#pragma once

// The spring's part drawing (弹簧零件图): the spring in simplified side view,
// to a standard scale, dimensioned, with its load diagram above it, its
// 技术要求 and a title block, on one A4 or A3 page. Made from the designer's
// evaluation and nothing else, so that the drawing says what the designer
// worked out.

#include <string>
#include <vector>

#include "designer/design_file.h"
#include "designer/kind.h"
#include "drawing/drawing.h"

namespace kestrum::drawing {

// One line of the 技术要求 block: what it states and the text after it.
struct Requirement {
    std::string label;  // "展开长度"
    std::string text;   // "L = π·D·nt = 502.65 mm"
};

struct PartDrawing {
    Drawing drawing;
    std::vector<Requirement> requirements;
    double unfoldedLength = 0;  // 展开长度, mm
    bool leftHand = false;
    // How many coils the side view leaves out between its two ends (0 when
    // every coil is drawn).
    double omittedCoils = 0;
};

// Whether a kind is drawn: compression, conical, extension and torsion.
bool drawable(const designer::Kind& kind);

// The drawing of an evaluated design. `date` goes into the title block as
// given ("2026-12-13"); the notes fill 客户, 图号/品名 and 备注.
PartDrawing partDrawing(const designer::Evaluation& evaluation, const designer::Notes& notes, const std::string& date);

// What a part drawing is called: its file's name, its document's title.
std::string_view partDrawingTitle();  // "弹簧零件图"

// The standard scales, largest first, as paper mm for one model mm.
struct Scale {
    double factor;
    const char* text;
};
std::vector<Scale> standardScales();

}  // namespace kestrum::drawing
