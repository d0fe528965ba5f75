#include "interface_language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <sys/stat.h>
#endif

namespace kestrum {
namespace {

constexpr char kSettingsKey[] = "language";

QSettings settings()
{
    return QSettings(QStringLiteral("Kestrum"), QStringLiteral("kestrum"));
}

// Whether a choice may have been remembered at all. QSettings' first use
// costs a millisecond of start-up, in which the main window is not drawn; on
// the desktops that keep settings in a file under XDG_CONFIG_HOME (or
// ~/.config) a missing file means no choice was ever made.
bool mayHaveRemembered()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    std::string folder;
    if (config && *config == '/')
        folder = config;
    else if (home && *home)
        folder = std::string(home) + "/.config";
    else
        return true;
    struct stat status {};
    return ::stat((folder + "/Kestrum/kestrum.conf").c_str(), &status) == 0;
#else
    return true;
#endif
}

// Installed only while English is spoken; nothing is read for Chinese.
QTranslator* english = nullptr;
QTranslator* qtChinese = nullptr;

void tellOpenWindows()
{
    // Posted, and delivered with the application's other events.
    if (QCoreApplication::instance())
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LanguageChange));
}

}  // namespace

LanguageArgument takeLanguageArgument(int& argc, char** argv)
{
    LanguageArgument found;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char* name = nullptr;
        if (std::strcmp(argv[i], "--lang") == 0) {
            if (i + 1 >= argc) {
                std::fputs("kestrum: --lang needs a language: zh or en\n", stderr);
                found.exitStatus = 2;
                return found;
            }
            name = argv[++i];
        } else if (std::strncmp(argv[i], "--lang=", 7) == 0) {
            name = argv[i] + 7;
        } else {
            argv[kept++] = argv[i];
            continue;
        }
        Language language{};
        if (!parseLanguage(name, language)) {
            std::fprintf(stderr, "kestrum: unknown language '%s' for --lang: zh or en\n", name);
            found.exitStatus = 2;
            return found;
        }
        found.chosen = language;
    }
    argc = kept;
    argv[argc] = nullptr;
    return found;
}

std::optional<Language> rememberedLanguage()
{
    if (!mayHaveRemembered()) return std::nullopt;
    const QString name = settings().value(QLatin1String(kSettingsKey)).toString();
    Language language{};
    if (parseLanguage(name.toStdString(), language)) return language;
    return std::nullopt;
}

void rememberLanguage(Language language)
{
    QSettings s = settings();
    s.setValue(QLatin1String(kSettingsKey),
               QString::fromUtf8(languageName(language).data(), static_cast<qsizetype>(languageName(language).size())));
    s.sync();
}

Language chooseLanguage(std::optional<Language> fromCommandLine)
{
    if (fromCommandLine) return *fromCommandLine;
    if (const auto remembered = rememberedLanguage()) return *remembered;
    return languageOfLocale();
}

void applyLanguage(Language language)
{
    setLanguage(language);
    if (!QCoreApplication::instance()) return;
    if (language == Language::English) {
        if (qtChinese) {
            QCoreApplication::removeTranslator(qtChinese);
            delete qtChinese;
            qtChinese = nullptr;
        }
        if (!english) {
            auto* translator = new QTranslator(QCoreApplication::instance());
            if (!translator->load(QStringLiteral(":/i18n/kestrum_en.qm")) ||
                !QCoreApplication::installTranslator(translator)) {
                qWarning("The built-in English translation could not be loaded; the windows stay in Chinese.");
                delete translator;
                return;
            }
            english = translator;
            tellOpenWindows();
        }
    } else if (english) {
        QCoreApplication::removeTranslator(english);
        delete english;
        english = nullptr;
        tellOpenWindows();
    }
}

void loadQtOwnTexts()
{
    static bool missing = false;  // looked for once; a missing file is not looked for again
    if (language() != Language::Chinese || qtChinese || missing || !QCoreApplication::instance()) return;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator)) {
        qtChinese = translator;
        // Every open window is told; told now, not while the box is up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        return;
    }
    qWarning("Qt's Chinese translation (qtbase_zh_CN.qm) is missing; its buttons stay in English.");
    missing = true;
    delete translator;
}

}  // namespace kestrum
