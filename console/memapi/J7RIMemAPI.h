#pragma once

#include "console/memapi/J7RStartupOptions.h"
#include "console/midi/BulkType.h"
#include "console/midihooks/NoteCallback.h"
#include "console/ports/HostAudioPorts.h"
#include "console_export.h"

#include "framework/modelservice/ModelServiceIMemAPI.h"

#include <QtContainerFwd>

#include <map>
#include <memory>
#include <string>
#include <vector>

class J7RAssistant_vst_kelta_keltb;
class J7RMemAPIEngine_vst_kelta_keltb;
class J7RQObject_vst_kelta_keltb;
class VstIVstConnect_vst_kelta_keltb;
namespace J7REditorMidi_vst_kelta_keltb {
struct Address;
class CAutoSyncManager;
class CDataSyncManager;
class CIdentityRequest;
} // namespace J7REditorMidi_vst_kelta_keltb
namespace Console_vst_kelta_keltb {
class IMidiPortNameManager;
}
namespace ConsoleJobs_vst_kelta_keltb {
class JobAssistant;
}

// The instrument's memory API, its public face: the one object through which the editor shell, the
// add-ons, the bound widgets and the host bridge reach the instrument's parameter model. The face holds
// one engine (J7RMemAPIEngine.h, the console's own), which owns the components and the state; its
// operations forward to them. Start-up (the constructor) registers the factory content under the
// instance's own content root ("/KELTA_KELTB VST<n>"), builds the server stack, the Qt object and the MIDI
// receive side; the last Release() deletes the face, whose engine goes with its members in the order that
// tears it down. Reference counting is atomic. The object lives on the GUI thread; start-up may run on
// another thread, which posts its GUI-thread part.
//
// Each operation's door tags, as in IMemAPI.h, name its callers and end with [any thread] or [GUI thread],
// [locks] or [no lock] (the memory API's recursive lock), [notifies] (observers may run before it returns)
// and [waits] (never call it holding the lock); docs/threads.md gives the lock order. The tags of a
// section's heading hold for every operation in the section; the comment over a group adds its own.
// Callers: "editor" the main editor add-on, "sync" the synchronisation add-ons, "import" the import-and-store
// add-on, "shell" the editor shell, "host" the host bridge, "widgets" the bound widgets, "protocol" the
// console's MIDI protocol objects. Results: 0 success, 0x80000008 (MemAPI_Failure) failure, 1 refused by the
// state (output held back, editor not ready), 1460 a voice change the instrument did not confirm in time.
// Parts are 0-15; buffers are whole model blocks as bytes.
class CONSOLE_EXPORT J7RIMemAPI_vst_kelta_keltb : public ModelService_vst_kelta_keltb::ModelServiceIMemAPI {
public:
    using CFUUIDBytes = MemAPI_vst_kelta_keltb::CFUUIDBytes;
    using IUnknown = MemAPI_vst_kelta_keltb::IUnknown;
    using TMemProxy = MemAPI_vst_kelta_keltb::TMemProxy;
    using TMIDIProxyInOut = MemAPI_vst_kelta_keltb::TMIDIProxyInOut;
    using IPrefsQuery = MemAPI_vst_kelta_keltb::IPrefsQuery;
    using IClientServices = MemAPI_vst_kelta_keltb::IClientServices;
    using NoteFunction = NoteCallback_vst_kelta_keltb::Function;
    using AudioPortInfo = VSTiAudioPort_vst_kelta_keltb::AudioPortInfo;
    using AudioPortList = VSTiAudioPort_vst_kelta_keltb::AudioPortList;
    using VoiceList = QMap<unsigned, QMap<unsigned, QString>>;

    // Runs the whole start-up; startupResult() tells how it went.
    J7RIMemAPI_vst_kelta_keltb(IUnknown* outer, const CFUUIDBytes& factoryId, bool registerInstance,
                               J7RStartupOptions_vst_kelta_keltb options = {});

    // --- Identity. [any thread] [no lock] ----------------------------------------------------------------
    // This object's own interface id hands it out even with an outer object, the address tables' id its
    // tables (without a reference); other ids, AddRef and Release go to the outer object when there is one;
    // the last Release() ends the threads that call the object (its polling task, the active-sense probe),
    // then deletes it. [waits] for that last one: never release the last reference holding the lock.
    int QueryInterface(CFUUIDBytes iid, void** out) override;
    unsigned int AddRef() override;
    unsigned int Release() override;
    // The instrument memory API behind an interface, asked once at binding; null for another memory API.
    static J7RIMemAPI_vst_kelta_keltb* of(MemAPI_vst_kelta_keltb::IMemAPI* memapi);
    static const J7RIMemAPI_vst_kelta_keltb* of(const MemAPI_vst_kelta_keltb::IMemAPI* memapi);
    // The server stack; null when start-up did not build it.
    virtual J7RAssistant_vst_kelta_keltb* MAPI_getJ7RAssistant() const;

    // --- Host connection ---------------------------------------------------------------------------------
    // Ends a running synchronisation (a transfer to the instrument closes with the store to flash); false
    // when none runs. host. [any thread] [locks]
    virtual bool MAPI_syncForcedEnd() const;
    // 0 a host with the integration service, 1 the standalone host, 2 any other or none. editor, sync,
    // shell, about. [any thread] [no lock]
    virtual int MAPI_getVSTHostType() const;
    // The Qt object's waitBulk(on). editor, host, protocol. [any thread] [no lock]
    virtual void MAPI_emitWaitBulk(bool on) const;
    // The host bridge's connection (not owned; null disconnects). host. [GUI thread] [no lock]
    virtual void MAPI_setVSTConnectInterface(VstIVstConnect_vst_kelta_keltb* connect);

    // --- Modes -------------------------------------------------------------------------------------------
    // The host's start mode set and changed to; 0x80000008 for a mode other than 0, 2, 3 or a failed change.
    // host. [GUI thread] [locks] [notifies]
    virtual int MAPI_doModeChange(int mode);
    // The start-mode preference applied. shell. [GUI thread] [locks] [notifies]
    virtual int MAPI_setModeFromPreferences();
    // Control preferences (knob guide 1 when on, knob, slider, inc/dec action); 0 without preferences.
    // widgets. [any thread] [no lock]
    int MAPI_guideMode() const override;
    int MAPI_knobMode() const override;
    int MAPI_sliderMode() const override;
    int MAPI_incDecMode() const override;
    // Whether the editor is in voice mode. editor, import, host. [any thread] [no lock]
    virtual bool MAPI_isVoiceMode() const;
    // The other mode's saved set and its buffers. project file. [GUI thread] [locks]
    virtual bool MAPI_isSavedParam() const;
    virtual int MAPI_getSavedMultiParam(QByteArray& out) const;
    virtual int MAPI_setSavedMultiParam(const QByteArray& in);
    virtual int MAPI_getSavedArpeggioParam(QByteArray& out) const;
    virtual int MAPI_setSavedArpeggioParam(const QByteArray& in);
    virtual int MAPI_getSavedVoiceParam(QByteArray& out, int part) const;
    virtual int MAPI_setSavedVoiceParam(const QByteArray& in, int part);

    // --- MIDI --------------------------------------------------------------------------------------------
    // See IMemAPI.h; MemAPI_Success, or 1 while output is held back. editor, sync, protocol. [any thread]
    // [locks]
    int MAPI_writeMIDI(const void* data, int length) const override;
    // Port 0 the host side, 1 the instrument side; services kept when given. shell. [GUI thread] [no lock]
    int MAPI_associate(TMIDIProxyInOut* proxy, IPrefsQuery* prefs, int port,
                       IClientServices* services) override;
    // The associated preferences changed: what the memory API keeps of them (the device number) is read
    // again. prefs. [any thread] [locks]
    void preferencesChanged();
    // shell. [any thread] [no lock]
    TMIDIProxyInOut* MAPI_ioProxy(int port) const override;
    int MAPI_proxiesNeeded() const override;
    // A message from a port into the receive side. shell, host. [any thread] [no lock]
    int MAPI_readMIDIFromPort(int port, const void* data, int length, bool prependF0,
                              bool channelMessage) override;
    int MAPI_readMIDIPacketFromPort(int port, std::span<const QByteArray> messages) override;
    // The notes the instrument plays, called on the main receive thread under the callback's own lock
    // until cleared or receiver goes; MemAPI_Failure for a null function or receiver. editor. [GUI thread]
    // [no lock]
    virtual int MAPI_setNoteOnCallback(NoteFunction function, QObject* receiver);
    virtual int MAPI_setNoteOffCallback(NoteFunction function, QObject* receiver);
    virtual int MAPI_clearNoteOnCallback();
    virtual int MAPI_clearNoteOffCallback();
    // Stops (resumes) the note callbacks; stopping emits noteAllOff() once. editor, common. [any thread]
    // [no lock]
    virtual void MAPI_stopRecieveNoteOn(bool stop);
    // GUI-thread objects; null before the GUI thread made them: the identity request (editor), the
    // synchronisation managers (editor, sync). [any thread] [no lock]
    J7REditorMidi_vst_kelta_keltb::CIdentityRequest* MAPI_getIdentityRequest() const;
    J7REditorMidi_vst_kelta_keltb::CAutoSyncManager* MAPI_getAutoSyncManager() const;
    J7REditorMidi_vst_kelta_keltb::CDataSyncManager* MAPI_getDataSyncManager() const;

    // --- Online state. [any thread] ----------------------------------------------------------------------
    // A ready editor falls back to online, not ready, and its compare and audition reports end. editor,
    // protocol. [locks] [notifies]
    virtual int MAPI_changeOffline();
    // Preference item 568 into the colour hue. shell. [locks] [notifies]
    virtual int MAPI_setColorHueFromPreferences();
    // The instrument reports that it compares. protocol. [no lock]
    void emitSelfCompare(bool on);
    // Online and ready: a flag read without the lock. import, editor. [no lock]
    virtual bool isOnline() const;
    // No synchronisation or bulk transfer runs / one runs. [no lock]
    bool isSyncReady() const;
    bool isBulkTransmitting() const;
    // A multi or voice compare runs. host. [no lock]
    bool isComparing() const;

    // --- Host parameters: the host's automation by parameter id. host. [any thread] [locks] --------------
    // Status 0 for a host parameter, MemAPI_Failure otherwise.
    virtual unsigned MAPI_getVSTParamID(short element, short param, short channel,
                                        int* status = nullptr) const;
    virtual TSingleAddress MAPI_getVSTAddress(unsigned id, int* status = nullptr) const;
    virtual int MAPI_getVSTParamDefault(unsigned id, int* status = nullptr) const;
    virtual int MAPI_getVSTParamMin(unsigned id, int* status = nullptr) const;
    virtual int MAPI_getVSTParamMax(unsigned id, int* status = nullptr) const;
    virtual int MAPI_getVSTParam(unsigned id, int* status = nullptr) const;
    virtual int MAPI_getVSTDisplayStringForValue(unsigned id, QString* text, int value) const;
    // The texts of the values first..last of one id, in order, each as MAPI_getVSTDisplayStringForValue
    // gives it in Latin-1, empty where that fails (none when last < first): one lock take and one look-up
    // of the id for the whole range, where a host's parameter list reads every value's text.
    virtual std::vector<std::string> MAPI_getVSTDisplayStringsForValues(unsigned id, int first, int last) const;
    // Notifies the observers, not the host, which made it. [notifies]
    virtual int MAPI_setVSTParam(unsigned id, int value);

    // --- Server assignment. editor, import, sync, widgets. [GUI thread] [locks] [notifies] ---------------
    // Binds every proxy of object's tree (or one proxy) to a part, an effect block or a voice element,
    // resolving the placeholders of their named addresses ("FE" part, "FD" block, "FC" part and element,
    // "FB" part and both offsets; an offset below 0 keeps the proxy's own), then refreshes each proxy; the
    // Qt object is silent meanwhile. 0.
    using ModelService_vst_kelta_keltb::ModelServiceIMemAPI::MAPI_assignServer;
    virtual int MAPI_assignServerAddress(TMemProxy* proxy, short elementOffset, short paramOffset,
                                         short part) const;
    virtual int MAPI_assignServer(QObject* object, int part, int elementOffset, int paramOffset) const;
    virtual int MAPI_assignServerBlock(QObject* object, int block);
    virtual int MAPI_assignServerPart(QObject* object, int part);
    virtual int MAPI_assignServerPartBlock(QObject* object, int part, int block);
    virtual int MAPI_assignServerPartElement(QObject* object, int part, int element);

    // --- Undo --------------------------------------------------------------------------------------------
    // See IMemAPI.h. editor, widgets, import, sync.
    int MAPI_performUndoRedo(bool undo) override;
    int MAPI_save4undo(MemAPI_vst_kelta_keltb::TMemProxy* proxy) override;
    int MAPI_pushUndoObject(QBuffer* record) override;
    int MAPI_flushUndoBuffers() override;
    // MemAPI_Success when the undo (redo) stack holds a record. editor. [GUI thread] [no lock]
    virtual int MAPI_canUndoRedo(bool undo);
    // Connects receiver's member (Qt's encoded form) to performedUndoRedo(bool, addresses), emitted outside
    // the lock, or to updateUndoRedoStatus(), emitted under it; MemAPI_Failure without the Qt object, when
    // Qt refuses or the member does not fit. editor. [GUI thread] [no lock]
    virtual int MAPI_connectPerformedUndoRedo(const QObject* receiver, const char* member);
    virtual int MAPI_connectUpdateUndoRedoStatus(const QObject* receiver, const char* member);
    // Runs receiver's member under the lock before a type change re-initialises what the proxy's type
    // index holds, until proxy or receiver goes; disconnecting an unregistered proxy fails. editor.
    // [GUI thread] [locks]
    virtual int MAPI_connectBeforeTypeChange(MemAPI_vst_kelta_keltb::TMemProxy* proxy,
                                             const QObject* receiver, const char* member);
    virtual int MAPI_disconnectBeforeTypeChange(MemAPI_vst_kelta_keltb::TMemProxy* proxy);

    // --- Parameter buffers. [any thread] -----------------------------------------------------------------
    // Bank numbers and bank-select pairs both ways. editor, import, host. [no lock]
    virtual int MAPI_getVoiceBankFromMSBLSB(unsigned int msb, unsigned int lsb, unsigned int* bank) const;
    virtual int MAPI_getVoiceMSBLSBFromBank(unsigned int bank, unsigned int* msb, unsigned int* lsb) const;
    // The image buffers (multi, its part, multi with a part's voice, arpeggio, its part, a part's arpeggio
    // flags, a part's voice); a set writes every value through the model. editor. [locks]; sets [notifies]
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
    // A writable bank's voice and its related-file list. editor, host. [no lock]
    virtual int MAPI_getBankVoiceParam(QByteArray& data, QByteArray& related, int bank, int program);
    // Stores it; an incomplete related list is refused first; while ready it is queued for the instrument
    // (bounded wait). editor, import. [waits]
    virtual int MAPI_setBankVoiceParam(const char* name, QByteArray& data, QByteArray& related, int bank,
                                       int program);
    // A bank's kind; whether voices may be stored in it. import. [no lock]
    virtual int MAPI_getVoiceBankType(int bank) const;
    virtual bool MAPI_canStoreVoiceBank(int bank) const;
    // The compare references: take the initial copies, compare on (off), abort a voice compare (1 when none
    // runs), the copies as buffers. editor. [locks]; loads [notifies]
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

    // --- Jobs. editor, sync, import, host. [GUI thread] [notifies]; stores [waits] -----------------------
    // Initialisations (parts: 16 flags, options: 2, elements: 8, keys: 73), stores and the editor-data
    // initialisation through the model's jobs (each set locks; a voice store holds the lock for its job);
    // then the changed edit flags clear, the undo stacks empty and a ready editor sends the edit buffer
    // again; a voice store then selects the stored voice with wait.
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

    // --- Voice and arpeggio changes. editor. [any thread] ------------------------------------------------
    // The address of arpeggio switch slot (0-5). [no lock]
    virtual int MAPI_getArpeggioAssignTypeParam(unsigned int slot, short* element, short* param) const;
    // Selects a voice on a part: asks the instrument when forced or ready and flowing, else sets the model;
    // with wait, waits for the receive thread to show it. Also host, protocol. [notifies]; with wait [waits]
    virtual int MAPI_voiceChange(int part, unsigned int msb, unsigned int lsb, unsigned int program,
                                 bool wait, bool force);
    // Arpeggio type to switch slot (0-5) of the part. [locks] [notifies]
    virtual int MAPI_arpeggioChange(int part, int slot, unsigned int type);
    // Type correction of a part's voice element (0-7). [locks]
    virtual int MAPI_changeCorrectType(int part, int element, bool on);

    // --- Editor shell state ------------------------------------------------------------------------------
    // Holds MIDI output back (every write a silent 1). editor, host, protocol. [any thread] [no lock]
    virtual void MAPI_setStopSendMidi(bool stop);
    // The Qt object's cancel signals; MemAPI_Failure without it. editor, import, save/load, sync, host.
    // [GUI thread] [no lock]
    virtual int MAPI_cancelCompare();
    virtual int MAPI_cancelLibrary();
    // The counted menu-bar lock: the first lock disables the shell's menu bar, a reset enables it. editor,
    // common, host. [GUI thread] [no lock]
    virtual void MAPI_lockMenuBarReset();
    virtual void MAPI_lockMenuBar(bool lock);
    virtual bool MAPI_isLockMenuBar() const;

    // --- Bulk transfers (0 done, 1 nothing to do, 0x80000008 missing piece) ------------------------------
    // Prepare (kind 13 the mode's edit buffer; or one voice of a user or mixing-voice bank), then one step
    // at a time (progress under the lock, one block or request, the watchdog armed), or abort. editor,
    // host, protocol. [any thread] [locks]
    virtual int MAPI_prepareBulk(Bulk_vst_kelta_keltb::BulkType kind);
    virtual int MAPI_prepareBulk(int bank, int number);
    virtual int MAPI_requestNextBulk();
    virtual int MAPI_sendNextBulk();
    virtual int MAPI_abortBulk();
    // Until the single-transfer flag is free or the limit passed, running Qt events but user input. shell
    // document. [GUI thread] [waits]
    virtual void MAPI_waitBulk();
    // Until the receive thread worked off its queue and the instrument fell quiet. editor, sync, host.
    // [any thread] [waits]
    virtual int MAPI_allReceivedBulkProcess();
    // The same without waiting: begins it, then tells whether it is over (asked again until it is; the
    // asking moves it on). editor, sync dialog. [GUI thread]
    virtual int MAPI_beginAllReceivedProcess();
    virtual bool MAPI_isAllReceivedProcessed();
    // A received bulk dump into the model. protocol. [any thread] [locks] [notifies]
    virtual int MAPI_receiveBulk(int length, const void* data);
    // Sends the queued user voices and waits for the batch: 0, 1 dropped (not ready), 0x80000008 failed or
    // too long. editor, import. [any thread] [waits]
    virtual int MAPI_synchronousBulkSendStart();

    // --- Synchronisation gate and dialog. [any thread] ---------------------------------------------------
    // The single-transfer flag: taken (true when free) and given back; a reset carries out an opening asked
    // for meanwhile. editor, host, protocol. [locks]
    virtual bool MAPI_trySetSyncReadyFlag();
    virtual void MAPI_resetSyncReadyFlag();
    // The flag goes back when the running bulk ends. editor. [no lock]
    virtual void MAPI_resetSyncReadyFlagByBulkEnd();
    // Opens the dialog or (automatic) the automatic synchronisation when online or edited, unless forced; 1
    // while openings are held back (unless ignorePrevention); posted from another thread (answer 0).
    // editor, save/load, protocol. [locks]
    virtual int MAPI_openSyncDialog(bool automatic, bool force, bool ignorePrevention);
    // Holds openings back until the main editor allows them. editor, save/load, sync, host. [no lock]
    virtual void MAPI_preventOpenSyncDialog(bool prevent);

    // --- Instrument commands. [any thread] ---------------------------------------------------------------
    // The mode, a quick set-up, the audio-connection mode request, all sound off and reset controllers on a
    // channel; MAPI_writeMIDI's result. editor, protocol. [locks]
    virtual int MAPI_sendModeChange();
    virtual int MAPI_sendQuickSetup(int number);
    virtual int MAPI_sendAudioConnectionModeRequest();
    virtual int MAPI_sendMIDIReset(int channel);
    virtual int MAPI_sendCompareAuditionRequest();
    virtual int MAPI_sendStoreToFlash();
    // The model sends the parameter at the instrument's address; hold the lock around it. editor. [notifies]
    virtual int MAPI_parameterChangeSend(const J7REditorMidi_vst_kelta_keltb::Address& address);
    // A message into the model as if the instrument sent it, under the caller's MAPI_lock. protocol.
    // [notifies]
    virtual int MAPI_receiveMIDI(int length, const void* data);

    // --- Host integration hooks. [any thread] ------------------------------------------------------------
    // Notices to the host's connection: the part's MIDI channel, a user-bank voice written, a latency
    // change. Qt object, editor, sync. [no lock]
    virtual void MAPI_editorPartSyncMidiCh(unsigned int channel);
    virtual void MAPI_writeUserBankToVST(int bank, int number);
    virtual void MAPI_changeLatencyTrigger();
    // The automatic synchronisation without its window, when the preference is on; posted from another
    // thread (answer 0). host. [locks]
    virtual int MAPI_VSTNoScreenSync();
    // A user-bank voice into the selected part. host. [notifies]; with wait [waits]
    virtual int MAPI_loadUserBankData(int bank, unsigned int number, const void* data, unsigned int size,
                                      bool wait);

    // --- MIDI and audio ports (without port components: failure, nothing changed) ------------------------
    // The stored MIDI and editor ports applied (optionally leaving out ports another instance holds).
    // shell, sync. [any thread] [locks] [notifies]
    int MAPI_setPortsFromPreferences() override;
    virtual int MAPI_setPortsFromPreferences(bool reservedTest);
    // The first free instrument device into the preferences when needed. [GUI thread] [locks]
    virtual bool MAPI_portPrefsAutoSettting();
    // Rescan, optional automatic choice, then MIDI and audio preferences. host. [GUI thread] [locks]
    // [notifies]
    virtual void MAPI_reflectionMidiAudioPortPreferences(bool automatic);
    // A MIDI service that came after the start: automatic choice, then MIDI and audio preferences,
    // the device number and the edit flags left as they are. proxy. [GUI thread] [locks] [notifies]
    virtual void MAPI_takePortsForNewService();
    // Reloads and re-applies the port preferences. Qt object. [GUI thread] [locks] [notifies]
    virtual void MAPI_doPortRescan();
    // Asks for MAPI_doPortRescan after the 5,000 ms period. ports. [any thread] [no lock]
    virtual void MAPI_portRescan();
    // Audio inputs connected; a named input is ours; the editor port open both ways. editor, host.
    // [any thread] [no lock]
    virtual bool MAPI_isAudioPortConnection() const;
    virtual bool MAPI_isMyAudioPort(const char* name) const;
    virtual bool MAPI_isEditorPortConnection() const;

    // --- Port choice, as above without port components. [GUI thread] [no lock] ---------------------------
    // This instance's ports back; the first waiting instance rescans. host.
    virtual void MAPI_releaseMidiPort();
    // The system's and the host's MIDI ports by name. sync.
    virtual Console_vst_kelta_keltb::IMidiPortNameManager* MAPI_getMidiPortNameManager() const;
    // The host's audio inputs, sorted, and the automatic choice of four; connects the four ("" for none).
    // sync.
    virtual const AudioPortList* MAPI_getAudioPortList() const;
    virtual QList<AudioPortInfo> MAPI_getSortedAudioPortList(const AudioPortList* list) const;
    virtual int MAPI_getAudioPortAutoSetList(QList<AudioPortInfo> sorted,
                                             Console_vst_kelta_keltb::AudioPortSlots* inputs) const;
    virtual void MAPI_setAudioPort(const char* const* ports);
    // The host's MIDI outputs; routes the output to one ("" none).
    virtual const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList* MAPI_getMidiOutPortList() const;
    virtual void MAPI_setMidiOutPort(const char* identifier);

    // --- Total recall: see IMemAPI.h. shell. -------------------------------------------------------------
    int MAPI_totalRecall(void* context, bool reserved, unsigned int options,
                         MemAPI_vst_kelta_keltb::IMPClientProgressHandler* handler, int* status) override;
    int MAPI_recallFeatureSet(unsigned int* features, unsigned short** name, unsigned int* reserved1,
                              bool* reserved2, unsigned int* reserved3) override;
    void MAPI_cancelRecall() override;

    // --- Names, lists, favourites. editor, import, host, widgets. [any thread] [no lock] unless marked ---
    // Display texts and names, read under the content server's own locks (after the memory API's);
    // 0x80000008 for an index out of range, a null output, no catalogue or a refused change; lists cleared
    // first.
    int MAPI_getDisplayStringForValue(short channel, int first, QString* text, QPixmap* picture, int value,
                                      int second, short element, short param) const override;
    // An effect type's category at a type-index address, else 0. [locks]
    virtual int MAPI_getCategoryFromType(short element, short param, short channel, short type) const;
    virtual int MAPI_getVoiceBankName(unsigned bank, QString* name) const;
    virtual int MAPI_getVoiceBankShortName(unsigned bank, QString* name) const;
    virtual int MAPI_getVoiceName(unsigned bank, unsigned program, QString* name) const;
    virtual int MAPI_getVoiceName(unsigned part, QString* name) const;
    // Bank -> program -> name (mixing voices left out in voice mode).
    virtual int MAPI_getVoiceList(VoiceList& list) const;
    // Favourite marks; a stored mark goes to the instrument and marks the document changed. Setters [locks]
    // [notifies]
    virtual int MAPI_getVoiceFavoritesFlag(unsigned bank, unsigned program, bool* marked) const;
    virtual int MAPI_setVoiceFavoritesFlag(unsigned bank, unsigned program, bool marked);
    virtual int MAPI_clearAllVoiceFavoritesFlag();
    // Category names (keys from 8192 user arpeggios), bank names, the lists of arpeggios, waveforms (bank 0
    // preset, bank 1 user) and templates.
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
    virtual int MAPI_getWaveList(VoiceList& list) const;
    virtual int MAPI_getWaveCategoryName(unsigned category, QString* name) const;
    virtual int MAPI_getInitializeList(QMap<unsigned, QString>& list) const;

    // --- Editor document and files (read whole, closed at once) ------------------------------------------
    // The host project's state: preferences, then the document; a document that does not read changes
    // nothing. shell. [any thread] [locks] [notifies]
    int MAPI_saveViaStream(QDataStream& stream) override;
    int MAPI_loadViaStream(QDataStream& stream) override;
    // An all-data file's voices and multis into the store, multi 0 reflected (song copied into it first).
    // [GUI thread] [notifies]
    virtual int MAPI_loadAllSongFile(QByteArray& data, int song);
    // The song list of such a file. [GUI thread] [no lock]
    virtual int MAPI_getSongListFromFile(QByteArray& data, QStringList& list);
    // A document file's user voices, and one voice's data. import. [GUI thread] [no lock]
    virtual int MAPI_getVoiceListFromFile(QString path, std::map<unsigned int, std::string>& voices);
    virtual int MAPI_getVoiceDataFromFile(QString path, unsigned int number, QByteArray& voice);

    // --- The engine's parts the host bridge reaches. [any thread] [no lock] ------------------------------
    // Null before start-up made them: the Qt object (host, tests), the protocol objects, also null when none
    // are built in (host, tests), the job assistant (host).
    J7RQObject_vst_kelta_keltb* qObject() const;
    ConsoleStartup_vst_kelta_keltb::ProtocolObjects* protocolObjects() const;
    ConsoleJobs_vst_kelta_keltb::JobAssistant* jobAssistant() const;

    // --- Start-up and the engine, without door tags ------------------------------------------------------
    // The model service's start-up; MemAPI_Failure when a part of the stack or of the protocol objects
    // could not be built; startupResult() keeps it.
    int initialize() override;
    int startupResult() const;
    // The engine room, for the console's components handed the face and the tests.
    J7RMemAPIEngine_vst_kelta_keltb& engine() const;
    // Every inside value's change, routed by the engine.
    void updateInside(short element, short param, short channel) override;

protected:
    // Only the last Release() destroys the object.
    ~J7RIMemAPI_vst_kelta_keltb() override;

private:
    friend class J7RMemAPIEngine_vst_kelta_keltb;
    // The engine room: the components, their adapters and the state; the face forwards to it. Its members
    // go in the order that tears the memory API down (J7RMemAPIEngine.h).
    std::unique_ptr<J7RMemAPIEngine_vst_kelta_keltb> m_engine;
};
using J7RIMemAPI = J7RIMemAPI_vst_kelta_keltb;
