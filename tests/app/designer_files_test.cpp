// The designer window as a document: its menus, design files opened and
// saved, the question before unsaved changes are lost, the recent files, the
// design kept between runs and the copy kept against a crash, the copied
// results and the in-program guide to the checks.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <cstdlib>
#include <memory>

#include "designer/kinds/torsion.h"
#include "designer_ui/calculator_link.h"
#include "designer_ui/design_guide.h"
#include "designer_ui/design_session.h"
#include "designer_ui/designer_window.h"
#include "designer_ui/part_drawing_actions.h"
#include "style.h"
#include "test_support.h"

using namespace kestrum;
using namespace kestrum::testing;
using namespace kestrum::designer_ui;

namespace {

// A spring of each kind as typed, with its notes.
struct Example {
    const char* kind;
    QStringList inputs;
};

const Example kExamples[] = {
    {"compression", {"grade=SWP-B", "d=2", "De=18", "n=8", "ends=closed", "L0=50", "L1=40", "L2=35", "nu=0.7"}},
    {"extension", {"grade=SUS304-WPB", "d=1", "De=10", "n=10", "L0=28.1", "Fi=2.5", "L1=33.1", "L2=38.1"}},
    {"torsion", {"grade=SWP-A", "d=2", "De=22", "n=10", "theta1=90", "theta2=180", "arbor=15"}},
};

QString fileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A new design: the compression tab with nothing typed, its drop-downs as
// they first are, no notes.
bool isBlank(const Design& d)
{
    return d == designer::designOf(designer::compressionKind,
                                   {{"grade", "SWP-A"}, {"ends", "closed-ground"}, {"nu", "0.5"}, {"dynamic", "0"}, {"peened", "0"}});
}

}  // namespace

class DesignerFilesTest : public QObject, private WindowCases {
    Q_OBJECT

    QTemporaryDir dir_;
    QStringList chosen_;  // what the next file dialogs answer, in turn

    DesignerWindow* openDesigner()
    {
        auto* d = qobject_cast<DesignerWindow*>(windows_->show(kDesignerWindowName));
        if (!d) return nullptr;
        d->session().setFileChooser(
            [this](QWidget*, bool, const QString&) { return chosen_.isEmpty() ? QString() : chosen_.takeFirst(); });
        // Keys go to the active window, as a person's do.
        if (!QTest::qWaitForWindowActive(d)) return nullptr;
        return d;
    }

    // Closes the designer as a person would and lets it go.
    void closeDesigner()
    {
        if (QWidget* d = windows_->find(kDesignerWindowName)) d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void fill(DesignerWindow* d, const Example& e, const std::array<QString, 3>& notes)
    {
        KindPage* page = d->page(*designer::findKind(e.kind));
        d->tabs()->setCurrentWidget(page);
        for (const QString& a : e.inputs) {
            const std::string key = a.section('=', 0, 0).toStdString();
            if (QLineEdit* box = page->form().box(key))
                typeInto(box, a.section('=', 1));
            else
                page->form().set(key, a.section('=', 1));
        }
        QVERIFY(page->compute());
        for (int i = 0; i < 3; ++i) typeInto(d->session().noteBox(i), notes[i]);
    }

    QString path(const QString& name) const { return dir_.filePath(name); }

    // A compression spring typed in and not saved.
    DesignerWindow* editedDesigner()
    {
        DesignerWindow* d = openDesigner();
        if (!d) return nullptr;
        fill(d, kExamples[0], {QStringLiteral("甲"), {}, {}});
        return d;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        installLook();
    }
    void init()
    {
        startCase();
        chosen_.clear();
    }
    void cleanup() { finishCase(); }

    // Each menu's entries, in order, with their shortcuts.
    // 文件 → 导出零件图…: the tab's design drawn, as the file type chosen says,
    // with the notes typed above it; nothing drawn before it is worked out.
    void exportsThePartDrawing()
    {
        DesignerWindow* d = openDesigner();
        QVERIFY(d);
        auto* actions = d->findChild<PartDrawingActions*>();
        QVERIFY(actions);
        QStringList answers;
        actions->setFileChooser(
            [&](QWidget*, const QString&) { return answers.isEmpty() ? QString() : answers.takeFirst(); });
        QMenu* file = d->session().menuBar()->findChild<QMenu*>(QStringLiteral("fileMenu"));
        QAction* entry = file->findChild<QAction*>(QStringLiteral("menuPartDrawing"));
        if (!entry)
            for (QAction* a : file->actions())
                if (a->objectName() == QLatin1String("menuPartDrawing")) entry = a;
        QVERIFY(entry);

        // The torsion tab, not yet worked out: told so, asked for no file.
        d->tabs()->setCurrentWidget(d->page(designer::torsionKind));
        answers << path(QStringLiteral("early.dxf"));
        entry->trigger();
        QCOMPARE(messages_.shown.size(), 1);
        QVERIFY(messages_.shown.front().text.contains(QStringLiteral("尚未计算")));
        QVERIFY(!QFile::exists(path(QStringLiteral("early.dxf"))));
        messages_.shown.clear();
        answers.clear();

        fill(d, kExamples[0], {QStringLiteral("东方机电"), QStringLiteral("ZH-7"), {}});
        answers << path(QStringLiteral("part.dxf")) << path(QStringLiteral("part.pdf"))
                << path(QStringLiteral("part.png"));
        entry->trigger();
        entry->trigger();
        QVERIFY(messages_.shown.isEmpty());
        const QString dxf = fileText(path(QStringLiteral("part.dxf")));
        QVERIFY(dxf.contains(QStringLiteral("AC1009")));
        QVERIFY(dxf.contains(QStringLiteral("DIMENSION")));
        // 东 as an R12 file writes it.
        QVERIFY2(dxf.contains(QStringLiteral("\\U+4E1C")), qPrintable(dxf.left(200)));
        QFile pdf(path(QStringLiteral("part.pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        // A picture type the drawing has not: told, nothing written.
        entry->trigger();
        QCOMPARE(messages_.shown.size(), 1);
        QVERIFY(messages_.shown.front().text.contains(QStringLiteral("PDF、DXF 或 SVG")));
        QVERIFY(!QFile::exists(path(QStringLiteral("part.png"))));
        messages_.shown.clear();
    }

    void menusAndShortcuts()
    {
        DesignerWindow* d = openDesigner();
        QVERIFY(d);
        QMenuBar* bar = d->session().menuBar();
        QVERIFY(bar->isVisible());
        QStringList titles;
        for (QAction* a : bar->actions()) titles << a->text();
        QCOMPARE(titles, (QStringList{"文件(&F)", "编辑(&E)", "帮助(&H)"}));

        const auto entries = [bar](const char* menu) {
            QStringList out;
            for (QAction* a : bar->findChild<QMenu*>(QLatin1String(menu))->actions())
                out << (a->isSeparator() ? QStringLiteral("-")
                                         : a->text() + QLatin1Char('|') + a->shortcut().toString());
            return out;
        };
        QCOMPARE(entries("fileMenu"),
                 (QStringList{"新建|Ctrl+N", "打开…|Ctrl+O", "保存|Ctrl+S", "另存为…|Ctrl+Shift+S", "最近打开的文件|",
                              "-", "打印预览…|Ctrl+P", "导出PDF…|", "导出载荷曲线图片…|", "导出零件图…|",
                              "零件图打印预览…|", "-", "计算重量…|", "报价…|", "-", "关闭|Ctrl+W"}));
        QCOMPARE(entries("editMenu"), (QStringList{"复制结果|"}));
        QCOMPARE(entries("helpMenu"), (QStringList{"设计校核说明|F1"}));
        auto* close = d->findChild<QAction*>(QStringLiteral("closeDesigner"));
        QVERIFY(close->shortcuts().contains(QKeySequence(Qt::Key_Escape)));
    }

    // The keys reach their commands: Ctrl+P previews the sheet, F1 opens the
    // guide, Esc and Ctrl+W close an unchanged window without a question.
    void keysReachTheirCommands_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("ctrl+w") << int(Qt::Key_W) << int(Qt::ControlModifier);
    }
    void keysReachTheirCommands()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        RecordingSheetDialogs dialogs;
        windows_ = std::make_unique<WindowRegistry>(Services{messages_, shell_, &dialogs});
        DesignerWindow* d = openDesigner();
        QVERIFY(d);
        QVERIFY(QTest::qWaitForWindowActive(d));
        QTest::keyClick(d, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(dialogs.previewed.size(), std::size_t(1));
        QTest::keyClick(d, Qt::Key_F1);
        auto* guide = d->findChild<QTextBrowser*>(QStringLiteral("designGuideWindow"));
        QVERIFY(guide && guide->isVisible());
        guide->close();
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        QPointer<QWidget> alive = d;
        QTest::keyClick(d, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alive);
        QVERIFY(messages_.asked.isEmpty());
    }

    // A design of each kind saved, then opened in a fresh window: the same
    // kind, inputs and notes, worked out the same; the file holds the typed texts.
    void roundTripOfEveryKind_data()
    {
        QTest::addColumn<int>("example");
        for (int i = 0; i < int(std::size(kExamples)); ++i) QTest::newRow(kExamples[i].kind) << i;
    }
    void roundTripOfEveryKind()
    {
        QFETCH(int, example);
        const Example& e = kExamples[example];
        const std::array<QString, 3> notes = {QStringLiteral("某某弹簧厂"), QStringLiteral("TH-12 顶针簧"),
                                              QStringLiteral("表面发黑，去应力退火")};
        const QString file = path(QStringLiteral("%1.kestrum").arg(e.kind));
        QFile::remove(file);

        DesignerWindow* d = openDesigner();

        QVERIFY(d);
        fill(d, e, notes);
        QVERIFY(d->session().isModified());
        QVERIFY(d->windowTitle().contains(QLatin1Char('*')));
        const Design typed = d->session().design();
        const auto worst = d->currentKindPage()->outcome()->worst;
        chosen_ << file;
        QTest::keyClick(d, Qt::Key_S, Qt::ControlModifier);  // untitled: asks where
        QVERIFY(QFile::exists(file));
        QCOMPARE(d->windowTitle(), QStringLiteral("%1.kestrum - 弹簧设计校核").arg(e.kind));
        QVERIFY(!d->session().isModified());

        const QJsonObject json = QJsonDocument::fromJson(fileText(file).toUtf8()).object();
        QCOMPARE(json.value("format").toString(), QStringLiteral("kestrum-design"));
        QCOMPARE(json.value("kind").toString(), QString::fromLatin1(e.kind));
        for (const QString& a : e.inputs)
            QCOMPARE(json.value("inputs").toObject().value(a.section('=', 0, 0)).toString(), a.section('=', 1));
        QCOMPARE(json.value("notes").toObject().value("part").toString(), notes[1]);

        // A fresh window shows a blank design after New, then the file.
        QTest::keyClick(d, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(d->windowTitle(), QStringLiteral("弹簧设计校核"));
        QVERIFY(isBlank(d->session().design()));
        closeDesigner();
        QFile::remove(file + QStringLiteral(".other"));
        QSettings(QStringLiteral("Kestrum"), QStringLiteral("designer")).clear();

        d = openDesigner();

        QVERIFY(d);
        QVERIFY(isBlank(d->session().design()));
        chosen_ << file;
        QTest::keyClick(d, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(d->session().design(), typed);
        QCOMPARE(d->currentKindPage()->kind().id, std::string_view(e.kind));
        QVERIFY(d->currentKindPage()->outcome());
        QCOMPARE(d->currentKindPage()->outcome()->worst, worst);
        QVERIFY(!d->session().isModified());
        QVERIFY(messages_.shown.isEmpty());
    }

    // Over unsaved changes, closing, New, Open and a hand-over each ask
    // 保存/不保存/取消: 保存 writes the file first, 不保存 lets the design go,
    // 取消 keeps it as it was.
    void unsavedChangesAreAskedAbout_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        for (const char* command : {"close", "new", "open", "handover"})
            for (const char* answer : {"保存", "不保存", "取消"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(command, QString::fromUtf8(answer))))
                    << QString::fromLatin1(command) << QString::fromUtf8(answer);
    }
    void unsavedChangesAreAskedAbout()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        const QString saved = path(QStringLiteral("asked.kestrum"));
        const QString other = path(QStringLiteral("other.kestrum"));
        QFile::remove(saved);
        QFile::remove(other);
        {
            // Another design on disk, for Open.
            DesignerWindow* d = openDesigner();
            QVERIFY(d);
            fill(d, kExamples[2], {});
            chosen_ << other;
            QVERIFY(d->session().saveAs());
            closeDesigner();
        }
        QSettings(QStringLiteral("Kestrum"), QStringLiteral("designer")).clear();

        DesignerWindow* d = editedDesigner();

        QVERIFY(d);
        QPointer<DesignerWindow> alive = d;
        const Design before = d->session().design();
        messages_.answers << answer;
        chosen_ << saved;  // where 保存 writes the untitled design
        if (command == "open") chosen_.prepend(other);

        if (command == "close") {
            QTest::keyClick(d, Qt::Key_W, Qt::ControlModifier);
        } else if (command == "new") {
            QTest::keyClick(d, Qt::Key_N, Qt::ControlModifier);
        } else if (command == "open") {
            // The file is chosen after the question: asked first, so that 取消 asks for no file.
            chosen_ = answer == QStringLiteral("保存") ? QStringList{saved, other} : QStringList{other};
            QTest::keyClick(d, Qt::Key_O, Qt::ControlModifier);
        } else {
            QWidget* calculator = windows_->show("Form9");
            QVERIFY(QTest::qWaitForWindowActive(calculator));
            const QStringList typed = {"2", "22", "10", "90", "180", "25", "25", "25"};
            for (int i = 0; i < typed.size(); ++i)
                typeInto(child<QLineEdit>(calculator, QStringLiteral("Text1(%1)").arg(i).toStdString()), typed[i]);
            // A spring is handed over once the window has computed it.
            child<QPushButton>(calculator, "Command4")->click();
            QTest::keyClick(calculator, Qt::Key_K, Qt::ControlModifier);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(messages_.asked.size(), 1);
        QCOMPARE(messages_.offers.front(), (QStringList{"保存", "不保存", "取消"}));
        QVERIFY(messages_.asked.front().text.contains(QStringLiteral("未保存")));
        QCOMPARE(QFile::exists(saved), answer == QStringLiteral("保存"));
        if (answer == QStringLiteral("保存")) QVERIFY(fileText(saved).contains(QStringLiteral("\"De\": \"18\"")));
        if (answer == QStringLiteral("取消")) {
            QVERIFY(alive);
            QCOMPARE(d->session().design(), before);
            QVERIFY(d->session().isModified());
            return;
        }
        if (command == "close") {
            QVERIFY(!alive);
            return;
        }
        QVERIFY(alive);
        const Design now = d->session().design();
        if (command == "new") QVERIFY(isBlank(now));
        if (command == "open") {
            QCOMPARE(now.kind, &designer::torsionKind);
            QCOMPARE(d->session().filePath(), QFileInfo(other).absoluteFilePath());
        }
        if (command == "handover") {
            QCOMPARE(now.kind, &designer::torsionKind);
            QCOMPARE(designer::fieldText(now.inputs, "De"), std::string("22"));
            QVERIFY(now.notes.empty());
            QVERIFY(d->session().isModified());  // a new design, in no file yet
            QVERIFY(d->session().filePath().isEmpty());
        }
    }

    // A saved design asks nothing; a change made and undone still counts as
    // a change only until it is saved.
    void savedDesignGoesWithoutAQuestion()
    {
        DesignerWindow* d = editedDesigner();
        QVERIFY(d);
        const QString file = path(QStringLiteral("quiet.kestrum"));
        chosen_ << file;
        QVERIFY(d->session().save());
        QPointer<DesignerWindow> alive = d;
        QTest::keyClick(d, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(messages_.asked.isEmpty());
        QVERIFY(isBlank(d->session().design()));
        closeDesigner();
        QVERIFY(!alive);
        QVERIFY(messages_.asked.isEmpty());
    }

    // The eight files last opened or saved, the latest first, each once;
    // a recent entry opens its file.
    void recentFiles()
    {
        DesignerWindow* d = openDesigner();
        QVERIFY(d);
        fill(d, kExamples[0], {});
        QStringList written;
        for (int i = 0; i < 10; ++i) {
            written << QFileInfo(path(QStringLiteral("recent-%1.kestrum").arg(i))).absoluteFilePath();
            chosen_ << written.back();
            QVERIFY(d->session().saveAs());
        }
        chosen_ << written[5];
        QVERIFY(d->session().saveAs());  // again: moves to the top
        QStringList expected = {written[5], written[9], written[8], written[7],
                                written[6], written[4], written[3], written[2]};
        QCOMPARE(d->session().recentFiles(), expected);

        auto* menu = d->findChild<QMenu*>(QStringLiteral("recentMenu"));
        emit menu->aboutToShow();
        QCOMPARE(menu->actions().size(), 8);
        QVERIFY(menu->actions()[1]->text().endsWith(written[9]));
        typeInto(d->session().noteBox(0), QStringLiteral("改过"));
        messages_.answers << QStringLiteral("不保存");
        menu->actions()[1]->trigger();
        QCOMPARE(d->session().filePath(), written[9]);
        QVERIFY(d->session().noteBox(0)->text().isEmpty());
        QCOMPARE(d->session().recentFiles().front(), written[9]);

        // A file gone since leaves the list, with a message naming it.
        QFile::remove(written[8]);
        emit menu->aboutToShow();
        menu->actions()[2]->trigger();
        QCOMPARE(messages_.shown.size(), 1);
        QVERIFY(messages_.shown.front().text.contains(QDir::toNativeSeparators(written[8])));
        QVERIFY(!d->session().recentFiles().contains(written[8]));
        QCOMPARE(d->session().filePath(), written[9]);
    }

    // The window comes back with the design it last held and its size.
    void remembersTheLastDesignAndSize()
    {
        DesignerWindow* d = editedDesigner();
        QVERIFY(d);
        const QString file = QFileInfo(path(QStringLiteral("kept.kestrum"))).absoluteFilePath();
        chosen_ << file;
        QVERIFY(d->session().save());
        const Design kept = d->session().design();
        // A size that fits the test screen's free area, which the window keeps inside.
        d->resize(780, 640);
        closeDesigner();

        d = openDesigner();

        QVERIFY(d);
        QCOMPARE(d->session().filePath(), file);
        QCOMPARE(d->session().design(), kept);
        QVERIFY(!d->session().isModified());
        QCOMPARE(d->size(), QSize(780, 640));
        QCOMPARE(d->windowTitle(), QStringLiteral("kept.kestrum - 弹簧设计校核"));
    }

    // After a crash the unsaved design is offered back once; the copy is
    // kept apart from the user's file, which it never touches.
    void crashLeavesADesignToRestore_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("restore") << QStringLiteral("恢复");
        QTest::newRow("decline") << QStringLiteral("不恢复");
    }
    void crashLeavesADesignToRestore()
    {
        QFETCH(QString, answer);
        DesignerWindow* d = editedDesigner();
        QVERIFY(d);
        const QString file = QFileInfo(path(QStringLiteral("crash.kestrum"))).absoluteFilePath();
        chosen_ << file;
        QVERIFY(d->session().save());
        const QString onDisk = fileText(file);
        typeInto(d->currentKindPage()->form().box("n"), QStringLiteral("9"));
        typeInto(d->session().noteBox(2), QStringLiteral("未存的改动"));
        const Design unsaved = d->session().design();
        // The copy is written once typing pauses.
        QTRY_VERIFY_WITH_TIMEOUT(fileText(DesignSession::autosavePath()).contains(QStringLiteral("未存的改动")), 20000);
        QCOMPARE(fileText(file), onDisk);
        QVERIFY(DesignSession::autosavePath() != file);

        // A crash: the window is gone without being closed.
        windows_.reset();
        delete d;
        windows_ = std::make_unique<WindowRegistry>(Services{messages_, shell_});

        messages_.answers << answer;
        d = openDesigner();
        QVERIFY(d);
        QCOMPARE(messages_.asked.size(), 1);
        QCOMPARE(messages_.offers.front(), (QStringList{"恢复", "不恢复"}));
        if (answer == QStringLiteral("恢复")) {
            QCOMPARE(d->session().design(), unsaved);
            QVERIFY(d->session().isModified());
            QCOMPARE(d->session().filePath(), file);
            QCOMPARE(d->windowTitle(), QStringLiteral("crash.kestrum* - 弹簧设计校核"));
        } else {
            QVERIFY(!d->session().isModified());
            QVERIFY(!(d->session().design() == unsaved));
        }
        QCOMPARE(fileText(file), onDisk);

        // Offered once only.
        windows_.reset();
        delete d;
        windows_ = std::make_unique<WindowRegistry>(Services{messages_, shell_});
        d = openDesigner();
        QVERIFY(d);
        QCOMPARE(messages_.asked.size(), 1);
    }

    // A file that cannot be written: a message naming it and why, and the
    // design stays open with its changes unsaved.
    void saveFailureLeavesTheDesignUnsaved_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("read-only folder") << QStringLiteral("locked/design.kestrum");
        QTest::newRow("vanished folder") << QStringLiteral("gone/design.kestrum");
        QTest::newRow("a folder's name") << QStringLiteral("sub/folder.kestrum");
    }
    void saveFailureLeavesTheDesignUnsaved()
    {
        QFETCH(QString, where);
        QDir(dir_.path()).mkpath(QStringLiteral("locked"));
        QFile::setPermissions(path(QStringLiteral("locked")), QFile::ReadOwner | QFile::ExeOwner);
        QDir(dir_.path()).mkpath(QStringLiteral("sub/folder.kestrum"));
        QDir(path(QStringLiteral("gone"))).removeRecursively();
        if (QFileInfo(path(QStringLiteral("locked"))).isWritable() && where.startsWith(QStringLiteral("locked")))
            QSKIP("running with rights that write into a read-only folder");

        DesignerWindow* d = editedDesigner();

        QVERIFY(d);
        const Design before = d->session().design();
        chosen_ << path(where);
        QVERIFY(!d->session().saveAs());
        QCOMPARE(messages_.shown.size(), 1);
        const QString message = messages_.shown.front().text;
        QVERIFY2(message.contains(QDir::toNativeSeparators(path(where))), qPrintable(message));
        QVERIFY2(message.section(QStringLiteral("："), 1).trimmed().size() > 0, qPrintable(message));
        QVERIFY(d->session().isModified());
        QVERIFY(d->session().filePath().isEmpty());
        QCOMPARE(d->session().design(), before);
        QVERIFY(d->windowTitle().contains(QLatin1Char('*')));
        QVERIFY(!QFileInfo(path(where)).isFile());
        QVERIFY(QDir(QFileInfo(path(where)).absolutePath()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QFile::setPermissions(path(QStringLiteral("locked")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // 复制结果: the inputs, every figure and every check, one row each, cells
    // split by tabs; nothing worked out, nothing copied and a message.
    void copiesResultsAsTabSeparatedRows()
    {
        DesignerWindow* d = openDesigner();
        QVERIFY(d);
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QVERIFY(!d->session().copyResults());
        QCOMPARE(messages_.shown.size(), 1);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));

        fill(d, kExamples[0], {});
        QVERIFY(d->session().copyResults());
        const Evaluation& o = *d->currentKindPage()->outcome();
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        for (const designer::Quantity& q : o.quantities)
            QVERIFY2(lines.contains(QStringLiteral("%1\t%2\t%3")
                                        .arg(designer_ui::engineText(q.entry->label),
                                             QString::fromStdString(designer::quantityText(q)), unitText(q.unit()))),
                     q.entry->key.data());
        for (const designer::Check& c : o.checks)
            QVERIFY(lines.contains(
                QStringLiteral("%1\t%2\t%3")
                    .arg(checkLabel(*o.kind, c.id), verdictText(c.verdict), QString::fromStdString(c.sentence))));
        QVERIFY(lines.contains(QStringLiteral("线径 d\t2\tmm")));
        for (const QString& line : lines) QVERIFY2(line.count(QLatin1Char('\t')) <= 2, qPrintable(line));
    }

    // The guide explains every check of every kind, by the label the window
    // shows, and the search.
    void guideExplainsEveryCheck()
    {
        const QString html = guideHtml();
        for (const Kind* kind : designer::kinds())
            for (const designer::CheckEntry& check : kind->checks) {
                const QString text = checkExplanation(kind->id, check.id);
                QVERIFY2(!text.isEmpty(), qPrintable(QStringLiteral("%1/%2").arg(
                                              QString::fromLatin1(kind->id.data(), int(kind->id.size())),
                                              QString::fromLatin1(check.id.data(), int(check.id.size())))));
                QVERIFY(html.contains(text.toHtmlEscaped()));
                QVERIFY(html.contains(checkLabel(*kind, check.id).toHtmlEscaped()));
            }
        // Each kind's own words where it has them: a torsion spring's stress is a bending stress.
        QVERIFY(checkExplanation("torsion", "stress").contains(QStringLiteral("弯曲应力")));
        QVERIFY(checkExplanation("compression", "stress").contains(QStringLiteral("0.50")));
        QVERIFY(checkExplanation("torsion", "no-such-check").isEmpty());
        QVERIFY(html.contains(QStringLiteral("反求设计")));
    }

    // The notes go on the sheet, under its heading, as typed.
    void notesArePrintedOnTheSheet()
    {
        RecordingSheetDialogs dialogs;
        windows_ = std::make_unique<WindowRegistry>(Services{messages_, shell_, &dialogs});
        DesignerWindow* d = openDesigner();
        QVERIFY(d);
        fill(d, kExamples[1], {QStringLiteral("乙公司"), QStringLiteral("LS-3"), QString()});
        d->findChild<QAction*>(QStringLiteral("menuPrintPreview"))->trigger();
        QCOMPARE(dialogs.previewed.size(), std::size_t(1));
        const auto* rows = std::get_if<sheet::Rows>(&dialogs.previewed.front().blocks.front());
        QVERIFY(rows);
        QCOMPARE(rows->rows.size(), std::size_t(2));
        QCOMPARE(rows->rows[0].label + rows->rows[0].value, QStringLiteral("客户乙公司"));
        QCOMPARE(rows->rows[1].label + rows->rows[1].value, QStringLiteral("图号/品名LS-3"));
    }
};

int main(int argc, char* argv[])
{
    // Settings and the crash copy go to a folder of this run's own.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    QApplication app(argc, argv);
    DesignerFilesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "designer_files_test.moc"
