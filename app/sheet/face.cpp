#include "sheet/face.h"

#include "fonts.h"
#include "uiconfig.h"

namespace kestrum::face {

QFont font(double points, bool bold)
{
    QFont font = toQFont(FontSpec{.family = ui::kSongTi, .points = points, .bold = bold});
    font.setHintingPreference(QFont::PreferNoHinting);
    // The face's alternates (its Latin digits in a Latin word) have no code
    // of their own: a PDF reader could not give them back as text.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

}  // namespace kestrum::face
