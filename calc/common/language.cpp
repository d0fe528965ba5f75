/*
 * Keeps the process-wide spoken language, translates texts by binary search in the English
 * catalogue, fills numbered placeholders, and derives a language from locale variables or a --lang
 * name; texts translated before setLanguage keep the earlier language.
 */
#include "language.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "english_catalogue.h"

namespace kestrum {
namespace {

std::atomic<Language> spoken{Language::Chinese};

bool beginsWithEnglish(std::string_view name)
{
    // The two letters "en", then the end or a separator: "en_GB.UTF-8" and "en" count, "eng" does
    // not.
    return name.size() >= 2 && name[0] == 'e' && name[1] == 'n' &&
           (name.size() == 2 || name[2] == '_' || name[2] == '.' || name[2] == '@' || name[2] == '-');
}

bool isPlainLocale(std::string_view name)
{
    return name == "C" || name == "POSIX" || name.starts_with("C.") || name.starts_with("C@");
}

const char* setAndNotEmpty(EnvironmentReader read, const char* name)
{
    const char* value = read(name);
    // An empty variable counts as unset, so the caller goes on to the next one.
    return value && *value ? value : nullptr;
}

}  // namespace

Language language()
{
    return spoken.load(std::memory_order_relaxed);
}

void setLanguage(Language language)
{
    spoken.store(language, std::memory_order_relaxed);
}

std::string_view translated(std::string_view context, std::string_view source)
{
    if (language() != Language::English) return source;
    const auto* begin = english::kEntries;
    const auto* end = english::kEntries + english::kEntryCount;
    // The search needs kEntries sorted by context, then source, the same order this comparator
    // uses.
    const auto* found =
        std::lower_bound(begin, end, std::pair{context, source}, [](const english::Entry& e, const auto& key) {
            return e.context != key.first ? e.context < key.first : e.source < key.second;
        });
    // A text the catalogue lacks falls back to the Chinese source.
    if (found == end || found->context != context || found->source != source) return source;
    return found->translation;
}

std::string filled(std::string_view text, const std::vector<std::string_view>& arguments)
{
    std::string out;
    out.reserve(text.size() + 16 * arguments.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a digit 1-9 after % marks a place, and %1 takes arguments[0]; with the one argument
        // "A", "%1 of %2" gives "A of %2", while "%0" or a lone trailing % is copied as is.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < arguments.size()) {
                out += arguments[n];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

Language languageOfLocale(EnvironmentReader read)
{
    const char* locale = setAndNotEmpty(read, "LC_ALL");
    if (!locale) locale = setAndNotEmpty(read, "LC_MESSAGES");
    if (!locale) locale = setAndNotEmpty(read, "LANG");
    // An unset, C or POSIX locale keeps Chinese, even when LANGUAGE names English.
    if (!locale || isPlainLocale(locale)) return Language::Chinese;
    std::string_view wanted = locale;
    if (const char* list = setAndNotEmpty(read, "LANGUAGE")) {
        const std::string_view all = list;
        // Only the first entry of the colon list decides: "de:en" gives "de", so Chinese.
        wanted = all.substr(0, all.find(':'));
    }
    return beginsWithEnglish(wanted) ? Language::English : Language::Chinese;
}

Language languageOfLocale()
{
    return languageOfLocale([](const char* name) -> const char* { return std::getenv(name); });
}

bool parseLanguage(std::string_view name, Language& language)
{
    if (name == "zh") {
        language = Language::Chinese;
        return true;
    }
    if (name == "en") {
        language = Language::English;
        return true;
    }
    return false;
}

std::string_view languageName(Language language)
{
    return language == Language::English ? "en" : "zh";
}

}  // namespace kestrum
