/*
 * Manages the file life of one DesignerWindow: the notes bar, the File, Edit and Help menus, the
 * modified flag and window title, a single-shot autosave timer, and open, save and save-as. Edits
 * in the watched pages and the notes call changed(), which sets the flag and restarts the timer.
 * setClean clears the flag and deletes the autosave file after a load or save succeeds. quiet_ is
 * a counter that silences changed() while the session fills fields itself. mayDiscard is asked
 * before every action that replaces the shown design. The constructor builds the widgets and
 * start() then calls restore().
 */
#include "designer_ui/design_session.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>

#include "designer_ui/design_guide.h"
#include "designer_ui/designer_window.h"
#include "designer_ui/part_drawing_actions.h"
#include "qt_text.h"
#include "sheet/sheet_actions.h"

namespace kestrum::designer_ui {
namespace {

// Long enough not to write on every key, short enough that a crash costs little.
constexpr int kAutosaveDelayMs = 1500;

// Triggers `target` from a menu entry of its own, so that the entry can be
// worded for the menu while the right-click menu keeps its words.
QAction* relay(QMenu& menu, QWidget& window, const char* targetName, const QString& text, QObject* owner)
{
    // The entry is owned by the menu. The target is found by object name among the window's
    // children.
    auto* action = menu.addAction(text);
    if (auto* target = window.findChild<QAction*>(QString::fromLatin1(targetName)))
        QObject::connect(action, &QAction::triggered, owner, [target] { target->trigger(); });
    else
        action->setEnabled(false);
    return action;
}

}  // namespace

// The one reader and writer of design files, in the window's words.
std::variant<Design, QString> readDesign(const QString& path)
{
    designer::DesignRead read = designer::readDesignFile(path.toStdString());
    // A read error becomes the error's own wording; otherwise the design is moved out of the
    // result.
    if (auto* error = std::get_if<designer::DesignFileError>(&read)) return toQString(error->worded());
    return std::get<Design>(std::move(read));
}

std::optional<QString> writeDesign(const QString& path, const Design& design)
{
    // A failure is reported with the path in native separators; nullopt means the file was
    // written.
    if (auto error = designer::writeDesignFile(path.toStdString(), design))
        return Designer::tr("无法保存 %1：%2").arg(QDir::toNativeSeparators(path), toQString(error->reason));
    return std::nullopt;
}

// Builds tab-separated text in four blocks separated by blank lines: kind and summary, inputs,
// computed quantities, then checks. It ends with a newline.
QString resultsText(const Evaluation& o)
{
    QStringList lines;
    const auto line = [&lines](const QStringList& cells) {
        QStringList clean;
        // A tab or a line break inside a cell would split it.
        for (QString c : cells)
            clean << c.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        lines << clean.join(QLatin1Char('\t'));
    };
    line({engineText(o.kind->name), summary(o)});
    lines << QString();
    line({Designer::tr("输入"), Designer::tr("数值"), Designer::tr("单位")});
    for (const InputEntry& input : o.kind->inputs)
        line({engineText(input.caption), shownField(input, o.inputs), shownUnit(input, o.inputs)});
    lines << QString();
    line({Designer::tr("名称"), Designer::tr("数值"), Designer::tr("单位")});
    for (const designer::Quantity& q : o.quantities)
        line({engineText(q.entry->label), toQString(designer::quantityText(q)), unitText(q.unit())});
    lines << QString();
    line({Designer::tr("校核项目"), Designer::tr("结果"), Designer::tr("说明")});
    for (const designer::Check& c : o.checks)
        line({checkLabel(*o.kind, c.id), verdictText(c.verdict), toQString(c.sentence)});
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// ---------------------------------------------------------------------------

DesignSession::DesignSession(DesignerWindow& window, Services services)
    : QObject(&window), window_(window), services_(services)
{
    autosave_ = new QTimer(this);
    autosave_->setSingleShot(true);
    // Each change restarts the timer, so the autosave runs 1.5 s after the last edit, not once per
    // key.
    autosave_->setInterval(kAutosaveDelayMs);
    connect(autosave_, &QTimer::timeout, this, [this] { autosaveNow(); });

    buildNotes();
    buildMenus();
    // Pages already in the tabs are watched here; notes were connected in buildNotes.
    for (int i = 0; i < window_.tabs()->count(); ++i) watch(*window_.tabs()->widget(i));
    updateTitle();
}

void DesignSession::start()
{
    restore();
    // The title is set again after restore.
    updateTitle();
}

DesignSession::~DesignSession() = default;

void DesignSession::buildNotes()
{
    notesBar_ = new QWidget(&window_);
    notesBar_->setObjectName(QStringLiteral("notes"));
    auto* row = new QHBoxLayout(notesBar_);
    row->setContentsMargins(0, 0, 0, 0);
    // The labels are only marked for translation and translated by tr below. Index 0 is customer,
    // 1 part and 2 remark, the same order design() and show() use.
    static const char* const labels[] = {QT_TR_NOOP("客户："), QT_TR_NOOP("图号/品名："), QT_TR_NOOP("备注：")};
    static const char* const names[] = {"customer", "part", "remark"};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(tr(labels[i]), notesBar_);
        notes_[i] = new QLineEdit(notesBar_);
        notes_[i]->setObjectName(QString::fromLatin1(names[i]));
        label->setBuddy(notes_[i]);
        row->addWidget(label);
        // The remark field gets twice the stretch of the other two.
        row->addWidget(notes_[i], i == 2 ? 2 : 1);
        connect(notes_[i], &QLineEdit::textChanged, this, &DesignSession::changed);
    }
}

void DesignSession::buildMenus()
{
    menuBar_ = new QMenuBar(&window_);
    menuBar_->setObjectName(QStringLiteral("menuBar"));

    QMenu* file = menuBar_->addMenu(tr("文件(&F)"));
    file->setObjectName(QStringLiteral("fileMenu"));
    // Shortcuts use the window context, so they work from any widget of the window.
    const auto command = [this](QMenu* menu, const QString& text, const QString& name, QKeySequence key, auto&& run) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        if (!key.isEmpty()) a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, run);
        return a;
    };

    command(file, tr("新建"), QStringLiteral("newDesign"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { newDesign(); });
    command(file, tr("打开…"), QStringLiteral("openDesign"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { open(); });
    command(file, tr("保存"), QStringLiteral("saveDesign"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { save(); });
    command(file, tr("另存为…"), QStringLiteral("saveDesignAs"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
            [this] { saveAs(); });
    recentMenu_ = file->addMenu(tr("最近打开的文件"));
    recentMenu_->setObjectName(QStringLiteral("recentMenu"));
    connect(recentMenu_, &QMenu::aboutToShow, this, &DesignSession::fillRecentMenu);
    fillRecentMenu();
    file->addSeparator();

    // The sheet's own print command keeps its place in the right-click menu;
    // its shortcut moves to the menu entry, as two owners of one key would
    // leave it to neither.
    QAction* preview = relay(*file, window_, sheet::kPrintActionName, tr("打印预览…"), this);
    preview->setObjectName(QStringLiteral("menuPrintPreview"));
    // Only when the sheet's print action exists does its shortcut move to the preview entry.
    if (auto* print = window_.findChild<QAction*>(QString::fromLatin1(sheet::kPrintActionName))) {
        print->setShortcut({});
        preview->setShortcut(QKeySequence::Print);
        preview->setShortcutContext(Qt::WindowShortcut);
    }
    relay(*file, window_, sheet::kPdfActionName, tr("导出PDF…"), this)->setObjectName(QStringLiteral("menuPdf"));
    relay(*file, window_, "exportChartPng", tr("导出载荷曲线图片…"), this)
        ->setObjectName(QStringLiteral("menuChartPng"));
    relay(*file, window_, kExportDrawingActionName, tr("导出零件图…"), this)
        ->setObjectName(QStringLiteral("menuPartDrawing"));
    relay(*file, window_, kPreviewDrawingActionName, tr("零件图打印预览…"), this)
        ->setObjectName(QStringLiteral("menuPartDrawingPreview"));
    file->addSeparator();
    relay(*file, window_, "weighSpring", tr("计算重量…"), this)->setObjectName(QStringLiteral("menuWeigh"));
    relay(*file, window_, "quoteSpring", tr("报价…"), this)->setObjectName(QStringLiteral("menuQuote"));
    file->addSeparator();
    QAction* close = command(file, tr("关闭"), QStringLiteral("closeDesigner"), {}, [this] { window_.close(); });
    // Ctrl+W and Esc both close.
    close->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)});

    QMenu* edit = menuBar_->addMenu(tr("编辑(&E)"));
    edit->setObjectName(QStringLiteral("editMenu"));
    command(edit, tr("复制结果"), QStringLiteral("copyResults"), {}, [this] { copyResults(); });

    QMenu* help = menuBar_->addMenu(tr("帮助(&H)"));
    help->setObjectName(QStringLiteral("helpMenu"));
    command(help, tr("设计校核说明"), QStringLiteral("designGuide"), QKeySequence(Qt::Key_F1), [this] { showGuide(); });
}

void DesignSession::watch(QWidget& page)
{
    // Only KindPage tabs are watched. Every line edit and combo box inside them counts as an edit.
    if (!qobject_cast<KindPage*>(&page)) return;
    for (QLineEdit* box : page.findChildren<QLineEdit*>())
        connect(box, &QLineEdit::textChanged, this, &DesignSession::changed);
    for (QComboBox* combo : page.findChildren<QComboBox*>())
        connect(combo, &QComboBox::currentIndexChanged, this, &DesignSession::changed);
}

Design DesignSession::design() const
{
    // Only the current tab's kind and fields are saved, together with the three notes.
    KindPage* page = window_.currentKindPage();
    const Notes notes{notes_[0]->text().toStdString(), notes_[1]->text().toStdString(),
                      notes_[2]->text().toStdString()};
    return designer::designOf(page->kind(), page->form().fields(), notes);
}

void DesignSession::changed()
{
    // Filling done by the session itself does not count as an edit.
    if (quiet_ > 0) return;
    // The title is rewritten only when the flag first turns on; every edit restarts the timer.
    if (!modified_) {
        modified_ = true;
        updateTitle();
    }
    autosave_->start();
}

void DesignSession::setClean(const QString& path)
{
    path_ = path;
    modified_ = false;
    autosave_->stop();
    // After a save or load, any autosave of the earlier state is deleted.
    QFile::remove(autosavePath());
    updateTitle();
}

void DesignSession::updateTitle()
{
    const QString program = tr("弹簧设计校核");
    // A fresh, untouched design shows only the program name. Otherwise the title reads "name* -
    // program", with the star only while modified.
    if (path_.isEmpty() && !modified_) {
        window_.setWindowTitle(program);
        return;
    }
    const QString name = path_.isEmpty() ? tr("未命名") : QFileInfo(path_).fileName();
    window_.setWindowTitle(QStringLiteral("%1%2 - %3").arg(name, modified_ ? QStringLiteral("*") : QString(), program));
}

bool DesignSession::mayDiscard()
{
    if (!modified_) return true;
    const QString name = path_.isEmpty() ? tr("未命名的设计") : QFileInfo(path_).fileName();
    const int answer = services_.messages.ask(&window_, tr("“%1”有未保存的修改，是否保存？").arg(name),
                                              {tr("保存"), tr("不保存"), tr("取消")});
    // 0 saves, and the answer becomes whether the save succeeded, so a cancelled save-as keeps the
    // design. 1 discards, and any other answer cancels.
    if (answer == 0) return save();
    return answer == 1;
}

void DesignSession::show(const Design& design)
{
    // A counter rather than a flag, so nested quiet sections end correctly.
    ++quiet_;
    window_.resetPages();
    // A design without a kind opens as a compression spring.
    const Kind* kind = design.kind ? design.kind : &designer::compressionKind;
    KindPage* page = window_.page(*kind);
    window_.tabs()->setCurrentWidget(page);
    // With no inputs the page keeps its reset state.
    if (!design.inputs.empty()) {
        Prefill pre;
        pre.kind = kind;
        for (const auto& [key, text] : design.inputs) pre.fields.emplace_back(key, toQString(text));
        page->apply(pre);
    }
    notes_[0]->setText(toQString(design.notes.customer));
    notes_[1]->setText(toQString(design.notes.part));
    notes_[2]->setText(toQString(design.notes.remark));
    --quiet_;
}

bool DesignSession::newDesign()
{
    if (!mayDiscard()) return false;
    show(Design{&designer::compressionKind, {}, {}});
    // The empty path makes the new design unnamed and unmodified.
    setClean({});
    return true;
}

bool DesignSession::open()
{
    if (!mayDiscard()) return false;
    // The dialog starts in the current file's folder, or Documents for an unnamed design.
    const QString start = path_.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                          : QFileInfo(path_).absolutePath();
    const QString path = choose_ ? choose_(&window_, false, start)
                                 : QFileDialog::getOpenFileName(&window_, tr("打开设计"), start,
                                                                tr("弹簧设计 (*.kestrum);;所有文件 (*)"));
    if (path.isEmpty()) return false;
    // Asked already: the question is not put twice.
    const bool was = modified_;
    // openFile asks mayDiscard again. With the flag cleared it passes without a second question.
    modified_ = false;
    if (openFile(path)) return true;
    // If the open failed, the unsaved state is flagged again.
    modified_ = was;
    return false;
}

bool DesignSession::openFile(const QString& path)
{
    if (!mayDiscard()) return false;
    auto read = readDesign(path);
    // On a read error only a message is shown, and the current design and path stay as they were.
    if (auto* error = std::get_if<QString>(&read)) {
        services_.messages.show(&window_, *error);
        return false;
    }
    show(std::get<Design>(read));
    // The path is stored absolute, so the title and recent list name one file however it was
    // given.
    setClean(QFileInfo(path).absoluteFilePath());
    addRecent(path_);
    return true;
}

bool DesignSession::writeTo(const QString& path)
{
    // Writes the design currently shown; the path and flag change only on success.
    if (const auto error = writeDesign(path, design())) {
        services_.messages.show(&window_, *error);
        return false;
    }
    setClean(QFileInfo(path).absoluteFilePath());
    addRecent(path_);
    return true;
}

bool DesignSession::save()
{
    // An unnamed design goes through save-as.
    return path_.isEmpty() ? saveAs() : writeTo(path_);
}

bool DesignSession::saveAs()
{
    QString suggested = path_;
    if (suggested.isEmpty()) {
        QString name = notes_[1]->text().trimmed();
        // The part number note suggests the file name unless it is empty or contains '/': "A-12"
        // suggests Documents/A-12.kestrum.
        if (name.isEmpty() || name.contains(QLatin1Char('/'))) name = tr("弹簧设计");
        suggested = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                        .filePath(name + QStringLiteral(".kestrum"));
    }
    QString path = choose_
                       ? choose_(&window_, true, suggested)
                       : QFileDialog::getSaveFileName(&window_, tr("保存设计"), suggested, tr("弹簧设计 (*.kestrum)"));
    if (path.isEmpty()) return false;
    // The extension is added only when there is none: "spring" becomes "spring.kestrum", but
    // "spring.txt" is kept.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".kestrum");
    return writeTo(path);
}

bool DesignSession::copyResults()
{
    const KindPage* page = window_.currentKindPage();
    // Before any calculation there is nothing to copy, and the user is told so.
    if (!page->outcome()) {
        services_.messages.show(&window_, tr("尚未计算，没有结果可复制。"));
        return false;
    }
    QApplication::clipboard()->setText(resultsText(*page->outcome()));
    return true;
}

void DesignSession::showGuide()
{
    // The guide is built on first use and then shown and raised. WA_DeleteOnClose frees the window
    // when the user closes it.
    if (!guide_) {
        auto* browser = new QTextBrowser(&window_);
        browser->setWindowFlag(Qt::Window);
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->setObjectName(QStringLiteral("designGuideWindow"));
        browser->setWindowTitle(tr("设计校核说明"));
        // Clicked links do not navigate away from the guide.
        browser->setOpenLinks(false);
        browser->setHtml(guideHtml());
        browser->resize(720, 640);
        guide_ = browser;
    }
    guide_->show();
    guide_->raise();
    guide_->activateWindow();
}

bool DesignSession::handOver(const Prefill& prefill)
{
    if (!mayDiscard()) return false;
    ++quiet_;
    window_.resetPages();
    // The previous design's notes do not carry over to the handed-over spring.
    for (QLineEdit* note : notes_) note->clear();
    window_.prefill(prefill);
    --quiet_;
    // A spring from a calculator is a new design, not yet in any file.
    path_.clear();
    modified_ = true;
    updateTitle();
    // Starting the timer lets the handed-over spring reach the autosave file without a single
    // edit.
    autosave_->start();
    return true;
}

bool DesignSession::close()
{
    if (!mayDiscard()) return false;
    // Runs only after the user has agreed to leave. Removing the autosave file afterwards keeps
    // none beyond an orderly close.
    remember();
    autosave_->stop();
    QFile::remove(autosavePath());
    return true;
}

}  // namespace kestrum::designer_ui
