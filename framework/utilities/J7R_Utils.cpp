#include "framework/utilities/J7R_Utils.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <system_error>

namespace J7R_Utils_vst_kelta_keltb {

namespace {

QFileInfoList visibleEntries(const QDir& dir)
{
    return QDir(dir.absolutePath()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted);
}

// A link's own target text copied to target; the link is never resolved.
bool copyLink(const QFileInfo& link, const QString& target)
{
    std::error_code error;
    const std::filesystem::path source = link.absoluteFilePath().toStdString();
    const std::filesystem::path pointsTo = std::filesystem::read_symlink(source, error);
    if (error)
        return false;
    std::filesystem::create_symlink(pointsTo, target.toStdString(), error);
    return !error;
}

// Whatever stands at target (a file or a link, never a folder) removed.
bool clearTarget(const QString& target)
{
    const QFileInfo present(target);
    if (!present.exists() && !present.isSymLink())
        return true;
    if (present.isDir() && !present.isSymLink())
        return false;
    return QFile::remove(target);
}

} // namespace

QPixmap extractPixmap(const QPixmap& pixmap, int index, int count)
{
    const int band = pixmap.height() / count;
    return pixmap.copy(0, index * band, pixmap.width(), band);
}

bool removeDirRecursive(const QDir& dir)
{
    for (const QFileInfo& entry : visibleEntries(dir)) {
        bool removed = false;
        if (entry.isSymLink() || entry.isFile())
            removed = QFile::remove(entry.absoluteFilePath());
        else if (entry.isDir())
            removed = removeDirRecursive(QDir(entry.absoluteFilePath()));
        if (!removed)
            return false;
    }
    return QDir().rmdir(dir.absolutePath());
}

bool copyDirRecursive(const QDir& from, QDir& to, const std::atomic<bool>* cancel)
{
    if (!from.exists())
        return false;
    const QFileInfoList entries = visibleEntries(from);
    if (!to.exists() && !QDir().mkpath(to.absolutePath()))
        return false;
    for (const QFileInfo& entry : entries) {
        if (cancel != nullptr && cancel->load())
            return false;
        const QString target = to.absolutePath() + "/" + entry.fileName();
        bool copied = false;
        if (entry.isSymLink()) {
            copied = clearTarget(target) && copyLink(entry, target);
        } else if (entry.isDir()) {
            // A link standing where the folder goes would lead the copy out.
            QDir sub(target);
            copied = (!QFileInfo(target).isSymLink() || QFile::remove(target)) &&
                     copyDirRecursive(QDir(entry.absoluteFilePath()), sub, cancel);
        } else if (entry.isFile()) {
            copied = clearTarget(target) && QFile::copy(entry.absoluteFilePath(), target);
        }
        if (!copied)
            return false;
    }
    return true;
}

void widgetShow(QWidget& widget)
{
    // A queued call is an event posted to the widget: it runs on the
    // widget's thread and is dropped with the widget.
    QMetaObject::invokeMethod(&widget, &QWidget::show, Qt::QueuedConnection);
}

} // namespace J7R_Utils_vst_kelta_keltb
