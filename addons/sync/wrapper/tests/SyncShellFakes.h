#pragma once

// The shell and the memory API as the add-on's tests need them: a shell
// window with a main widget that holds editor windows, and the instrument's
// real memory API with a host connection of a chosen type.

#include "console/host/tests/RecordingVstConnect.h"
#include "console/memapi/J7RIMemAPI.h"
#include "console/memapi/J7RProtocolPort.h"
#include "console/memapi/J7RSyncPort.h"
#include "console/protocol/EditorProtocolObjects.h"
#include "framework/memapi/ComInterfaces.h"
#include "framework/memapi/IClientServices.h"
#include "framework/memapi/MemAPIResults.h"
#include "genericeditor/addons/IGenericEditorPluginInterface.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SyncAddOnTest {

// An editor window of another add-on; counts the keys that reach it.
class FakeEditorWindow : public QWidget, public GenericEditor_vst_kelta_keltb::IEditorExtensions {
public:
    explicit FakeEditorWindow(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
    int ppd_save(QVariant*) override { return 0; }
    int ppd_load(const QVariant*) override { return 0; }
    int EX_postInitialize(MemAPI_vst_kelta_keltb::IMemAPI*) override { return 0; }
    int EX_execute() override { return 0; }
    int EX_module(GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface**) override { return 0; }

    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
    void keyReleaseEvent(QKeyEvent*) override { ++keys; }
};

class FakeShellServices : public MemAPI_vst_kelta_keltb::IClientServices {
public:
    FakeShellServices() : shell(std::make_unique<QMainWindow>())
    {
        mainWidget = new QWidget(shell.get());
        shell->setCentralWidget(mainWidget);
    }

    int CS_mainWidget(QWidget** widget) override
    {
        if (widget == nullptr)
            return MemAPI_vst_kelta_keltb::MemAPI_Failure;
        *widget = withMainWidget ? mainWidget : nullptr;
        return withMainWidget ? 0 : MemAPI_vst_kelta_keltb::MemAPI_Failure;
    }
    int CS_modulePath(MemAPI_vst_kelta_keltb::IUnknown*, QString&) override { return 0; }
    int CS_iUnk(const QUuid&, MemAPI_vst_kelta_keltb::IUnknown**) override { return 0; }
    int CS_isEditorOpened(const QUuid&, int, QWidget**) override { return 0; }
    int CS_reparent(QWidget*, QWidget*, const QPoint&, bool) override { return 0; }
    int CS_openEditor(const QUuid&, int, QWidget**, const QRect*, bool) override { return 0; }
    int CS_closeEditor(QWidget*) override { return 0; }
    int CS_reopenDefaultEditors(bool) override { return 0; }
    int CS_menuObject(const QString&, QMenu**) override { return MemAPI_vst_kelta_keltb::MemAPI_Failure; }
    int CS_menuObjectFromID(int, QMenu**) override { return MemAPI_vst_kelta_keltb::MemAPI_Failure; }
    int CS_activeWindow(QWidget**) override { return 0; }
    int CS_updatePortInformation() override
    {
        ++portUpdates;
        return 0;
    }
    int CS_closeParent() override { return 0; }
    int CS_showHelp(const QString&) override { return 0; }
    int CS_saveViaStream(QDataStream&) override { return 0; }
    int CS_loadViaStream(QDataStream&) override { return 0; }
    MemAPI_vst_kelta_keltb::IUnknown* CS_compInitialize() override { return nullptr; }
    void* CS_queryInterface(const QUuid&) override { return nullptr; }

    std::unique_ptr<QMainWindow> shell;
    QWidget* mainWidget = nullptr;
    bool withMainWidget = true;
    int portUpdates = 0;
};

struct ReleaseSyncInstrument {
    void operator()(J7RIMemAPI_vst_kelta_keltb* memapi) const { memapi->Release(); }
};

// The host side, with the host's MIDI outputs and audio inputs the test
// lists; keeps the audio inputs it is told to connect.
class SyncVstConnect : public RecordingVstConnect {
public:
    const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList* getMidiOutPortList() override { return &hostOuts; }
    const VSTiAudioPort_vst_kelta_keltb::AudioPortList* getAudioPortList() override
    {
        return withAudioPorts ? &audioPorts : nullptr;
    }
    void setAudioPortList(const char* const* identifiers) override
    {
        connectedInputs.assign(identifiers, identifiers + 4);
    }

    VSTiMidiPort_vst_kelta_keltb::MidiOutPortList hostOuts;
    bool withAudioPorts = true;
    VSTiAudioPort_vst_kelta_keltb::AudioPortList audioPorts;
    std::vector<std::string> connectedInputs;
};

// Makes the memory API of a test from its start-up options.
using MakeSyncMemAPI = std::function<J7RIMemAPI_vst_kelta_keltb*(J7RStartupOptions_vst_kelta_keltb)>;

inline J7RIMemAPI_vst_kelta_keltb* makePlainMemAPI(J7RStartupOptions_vst_kelta_keltb options)
{
    return new J7RIMemAPI_vst_kelta_keltb(nullptr, MemAPI_vst_kelta_keltb::IUnknownUUID, false,
                                          std::move(options));
}

// The start-up options of an editor's memory API with its MIDI protocol
// objects: the port-name manager and the synchronisation managers.
inline J7RStartupOptions_vst_kelta_keltb
editorProtocolOptions(ConsoleProtocol_vst_kelta_keltb::ProtocolPeriods periods)
{
    J7RStartupOptions_vst_kelta_keltb options;
    options.protocol = [periods](J7RIMemAPI_vst_kelta_keltb& memapi) {
        return std::make_unique<ConsoleProtocol_vst_kelta_keltb::EditorProtocolObjects>(
            std::make_unique<J7RProtocolPort_vst_kelta_keltb>(memapi), periods,
            std::make_unique<J7RSyncPort_vst_kelta_keltb>(memapi));
    };
    return options;
}

// The instrument's memory API whose host is of the given type; with the
// protocol objects of the given periods when asked.
class SyncInstrument {
public:
    explicit SyncInstrument(int hostType = VstIVstConnect_vst_kelta_keltb::kOtherHost,
                            std::optional<ConsoleProtocol_vst_kelta_keltb::ProtocolPeriods> protocol = {},
                            const MakeSyncMemAPI& make = makePlainMemAPI)
        : memapi(make(protocol ? editorProtocolOptions(*protocol) : J7RStartupOptions_vst_kelta_keltb{}))
    {
        host.hostType = hostType;
        memapi->MAPI_setVSTConnectInterface(&host);
    }
    ~SyncInstrument() { memapi->MAPI_setVSTConnectInterface(nullptr); }

    SyncVstConnect host;
    std::unique_ptr<J7RIMemAPI_vst_kelta_keltb, ReleaseSyncInstrument> memapi;
};

} // namespace SyncAddOnTest
