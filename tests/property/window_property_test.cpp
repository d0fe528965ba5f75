// The same random cases through the real windows, offscreen: texts typed into
// the boxes and the material box, Enter pressed in an input box. Every
// read-out and every message must be what the in-memory boxes give.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "common/boxes.h"
#include "fonts.h"
#include "form_window.h"
#include "material_box.h"
#include "message_boxes.h"
#include "qt_text.h"
#include "random_texts.h"
#include "registry.h"
#include "shell.h"
#include "style.h"
#include "uiconfig.h"

using namespace kestrum;

namespace {

// Keeps every text it is asked to show or ask about, in order, so a case can compare them with the
// in-memory boxes' messages; ask always picks the last answer, which is -1 when the list is empty.
class RecordingMessageBoxes final : public MessageBoxes {
public:
    void show(QWidget*, const QString& text) override { shown << text; }
    int ask(QWidget*, const QString& text, const QStringList& answers) override
    {
        shown << text;
        return static_cast<int>(answers.size()) - 1;
    }
    QStringList shown;
};

// Does nothing, and reports that starting the calculator program worked.
class IdleShell final : public Shell {
public:
    void openHomePage() override {}
    void openMailTo() override {}
    bool startCalculatorProgram() override { return true; }
};

// Random cases run for each form row, each in a fresh window.
constexpr int kCasesPerForm = 60;

// Builds a one-line account of a case for failure messages, as box = "text" pairs; a typed "a\nb"
// shows as a\\nb, so control characters don't split the line.
QString describe(const std::vector<std::pair<std::string, std::string>>& typed)
{
    QString out;
    for (const auto& [box, text] : typed) {
        QString shown = toQString(text);
        shown.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\t'), QLatin1String("\\t"));
        shown.replace(QLatin1Char('\r'), QLatin1String("\\r"));
        out += QStringLiteral("%1 = \"%2\"; ").arg(toQString(box), shown);
    }
    return out;
}

}  // namespace

class WindowPropertyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installLook(); }

    // One row per form, named after it, carrying its index into allForms().
    void windowDoesWhatTheSheetDoes_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < allForms().size(); ++i)
            QTest::newRow(allForms()[i]->name.data()) << static_cast<int>(i);
    }

    void windowDoesWhatTheSheetDoes()
    {
        QFETCH(int, index);
        const WindowTable& form = *allForms()[static_cast<std::size_t>(index)];
        RecordingMessageBoxes messages;
        IdleShell shell;
        // A fixed seed per form makes a failing row repeat exactly, but reordering allForms()
        // changes which cases each form gets.
        property::RandomTexts texts(7000u + static_cast<unsigned>(index));

        for (int i = 0; i < kCasesPerForm; ++i) {
            const auto typed = texts.typed(form);
            // The same typing and calculate press in memory give the expected read-outs and
            // messages.
            MemoryBoxes boxes(form);
            for (const auto& [box, text] : typed) boxes.type(box, text);
            press(boxes, form.calculate);
            // Faults become the fixed interface texts: "overflow" gives the overflow text, and any
            // other fault the floating-point one.
            QStringList expectedMessages;
            for (const Effect& e : boxes.effects()) {
                if (e.kind == Effect::Kind::Message) expectedMessages << toQString(e.text);
                if (e.kind == Effect::Kind::Fault)
                    expectedMessages << QString::fromUtf8(e.text == "overflow" ? ui::kOverflowFaultText
                                                                               : ui::kFloatingPointFaultText);
            }

            // A fresh window for every case, as the user opens it.
            auto window = std::make_unique<FormWindow>(form, Services{messages, shell});
            window->show();
            // Cleared after show, so messages left from earlier cases, or shown while opening the
            // window, are not compared.
            messages.shown.clear();
            for (const auto& [box, text] : typed) {
                if (auto* edit = window->findChild<QLineEdit*>(toQString(box))) edit->setText(toQString(text));
                else if (auto* combo = window->findChild<MaterialBox*>(toQString(box))) combo->setEditText(toQString(text));
                else QFAIL(qPrintable(QStringLiteral("no box ") + toQString(box)));
            }
            // Enter in the first input box stands for the calculate press; the form must have at
            // least one input.
            auto* first = window->findChild<QLineEdit*>(toQString(form.inputs.front().name));
            QVERIFY(first);
            first->setFocus();
            QTest::keyClick(first, Qt::Key_Return);

            const QString where = describe(typed);
            for (const Field& f : form.readouts) {
                auto* box = window->findChild<QLineEdit*>(toQString(f.name));
                QVERIFY2(box, f.name.data());
                // Each read-out must match the in-memory text exactly.
                QVERIFY2(box->text() == toQString(boxes.text(f.name)),
                         qPrintable(QStringLiteral("%1 shows '%2', the in-memory boxes '%3'; %4")
                                        .arg(toQString(f.name), box->text(), toQString(boxes.text(f.name)), where)));
            }
            // Messages must match in count and order, not merely as a set.
            QVERIFY2(messages.shown == expectedMessages,
                     qPrintable(QStringLiteral("messages [%1], the in-memory boxes' [%2]; %3")
                                    .arg(messages.shown.join(QLatin1String(" | ")),
                                         expectedMessages.join(QLatin1String(" | ")), where)));
        }
    }
};

QTEST_MAIN(WindowPropertyTest)
#include "window_property_test.moc"
