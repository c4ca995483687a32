#include "framework/utilities/InstalledFamilies.h"

#include <QFontDatabase>
#include <QHash>

#include <mutex>

namespace NS_Utilities_vst_kelta_keltb {

bool installedFamily(const QString& family)
{
    static std::mutex guard;
    static QHash<QString, bool> answers; // under guard
    {
        std::lock_guard const lock(guard);
        const auto known = answers.constFind(family);
        if (known != answers.constEnd())
            return *known;
    }
    // Asked outside the lock: the font database has a lock of its own.
    const bool installed = QFontDatabase::hasFamily(family);
    std::lock_guard const lock(guard);
    answers.insert(family, installed);
    return installed;
}

} // namespace NS_Utilities_vst_kelta_keltb
