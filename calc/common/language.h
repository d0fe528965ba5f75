#pragma once

#include <string>
#include <string_view>
#include <vector>

// The language the program speaks. Every text is written in Chinese, the
// source language; the English of each comes from the one catalogue
// (translations/kestrum_en.ts, compiled into the program at build time), so
// that the engine, springcalc and the windows read the same wording.
//
// Texts are marked where they are written, for lupdate to gather:
//   KTEXT("context", "text")  only marks: the text is translated where it is shown
//   KTR("context", "text")    translates here, into the language now spoken
#define KTEXT(context, text) text
#define KTR(context, text) ::kestrum::translated(context, text)

namespace kestrum {

enum class Language { Chinese, English };

// The language every text is now put in. Chinese until told otherwise; set
// once at start-up, before any text is made.
Language language();
void setLanguage(Language language);

// The English of `source` in `context` when English is spoken and the
// catalogue has it; otherwise `source` itself.
std::string_view translated(std::string_view context, std::string_view source);

// A text with %1 .. %9 replaced by the arguments, as Qt's QString::arg does
// with several at once: each place is filled once, in one pass, so that an
// argument holding "%2" is not filled again.
std::string filled(std::string_view text, const std::vector<std::string_view>& arguments);

// The language of the user's locale, read as gettext reads it: the first of
// LC_ALL, LC_MESSAGES and LANG that is set names the locale; in the C or POSIX
// locale the program speaks as it always has (Chinese), otherwise LANGUAGE,
// when set, lists the languages wanted first. English when the one that
// decides begins with "en".
using EnvironmentReader = const char* (*)(const char* name);
Language languageOfLocale(EnvironmentReader read);
Language languageOfLocale();  // the process's own environment

// "zh" or "en", as --lang takes them; nothing for any other name.
bool parseLanguage(std::string_view name, Language& language);
std::string_view languageName(Language language);

}  // namespace kestrum
