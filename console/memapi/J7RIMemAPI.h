#pragma once

#include "console/addresses/InstrumentAddressTables.h"
#include "console/hostparams/HostParameterMap.h"
#include "console/memapi/J7RStartupOptions.h"
#include "console/midi/Address.h"
#include "console/midi/BulkType.h"
#include "console/routing/RoutingHost.h"
#include "console/midihooks/NoteCallback.h"
#include "console/ports/HostAudioPorts.h"
#include "console_export.h"

#include "framework/modelservice/ModelServiceIMemAPI.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

class J7RAssistant_vst_kelta_keltb;
class J7RMemAPIEngine_vst_kelta_keltb;
class MidiHooks_vst_kelta_keltb;
namespace J7REditorMidi_vst_kelta_keltb {
class CIdentityRequest;
class IdentityPort;
} // namespace J7REditorMidi_vst_kelta_keltb
class QEvent;
class J7RBulkSync_vst_kelta_keltb;
namespace ConsoleQObject_vst_kelta_keltb {
class WidgetEventFilter;
}
class QBuffer;

namespace Console_vst_kelta_keltb {
class TypeChangeRegistry;
class UndoHistory;
} // namespace Console_vst_kelta_keltb
class J7RQObject_vst_kelta_keltb;
class QTranslator;
class VstIVstConnect_vst_kelta_keltb;

namespace ConsoleAddresses_vst_kelta_keltb {
class ServerAssignment;
}
namespace Console_vst_kelta_keltb {
class EditorPorts;
class EditorPortsHost;
class IMidiPortNameManager;
} // namespace Console_vst_kelta_keltb
namespace ConsoleRouting_vst_kelta_keltb {
class LeafRouter;
}
namespace ConsoleDisplay_vst_kelta_keltb {
class DisplayStrings;
class MemApiDisplayModel;
} // namespace ConsoleDisplay_vst_kelta_keltb
namespace ConsoleNames_vst_kelta_keltb {
class ContentCatalog;
class FavoriteFile;
class NameQueries;
struct StackCatalog;
} // namespace ConsoleNames_vst_kelta_keltb
namespace ConsoleBuffers_vst_kelta_keltb {
class ModelImages;
class ParameterBuffers;
} // namespace ConsoleBuffers_vst_kelta_keltb
namespace J7REditorMidi_vst_kelta_keltb {
class CAutoSyncManager;
class CDataSyncManager;
} // namespace J7REditorMidi_vst_kelta_keltb
namespace ConsoleJobs_vst_kelta_keltb {
class EditorJobs;
class JobAssistant;
} // namespace ConsoleJobs_vst_kelta_keltb
namespace ConsoleModes_vst_kelta_keltb {
class ModeSwitch;
}
class QDataStream;

// The instrument's memory API: the one object through which the editor
// shell, the add-ons, the bound widgets and the host bridge reach the
// instrument's parameter model. It is thin: it owns one component per
// concept and its operations delegate to them. Start-up (the constructor)
// registers the factory content under the instance's own content root
// ("/KELTA_KELTB VST<n>"), builds the server stack (J7RAssistant), the Qt
// object and the MIDI receive side; the last Release() deletes the object,
// whose members are declared in the order that tears it down.
//
// Reference counting is atomic. The object lives on the GUI thread; start-up
// may run on another thread, which posts the GUI-thread part of it.
//
// The operations that editors, widgets, pages and the host bridge call
// carry the contract marks of IMemAPI.h: [any thread] or [GUI thread],
// [locks] or [no lock] (the memory API's lock), [notifies] (observers may
// run before it returns) and [waits] (never call it holding the lock). A
// section's marks hold for each of its operations unless the operation
// says otherwise; docs/threads.md gives the whole lock order.
// The interface id that hands out the instrument memory API itself.
constexpr MemAPI_vst_kelta_keltb::CFUUIDBytes J7RIMemAPIUUID{
    {0x51, 0xDC, 0xE1, 0xCA, 0x79, 0xCC, 0x4C, 0x49, 0xAD, 0x70, 0x74, 0xAD, 0x1F, 0x1B, 0x55, 0x77}};

class CONSOLE_EXPORT J7RIMemAPI_vst_kelta_keltb
    : public ModelService_vst_kelta_keltb::ModelServiceIMemAPI,
      public ConsoleAddresses_vst_kelta_keltb::InstrumentAddressHost,
      public ConsoleHostParams_vst_kelta_keltb::HostParameterPort {
public:
    using CFUUIDBytes = MemAPI_vst_kelta_keltb::CFUUIDBytes;
    using IUnknown = MemAPI_vst_kelta_keltb::IUnknown;
    using TMemLeaf = MemAPI_vst_kelta_keltb::TMemLeaf;
    using TMemProxy = MemAPI_vst_kelta_keltb::TMemProxy;

    // Runs the whole start-up; startupResult() tells how it went.
    J7RIMemAPI_vst_kelta_keltb(IUnknown* outer, const CFUUIDBytes& factoryId, bool registerInstance,
                               J7RStartupOptions_vst_kelta_keltb options = {});

    // --- Identity (with an outer object, forwarded to it) ---------------
    // The instrument's own interface id (J7RIMemAPIUUID) is answered here
    // even with an outer object: it hands out this object itself.
    int QueryInterface(CFUUIDBytes iid, void** out) override;
    // The instrument memory API behind an interface a binding is handed,
    // asked once of the object itself; null for another memory API. The
    // caller's reference keeps it. [any thread] [no lock]
    static J7RIMemAPI_vst_kelta_keltb* of(MemAPI_vst_kelta_keltb::IMemAPI* memapi);
    static const J7RIMemAPI_vst_kelta_keltb* of(const MemAPI_vst_kelta_keltb::IMemAPI* memapi);
    unsigned int AddRef() override;
    // The last one tears the object down and deletes it.
    unsigned int Release() override;

    // --- Start-up ---------------------------------------------------------
    // The model service's start-up result; MemAPI_Failure when a part of
    // the stack or of the protocol objects could not be built.
    int initialize() override;
    // 0 when start-up built everything; the factory hands out no other object.
    int startupResult() const;
    // GUI thread: the translation of the user's locale when there is one,
    // then the synchronisation objects.
    void installTranslator();
    // The folder of the editor's modules, without a trailing "/".
    static QString GetModulePath();
    const QString& contentRoot() const;
    J7RAssistant_vst_kelta_keltb* j7rAssistant() const;
    J7RQObject_vst_kelta_keltb* qObject() const;

    // --- Small operations ------------------------------------------------
    // Ends a running synchronisation at once (a transfer towards the
    // instrument is closed with the store to flash); false when none runs
    // (the single-transfer flag is free) or there are no synchronisation
    // objects. [any thread] [locks]
    virtual bool MAPI_syncForcedEnd() const;
    // The host's kind: 0 a host with the integration service, 1 the
    // standalone host, 2 any other host and without a host connection.
    // [any thread] [no lock]
    virtual int MAPI_getVSTHostType() const;
    // Emits the Qt object's waitBulk(on): the waiting-for-bulk display.
    // [any thread] [no lock]
    virtual void MAPI_emitWaitBulk(bool on) const;
    // The host bridge's connection (not owned; null disconnects), set
    // before the editor opens. [GUI thread] [no lock]
    virtual void MAPI_setVSTConnectInterface(VstIVstConnect_vst_kelta_keltb* connect);
    VstIVstConnect_vst_kelta_keltb* vstConnect() const;

    // --- Modes (J7RIMemAPIModes.cpp) -------------------------------------
    // A mode change runs on the GUI thread and holds the memory API's lock
    // from start to end: [GUI thread] [locks] [notifies].
    // Voice mode 0 or multi mode 2 or 3: each mode keeps its own parameters
    // (see ConsoleModes_vst_kelta_keltb::ModeSwitch); true when the parameter model took the mode.
    bool changeMode(int mode);
    // The host's start mode: kMode set and the mode changed; 0, or
    // 0x80000008 for a mode other than 0, 2, 3 or a failed change.
    virtual int MAPI_doModeChange(int mode);
    // The start-mode preference applied; 0x80000008 without preferences or
    // a readable start mode, or when the change failed.
    virtual int MAPI_setModeFromPreferences();
    // Initialises the current mode's parameters; true on success.
    // Both modes' saved parameters dropped.
    // The control preferences: knob guide (1 when on), knob and slider mouse
    // control, increment/decrement action; 0 without preferences.
    // [any thread] [no lock]
    int MAPI_guideMode() const override;
    int MAPI_knobMode() const override;
    int MAPI_sliderMode() const override;
    int MAPI_incDecMode() const override;
    // The server stack; null when start-up did not build it. [any thread] [no lock]
    virtual J7RAssistant_vst_kelta_keltb* MAPI_getJ7RAssistant() const;

    // The process-wide list of instances waiting for an editor port.
    void updateGlMemAPIList();

    // --- MIDI (MidiHooks_vst_kelta_keltb) ------------------------------------------------
    using TMIDIProxyInOut = MemAPI_vst_kelta_keltb::TMIDIProxyInOut;
    using IPrefsQuery = MemAPI_vst_kelta_keltb::IPrefsQuery;
    using IClientServices = MemAPI_vst_kelta_keltb::IClientServices;
    using NoteFunction = NoteCallback_vst_kelta_keltb::Function;
    // See IMemAPI.h. [any thread] [locks]
    int MAPI_writeMIDI(const void* data, int length) const override;
    // Port 0 the host side, 1 the instrument side; the client services are
    // kept whatever the port, when given.
    int MAPI_associate(TMIDIProxyInOut* proxy, IPrefsQuery* prefs, int port, IClientServices* services) override;
    TMIDIProxyInOut* MAPI_ioProxy(int port) const override;
    int MAPI_proxiesNeeded() const override;
    int MAPI_readMIDIFromPort(int port, const void* data, int length, bool prependF0, bool channelMessage) override;
    // The function that hears the notes the instrument plays (channel 0-15,
    // key and velocity 0-127), called on the main receive thread under the
    // callback's own lock until cleared or until receiver is destroyed;
    // MemAPI_Failure, nothing changed, for a null function or receiver.
    // Set and clear them holding no memory-API lock: a callback may take it.
    // [GUI thread] [no lock]
    virtual int MAPI_setNoteOnCallback(NoteFunction function, QObject* receiver);
    virtual int MAPI_setNoteOffCallback(NoteFunction function, QObject* receiver);
    // MemAPI_Success. [GUI thread] [no lock]
    virtual int MAPI_clearNoteOnCallback();
    virtual int MAPI_clearNoteOffCallback();
    // Stops (or resumes) the note callbacks; stopping emits the Qt object's
    // noteAllOff() once. [any thread] [no lock]
    virtual void MAPI_stopRecieveNoteOn(bool stop);

    // --- MIDI protocol objects (J7RIMemAPIProtocol.cpp) -----------------
    // The identity request; null before the GUI thread made it. Its own
    // lock comes after the memory API's. [any thread] [no lock]
    J7REditorMidi_vst_kelta_keltb::CIdentityRequest* MAPI_getIdentityRequest() const;

    // Whether the memory API closes down. [any thread] [no lock]
    bool isClosingDown() const;
    // The protocol objects; null before start-up made them, or when none are built in.
    ConsoleStartup_vst_kelta_keltb::ProtocolObjects* protocolObjects() const;
    // The engine room, for the console's components that were handed the
    // face (its header is the console's own).
    J7RMemAPIEngine_vst_kelta_keltb& engine() const;

    // --- What the Qt object needs (it reaches them through its port) ------------
    // A ready editor falls back to online, not ready (editor-state online
    // value 1) and its compare and audition reports end (selfCompare and
    // selfAudition false); nothing otherwise. MemAPI_Success.
    // [any thread] [locks] [notifies]
    virtual int MAPI_changeOffline();
    bool isSyncReady() const;

    // --- Qt object: event filter, probe port, colour, instrument reports (J7RIMemAPIQObject.cpp)
    // The bound widgets' events: undo snapshots around the user's input,
    // Ctrl-click defaults, the host's notice of the control touched.
    // The memory API as the identity request and the active-sense probe see it.
    // Preference item 568 into the colour hue and its handle; 0x80000008 without preferences.
    // [any thread] [locks] [notifies]
    virtual int MAPI_setColorHueFromPreferences();
    // The instrument reports that it compares or auditions (any thread).
    void emitSelfCompare(bool on);

    // --- Output state (the send bridges reach it through their port) -----
    // The editor state's online value is "online and ready": a flag, read
    // without the lock. [any thread] [no lock]
    virtual bool isOnline() const;
    // A synchronisation or bulk transfer runs. [any thread] [no lock]
    bool isBulkTransmitting() const;
    // True when the bytes went out. [any thread] [locks]
    void emitBulkError(int error) const;

    // --- Address table, change routing, host parameters, server assignment
    ConsoleAddresses_vst_kelta_keltb::InstrumentAddressTables& addressTables() override;
    // The flags of the change routing (voice mode, type-change handling, …).
    ConsoleRouting_vst_kelta_keltb::LeafRouter& routing() const;
    void updateInside(short element, short param, short channel) override;
    // Whether a voice change the instrument reports for the part is carried out.
    bool isExecuteVoiceChange(int part);

    // Host parameters: the host bridge's automation by parameter id, on the
    // host's threads. Each takes the memory API's lock; a write notifies
    // the observers (and not the host, which made it). Ids and addresses
    // convert both ways; status 0 for a host parameter, MemAPI_Failure
    // otherwise. [any thread] [locks]
    virtual unsigned MAPI_getVSTParamID(short element, short param, short channel, int* status = nullptr) const;
    virtual TSingleAddress MAPI_getVSTAddress(unsigned id, int* status = nullptr) const;
    virtual int MAPI_getVSTParamDefault(unsigned id, int* status = nullptr) const;
    virtual int MAPI_getVSTParamMin(unsigned id, int* status = nullptr) const;
    virtual int MAPI_getVSTParamMax(unsigned id, int* status = nullptr) const;
    virtual int MAPI_getVSTParam(unsigned id, int* status = nullptr) const;
    // [any thread] [locks] [notifies]
    virtual int MAPI_setVSTParam(unsigned id, int value);
    virtual int MAPI_getVSTDisplayStringForValue(unsigned id, QString* text, int value) const;
    virtual TMemLeaf leafFromParamID(unsigned id) const;

    // Server assignment of a page: binds every proxy in object's tree (or
    // one proxy) to a part (0-15), an effect block or a voice element,
    // resolving the placeholders of their named addresses ("FE" the part,
    // "FD" the block, "FC" part and element, "FB" part and both offsets;
    // an offset below 0 keeps the proxy's own), then refreshes each proxy
    // (its process() runs). The Qt object sends no signals meanwhile. 0.
    // [GUI thread] [locks] [notifies]
    using ModelService_vst_kelta_keltb::ModelServiceIMemAPI::MAPI_assignServer;
    virtual int MAPI_assignServerAddress(TMemProxy* proxy, short elementOffset, short paramOffset, short part) const;
    virtual int MAPI_assignServer(QObject* object, int part, int elementOffset, int paramOffset) const;
    virtual int MAPI_assignServerBlock(QObject* object, int block);
    virtual int MAPI_assignServerPart(QObject* object, int part);
    virtual int MAPI_assignServerPartBlock(QObject* object, int part, int block);
    virtual int MAPI_assignServerPartElement(QObject* object, int part, int element);
    // --- Undo (J7RIMemAPIUndo.cpp) --------------------------------------
    // The first four: see IMemAPI.h.
    int MAPI_performUndoRedo(bool undo) override;
    int MAPI_save4undo(MemAPI_vst_kelta_keltb::TMemProxy* proxy) override;
    int MAPI_pushUndoObject(QBuffer* record) override;
    int MAPI_flushUndoBuffers() override;
    // MemAPI_Success when the undo (redo) stack holds a record. [GUI thread] [no lock]
    virtual int MAPI_canUndoRedo(bool undo);
    // Connects receiver's member (Qt's encoded form) to the Qt object's
    // performedUndoRedo(bool undo, addresses), emitted outside the lock, or
    // updateUndoRedoStatus(), emitted under it; MemAPI_Failure without the
    // Qt object or when Qt refuses. The undo member may name the address
    // type as IMemAPI::TSingleBaseAddress, with or without its namespace,
    // and MemAPI_Failure also answers a receiver without such a member.
    // [GUI thread] [no lock]
    virtual int MAPI_connectPerformedUndoRedo(const QObject* receiver, const char* member);
    virtual int MAPI_connectUpdateUndoRedoStatus(const QObject* receiver, const char* member);
    // Runs receiver's member, under the lock, before a type change re-initialises
    // the parameters behind the type index the proxy is bound to; the
    // registration ends with the proxy or the receiver. [GUI thread] [locks]
    virtual int MAPI_connectBeforeTypeChange(MemAPI_vst_kelta_keltb::TMemProxy* proxy, const QObject* receiver, const char* member);
    // MemAPI_Failure when the proxy had no registration. [GUI thread] [locks]
    virtual int MAPI_disconnectBeforeTypeChange(MemAPI_vst_kelta_keltb::TMemProxy* proxy);
    // The one push: the history owns record from here on, also when it is refused.
    // Runs the slots registered for proxies bound to exactly this type index.
    Console_vst_kelta_keltb::UndoHistory& undoHistory() const;

    // --- Parameter buffers and jobs (J7RIMemAPIBuffers.cpp) ---------------
    // Results: 0 success, 0x80000008 failure (no model, a wrong length,
    // part or bank, a failed step), 1 refused by the state (output held
    // back, editor not ready), 1460 a voice change the instrument did not
    // confirm in time. Parts are 0-15. Buffers are whole blocks of the
    // model as bytes (getters size them to the block).

    // Bank numbers and their bank-select pairs (MSB, LSB 0-127), both ways;
    // MemAPI_Failure for an unknown pair or bank or a null output.
    // [any thread] [no lock]
    virtual int MAPI_getVoiceBankFromMSBLSB(unsigned int msb, unsigned int lsb, unsigned int* bank) const;
    virtual int MAPI_getVoiceMSBLSBFromBank(unsigned int bank, unsigned int* msb, unsigned int* lsb) const;
    // The image buffers: the multi, a part of it, the multi with a part's
    // voice, the arpeggio, a part of it, a part's arpeggio flags, a part's
    // voice. A setter writes every value through the model (a refused one
    // fails the whole set). [any thread] [locks]; setters also [notifies]
    virtual int MAPI_getMultiParam(QByteArray& out) const;
    virtual int MAPI_setMultiParam(const QByteArray& in);
    virtual int MAPI_getMultiPartParam(QByteArray& out, int part) const;
    virtual int MAPI_setMultiPartParam(const QByteArray& in, int part);
    virtual int MAPI_getMultiWithVoiceParam(QByteArray& out, int part) const;
    virtual int MAPI_setMultiWithVoiceParam(const QByteArray& in, int part);
    virtual int MAPI_getArpeggioParam(QByteArray& out) const;
    virtual int MAPI_setArpeggioParam(const QByteArray& in);
    virtual int MAPI_getArpeggioPartParam(QByteArray& out, int part) const;
    virtual int MAPI_setArpeggioPartParam(const QByteArray& in, int part);
    virtual int MAPI_getArpeggioPartFlag(QByteArray& out, int part) const;
    virtual int MAPI_setArpeggioPartFlag(const QByteArray& in, int part);
    virtual int MAPI_getVoiceParam(QByteArray& out, int part) const;
    virtual int MAPI_setVoiceParam(const QByteArray& in, int part);
    // A writable bank's voice and its related-file list (a Qt 4.8 data
    // stream), read from the content store. [any thread] [no lock]
    virtual int MAPI_getBankVoiceParam(QByteArray& data, QByteArray& related, int bank, int program);
    // A related-file list that is not a complete stream is refused before
    // anything changes. While the editor is ready the stored voice is also
    // queued for the instrument, which may wait for the single-transfer
    // flag (bounded). [any thread] [waits]
    virtual int MAPI_setBankVoiceParam(const char* name, QByteArray& data, QByteArray& related, int bank,
                                       int program);
    // A bank's kind and whether voices may be stored in it. [any thread] [no lock]
    virtual int MAPI_getVoiceBankType(int bank) const;
    virtual bool MAPI_canStoreVoiceBank(int bank) const;
    // The compare references: take the model's multi (a part's voice) as
    // the initial copy; compare on puts the edit buffer aside and loads the
    // initial copies, off brings it back; abort ends a voice compare
    // without bringing it back (1 when none runs); the initial copies as
    // buffers. [any thread] [locks]; loads [notifies]
    virtual int MAPI_initialMultiParam();
    virtual int MAPI_initialVoiceParam(int part);
    virtual int MAPI_compareMultiParam(bool on);
    virtual int MAPI_compareVoiceParam(int part, bool on);
    virtual int MAPI_compareVoiceAbort(int part);
    virtual int MAPI_getInitialVoiceParam(int part, QByteArray& out) const;
    virtual int MAPI_setInitialVoiceParam(int part, const QByteArray& in);
    virtual int MAPI_getInitialMultiParam(QByteArray& out) const;
    virtual int MAPI_setInitialMultiParam(const QByteArray& in);
    virtual int MAPI_getInitialArpeggioParam(QByteArray& out) const;
    virtual int MAPI_setInitialArpeggioParam(const QByteArray& in);
    // Jobs: initialisations (parts: 16 flags, options: 2, elements: 8,
    // keys: 73), stores, the editor-data initialisation. Each changes the
    // model through the parameter model's jobs (every set takes the memory
    // API's lock; a voice store holds it for the whole store job), then
    // clears the changed edit flags, empties the undo stacks and, when the
    // editor is ready, sends the edit buffer again. A voice store ends by
    // selecting the stored voice, as MAPI_voiceChange with wait, after the
    // lock is given back. [GUI thread] [notifies]; voice stores [waits]
    virtual int MAPI_initializeIndParam(short element, short param, short channel);
    virtual int MAPI_initializeControllerAssign();
    virtual int MAPI_storeSystem();
    virtual int MAPI_storeCurrentMulti();
    virtual int MAPI_storeMixVoice(int part, int bank, int program);
    virtual int MAPI_storeVoice(int bank, int program);
    virtual int MAPI_mixInit(bool all, bool gm, bool common, bool* parts, bool* options, bool useTemplate,
                             int templateNumber);
    virtual int MAPI_voiceInitNormal(int part, bool all, bool withWaves, bool common, bool* elements);
    virtual int MAPI_voiceInitDrum(int part, bool all, bool withWaves, bool common, bool* keys);
    virtual int MAPI_editorDataInit();
    // The address of arpeggio switch `slot` (0-5) of a part's arpeggio
    // types. [any thread] [no lock]
    virtual int MAPI_getArpeggioAssignTypeParam(unsigned int slot, short* element, short* param) const;
    // Selects a voice (bank select MSB, LSB and program, 0-127) on a part:
    // asks the instrument when forced or when the editor is ready and
    // output flows, else sets the model. With wait it waits, up to the
    // time-out, for the model to show the new voice, which a receive thread
    // brings under the memory API's lock. [any thread] [notifies]; with
    // wait [waits]
    virtual int MAPI_voiceChange(int part, unsigned int msb, unsigned int lsb, unsigned int program, bool wait,
                                 bool force);
    // Assigns arpeggio type `type` to switch `slot` (0-5) of the part.
    // [any thread] [locks] [notifies]
    virtual int MAPI_arpeggioChange(int part, int slot, unsigned int type);
    // Instrument commands: the compare or audition request, the store to
    // flash. [any thread] [locks]
    virtual int MAPI_sendCompareAuditionRequest();
    virtual int MAPI_sendStoreToFlash();
    // Holds MIDI output back (every write a silent 1) or lets it flow; may
    // be read from any thread. [any thread] [no lock]
    virtual void MAPI_setStopSendMidi(bool stop);
    // Emit the Qt object's cancel signals; MemAPI_Failure without it.
    // [GUI thread] [no lock]
    virtual int MAPI_cancelCompare();
    virtual int MAPI_cancelLibrary();
    // Switches the type correction of a part's voice element (0-7).
    // [any thread] [locks]
    virtual int MAPI_changeCorrectType(int part, int element, bool on);
    // The menu-bar lock, counted: the first lock disables the editor shell's
    // menu bar, a reset enables it. [GUI thread] [no lock]
    virtual void MAPI_lockMenuBarReset();
    virtual void MAPI_lockMenuBar(bool lock);
    virtual bool MAPI_isLockMenuBar() const;
    // Whether the editor is in voice mode. [any thread] [no lock]
    virtual bool MAPI_isVoiceMode() const;
    // The other mode's saved set: whether it is saved, and its buffers.
    // [GUI thread]; the buffers [locks]
    virtual bool MAPI_isSavedParam() const;
    virtual int MAPI_getSavedMultiParam(QByteArray& out) const;
    virtual int MAPI_setSavedMultiParam(const QByteArray& in);
    virtual int MAPI_getSavedArpeggioParam(QByteArray& out) const;
    virtual int MAPI_setSavedArpeggioParam(const QByteArray& in);
    virtual int MAPI_getSavedVoiceParam(QByteArray& out, int part) const;
    virtual int MAPI_setSavedVoiceParam(const QByteArray& in, int part);
    // Selects PR1 program 1 where a part's bank select names no bank.
    // Voice changes of the editor's own wait this long for the instrument's answer.
    void setVoiceChangeTimeout(std::chrono::milliseconds timeout);
    // The jobs and the job assistant (none without a server stack).
    ConsoleJobs_vst_kelta_keltb::JobAssistant* jobAssistant() const;

    // --- Bulk transfers (0 done, 1 nothing to do, 0x80000008 missing piece)
    // A transfer is prepared (lists appended; kind 13 is the current mode's
    // edit buffer), then walked one step at a time by the receive
    // dispatcher's reply counting, the synchronous bulk sender or the
    // caller: a step reports the progress (the Qt object's bulkProgress,
    // under the lock), sends one block or request, arms the bulk watchdog
    // and waits for one reply. Prepare, steps, abort and receive take the
    // memory API's lock: [any thread] [locks].
    virtual int MAPI_prepareBulk(Bulk_vst_kelta_keltb::BulkType kind);
    // One voice of a user or mixing-voice bank.
    virtual int MAPI_prepareBulk(int bank, int number);
    virtual int MAPI_requestNextBulk();
    virtual int MAPI_sendNextBulk();
    virtual int MAPI_abortBulk();
    // Returns once no synchronisation or transfer holds the single-transfer
    // flag, or after the wait limit, running the Qt events except user
    // input meanwhile. [GUI thread] [waits]
    virtual void MAPI_waitBulk();
    // Returns once the receive thread has worked off what it was given and
    // the instrument fell quiet. [any thread] [waits]
    virtual int MAPI_allReceivedBulkProcess();
    // A received bulk dump into the model; 0x80000008 for anything else.
    // [any thread] [locks] [notifies]
    virtual int MAPI_receiveBulk(int length, const void* data);
    // Sends the user voices queued for the instrument and waits for the
    // batch: 0 sent or nothing queued, 1 dropped (editor not ready),
    // 0x80000008 failed or outlasted its bound. [any thread] [waits]
    virtual int MAPI_synchronousBulkSendStart();
    void emitBulkEnd(bool complete);

    // --- Synchronisation gate and dialog ----------------------------------
    // The single-transfer flag: one synchronisation or bulk transfer at a
    // time takes it (true when it was free) and gives it back; a reset
    // carries out an opening of the dialog asked for meanwhile. The flag
    // operations take the memory API's lock: [any thread] [locks].
    virtual bool MAPI_trySetSyncReadyFlag();
    virtual void MAPI_resetSyncReadyFlag();
    // The flag goes back when the running bulk ends. [any thread] [no lock]
    virtual void MAPI_resetSyncReadyFlagByBulkEnd();
    // Opens the synchronisation dialog, or (automatic) starts the automatic
    // synchronisation (without the dialog when no option group is on) when
    // the instrument is online or a document was edited, unless forced; an
    // opening asked for while a transfer runs follows the flag's reset.
    // 0, 1 when refused (openings not yet allowed, unless
    // ignorePrevention), 0x80000008 without preferences. From another
    // thread it is posted to the GUI thread (answer 0). [any thread] [locks]
    virtual int MAPI_openSyncDialog(bool automatic, bool force, bool ignorePrevention);
    // Holds openings of the dialog back until the main editor allows them.
    // [any thread] [no lock]
    virtual void MAPI_preventOpenSyncDialog(bool prevent);
    // The opening asked for when the instrument is first heard: as
    // MAPI_openSyncDialog(automatic, false, false), but kept while openings
    // are held back and carried out once they are allowed (1 while kept).
    // [any thread] [locks]
    int openSyncDialogOnceAllowed(bool automatic);

    // --- Instrument commands ----------------------------------------------
    // Messages to the instrument outside the parameter model: the editor's
    // mode, a quick set-up (its number), the audio-connection mode request,
    // all sound off and reset all controllers on a channel (0-15). The
    // result of MAPI_writeMIDI. [any thread] [locks]
    virtual int MAPI_sendModeChange();
    virtual int MAPI_sendQuickSetup(int number);
    virtual int MAPI_sendAudioConnectionModeRequest();
    // Has the model send the parameter at the instrument's address (high,
    // mid, low) to the instrument, through MAPI_receiveMIDI: hold the lock
    // around it. [any thread] [notifies]
    virtual int MAPI_parameterChangeSend(const J7REditorMidi_vst_kelta_keltb::Address& address);
    virtual int MAPI_sendMIDIReset(int channel);
    // A message into the parameter model as if the instrument had sent it;
    // MemAPI_Failure when the model refused it. The model changes under the
    // caller's lock: take MAPI_lock around it (the receive thread does).
    // [any thread] [notifies]
    virtual int MAPI_receiveMIDI(int length, const void* data);

    // --- Host integration hooks -------------------------------------------
    // Notices to the host bridge's connection (none without one): the MIDI
    // channel of the editor's part, a user-bank voice written, a latency
    // change. [any thread] [no lock]
    virtual void MAPI_editorPartSyncMidiCh(unsigned int channel);
    virtual void MAPI_writeUserBankToVST(int bank, int number);
    virtual void MAPI_changeLatencyTrigger();
    // The automatic synchronisation without its window, when an audio port
    // connects and the preference is on; posted to the GUI thread from any
    // other (answer 0). 0, or 0x80000008 without preferences. [any thread]
    virtual int MAPI_VSTNoScreenSync();
    // One voice of a user bank (data, size bytes) into the selected part;
    // number has no effect. With wait, blocks until the instrument answered
    // the voice change or the time-out passed. [any thread] [notifies];
    // with wait [waits]
    virtual int MAPI_loadUserBankData(int bank, unsigned int number, const void* data, unsigned int size, bool wait);

    // --- MIDI and audio ports (J7RIMemAPIPorts.cpp) ------------------------
    // Without port components (EditorPorts) the port operations answer
    // 0x80000008, false, null or an empty list and change nothing. Those
    // that apply preferences take the memory API's lock, then the process's
    // port registry; the others read the port lists. The editor shell's
    // port dialogs and the host bridge: [GUI thread] unless marked.
    using AudioPortInfo = VSTiAudioPort_vst_kelta_keltb::AudioPortInfo;
    using AudioPortList = VSTiAudioPort_vst_kelta_keltb::AudioPortList;
    // The stored MIDI and editor ports applied, without the reserved test.
    int MAPI_setPortsFromPreferences() override;
    // With `reservedTest`, ports another instance holds are left out.
    // [any thread] [locks] [notifies]
    virtual int MAPI_setPortsFromPreferences(bool reservedTest);
    // The port-name manager: the system's and the host's MIDI ports by name.
    virtual Console_vst_kelta_keltb::IMidiPortNameManager* MAPI_getMidiPortNameManager() const;
    // Writes the first free instrument device into the preferences when
    // needed; true when it did. [locks]
    virtual bool MAPI_portPrefsAutoSettting();
    // Gives this instance's ports in use back, leaves the waiting list and
    // has the first waiting instance rescan.
    virtual void MAPI_releaseMidiPort();
    // The host's audio inputs: the list (null without a host), sorted, and
    // the automatic choice of the instrument's four inputs from it.
    virtual const AudioPortList* MAPI_getAudioPortList() const;
    virtual QList<AudioPortInfo> MAPI_getSortedAudioPortList(const AudioPortList* list) const;
    virtual int MAPI_getAudioPortAutoSetList(QList<AudioPortInfo> sorted,
                                             Console_vst_kelta_keltb::AudioPortSlots* inputs) const;
    // Connects the plug-in's four audio inputs: identifiers, "" for none.
    virtual void MAPI_setAudioPort(const char* const* ports);
    // The host's MIDI outputs, and routes the plug-in's MIDI output to one
    // of them by identifier ("" for none).
    virtual const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList* MAPI_getMidiOutPortList() const;
    virtual void MAPI_setMidiOutPort(const char* identifier);
    // Rescans, optionally chooses automatically, clears the edit flags and
    // applies the MIDI and then the audio port preferences. [locks] [notifies]
    virtual void MAPI_reflectionMidiAudioPortPreferences(bool automatic);
    // Whether the audio inputs are connected, a named input is one of this
    // instance's, the editor port (the instrument's port 4) is open both
    // ways. [any thread] [no lock]
    virtual bool MAPI_isAudioPortConnection() const;
    virtual bool MAPI_isMyAudioPort(const char* name) const;
    virtual bool MAPI_isEditorPortConnection() const;
    // Any thread: MAPI_doPortRescan runs on the GUI thread once the rescan
    // period (5,000 ms) has passed.
    virtual void MAPI_portRescan();
    // Reloads and re-applies the port preferences; nothing while closing down.
    // [locks] [notifies]
    virtual void MAPI_doPortRescan();
    int getAudioInputPortFromIdentifier(const AudioPortList* list, const QString& identifier) const;
    // What the port components need of this object.
    Console_vst_kelta_keltb::EditorPortsHost& portsHost() const;

    // --- Synchronisation managers and total recall (J7RIMemAPISync.cpp) ---
    // The synchronisation managers, GUI-thread objects (their slots run
    // there); null before the GUI thread made them. [any thread] [no lock]
    J7REditorMidi_vst_kelta_keltb::CAutoSyncManager* MAPI_getAutoSyncManager() const;
    J7REditorMidi_vst_kelta_keltb::CDataSyncManager* MAPI_getDataSyncManager() const;
    // Runs the host's total recall; off the GUI thread it returns when the
    // recall ended, the handler having had its final result. [any thread] [waits]
    int MAPI_totalRecall(void* context, bool reserved, unsigned int options,
                         MemAPI_vst_kelta_keltb::IMPClientProgressHandler* handler, int* status) override;
    int MAPI_recallFeatureSet(unsigned int* features, unsigned short** name, unsigned int* reserved1,
                              bool* reserved2, unsigned int* reserved3) override;
    void MAPI_cancelRecall() override;
    // A user voice written while the editor is ready goes to the instrument
    // with the next synchronous bulk send.

    // --- Display texts, names, lists and favourites ---------------------
    // Names come from fixed tables and from the content server, read on the
    // caller's thread under the content server's own locks (after the
    // memory API's in the order). Answers 0, or 0x80000008 for an index out
    // of range, a null output, no content catalogue, or a change the
    // content server refused; lists are cleared first. [any thread] [no lock]
    // unless marked.
    int MAPI_getDisplayStringForValue(short channel, int first, QString* text, QPixmap* picture, int value,
                                      int second, short element, short param) const override;
    // The category of an effect type at a type-index address; 0 at any other address. [locks]
    virtual int MAPI_getCategoryFromType(short element, short param, short channel, short type) const;
    // Voice banks' long and short names (out of range "No Assign" too), a
    // voice's name by bank and program (0-127).
    virtual int MAPI_getVoiceBankName(unsigned bank, QString* name) const;
    virtual int MAPI_getVoiceBankShortName(unsigned bank, QString* name) const;
    virtual int MAPI_getVoiceName(unsigned bank, unsigned program, QString* name) const;
    // The name of the voice of a part (0-15).
    virtual int MAPI_getVoiceName(unsigned part, QString* name) const;
    // Bank -> program -> name of every voice the banks know (the mixing
    // voices left out in voice mode).
    virtual int MAPI_getVoiceList(QMap<unsigned, QMap<unsigned, QString>>& list) const;
    // A voice's favourite mark; a stored mark is mirrored to the instrument
    // and marks the document changed. The setters [locks] [notifies].
    virtual int MAPI_getVoiceFavoritesFlag(unsigned bank, unsigned program, bool* marked) const;
    virtual int MAPI_setVoiceFavoritesFlag(unsigned bank, unsigned program, bool marked);
    virtual int MAPI_clearAllVoiceFavoritesFlag();
    // Category names of voices (main and sub category), arpeggios (keys
    // from 8192 on name user arpeggios) and waveforms; bank names; the lists
    // of arpeggios (number -> name), waveforms (bank 0 preset under their
    // keys, bank 1 user from 1) and initialisation templates.
    virtual int MAPI_getVoiceCategoryName(unsigned main, QString* name) const;
    virtual int MAPI_getVoiceSubCategoryName(unsigned main, unsigned sub, QString* name) const;
    virtual int MAPI_getVoiceCategoryMediumName(unsigned main, QString* name) const;
    virtual int MAPI_getVoiceCategoryShortName(unsigned main, QString* name) const;
    virtual int MAPI_getArpeggioBankName(unsigned bank, QString* name) const;
    virtual int MAPI_getArpeggioName(unsigned number, QString* name) const;
    virtual int MAPI_getArpeggioList(QMap<unsigned, QString>& list) const;
    virtual int MAPI_getArpeggioCategoryName(unsigned category, QString* name) const;
    virtual int MAPI_getArpeggioSubCategoryName(unsigned category, unsigned sub, QString* name) const;
    virtual int MAPI_getWaveBankName(unsigned bank, QString* name) const;
    virtual int MAPI_getWaveName(unsigned bank, unsigned number, QString* name) const;
    virtual int MAPI_getWaveList(QMap<unsigned, QMap<unsigned, QString>>& list) const;
    virtual int MAPI_getWaveCategoryName(unsigned category, QString* name) const;
    virtual int MAPI_getInitializeList(QMap<unsigned, QString>& list) const;
    // The favourite file of the user contents, whole; empty when there is none.
    bool getFavoriteData(std::vector<char>& bytes) const;
    // Empty bytes remove the file; false, nothing changed, when the store refuses the bytes.
    bool setFavoriteData(const std::vector<char>& bytes);

    // --- Editor document and files (J7RIMemAPIDocument.cpp, J7RIMemAPIFiles.cpp)
    // The document hooks and file operations run on the GUI thread (they
    // show the wait cursor); the host state on the host's thread. A load
    // changes the model and [notifies]. Files are read whole and closed at
    // once.
    // The host project's state: the preferences, then the editor document.
    // A state whose document does not read changes nothing, the
    // preferences included.
    int MAPI_saveViaStream(QDataStream& stream) override;
    int MAPI_loadViaStream(QDataStream& stream) override;
    // The editor document's bytes: the editor project image with the mode.
    bool getJ7REditorFileData(QByteArray& data);
    bool setJ7REditorFileData(QByteArray& data);
    // Set by a new session, cleared by a document saved or loaded.
    bool isDocumentNew() const;
    // Replaces the store's voices and multis by an all-data file's and
    // reflects multi 0 (song, when not 0, copied into it first).
    virtual int MAPI_loadAllSongFile(QByteArray& data, int song);
    virtual int MAPI_getSongListFromFile(QByteArray& data, QStringList& list);
    // The user voices of an editor document file, and one voice's data.
    virtual int MAPI_getVoiceListFromFile(QString path, std::map<unsigned int, std::string>& voices);
    virtual int MAPI_getVoiceDataFromFile(QString path, unsigned int number, QByteArray& voice);
    // 1 for an editor document file's path, else 0.
    int getFileType(const QString& path) const;

protected:
    // Only the last Release() destroys the object.
    ~J7RIMemAPI_vst_kelta_keltb() override;

private:
    // --- HostParameterPort (the host bridge asks the face whether it compares) ---
    bool isVoiceMode() const override;
    bool isComparing() const override;
    bool hasHostConnection() const override;
    void valueChangedNotification(unsigned id) override;

    friend class J7RMemAPIEngine_vst_kelta_keltb;
    // The engine room: the components, their adapters and the state; the
    // face forwards to it. Its members go in the order that tears the
    // memory API down (J7RMemAPIEngine.h).
    std::unique_ptr<J7RMemAPIEngine_vst_kelta_keltb> m_engine;
};
using J7RIMemAPI = J7RIMemAPI_vst_kelta_keltb;
