// The program as installed desktop software: toolbar button 12 through the
// calculator launcher beside the program, the application's directory when
// started through a link, the icon files against the program's own mark,
// and the command-line manners of kestrum and springcalc.
//
// This test's own directory holds a launcher built with a list of two fake
// desktop calculators (tests/packaging/CMakeLists.txt); each case puts in
// place the fakes it needs.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "main_window.h"
#include "main_window_art.h"
#include "test_support.h"
#include "uiconfig.h"
#include "window_registry.h"

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kFakes = QStringLiteral(FAKE_CALCULATORS_DIR);
const QStringList kFakeNames = {QStringLiteral("first-calculator"), QStringLiteral("second-calculator")};

// A fake desktop calculator notes that it ran, and with how many arguments,
// in a file beside it.
void putFake(const QString& name, bool executable)
{
    const QString path = kFakes + QLatin1Char('/') + name;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho \"$#\" > \"$0.started\"\n");
    file.close();
    QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (executable) mode |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    QVERIFY(file.setPermissions(mode));
}

QString startedMark(const QString& name)
{
    return kFakes + QLatin1Char('/') + name + QStringLiteral(".started");
}

// What a fake wrote in its mark, or nothing while there is none.
QByteArray markText(const QString& name)
{
    QFile mark(startedMark(name));
    return mark.open(QIODevice::ReadOnly) ? mark.readAll().trimmed() : QByteArray();
}

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Runs a program with the display variables removed and then `set` applied.
Run run(const QString& program, const QStringList& args, const QStringList& set = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
    for (const QString& assignment : set)
        env.insert(assignment.section(QLatin1Char('='), 0, 0), assignment.section(QLatin1Char('='), 1));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    Run r;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return r;
    }
    r.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    r.out = QString::fromUtf8(process.readAllStandardOutput());
    r.err = QString::fromUtf8(process.readAllStandardError());
    return r;
}

QImage draw(const std::function<void(QPainter&, const QRect&)>& paint, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p, image.rect());
    return image;
}

// Mean difference per channel, 0 to 255, over every pixel.
double difference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                   std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * a.width() * a.height());
}

}  // namespace

class DesktopTest : public QObject, private WindowCases {
    Q_OBJECT

private slots:
    void init()
    {
        startCase();
        QDir(kFakes).removeRecursively();
        QVERIFY(QDir().mkpath(kFakes));
    }
    void cleanup() { finishCase(); }

    // The launcher starts the first fake in its list that is installed and
    // can run, with no arguments; with none the program says so once.
    void calculatorButton_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("notExecutable");
        QTest::addColumn<QString>("started");
        QTest::newRow("both installed: the first") << kFakeNames << QStringList{} << kFakeNames[0];
        QTest::newRow("only the second") << QStringList{kFakeNames[1]} << QStringList{} << kFakeNames[1];
        QTest::newRow("the first cannot run") << kFakeNames << QStringList{kFakeNames[0]} << kFakeNames[1];
        QTest::newRow("none installed") << QStringList{} << QStringList{} << QString();
        QTest::newRow("none can run") << QStringList{} << kFakeNames << QString();
    }
    void calculatorButton()
    {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, notExecutable);
        QFETCH(QString, started);
        for (const QString& name : installed) putFake(name, true);
        for (const QString& name : notExecutable) putFake(name, false);
        QVERIFY(QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/calc")).isExecutable());

        DesktopShell desktop;
        QPointer<MainWindow> main = new MainWindow(*windows_, Services{messages_, desktop});
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QToolBar* toolbar = main->findChild<QToolBar*>(QStringLiteral("Toolbar2"));
        QWidget* button12 = toolbar->widgetForAction(toolbar->findChild<QAction*>(QStringLiteral("Button12")));
        QVERIFY(button12);
        QTest::mouseClick(button12, Qt::LeftButton);

        if (started.isEmpty()) {
            QCOMPARE(messages_.texts(), QStringList{QString::fromUtf8(ui::main_window::kCalculatorStartFailedText)});
            QCOMPARE(messages_.shown.front().parent.data(), main.data());
        } else {
            QCOMPARE(messages_.texts(), QStringList{});
            // The fake's shell makes the file before it writes the line: the
            // line is what is waited for.
            QTRY_COMPARE_WITH_TIMEOUT(markText(started), QByteArray("0"), 30000);  // no arguments
        }
        QTest::qWait(100);
        for (const QString& name : kFakeNames)
            if (name != started) QVERIFY2(!QFileInfo::exists(startedMark(name)), qPrintable(name));

        // The main window goes on: it is open and its timer still moves the banner.
        QVERIFY(main && main->isVisible());
        const int left = main->bannerLeft();
        main->Timer1_Timer();
        QVERIFY(main->bannerLeft() != left);
    }

    // The launcher that ships looks only at its own fixed list: neither its
    // arguments nor a search path can make it start anything else.
    void shippedLauncherKeepsToItsList()
    {
        for (const char* path :
             {"/usr/bin/gnome-calculator", "/usr/bin/kcalc", "/usr/bin/galculator", "/usr/bin/mate-calc",
              "/usr/bin/qalculate-gtk", "/usr/bin/speedcrunch", "/usr/bin/xcalc"})
            if (QFileInfo::exists(QString::fromLatin1(path))) QSKIP("a desktop calculator is installed here");
        putFake(QStringLiteral("gnome-calculator"), true);
        putFake(QStringLiteral("xcalc"), true);
        const QString fake = kFakes + QStringLiteral("/xcalc");
        const Run r = run(QStringLiteral(SHIPPED_LAUNCHER), {fake, QStringLiteral("gnome-calculator")},
                          {QStringLiteral("PATH=") + kFakes});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.out, QString());
        QVERIFY2(r.err.startsWith(QStringLiteral("calc: no desktop calculator is installed")), qPrintable(r.err));
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        QTest::qWait(100);
        QVERIFY(!QFileInfo::exists(startedMark(QStringLiteral("gnome-calculator"))));
        QVERIFY(!QFileInfo::exists(startedMark(QStringLiteral("xcalc"))));
    }

    // Installed, the program is started through a link in bin; the
    // directory it reports, where it looks for calc, is the real one.
    void applicationDirectoryThroughALink()
    {
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        const QString link = bin.path() + QStringLiteral("/linked");
        QVERIFY(QFile::link(QCoreApplication::applicationFilePath(), link));
        const Run r = run(link, {QStringLiteral("--print-application-dir")});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out.trimmed(), QCoreApplication::applicationDirPath());
        QVERIFY(r.out.trimmed() != bin.path());
    }

    // The installed icon files and the windows' icon come from one drawing
    // of the mark by two routes (the icon tool, the built-in pictures); the
    // two must stay the same picture.
    void iconFilesShowTheProgramsMark()
    {
        QSvgRenderer svg(QStringLiteral(ICON_SVG));
        QVERIFY(svg.isValid());
        const QIcon painted = art::applicationIcon();
        for (int size : {32, 64, 256}) {
            const QImage fromSvg = draw([&](QPainter& p, const QRect& r) { svg.render(&p, r); }, size);
            const QImage fromProgram = draw([&](QPainter& p, const QRect& r) { painted.paint(&p, r); }, size);
            const double same = difference(fromSvg, fromProgram);
            QVERIFY2(same < 2.0, qPrintable(QStringLiteral("%1 px: %2").arg(size).arg(same)));
            // The measure tells pictures apart: the mark upside down is far off.
            const double flipped = difference(fromSvg.mirrored(false, true), fromProgram);
            QVERIFY2(flipped > 10 * same + 5, qPrintable(QStringLiteral("%1 px flipped: %2").arg(size).arg(flipped)));
        }
    }

    void commandLine_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("outStart");
        QTest::addColumn<QString>("errStart");
        const QString kestrum = QStringLiteral(KESTRUM_PROGRAM), springcalc = QStringLiteral(SPRINGCALC_PROGRAM);
        const QString version = QStringLiteral(KESTRUM_VERSION);
        const QStringList noEnv;
        QTest::newRow("kestrum --version")
            << kestrum << QStringList{"--version"} << noEnv << 0 << "kestrum " + version + "\n"
            << QString();
        QTest::newRow("kestrum -v") << kestrum << QStringList{"-v"} << noEnv << 0 << "kestrum " + version + "\n"
                                    << QString();
        QTest::newRow("kestrum --help") << kestrum << QStringList{"--help"} << noEnv << 0 << "Usage: kestrum"
                                        << QString();
        QTest::newRow("kestrum -h after a Qt option")
            << kestrum << QStringList{"-style", "fusion", "-h"} << noEnv << 0 << "Usage: kestrum" << QString();
        QTest::newRow("kestrum without a display")
            << kestrum << QStringList{} << noEnv << 1 << QString() << "kestrum: no display to open";
        QTest::newRow("kestrum with a display that is not there")
            << kestrum << QStringList{} << QStringList{"DISPLAY=:4917"} << 1 << QString()
            << "kestrum: cannot open a display: ";
        QTest::newRow("kestrum with a platform that does not exist")
            << kestrum << QStringList{} << QStringList{"QT_QPA_PLATFORM=no-such-platform"} << 1 << QString()
            << "kestrum: cannot open a display: ";
        QTest::newRow("springcalc --version")
            << springcalc << QStringList{"--version"} << noEnv << 0 << "springcalc " + version + "\n"
            << QString();
    }
    // --help names the program in the language spoken, chosen as the
    // windows' is; the rest of the help is English either way.
    void helpNamesTheProgramInItsLanguage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("nameLine");
        const QString chinese = QStringLiteral("\nKestrum 弹簧设计计算: the spring makers' calculators");
        const QString english = QStringLiteral("\nKestrum Spring Design Calculator: the spring makers' calculators");
        QTest::newRow("C locale") << QStringList{"--help"} << "C.UTF-8" << chinese;
        QTest::newRow("Chinese locale") << QStringList{"--help"} << "zh_CN.UTF-8" << chinese;
        QTest::newRow("English locale") << QStringList{"--help"} << "en_US.UTF-8" << english;
        QTest::newRow("--lang en") << QStringList{"--lang", "en", "--help"} << "C.UTF-8" << english;
        QTest::newRow("--lang=zh in an English locale") << QStringList{"--lang=zh", "-h"} << "en_US.UTF-8" << chinese;
    }
    void helpNamesTheProgramInItsLanguage()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, locale);
        QFETCH(QString, nameLine);
        QTemporaryDir home;  // no language remembered from a menu
        QVERIFY(home.isValid());
        const Run r = run(QStringLiteral(KESTRUM_PROGRAM), args,
                          {"LANG=" + locale, QStringLiteral("LC_ALL="), QStringLiteral("LC_MESSAGES="),
                           QStringLiteral("LANGUAGE="), "XDG_CONFIG_HOME=" + home.path()});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.startsWith(QStringLiteral("Usage: kestrum")) && r.out.contains(nameLine), qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("  --lang zh|en   speak Chinese or English")), qPrintable(r.out));
    }

    void commandLine()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(QStringList, env);
        QFETCH(int, status);
        QFETCH(QString, outStart);
        QFETCH(QString, errStart);
        const Run r = run(program, args, env);
        QCOMPARE(r.status, status);
        QVERIFY2(r.out.startsWith(outStart) && (!outStart.isEmpty() || r.out.isEmpty()), qPrintable(r.out));
        if (errStart.isEmpty()) {
            QCOMPARE(r.err, QString());
        } else {
            // One line, not a page of Qt's diagnostics.
            QVERIFY2(r.err.startsWith(errStart), qPrintable(r.err));
            QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        }
    }
};

int main(int argc, char* argv[])
{
    // What the link case asks of this program when started through a link.
    if (argc == 2 && std::strcmp(argv[1], "--print-application-dir") == 0) {
        QCoreApplication app(argc, argv);
        std::printf("%s\n", qPrintable(QCoreApplication::applicationDirPath()));
        return 0;
    }
    QApplication app(argc, argv);
    DesktopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_test.moc"
