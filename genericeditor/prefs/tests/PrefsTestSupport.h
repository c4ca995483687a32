/*
 * Builds preferences for the tests and carries their state through byte arrays. A connected object
 * joins a recording host, a memory API and a document around one preferences object, while the
 * document alone serves tests without a memory API. The two stream helpers work in memory and must
 * be given the same version, since the layout depends on it.
 */
#pragma once

#include "genericeditor/prefs/EditorIPrefsQuery.h"
#include "genericeditor/prefs/PreferencesDocument.h"

#include "console/host/tests/RecordingVstConnect.h"
#include "console/memapi/tests/MemAPIFixture.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

namespace PrefsTest {

using namespace GenericEditor_vst_kelta_keltb;

// A document whose memory API comes and goes.
class FixedDocument : public PreferencesDocument {
public:
    MemAPI_vst_kelta_keltb::IMemAPI* memoryAPI() const override { return memapi; }
    int hostClientInfo(void** out) const override
    {
        *out = clientInfo;
        // Without client information the caller gets both the failure and a null pointer.
        return clientInfo != nullptr ? MemAPI_vst_kelta_keltb::MemAPI_Success
                                     : MemAPI_vst_kelta_keltb::MemAPI_Failure;
    }

    MemAPI_vst_kelta_keltb::IMemAPI* memapi = nullptr;
    void* clientInfo = nullptr;
};

// Preferences of a document with the instrument memory API in a host of
// the given kind, defaults entered.
struct ConnectedPreferences {
    explicit ConnectedPreferences(int hostType = VstIVstConnect_vst_kelta_keltb::kOtherHost)
    {
        // The host kind is set before the defaults are entered, because they depend on it: 587 is
        // 0 in the standalone host and absent in the other.
        host.hostType = hostType;
        memapi->MAPI_setVSTConnectInterface(&host);
        document.memapi = memapi.get();
        prefs.setDefaults();
    }
    // Withdraws the host's address while both objects still exist.
    ~ConnectedPreferences() { memapi->MAPI_setVSTConnectInterface(nullptr); }

    // Members are destroyed in reverse order: the preferences go before their document, and the
    // memory API before the host.
    RecordingVstConnect host;
    ConsoleMemAPITest::MemAPIHolder memapi = ConsoleMemAPITest::makeMemAPI(ConsoleMemAPITest::quietProbe());
    FixedDocument document;
    EditorIPrefsQuery prefs{document};
};

inline QByteArray written(EditorIPrefsQuery& prefs, QDataStream::Version version = QDataStream::Qt_4_0)
{
    QByteArray blob;
    QDataStream stream(&blob, QIODevice::WriteOnly);
    stream.setVersion(version);
    prefs.writeToStream(stream);
    return blob;
}

inline int read(EditorIPrefsQuery& prefs, const QByteArray& blob, QDataStream::Version version = QDataStream::Qt_4_0)
{
    QDataStream stream(blob);
    stream.setVersion(version);
    return prefs.readFromStream(stream);
}

} // namespace PrefsTest
