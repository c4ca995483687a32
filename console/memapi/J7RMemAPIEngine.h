#pragma once
// The instrument memory API's engine room, private to the console: the
// components, their adapters and the state behind the public face
// (J7RIMemAPI.h). The face owns one engine and forwards to it; the
// components reach the engine (or their narrow port), never the face's
// public operations for what the engine answers itself.

#include "console/memapi/J7RIMemAPI.h"

#include "console/addresses/InstrumentAddressTables.h"
#include "console/hostparams/HostParameterMap.h"
#include "console/routing/RoutingHost.h"

#include <atomic>
#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class J7RBulkSync_vst_kelta_keltb;
class MidiHooks_vst_kelta_keltb;
class QEvent;
class QTranslator;
namespace J7REditorMidi_vst_kelta_keltb {
class IdentityPort;
}
namespace ConsoleQObject_vst_kelta_keltb {
class WidgetEventFilter;
}
namespace Console_vst_kelta_keltb {
class EditorPorts;
class EditorPortsHost;
class TypeChangeRegistry;
class UndoHistory;
} // namespace Console_vst_kelta_keltb
namespace ConsoleAddresses_vst_kelta_keltb {
class ServerAssignment;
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
namespace ConsoleJobs_vst_kelta_keltb {
class EditorJobs;
}
namespace ConsoleModes_vst_kelta_keltb {
class ModeSwitch;
}
namespace ConsoleRouting_vst_kelta_keltb {
class LeafRouter;
}

class CONSOLE_EXPORT J7RMemAPIEngine_vst_kelta_keltb : public ConsoleRouting_vst_kelta_keltb::RoutingHost,
                                                       public ConsoleHostParams_vst_kelta_keltb::HostParameterPort {
public:
    using Face = J7RIMemAPI_vst_kelta_keltb;
    using IUnknown = MemAPI_vst_kelta_keltb::IUnknown;
    using CFUUIDBytes = MemAPI_vst_kelta_keltb::CFUUIDBytes;
    using TMemLeaf = MemAPI_vst_kelta_keltb::TMemLeaf;
    using TSingleBaseAddress = MemAPI_vst_kelta_keltb::IMemAPI::TSingleBaseAddress;
    using ScopedLock = Face::ScopedLock;
    using AudioPortList = J7RIMemAPI_vst_kelta_keltb::AudioPortList;

    // Builds the components that stand before start-up; the face runs start-up.
    J7RMemAPIEngine_vst_kelta_keltb(Face& face, IUnknown* outer, const CFUUIDBytes& factoryId, bool registered,
                                    J7RStartupOptions_vst_kelta_keltb options);
    ~J7RMemAPIEngine_vst_kelta_keltb();
    J7RMemAPIEngine_vst_kelta_keltb(const J7RMemAPIEngine_vst_kelta_keltb&) = delete;
    J7RMemAPIEngine_vst_kelta_keltb& operator=(const J7RMemAPIEngine_vst_kelta_keltb&) = delete;

    // The name components, the router's attachment and the ports' adapter,
    // made once the face holds the engine.
    void prepare();

    // --- Start-up and teardown ---
    void installTranslator();
    static QString GetModulePath();
    const QString& contentRoot() const { return m_contentRoot; }
    J7RAssistant_vst_kelta_keltb* j7rAssistant() const;
    J7RQObject_vst_kelta_keltb* qObject() const { return m_qObject; }
    VstIVstConnect_vst_kelta_keltb* vstConnect() const { return m_vstConnect; }
    ConsoleStartup_vst_kelta_keltb::ProtocolObjects* protocolObjects() const { return m_protocol.get(); }
    bool isClosingDown() const;

    // --- Modes ---
    bool changeMode(int mode);
    bool initializeModeParam();
    void clearAllModeParamBuffer();
    void followModeValue(int mode);

    // --- The process's list of instances waiting for an editor port ---
    void updateGlMemAPIList();
    void addToGlMemAPIList();
    void removeFromGlMemAPIList();

    // --- Notes, Qt object, instrument reports ---
    void receiveNoteOn(int channel, int key, int velocity);
    void receiveNoteOff(int channel, int key, int velocity);
    bool eventFilter(QObject* watched, QEvent* event);
    J7REditorMidi_vst_kelta_keltb::IdentityPort& identityPort();
    void emitSelfCompare(bool on);
    void emitSelfAudition(bool on);

    // --- The framework operations the face inherits, for the components ---
    // The one place where the engine reaches the memory API's framework
    // interface (IMemAPI.h, ModelServiceIMemAPI.h): the recursive lock, the
    // preferences and client services the shell associated, the Qt object,
    // the delivery of changes and the parameter names. Each runs as its
    // contract there says, taking the lock where it does.
    void lockModel(bool on) const { m_face.MAPI_lock(on); }
    // The lock for the guard's lifetime unless the calling thread holds it already.
    MemAPI_vst_kelta_keltb::MemAPIHold holdModelUnlessHeld() const { return m_face.holdUnlessHeld(); }
    bool tryLockModel() const;
    MemAPI_vst_kelta_keltb::IPrefsQuery* prefs() const { return m_face.MAPI_prefs(); }
    // The device-number preference (item 0), none without preferences: the
    // receive threads' sender check reads it for every message without the
    // lock. refreshDeviceNumber() reads it again under the lock whenever the
    // preferences are associated, changed or reloaded. [any thread]
    std::optional<int> deviceNumber() const;
    void refreshDeviceNumber();
    // Through the interface, where a derived memory API may answer with services of its own.
    MemAPI_vst_kelta_keltb::IClientServices* clientServices() const { return m_face.MAPI_cs(); }
    bool hasQtObject() const { return m_face.MAPI_qself() != nullptr; }
    void setUpdatesEnabled(bool enabled) { m_face.MAPI_setUpdatesEnabled(enabled); }
    bool isUpdatesEnabled() const { return m_face.MAPI_isUpdatesEnabled(); }
    // Whether the model knows the parameter at the address. [locks]
    bool isNamedParam(short element, short param, short channel) const;
    QString resultText(int code) const;

    // --- What the face's operations do, for the components to call directly ---
    int hostType() const;
    int goOffline();
    int setColorHueFromPreferences();
    void preventOpenSyncDialog(bool prevent);
    void followPartMidiChannel(unsigned int channel);
    void doPortRescan();
    // Asks for doPortRescan after the rescan period, from any thread.
    void requestPortRescan();
    void waitBulk();
    int allReceivedBulkProcess();
    void emitWaitBulk(bool on) const;
    bool isEditorPortConnection() const;
    int receiveMIDI(int length, const void* data);
    int assignServer(QObject* object, int part, int elementOffset, int paramOffset) const;
    const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList* midiOutPortList() const;
    void setMidiOutPort(const char* identifier);
    const AudioPortList* audioPortList() const;
    void setAudioPortList(const char* const* ports);
    // The stored MIDI and editor ports applied, optionally leaving out ports
    // another instance holds; MemAPI_Failure without port components.
    int setPortsFromPreferences(bool reservedTest);

    // --- Output state ---
    bool isBulkTransmitting() const { return !isSyncReady(); }
    // The face's MIDI output, whose answer it gives (MemAPI_Success, or 1
    // while output is held back): through the face's own operation, which a
    // derived memory API may count or hold back (the benchmarks do).
    int writeMIDI(const void* data, int length) const;
    void emitBulkError(int error) const;
    bool repeatBulkStep();

    // --- Address table, change routing, host parameters ---
    ConsoleAddresses_vst_kelta_keltb::InstrumentAddressTables& addressTables() const { return *m_addressTables; }
    ConsoleRouting_vst_kelta_keltb::LeafRouter& routing() const { return *m_router; }
    bool isExecuteVoiceChange(int part);
    void assignServerAddress(QObject* object, int elementOffset, int paramOffset, int part) const;

    // --- Undo ---
    bool pushUndoObject(QBuffer* record, bool toUndoStack, bool clearRedo, bool);
    void newUndoAction();
    void notifyBeforeTypeChange(short element, short channel, short param);
    Console_vst_kelta_keltb::UndoHistory& undoHistory() const { return *m_undo; }
    void flushUndoBuffers();

    // --- Buffers and jobs ---
    int checkSelectedBank();
    void setVoiceChangeTimeout(std::chrono::milliseconds timeout);
    ConsoleJobs_vst_kelta_keltb::EditorJobs& editorJobs() const { return *m_jobs; }
    ConsoleBuffers_vst_kelta_keltb::ParameterBuffers& buffers() const { return *m_buffers; }
    ConsoleJobs_vst_kelta_keltb::JobAssistant* jobAssistant() const { return m_jobAssistant.get(); }

    // --- Bulk transfers and synchronisation ---
    J7RBulkSync_vst_kelta_keltb& bulkSync() const { return *m_bulkSync; }
    Bulk_vst_kelta_keltb::BulkType bulkTypeChecker(Bulk_vst_kelta_keltb::BulkType kind) const;
    void emitBulkTypeChange(Bulk_vst_kelta_keltb::BulkType kind);
    void emitBulkProgress(int percent);
    void emitBulkEnd(bool complete);
    bool isSyncReady() const override;
    int openSyncDialogOnceAllowed(bool automatic);
    void queueBankVoiceForInstrument(int bank, int program);

    // --- Ports ---
    int getAudioInputPortFromIdentifier(const J7RIMemAPI_vst_kelta_keltb::AudioPortList* list,
                                        const QString& identifier) const;
    Console_vst_kelta_keltb::EditorPortsHost& portsHost() const;
    Console_vst_kelta_keltb::EditorPorts* ports() const;

    // --- Names and documents ---
    bool getFavoriteData(std::vector<char>& bytes) const;
    bool setFavoriteData(const std::vector<char>& bytes);
    bool getJ7REditorFileData(QByteArray& data);
    bool setJ7REditorFileData(QByteArray& data);
    bool isDocumentNew() const;
    int getFileType(const QString& path) const;

    // --- RoutingHost ---
    void deliverLeaf(const TMemLeaf& leaf, const TSingleBaseAddress& address) override;
    void deliverInside(short element, short param, short channel) override;
    TMemLeaf serviceLeaf(short element, short param, short channel) const override;
    std::optional<TSingleBaseAddress> addressOf(const TMemLeaf& leaf) const override;
    bool hasInstrumentAssistant() const override;
    void setValue(short element, short param, short channel, int value) override;
    int currentValue(short element, short param, short channel) const override;
    void beforeTypeChange(short element, short param, short channel) override;
    void takeInitialVoice(int part) override;
    void voiceChanged(int part) override;
    void markVoiceChangePending(int part) override;
    bool isVoiceChangePending(int part) const override;
    void confirmVoiceChange(int part) override;
    void voiceChangeWithoutExcludingVoice(int part, int program) override;
    bool stopSendMidi() const override;
    void setStopSendMidi(bool stop) override;
    int voicePartOf(const TMemLeaf& leaf) const override;
    void vstParameterValueChange(short element, short param, short channel) override;

    // --- HostParameterPort ---
    bool isVoiceMode() const override;
    bool isComparing() const override;
    bool hasHostConnection() const override { return m_vstConnect != nullptr; }
    void valueChangedNotification(unsigned id) override;

private:
    friend class J7RIMemAPI_vst_kelta_keltb;

    // --- Parameter buffers and jobs ---
    class ComponentPort;
    void createBufferComponents();
    void attachBufferComponentsToStack();
    void detachBufferComponents();

    // --- Modes ---
    class ModePort;
    void createModeComponents();

    // --- Names ---
    class NamesPort;
    ConsoleNames_vst_kelta_keltb::ContentCatalog* catalog() const;
    void markDocumentChanged();
    void showWaitCursor(bool shown);
    void makeNameComponents();
    ConsoleNames_vst_kelta_keltb::FavoriteFile favoriteFile() const;

    void registerContents();

    Face& m_face;

    // --- Address table, change routing, host parameters, server assignment ---
    // Made before start-up, which fills the tables.
    std::unique_ptr<ConsoleAddresses_vst_kelta_keltb::InstrumentAddressTables> m_addressTables;
    std::unique_ptr<ConsoleRouting_vst_kelta_keltb::LeafRouter> m_router;
    std::unique_ptr<ConsoleHostParams_vst_kelta_keltb::HostParameterMap> m_hostParameters;
    std::unique_ptr<ConsoleAddresses_vst_kelta_keltb::ServerAssignment> m_serverAssignment;

    // --- Parameter buffers and jobs (the jobs first, the port last) ---
    std::unique_ptr<ComponentPort> m_componentPort;
    std::unique_ptr<ConsoleBuffers_vst_kelta_keltb::ParameterBuffers> m_buffers;
    std::unique_ptr<ConsoleJobs_vst_kelta_keltb::EditorJobs> m_jobs;

    // --- Modes (the switch before its port goes) ---
    std::unique_ptr<ModePort> m_modePort;
    std::unique_ptr<ConsoleModes_vst_kelta_keltb::ModeSwitch> m_modeSwitch;

    // --- Display texts, names, lists and favourites ---
    std::unique_ptr<ConsoleDisplay_vst_kelta_keltb::MemApiDisplayModel> m_displayModel;
    std::unique_ptr<ConsoleDisplay_vst_kelta_keltb::DisplayStrings> m_display;
    std::unique_ptr<NamesPort> m_namesPort;
    std::unique_ptr<ConsoleNames_vst_kelta_keltb::NameQueries> m_names;
    // The content catalogue of the current server stack, made when first asked.
    mutable std::unique_ptr<ConsoleNames_vst_kelta_keltb::StackCatalog> m_stackCatalog;

    // --- Identity ---
    std::atomic<int> m_refCount{1};
    IUnknown* m_outer;
    CFUUIDBytes m_factoryId;
    bool m_registered;
    int m_startupResult = 0;
    J7RStartupOptions_vst_kelta_keltb m_options;

    // --- Start-up and stack ---
    J7RQObject_vst_kelta_keltb* m_qObject = nullptr;
    QString m_contentRoot;

    // --- Undo ---
    class UndoAdapter;
    std::unique_ptr<UndoAdapter> m_undoPort;
    std::unique_ptr<Console_vst_kelta_keltb::UndoHistory> m_undo;
    std::unique_ptr<Console_vst_kelta_keltb::TypeChangeRegistry> m_typeChanges;
    void createUndo();

    // --- The send bridges' port (the server stack is made with it) and the
    // Qt object's (the object is made with it) ---
    class OutputPort;
    std::unique_ptr<OutputPort> m_outputPort;
    class QObjectHostPort;
    std::unique_ptr<QObjectHostPort> m_qObjectHostPort;

    // --- MIDI (the hooks reach the engine through their port) ---
    class MidiHooksPort;
    std::unique_ptr<MidiHooksPort> m_midiHooksPort;
    std::unique_ptr<MidiHooks_vst_kelta_keltb> m_midiHooks;
    void emitNoteAllOff();

    // --- MIDI and audio ports ---
    class PortsAdapter;
    std::unique_ptr<PortsAdapter> m_portsHost;

    // --- Host connection (not owned) ---
    VstIVstConnect_vst_kelta_keltb* m_vstConnect = nullptr;

    // --- Qt object: the event filter's undo gesture and the ports of filter and probe ---
    class QObjectPorts;
    std::unique_ptr<QObjectPorts> m_qObjectPorts;
    std::unique_ptr<ConsoleQObject_vst_kelta_keltb::WidgetEventFilter> m_eventFilter;
    void createQObjectComponents();

    // --- Online and synchronisation state ---
    // Whether the editor is online and ready (the editor state's online
    // value 2), written by updateInside when that value changes.
    std::atomic<bool> m_online{false};
    // The device-number preference; kNoDeviceNumber without preferences.
    static constexpr int kNoDeviceNumber = std::numeric_limits<int>::min();
    std::atomic<int> m_deviceNumber{kNoDeviceNumber};
    std::atomic<bool> m_selfCompare{false};
    std::atomic<bool> m_selfAudition{false};
    // --- Bulk transfers, synchronisation gate, instrument commands, host hooks ---
    std::unique_ptr<J7RBulkSync_vst_kelta_keltb> m_bulkSync;

    // --- Editor document and files ---
    class FilesAdapter;
    class DocumentAdapter;
    struct DocumentComponents;
    // Made once the stack and the Qt object stand.
    void createDocumentComponents();
    void detachDocumentHost();

    // --- The running editor ----------------------------------------------
    // Runs an end of the running editor when it goes.
    template <auto End> class Ending {
    public:
        explicit Ending(J7RMemAPIEngine_vst_kelta_keltb& engine) : m_engine(engine) {}
        ~Ending() { (m_engine.*End)(); }
        Ending(const Ending&) = delete;
        Ending& operator=(const Ending&) = delete;

    private:
        J7RMemAPIEngine_vst_kelta_keltb& m_engine;
    };
    // Removes an installed translator from the application, then deletes it.
    struct TranslatorRemoval {
        void operator()(QTranslator* translator) const;
    };
    // terminate(), which deletes the Qt object.
    void endServerStack();
    // The last Release(), before the face's destruction begins: the model
    // service's polling task, which calls into the face and may write to the
    // MIDI output, and the active-sense probe stop for good (joined); MIDI
    // input closes and the receive threads, which ask the face through the
    // protocol port, stop for good (joined), so that no thread calls the
    // face while its destructors rewrite it. [waits]
    void endThreads();
    void closeMidiInput();
    void releaseBulkStack();
    void removeContents();
    // The port release, as the teardown runs it.
    void releaseMidiPorts();

    // The face's last Release() ends the threads that call the face before
    // its destruction begins (endThreads()). Then the members go in reverse
    // order, after the components above are made and before they go: the ports go
    // back to the process's lists; the translator goes; the undo buffers are
    // flushed; input closes (a read under way finishes first, later ones are
    // refused; endThreads() closed it already), so that no MIDI thread
    // reaches the protocol objects, which go next (their receive threads
    // stopped in endThreads()); the bulk stack and the
    // contents go; the document, then the model and the jobs the buffers
    // use; the server stack last. The face's last Release() deletes the
    // face, whose one member, this engine, goes with the members in this order.
    Ending<&J7RMemAPIEngine_vst_kelta_keltb::endServerStack> m_stack{*this};
    std::unique_ptr<ConsoleBuffers_vst_kelta_keltb::ModelImages> m_modelImages;
    std::unique_ptr<ConsoleJobs_vst_kelta_keltb::JobAssistant> m_jobAssistant;
    Ending<&J7RMemAPIEngine_vst_kelta_keltb::detachBufferComponents> m_bufferAttachments{*this};
    std::unique_ptr<DocumentComponents> m_documents;
    Ending<&J7RMemAPIEngine_vst_kelta_keltb::detachDocumentHost> m_documentHost{*this};
    Ending<&J7RMemAPIEngine_vst_kelta_keltb::removeContents> m_contents{*this};
    Ending<&J7RMemAPIEngine_vst_kelta_keltb::releaseBulkStack> m_bulkStack{*this};
    std::unique_ptr<ConsoleStartup_vst_kelta_keltb::ProtocolObjects> m_protocol;
    Ending<&J7RMemAPIEngine_vst_kelta_keltb::closeMidiInput> m_midiInput{*this};
    Ending<&J7RMemAPIEngine_vst_kelta_keltb::flushUndoBuffers> m_undoFlush{*this};
    std::unique_ptr<QTranslator, TranslatorRemoval> m_translator;
    Ending<&J7RMemAPIEngine_vst_kelta_keltb::releaseMidiPorts> m_midiPorts{*this};
};
using J7RMemAPIEngine = J7RMemAPIEngine_vst_kelta_keltb;
