// Opens and closes every window again and again while the main window's
// timer runs, typing random texts and pressing Enter and reset in each.
// Run under the sanitizers it shows that no sequence of this leaks or
// touches freed memory; bench/soak runs it at two lengths to show that
// memory stays flat.
//
// usage: soak_windows ROUNDS     one round opens every window once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fonts.h"
#include "material_box.h"
#include "style.h"
#include "main_window.h"
#include "message_boxes.h"
#include "qt_text.h"
#include "random_texts.h"
#include "registry.h"
#include "shell.h"
#include "window_registry.h"

using namespace kestrum;

namespace {

// Counts what it is asked to show: a soak must not keep every message.
class CountingMessageBoxes final : public MessageBoxes {
public:
    void show(QWidget*, const QString&) override { ++shown; }
    int ask(QWidget*, const QString&, const QStringList& answers) override
    {
        ++shown;
        return static_cast<int>(answers.size()) - 1;
    }
    long shown = 0;
};

class CountingShell final : public Shell {
public:
    void openHomePage() override { ++handed; }
    void openMailTo() override { ++handed; }
    bool startCalculatorProgram() override
    {
        ++handed;
        return false;  // the main window then shows its message
    }
    long handed = 0;
};

template <typename T = QWidget>
T* child(QWidget* window, std::string_view name)
{
    return window->findChild<T*>(toQString(name));
}

struct Counts {
    long opened = 0;
    long presses = 0;
    long resets = 0;
};

// A few minutes of a person's work at one window.
void work(QWidget* window, const WindowTable& form, property::RandomTexts& texts, Counts& counts)
{
    for (int turn = 0; turn < 6; ++turn) {
        for (const Field& field : form.inputs)
            if (auto* box = child<QLineEdit>(window, field.name)) box->setText(toQString(texts.box()));
        if (form.materials)
            if (auto* combo = child<MaterialBox>(window, "Combo1"))
                combo->setEditText(toQString(texts.material(*form.materials)));

        auto* box = child<QLineEdit>(window, form.inputs[texts.pick(form.inputs.size())].name);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        // Down moved the focus on within this window, active or not.
        QWidget* focused = window->focusWidget();
        QTest::keyClick(focused ? focused : box, Qt::Key_Return);
        ++counts.presses;
        if (turn % 3 == 2) {
            if (auto* reset = child<QPushButton>(window, form.resetButton)) {
                reset->click();
                ++counts.resets;
            }
        }
    }
}

// The offscreen platform says once per raise that it cannot raise a window:
// thousands of lines that hide what matters.
QtMessageHandler standardHandler = nullptr;

void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (standardHandler) standardHandler(type, context, message);
    else std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2 || std::atoi(argv[1]) <= 0) {
        std::fprintf(stderr, "usage: soak_windows ROUNDS\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    standardHandler = qInstallMessageHandler(quietPlatform);
    QApplication app(argc, argv);
    installLook();

    CountingMessageBoxes messages;
    CountingShell shell;
    WindowRegistry windows({messages, shell});
    auto* mainWindow = new MainWindow(windows, {messages, shell});
    mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    mainWindow->show();
    const int bannerAtStart = mainWindow->bannerLeft();

    property::RandomTexts texts(2007);
    Counts counts;
    for (int round = 0; round < rounds; ++round) {
        // Every window there is: the calculators and the help window, opened
        // alternately through the toolbar and straight from the registry.
        for (int index = 1; index <= 13; ++index) {
            if (round % 2 == 0) {
                mainWindow->Toolbar2_ButtonClick(index);  // 12 starts the desktop calculator
                if (index == 12) continue;
            }
            static constexpr std::string_view kNames[] = {{},      "Form2",  "Form3", "Form4",  "Form5",
                                                          "Form6", "Form7",  "Form8", "Form13", "Form9",
                                                          "Form10", "Form11", {},     "Form12"};
            if (kNames[index].empty()) continue;
            QWidget* window = windows.show(kNames[index]);
            if (!window) {
                std::fprintf(stderr, "soak_windows: no window %s\n", std::string(kNames[index]).c_str());
                return 1;
            }
            ++counts.opened;
            if (const WindowTable* form = findForm(kNames[index])) work(window, *form, texts, counts);
            // Let the timer tick now and then while windows come and go.
            QTest::qWait(round % 5 == 0 ? 20 : 0);
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (windows.find(kNames[index])) {
                std::fprintf(stderr, "soak_windows: %s stayed after closing\n", std::string(kNames[index]).c_str());
                return 1;
            }
        }
    }
    // The banner's timer moves it; on a loaded machine that may take a while.
    const bool ticked = QTest::qWaitFor([&] { return mainWindow->bannerLeft() != bannerAtStart; }, 10000);
    mainWindow->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    int left = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) left += w->isVisible();
    std::printf("soak_windows: %d rounds, %ld windows opened and closed, %ld presses, %ld resets, %ld messages, "
                "%ld shell requests\n",
                rounds, counts.opened, counts.presses, counts.resets, messages.shown, shell.handed);
    if (!ticked) std::fprintf(stderr, "soak_windows: the main window's timer never moved the banner\n");
    if (left) std::fprintf(stderr, "soak_windows: %d windows still open\n", left);
    return ticked && !left ? 0 : 1;
}
