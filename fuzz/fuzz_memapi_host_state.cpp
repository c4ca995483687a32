#include "console/document/tests/MapPreferences.h"
#include "console/memapi/J7RIMemAPI.h"
#include "console/memapi/J7RProtocolPort.h"
#include "console/memapi/tests/PortHostConnection.h"

#include "foundation/wstd/WDebug.h"
#include "framework/appserver/CAppServer.h"
#include "framework/memapi/IPrefsQuery.h"

#include <QBuffer>
#include <QDataStream>

#include <cstdlib>

namespace {

// One memory API on its whole server stack with the factory's protocol
// objects, in a host that offers audio inputs, on the Qt application's
// thread; it lives until the process ends.
J7RIMemAPI& memoryApi()
{
    static J7RIMemAPI* made = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QtOptServer_vst_kelta_keltb::CAppServer::Instance();
        J7RStartupOptions_vst_kelta_keltb options;
        options.protocol = Console_vst_kelta_keltb::makeEditorProtocolObjects;
        // The active-sense probe writes to the instrument from a timer
        // thread every half second: held back, so that a run depends on its
        // input alone and no thread of the object is busy when the process
        // ends.
        options.watchdogs.activeSenseMs = 3600 * 1000;
        auto* memapi =
            new J7RIMemAPI(nullptr, MemAPI_vst_kelta_keltb::IUnknownUUID, false, std::move(options));
        if (memapi->startupResult() != 0)
            std::abort();
        // Made like the object, so that its threads never outlive them.
        auto* host = new ConsoleMemAPITest::PortHostConnection;
        host->audioIns = {{"Mic", "in|Mic"}, {"Orvane KELTA/KELTB 3", "in|Orvane KELTA/KELTB 3"}};
        memapi->MAPI_setVSTConnectInterface(host);
        memapi->MAPI_associate(nullptr, new DocumentTest::MapPrefsQuery, 0, nullptr);
        return memapi;
    }();
    return *made;
}

} // namespace

// Error messages of the code under test stay silent (they would flood the
// fuzzer's output), and the memory API is made before the first input: its
// start-up, a second or more, is no input's time, so that libFuzzer's
// slow-input report and time-out judge the inputs alone.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    WSTD_vst_kelta_keltb::WDebug::setErrorMode(false);
    memoryApi();
    return 0;
}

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
