#include "framework/utilities/ModuleLocation.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace NS_Utilities_vst_kelta_keltb {

QString moduleLocation(QString*)
{
    QString folder = qEnvironmentVariable(ModuleLocationVariable);
    if (folder.isEmpty()) {
        Dl_info info{};
        if (dladdr(reinterpret_cast<const void*>(&moduleLocation), &info) && info.dli_fname)
            folder = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    }
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}

} // namespace NS_Utilities_vst_kelta_keltb
