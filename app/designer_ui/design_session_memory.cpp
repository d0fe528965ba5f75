// What the designer keeps between runs: the window's place, the last file,
// the recent files and the copy written against a crash, in the user's
// settings and data folder.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include "designer_ui/design_session.h"
#include "designer_ui/designer_window.h"
#include "qt_text.h"

namespace kestrum::designer_ui {
namespace {

constexpr int kRecentFiles = 8;

QSettings settings()
{
    return QSettings(QStringLiteral("Kestrum"), QStringLiteral("designer"));
}

QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

}  // namespace

void DesignSession::remember()
{
    QSettings s = settings();
    s.setValue(QStringLiteral("geometry"), window_.saveGeometry());
    s.setValue(QStringLiteral("lastFile"), path_);
}

void DesignSession::restore()
{
    QSettings s = settings();
    const QByteArray geometry = s.value(QStringLiteral("geometry")).toByteArray();
    if (!geometry.isEmpty()) window_.restoreGeometry(geometry);

    const QString kept = autosavePath();
    if (QFileInfo::exists(kept)) {
        const QString origin = s.value(QStringLiteral("autosaveOf")).toString();
        auto read = readDesign(kept);
        // Offered once: whatever the answer, the copy goes.
        QFile::remove(kept);
        if (auto* design = std::get_if<Design>(&read)) {
            const int answer =
                services_.messages.ask(&window_, tr("上次弹簧设计校核未正常关闭，留有一份未保存的设计。是否恢复？"),
                                       {tr("恢复"), tr("不恢复")});
            if (answer == 0) {
                show(*design);
                path_ = origin;
                modified_ = true;
                autosave_->start();
                return;
            }
        }
    }
    const QString last = s.value(QStringLiteral("lastFile")).toString();
    if (last.isEmpty() || !QFileInfo::exists(last)) return;
    auto read = readDesign(last);
    // A file gone bad since is simply not reopened: nobody asked for it now.
    if (auto* design = std::get_if<Design>(&read)) {
        show(*design);
        path_ = last;
        modified_ = false;
    }
}

QString DesignSession::autosavePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("kestrum/designer-autosave.kestrum"));
}

bool DesignSession::autosaveNow()
{
    autosave_->stop();
    if (!modified_) return false;
    const QString path = autosavePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (writeDesign(path, design())) return false;
    settings().setValue(QStringLiteral("autosaveOf"), path_);
    return true;
}

QStringList DesignSession::recentFiles() const
{
    return settings().value(QStringLiteral("recent")).toStringList();
}

void DesignSession::addRecent(const QString& path)
{
    QStringList list = recentFiles();
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > kRecentFiles) list.removeLast();
    settings().setValue(QStringLiteral("recent"), list);
    fillRecentMenu();
}

void DesignSession::fillRecentMenu()
{
    recentMenu_->clear();
    const QStringList list = recentFiles();
    for (int i = 0; i < list.size(); ++i) {
        const QString path = list[i];
        QAction* a = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shownPath(path)));
        connect(a, &QAction::triggered, this, [this, path] {
            if (openFile(path)) return;
            if (QFileInfo::exists(path)) return;
            // A file that is gone leaves the list.
            QStringList kept = recentFiles();
            kept.removeAll(path);
            settings().setValue(QStringLiteral("recent"), kept);
        });
    }
    recentMenu_->setEnabled(!list.isEmpty());
}

}  // namespace kestrum::designer_ui
