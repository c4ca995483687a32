#include "framework/utilities/ModuleLocation.h"

#include <QFileInfo>

#include <dlfcn.h>

// Defined only by a test program that links the test folder hook
// (tests/support/ModuleFolderFromEnvironment.cpp); null in a host.
extern "C" __attribute__((weak)) const char* kelta_keltb_module_folder_for_tests();

namespace NS_Utilities_vst_kelta_keltb {

QString moduleLocation(QString*)
{
    QString folder;
    if (kelta_keltb_module_folder_for_tests != nullptr)
        folder = QString::fromLocal8Bit(kelta_keltb_module_folder_for_tests());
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
