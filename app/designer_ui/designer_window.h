#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "designer/kinds/compression.h"
#include "designer/search.h"
#include "designer_ui/goodman.h"
#include "designer_ui/model.h"
#include "services.h"
#include "sheet/page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QGridLayout;

namespace kestrum::designer_ui {

class ChartView;
class DesignSession;

// The registry's name for the designer window.
inline constexpr char kDesignerWindowName[] = "Designer";

// A column of inputs built from a kind's field table: a label, the box or
// drop-down, the unit, and beside it the message for bad input.
class InputForm final {
public:
    InputForm(std::span<const InputEntry> inputs, QWidget& owner, QGridLayout& grid, const QString& namePrefix);

    Fields fields() const;
    // Sets a field as a person would choose or type it.
    void set(const std::string& key, const QString& text);
    QString text(const std::string& key) const;
    QWidget* widget(const std::string& key) const;
    QLineEdit* box(const std::string& key) const;
    QLabel* messageLabel(const std::string& key) const;

    void clearMessages();
    // Shows the message beside its field, or beside the first one when the key names none.
    void showMessage(const std::string& key, const QString& message);

    std::vector<QLineEdit*> boxes() const;  // in table order
    std::vector<QWidget*> controls() const;

private:
    std::span<const InputEntry> inputs_;
    std::map<std::string, QWidget*, std::less<>> widgets_;
    std::map<std::string, QLabel*, std::less<>> messages_;
};

// The lengths a calculator window gives as deflections: they become lengths
// once the free length is known. `sign` is −1 for compression, +1 for extension.
struct PendingLengths {
    double sign = -1;
    std::optional<double> f1, f2;
};

// Values taken over from a calculator window.
struct Prefill {
    const Kind* kind = &designer::compressionKind;
    std::vector<std::pair<std::string, QString>> fields;
    std::optional<PendingLengths> pending;
    QString note;
    // Why the grade is left empty: the calculator's material has no grade.
    // Nothing is computed until one is chosen.
    QString gradeMissing;
};

// One tab of a spring kind: its inputs, the figures, the checks and the chart.
class KindPage final : public QWidget {
    Q_OBJECT
public:
    KindPage(const Kind& kind, QWidget* parent = nullptr);

    const Kind& kind() const { return kind_; }
    InputForm& form() { return *form_; }
    const std::optional<Evaluation>& outcome() const { return outcome_; }
    ChartView* chart() const { return chart_; }
    GoodmanView* goodman() const { return goodman_; }
    QTabWidget* views() const { return views_; }  // the load chart, and the Goodman diagram under cyclic load

    // Reads the inputs; with good input shows the design, otherwise the
    // message beside its field and nothing computed. True when computed.
    bool compute();
    void apply(const Prefill& prefill);
    sheet::Page page() const;

private:
    void build();
    void showOutcome();
    void clearResults(const QString& why);
    void showGoodman(std::optional<GoodmanModel> model);
    void followFreeLength();

    const Kind& kind_;
    std::unique_ptr<InputForm> form_;
    QPushButton* compute_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* note_ = nullptr;
    QTableWidget* quantities_ = nullptr;
    QTreeWidget* checks_ = nullptr;
    ChartView* chart_ = nullptr;
    GoodmanView* goodman_ = nullptr;
    QTabWidget* views_ = nullptr;
    std::optional<Evaluation> outcome_;
    std::optional<PendingLengths> pending_;
    bool awaitingGrade_ = false;
};

// The backwards search: targets and limits, and the designs found.
class SearchPage final : public QWidget {
    Q_OBJECT
public:
    explicit SearchPage(QWidget* parent = nullptr);

    InputForm& form() { return *form_; }
    QTableWidget* table() const { return table_; }
    bool search();
    const std::vector<designer::SearchHit>& hits() const { return hits_; }
    const Fields& searchedFields() const { return searched_; }
    // The list as shown, with the targets at its head, as a sheet.
    sheet::Page page() const;

signals:
    void chosen(const Fields& compressionFields);

private:
    void choose(int row);
    void showPassingOnly();
    static QStringList columnTitles();

    std::unique_ptr<InputForm> form_;
    QSpinBox* top_ = nullptr;
    QCheckBox* passingOnly_ = nullptr;
    QPushButton* search_ = nullptr;
    QLabel* status_ = nullptr;
    QTableWidget* table_ = nullptr;
    std::vector<designer::SearchHit> hits_;
    Fields searched_;
    QString listed_;  // what the search found, in a sentence
};

// 弹簧设计校核: the designer, one tab per spring kind and the backwards search.
class DesignerWindow final : public QWidget {
    Q_OBJECT
public:
    explicit DesignerWindow(Services services, QWidget* parent = nullptr);

    // A tab's page is built the first time it is shown or asked for.
    KindPage* page(const Kind& kind);
    SearchPage* searchPage();
    QTabWidget* tabs() const { return tabs_; }

    // Fills the kind's tab with a calculator window's values and shows it.
    void prefill(const Prefill& prefill);
    // The sheet of the tab shown (the compression tab's for the search).
    sheet::Page currentPage();
    KindPage* currentKindPage();

    // Where an exported chart picture goes; a file dialog unless replaced.
    using FileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
    void setPictureFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    // Writes the current chart as a PNG; nullopt when written, else why not.
    std::optional<QString> exportChart(const QString& path);
    // The Goodman diagram of the current tab's design under cyclic load as a PNG; nullopt when written, else why not.
    std::optional<QString> exportGoodman(const QString& path);

    // The design as a document: its file, its menus, unsaved changes.
    DesignSession& session() const { return *session_; }
    // A calculator's spring, once unsaved changes have been seen to; false
    // when the user kept the design.
    bool handOver(const Prefill& prefill);
    // Every tab as it first is: pages built again when next shown.
    void resetPages();

    // The backwards search in front, its first box taking the typing.
    void showSearch();

    // How the designer opens a calculator window ("Form2") to hand its spring
    // on; set by whoever keeps the windows. Returns the window, or nullptr.
    using WindowOpener = std::function<QWidget*(std::string_view formName)>;
    void setWindowOpener(WindowOpener open) { openWindow_ = std::move(open); }
    // The current tab's worked-out spring into the round-wire weight window,
    // its weight computed; into the quotation window as one spring's weight.
    // False, with a message, when there is none to hand on.
    bool weighSpring();
    bool quoteSpring();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Keeps the window inside the free area of its screen.
    void fitScreen();
    void loadFromSearch(const Fields& fields);
    QWidget* built(int tab);
    // The design to hand on and the window it goes to, or nullptr after saying why not.
    QWidget* handOnTo(std::string_view formName, const Evaluation*& design);

    Services services_;
    QTabWidget* tabs_ = nullptr;
    std::vector<QWidget*> pages_;  // the kinds' in their order, then the search; null until built
    FileChooser chooseFile_;
    WindowOpener openWindow_;
    DesignSession* session_ = nullptr;
};

}  // namespace kestrum::designer_ui
