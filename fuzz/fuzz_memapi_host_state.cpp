#include "console/document/tests/MapPreferences.h"
#include "console/memapi/J7RIMemAPI.h"
#include "fuzz/QuietErrors.h"

#include "framework/appserver/CAppServer.h"
#include "framework/memapi/IPrefsQuery.h"

#include <QBuffer>
#include <QDataStream>

#include <cstdlib>

namespace {


// One memory API on its whole server stack, on the Qt application's thread;
// it lives until the process ends.
J7RIMemAPI& memoryApi()
{
    static J7RIMemAPI* made = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QtOptServer_vst_kelta_keltb::CAppServer::Instance();
        auto* memapi = new J7RIMemAPI(nullptr, MemAPI_vst_kelta_keltb::IUnknownUUID, false);
        if (memapi->startupResult() != 0)
            std::abort();
        static DocumentTest::MapPrefsQuery preferences;
        memapi->MAPI_associate(nullptr, &preferences, 0, nullptr);
        return memapi;
    }();
    return *made;
}

} // namespace

// Loads the input as the state a host kept in its project, through the
// memory API object: the preferences, then the editor document.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    J7RIMemAPI& memapi = memoryApi();
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    memapi.MAPI_loadViaStream(stream);
    return 0;
}
