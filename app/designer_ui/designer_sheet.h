#pragma once

#include <QDateTime>
#include <string>
#include <string_view>
#include <vector>

#include "designer/design_file.h"
#include "designer_ui/model.h"
#include "sheet/page.h"

// The designer's printed sheet: one A4 page with the inputs, the figures,
// the verdicts and the load chart, made from what the window shows.
namespace kestrum::designer_ui {

sheet::Page designerPage(const Evaluation& evaluation, const QDateTime& made);

// The sheet of a kind not yet worked out: its inputs as typed, and why
// nothing more is shown.
sheet::Page pendingPage(const Kind& kind, const Fields& fields, const QString& why, const QDateTime& made);

// The design's texts (客户, 图号/品名, 备注) on the sheet, above its inputs,
// as on a drawing's title block; nothing for none.
sheet::Page withNotes(sheet::Page page, const designer::Notes& notes);

// `kestrum --sheet designer-compression|designer-extension|designer-torsion`,
// with KEY=VALUE as springcalc check takes them.
// The check reads the assignments as the engine does, before Qt starts: a
// bad input is refused with the engine's message.
bool isDesignerSheet(std::string_view form);
void checkDesignerSheet(std::string_view form, const std::vector<std::string>& assignments);
sheet::Page designerSheet(std::string_view form, const std::vector<std::string>& assignments);

// `kestrum --sheet FILE.kestrum`: a saved design's sheet, its notes (客户,
// 图号/品名, 备注) above the inputs. The file is read and checked before Qt
// starts; a file that is no design, or one the engine refuses, is one line.
bool isDesignFileSheet(std::string_view form);

// What the sheets above are made from, for other commands of the same
// shape (kestrum --drawing): a designer-KIND form's kind (null for none),
// the evaluation of its assignments, and a saved design read, checked and
// evaluated. Each refusal is a sheet::SheetUsageError; no Qt is needed.
const Kind* designerFormKind(std::string_view form);
Evaluation designerEvaluation(std::string_view form, const std::vector<std::string>& assignments);
struct SavedDesign {
    designer::Notes notes;
    Evaluation evaluation;
};
SavedDesign savedDesign(std::string_view form, const std::vector<std::string>& assignments);

void checkDesignFileSheet(std::string_view form, const std::vector<std::string>& assignments);
sheet::Page designFileSheet(std::string_view form, const std::vector<std::string>& assignments);

}  // namespace kestrum::designer_ui
