#pragma once

#include <optional>

#include "common/language.h"

// Which language the program's windows, sheets and drawings speak: --lang on
// the command line, else the choice made in the 语言/Language menu, else the
// user's locale (English when it is English, Chinese otherwise, as ever).
namespace kestrum {

struct LanguageArgument {
    std::optional<Language> chosen;  // --lang NAME or --lang=NAME, when given
    std::optional<int> exitStatus;   // set when the name is neither zh nor en (told on stderr)
};

// Takes --lang out of the arguments, so that neither Qt nor the sheet and
// drawing commands see it.
LanguageArgument takeLanguageArgument(int& argc, char** argv);

// The language chosen in the menu, if one ever was.
std::optional<Language> rememberedLanguage();
void rememberLanguage(Language language);

Language chooseLanguage(std::optional<Language> fromCommandLine);

// Speaks `language` from now on: the engine's texts at once, and Qt's through
// the built-in English translation once an application exists. Windows opened
// from then on are in that language; open ones keep theirs.
void applyLanguage(Language language);

// Qt's own texts (a message box's buttons) in the language spoken: in Chinese
// Qt's Chinese translation, loaded the first time a box asks, not at start-up.
void loadQtOwnTexts();

}  // namespace kestrum
