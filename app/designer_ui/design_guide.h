#pragma once

#include <QString>
#include <string_view>

// 设计校核说明: what each check of the designer looks at, by which formula,
// and where its verdicts change, in plain words in the language spoken; and
// how the backwards search chooses its springs.
namespace kestrum::designer_ui {

// The explanation of one check of a kind; empty for a check it does not know.
QString checkExplanation(std::string_view kind, std::string_view check);

// The whole page, as HTML for a text browser: every kind's checks in the
// order of its table, then the search.
QString guideHtml();

}  // namespace kestrum::designer_ui
