#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "designer/design_file.h"
#include "designer_ui/model.h"
#include "services.h"
#include "sheet/page.h"

class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QTimer;
class QWidget;

namespace kestrum::designer_ui {

class DesignerWindow;
class KindPage;
struct Prefill;

using designer::Design;
using designer::Notes;

// The one reader and writer of design files, in the window's words: a
// file that cannot be read or written is one sentence to show.
std::variant<Design, QString> readDesign(const QString& path);
std::optional<QString> writeDesign(const QString& path, const Design& design);

// The figures and checks of a worked-out design as tab-separated lines, one
// row each, ready to paste into a spreadsheet.
QString resultsText(const Evaluation& evaluation);

// The designer window's document: the file it came from, whether it has
// changed since, the menus that open, save, print and copy it, the question
// before unsaved changes are lost, the design kept between runs and the copy
// kept against a crash.
class DesignSession final : public QObject {
    Q_OBJECT
public:
    DesignSession(DesignerWindow& window, Services services);
    ~DesignSession() override;
    // Takes up the last run's design, or offers back what a crash left.
    void start();

    QMenuBar* menuBar() const { return menuBar_; }
    QWidget* notesBar() const { return notesBar_; }
    QLineEdit* noteBox(int index) const { return notes_[index]; }

    QString filePath() const { return path_; }
    bool isModified() const { return modified_; }
    Design design() const;

    // Where a file is opened from or saved to; the file dialogs unless replaced.
    // `save` tells which; an empty answer means the user cancelled.
    using FileChooser = std::function<QString(QWidget* parent, bool save, const QString& suggested)>;
    void setFileChooser(FileChooser chooser) { choose_ = std::move(chooser); }

    // The commands, each as the menu gives it. False when nothing was done
    // (cancelled, refused, failed).
    bool newDesign();
    bool open();
    bool openFile(const QString& path);  // asks first over unsaved changes
    bool save();
    bool saveAs();
    bool copyResults();
    void showGuide();

    // A calculator's spring replaces the design, once the user has said what
    // becomes of unsaved changes.
    bool handOver(const Prefill& prefill);
    // Whether the window may close; remembers the design for the next run.
    bool close();

    // Called by the window for each page it makes, so that edits are seen.
    void watch(QWidget& page);

    QStringList recentFiles() const;
    // The file kept against a crash, in the application's data folder.
    static QString autosavePath();
    // Writes it now rather than when the typing pauses.
    bool autosaveNow();

private:
    void buildMenus();
    void buildNotes();
    void changed();
    void setClean(const QString& path);
    void updateTitle();
    // 保存/不保存/取消 over unsaved changes; true when the design may go.
    bool mayDiscard();
    bool writeTo(const QString& path);
    void show(const Design& design);
    void remember();
    void restore();
    void addRecent(const QString& path);
    void fillRecentMenu();

    DesignerWindow& window_;
    Services services_;
    QMenuBar* menuBar_ = nullptr;
    QWidget* notesBar_ = nullptr;
    std::array<QLineEdit*, 3> notes_{};
    QMenu* recentMenu_ = nullptr;
    QTimer* autosave_ = nullptr;
    QPointer<QWidget> guide_;
    FileChooser choose_;
    QString path_;
    bool modified_ = false;
    int quiet_ = 0;  // > 0 while the session itself fills the window
};

}  // namespace kestrum::designer_ui
