#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QIcon>
#include <QString>
#include <string_view>

#include "designer/kind.h"

class QWidget;

// How the designer window and its sheet present the engine's evaluation:
// translated texts, verdict colours, the summary line and typed fields as a
// sheet shows them. What a kind takes and gives is the engine's table.
namespace kestrum::designer_ui {

using designer::Evaluation;
using designer::Fields;
using designer::InputEntry;
using designer::Kind;
using designer::Verdict;

// The window's own texts outside its classes (sheets, charts, the guide)
// translate as Designer::tr("..."), in the one context "Designer".
struct Designer {
    Q_DECLARE_TR_FUNCTIONS(Designer)
};

// A text of the engine's tables (a kind's name, a field's caption, a check's
// label, a choice) in the language spoken, from the engine's own catalogue.
QString engineText(std::string_view source);

QString checkLabel(const Kind& kind, std::string_view id);  // "屈曲"
QString unitText(std::string_view unit);                    // "" for a pure number
QString verdictText(Verdict v);                             // 通过 / 注意 / 不合格
QColor verdictColor(Verdict v);                             // green / amber / red
QIcon verdictIcon(Verdict v);                               // a dot of the verdict's colour
// Colours by palette, not style sheet: a style sheet makes every label it
// touches costlier to polish and paint.
void setTextColor(QWidget& w, const QColor& color);

// The one-line summary: worst verdict and how many checks gave what.
QString summary(const Evaluation& evaluation);

// A typed field as shown on a sheet: the grade's and the ends' names,
// a number as typed, a blank optional field said to be so.
QString shownField(const InputEntry& input, const Fields& fields);
// Its unit as shown beside it: none after a field that was not given.
QString shownUnit(const InputEntry& input, const Fields& fields);

}  // namespace kestrum::designer_ui
