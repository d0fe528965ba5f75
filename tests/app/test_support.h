#pragma once

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "designer_ui/design_session.h"
#include "message_boxes.h"
#include "qt_text.h"
#include "sheet/sheet_actions.h"
#include "shell.h"
#include "window_registry.h"

namespace kestrum::testing {

// Message boxes that only remember what they were asked to show.
class RecordingMessageBoxes final : public MessageBoxes {
public:
    struct Shown {
        QPointer<QWidget> parent;
        QString text;
    };
    void show(QWidget* parent, const QString& text) override { shown.append({parent, text}); }
    // Answers from `answers` in turn, each by its text; with none left, the
    // last answer offered (closing the box). Every question is remembered.
    int ask(QWidget* parent, const QString& text, const QStringList& offered) override
    {
        asked.append({parent, text});
        offers << offered;
        const QString answer = answers.isEmpty() ? offered.back() : answers.takeFirst();
        const int index = static_cast<int>(offered.indexOf(answer));
        return index < 0 ? static_cast<int>(offered.size()) - 1 : index;
    }

    QStringList texts() const
    {
        QStringList all;
        for (const Shown& s : shown) all << s.text;
        return all;
    }

    QList<Shown> shown;
    QList<Shown> asked;
    QList<QStringList> offers;
    QStringList answers;  // what the next questions are answered
};

// A desktop that only counts what it was handed.
class RecordingShell final : public Shell {
public:
    void openHomePage() override { ++homePage; }
    void openMailTo() override { ++mailTo; }
    bool startCalculatorProgram() override
    {
        ++calculatorStarts;
        return calculatorStartSucceeds;
    }

    int homePage = 0;
    int mailTo = 0;
    int calculatorStarts = 0;
    bool calculatorStartSucceeds = true;
};

// The print preview and the PDF file dialog, answered without a person: the
// preview remembers the page it was shown, the file dialog answers with
// `fileName` (empty: the user cancelled).
class RecordingSheetDialogs final : public sheet::SheetDialogs {
public:
    QString pdfFileName(QWidget*, const QString& suggested) override
    {
        suggestions << suggested;
        return fileName;
    }
    bool preview(QWidget*, const sheet::Page& page) override
    {
        previewed.push_back(page);
        return previewSucceeds;
    }
    // The field is kept, so that a case can type into it: fields.back().page(text).
    bool previewWithField(QWidget* parent, const sheet::Page& page, const sheet::PreviewField& field) override
    {
        fields.push_back(field);
        return preview(parent, page);
    }

    QString fileName;
    bool previewSucceeds = true;
    QStringList suggestions;
    std::vector<sheet::Page> previewed;
    std::vector<sheet::PreviewField> fields;
};

// A real modal box would stop a test run for good; this closes any that
// opens and remembers it, so the test fails instead. A case that opens a
// real modal on purpose says so with expect(): the next modal seen is handed
// to it instead. The case must not look for the modal by a timer of its own,
// which would race this one for it: on a loaded machine both are overdue by
// the time the modal's loop runs, and whichever is due first takes it.
class ModalWatch final : public QObject {
public:
    ModalWatch()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { look(); });
        timer_.start();
    }

    // `read` is given the next modal to open, and reads it; the watch then
    // closes it, if `read` has not.
    void expect(std::function<void(QWidget* modal)> read) { expected_ = std::move(read); }
    bool expecting() const { return bool(expected_); }

    bool seen = false;

private:
    void look()
    {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (expected_) {
            std::exchange(expected_, {})(modal);
        } else {
            seen = true;
        }
        if (modal && modal->isVisible()) modal->close();
    }

    QTimer timer_;
    std::function<void(QWidget*)> expected_;
};

// Closes every window and lets the closed ones be discarded.
inline void closeAllWindows()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What every window test case starts from and ends with: services that
// record what they were handed, a registry of windows of its own, and a
// watch that fails the case if a real modal box opened. A case whose data
// row has the name of an earlier row of its function fails too: a name is
// how a case is picked and reported, so two rows must never share one.
class WindowCases {
protected:
    void startCase()
    {
        // Every case starts as a first run: nothing remembered from the last.
        QSettings(QStringLiteral("Kestrum"), QStringLiteral("designer")).clear();
        QFile::remove(designer_ui::DesignSession::autosavePath());
        messages_.shown.clear();
        messages_.asked.clear();
        messages_.offers.clear();
        messages_.answers.clear();
        shell_ = RecordingShell{};
        windows_ = std::make_unique<WindowRegistry>(Services{messages_, shell_});
        modalWatch_ = std::make_unique<ModalWatch>();
        const char* tag = QTest::currentDataTag();
        const std::string name = std::string(QTest::currentTestFunction()) + '/' + (tag ? tag : "");
        QVERIFY2(caseNames_.insert(name).second, ("two cases named " + name).c_str());
    }

    void finishCase()
    {
        // A case that left changes in a design lets them go on its way out.
        messages_.answers = QStringList(8, QStringLiteral("不保存"));
        closeAllWindows();
        QVERIFY2(!modalWatch_->seen, "a real modal box opened");
        QVERIFY2(!modalWatch_->expecting(), "the modal the case waited for never opened");
    }

    RecordingMessageBoxes messages_;
    RecordingShell shell_;
    std::unique_ptr<WindowRegistry> windows_;
    std::unique_ptr<ModalWatch> modalWatch_;

private:
    std::set<std::string> caseNames_;
};

inline QList<QWidget*> visibleWindows()
{
    QList<QWidget*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->objectName().isEmpty()) open << w;
    return open;
}

template <typename T = QWidget>
T* child(QWidget* window, std::string_view name)
{
    return window ? window->findChild<T*>(toQString(name)) : nullptr;
}

// A key as a person presses it: to whatever holds the focus.
inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus, "nothing has the focus");
    QTest::keyClick(focus, key, modifiers);
}

// Types text, Chinese included, into a widget key by key.
inline void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Replaces a box's text by typing, as a person does.
inline void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    typeText(box, text);
}

}  // namespace kestrum::testing
