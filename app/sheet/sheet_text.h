#pragma once

#include <QCoreApplication>

namespace kestrum::sheet {

// The sheets' own words, translatable as one context; the windows' captions
// and units come from their tables, as they are.
class SheetText {
    Q_DECLARE_TR_FUNCTIONS(SheetText)
};

}  // namespace kestrum::sheet
