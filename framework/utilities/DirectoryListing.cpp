/*
 * Walks a folder depth first, with one list passed down through the recursion to collect the
 * files.
 */
#include "framework/utilities/DirectoryListing.h"

namespace NS_Utilities_vst_kelta_keltb {

void enumDirectory(QDir& dir, QStringList& list, bool recursive)
{
    dir.setFilter(QDir::Dirs | QDir::Files | QDir::NoSymLinks);
    const QString base = dir.absolutePath();
    for (const QFileInfo& entry : dir.entryInfoList()) {
        if (!entry.isDir()) {
            list.append(entry.absoluteFilePath());
            continue;
        }
        const QString path = entry.absoluteFilePath();
        // The Dirs filter also returns "." and "..", so without these tests the recursion would
        // re-enter the same folder or climb to its parent.
        if (recursive && entry.fileName() != "." && entry.fileName() != ".." && path.size() > base.size() &&
            path != base) {
            QDir sub(path + "/");
            enumDirectory(sub, list, true);
        }
    }
}

} // namespace NS_Utilities_vst_kelta_keltb
