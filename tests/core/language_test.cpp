/*
 * Checks how the program picks its language: from locale variables read through a supplied lookup,
 * and from a command-line code. It also checks how numbered places in a message are filled and
 * when text is translated. The locale cases swap in a fake environment per case, and the other
 * tests call the functions directly and leave Chinese set at the end.
 */
#include "common/language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace kestrum {
namespace {

struct LocaleCase {
    const char* why;
    std::map<std::string, std::string> environment;
    Language expected;
};

class LocaleLanguage : public ::testing::TestWithParam<LocaleCase> {};

// readShown captures nothing, so each case's environment reaches it through this pointer, which
// the test sets before calling languageOfLocale.
const std::map<std::string, std::string>* shown = nullptr;

// A name absent from the map reads as nullptr, just as an unset variable would.
const char* readShown(const char* name)
{
    const auto found = shown->find(name);
    return found == shown->end() ? nullptr : found->second.c_str();
}

TEST_P(LocaleLanguage, IsReadAsGettextReadsIt)
{
    shown = &GetParam().environment;
    EXPECT_EQ(languageOfLocale(readShown), GetParam().expected) << GetParam().why;
}

// These cases fix the precedence: LC_ALL over LC_MESSAGES over LANG, with an empty value counted
// as unset. LANGUAGE's first entry wins unless the locale is C, and Chinese is chosen when nothing
// names English. Only "en" itself or an "en_" form counts, so "eng" stays Chinese.
INSTANTIATE_TEST_SUITE_P(
    Environments, LocaleLanguage,
    ::testing::Values(
        LocaleCase{"nothing set", {}, Language::Chinese},
        LocaleCase{"English LANG", {{"LANG", "en_US.UTF-8"}}, Language::English},
        LocaleCase{"bare en", {{"LANG", "en"}}, Language::English},
        LocaleCase{"Chinese LANG", {{"LANG", "zh_CN.UTF-8"}}, Language::Chinese},
        LocaleCase{"the C locale", {{"LANG", "C.UTF-8"}}, Language::Chinese},
        LocaleCase{"POSIX", {{"LANG", "POSIX"}}, Language::Chinese},
        LocaleCase{"a language that only begins with en", {{"LANG", "eng"}}, Language::Chinese},
        LocaleCase{"LC_ALL over LANG", {{"LANG", "zh_CN.UTF-8"}, {"LC_ALL", "en_GB.UTF-8"}}, Language::English},
        LocaleCase{"LC_MESSAGES over LANG", {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}},
                   Language::Chinese},
        LocaleCase{"an empty LC_ALL is not set", {{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, Language::English},
        LocaleCase{"LANGUAGE's first choice", {{"LANG", "zh_CN.UTF-8"}, {"LANGUAGE", "en_US:zh_CN"}},
                   Language::English},
        LocaleCase{"LANGUAGE puts Chinese first", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "zh_CN:en"}},
                   Language::Chinese},
        LocaleCase{"LANGUAGE is not read in the C locale", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "en"}},
                   Language::Chinese}));

TEST(Language, ArgumentNames)
{
    Language l = Language::Chinese;
    EXPECT_TRUE(parseLanguage("en", l));
    EXPECT_EQ(l, Language::English);
    EXPECT_TRUE(parseLanguage("zh", l));
    EXPECT_EQ(l, Language::Chinese);
    // Only the exact lowercase codes "en" and "zh" parse.
    for (const char* bad : {"", "EN", "english", "fr", "zh_CN"}) EXPECT_FALSE(parseLanguage(bad, l)) << bad;
    EXPECT_EQ(languageName(Language::English), "en");
    EXPECT_EQ(languageName(Language::Chinese), "zh");
}

TEST(Language, FilledPlacesEachArgumentOnce)
{
    EXPECT_EQ(filled("工作应力 %1，为%2 的 %3", {"812.3 MPa", "许用应力", "89.5%"}),
              "工作应力 812.3 MPa，为许用应力 的 89.5%");
    // An argument that looks like a place is not filled again, and places
    // may come in any order.
    EXPECT_EQ(filled("%2 then %1", {"%2", "b"}), "b then %2");
    // A place with no argument, and a lone %, stay as written.
    EXPECT_EQ(filled("100% of %1 and %3", {"x"}), "100% of x and %3");
}

// English is set only for the middle check, and Chinese is restored so that later tests start from
// the default language.
TEST(Language, ChineseNeverLooksTheTextUp)
{
    setLanguage(Language::Chinese);
    EXPECT_EQ(translated("calculators", "线径："), "线径：");
    setLanguage(Language::English);
    // A text the catalogue does not hold stays as written.
    EXPECT_EQ(translated("no such context", "线径："), "线径：");
    setLanguage(Language::Chinese);
}

}  // namespace
}  // namespace kestrum
