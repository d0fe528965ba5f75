// Which language the program speaks: --lang, then the menu's remembered
// choice, then the locale.

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "interface_language.h"

using namespace kestrum;

namespace {

// Builds a writable argc/argv that takeLanguageArgument can shorten in place. texts owns the
// characters, and pointers points into them with a null entry at the end, as a real argv has.
struct Arguments {
    std::vector<std::string> texts;
    std::vector<char*> pointers;
    int argc = 0;

    explicit Arguments(std::vector<std::string> given) : texts(std::move(given))
    {
        // texts is not resized after this, so the pointers taken from data() stay valid.
        for (std::string& t : texts) pointers.push_back(t.data());
        pointers.push_back(nullptr);
        argc = static_cast<int>(texts.size());
    }
    // The arguments still counted by argc after the call, which are the ones left over.
    std::vector<std::string> left() const { return {pointers.begin(), pointers.begin() + argc}; }
};

}  // namespace

class LanguageChoiceTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        // The XDG_CONFIG_HOME variable points settings at the temporary directory. With LANGUAGE,
        // LC_ALL and LC_MESSAGES unset, the LANG each slot sets is what the locale comes from.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.path()));
        qunsetenv("LANGUAGE");
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
    }

    void cleanup()
    {
        // Deletes the stored settings so a remembered choice does not reach the next slot.
        QDir(home_.path() + QStringLiteral("/Kestrum")).removeRecursively();
        setLanguage(Language::Chinese);
    }

    void theArgumentIsTakenOut_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("left");
        // The codes are compared with static_cast<int> of the chosen Language.
        QTest::addColumn<int>("chosen");      // -1: none, 0 Chinese, 1 English
        QTest::addColumn<int>("exitStatus");  // -1: none
        const QString k = QStringLiteral("kestrum");
        QTest::newRow("none") << QStringList{k, "--sheet", "round-wire"} << QStringList{k, "--sheet", "round-wire"}
                              << -1 << -1;
        QTest::newRow("two words") << QStringList{k, "--lang", "en", "--sheet", "x"} << QStringList{k, "--sheet", "x"}
                                   << 1 << -1;
        QTest::newRow("one word") << QStringList{k, "a.kestrum", "--lang=zh"} << QStringList{k, "a.kestrum"} << 0 << -1;
        QTest::newRow("the last wins") << QStringList{k, "--lang", "zh", "--lang", "en"} << QStringList{k} << 1 << -1;
        // Rows with an exit status stop right after that check, so their empty "left" lists are
        // never compared.
        QTest::newRow("unknown") << QStringList{k, "--lang", "fr"} << QStringList{} << -1 << 2;
        QTest::newRow("missing") << QStringList{k, "--lang"} << QStringList{} << -1 << 2;
    }
    void theArgumentIsTakenOut()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, left);
        QFETCH(int, chosen);
        QFETCH(int, exitStatus);
        std::vector<std::string> texts;
        for (const QString& g : given) texts.push_back(g.toStdString());
        Arguments args(texts);
        // In "two words", argv {kestrum, --lang, en, --sheet, x} becomes argc 3, {kestrum,
        // --sheet, x}, with English chosen.
        const LanguageArgument found = takeLanguageArgument(args.argc, args.pointers.data());
        QCOMPARE(found.exitStatus.value_or(-1), exitStatus);
        if (exitStatus != -1) return;
        QCOMPARE(found.chosen ? static_cast<int>(*found.chosen) : -1, chosen);
        QStringList seen;
        for (const std::string& s : args.left()) seen << QString::fromStdString(s);
        QCOMPARE(seen, left);
        // argv[argc] must still be null after the arguments are taken out.
        QCOMPARE(args.pointers[static_cast<std::size_t>(args.argc)], nullptr);
    }

    void theMenuChoiceIsRememberedAndOrdered()
    {
        qputenv("LANG", "en_US.UTF-8");
        QVERIFY(!rememberedLanguage());
        QCOMPARE(chooseLanguage(std::nullopt), Language::English);  // the locale alone

        rememberLanguage(Language::Chinese);
        QCOMPARE(rememberedLanguage(), std::optional<Language>(Language::Chinese));
        QCOMPARE(chooseLanguage(std::nullopt), Language::Chinese);       // the menu over the locale
        QCOMPARE(chooseLanguage(Language::English), Language::English);  // --lang over both

        // With the C locale, only the remembered English or the argument decides.
        qputenv("LANG", "C.UTF-8");
        rememberLanguage(Language::English);
        QCOMPARE(chooseLanguage(std::nullopt), Language::English);
        QCOMPARE(chooseLanguage(Language::Chinese), Language::Chinese);
    }

    void aDamagedChoiceIsNoChoice()
    {
        // Stores an unknown name under the settings key. It must read as no choice, leaving the
        // zh_CN locale to decide.
        QSettings(QStringLiteral("Kestrum"), QStringLiteral("kestrum")).setValue(QStringLiteral("language"), "klingon");
        qputenv("LANG", "zh_CN.UTF-8");
        QVERIFY(!rememberedLanguage());
        QCOMPARE(chooseLanguage(std::nullopt), Language::Chinese);
    }
};

QTEST_GUILESS_MAIN(LanguageChoiceTest)
#include "language_choice_test.moc"
