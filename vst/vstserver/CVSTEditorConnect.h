#pragma once

#include "console/host/VstIControllerInterface.h"
#include "console/host/VstIEditorConnect.h"
#include "console/host/VstIEffectInterface.h"
#include "console/host/VstIVstConnect.h"

#include "genericeditor/components/ShellParts.h"

#include "vstserver_export.h"

#include <QByteArray>
#include <QRecursiveMutex>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

class J7RIMemAPI_vst_kelta_keltb;
class QWidget;

namespace GenericEditor_vst_kelta_keltb {
class CompIMPInitialise;
class CompIPropertyPage;
} // namespace GenericEditor_vst_kelta_keltb

namespace VstServer_vst_kelta_keltb {

class CUserVoiceSendBulk;
class CVSTObserverManager;
class HostEventQueue;
class MemAPIObserverMemory;

// The one object of the bridge library that a plug-in instance talks to.
// It owns the editor document (and, while the editor is shown, its page),
// the host parameters' observer manager and the user-voice sender; it holds
// the memory API the document made. Towards the plug-in it is the
// VstIEditorConnect; towards the memory API the VstIVstConnect, which it
// forwards to the controller and processor the plug-in hands it.
//
// Threads: the object lives on the process's GUI thread (ensureGuiThread):
// it is made and freed there, and every call that touches the document or
// the memory API runs there, at once when the caller is on it, else posted
// in order. Calls that answer data wait for their turn, bounded
// (kHostCallTimeoutMs), and answer a failure (0x80000008, false, null)
// when it did not come in time; calls that answer nothing return at once.
// The audio thread's calls (setVSTValue, sendNoteData) go into a lock-free
// queue the GUI thread drains (HostEventQueue), so the audio thread never
// waits for a lock. The memory API's calls come on any thread and only
// forward. The recursive mutex serialises the load, the voice change, the
// user-bank load, the editor-data reset and the MIDI-port release; it comes
// before the memory API's lock.
//
// The memory API's side is an object of its own (memApiConnection()): the
// two interfaces both name getVSTHostType with different result types, which
// one class cannot implement together.
class VSTSERVER_EXPORT CVSTEditorConnect final : public VstIEditorConnect_vst_kelta_keltb {
public:
    // The largest host state taken: the document's own bound and its length field.
    static constexpr unsigned int kMaximumStateSize = 0x1000000 + 4;

    // A new bridge made on the GUI thread with these document parts; null
    // when there is no GUI thread or it did not answer in time. Any thread.
    static CVSTEditorConnect* create(GenericEditor_vst_kelta_keltb::DocumentParts parts);

    // VstIEditorConnect
    void release() override;
    int initialize() override;
    int connectEditor() override;
    int disconnectEditor() override;
    int readyCreateEditorWindow() override;
    int getEditorWindowRect(tagRECT* rect) override;
    int setEditorScale(float factor) override;
    // parentView: the host's X11 window id. Refused without an X11 display.
    int createEditorWindow(void* parentView, const tagRECT& rect) override;
    int closeEditorWindow() override;
    int showEditorWindow() override;
    void addObserver(VstIObserver_vst_kelta_keltb* observer) override;
    void removeObserver(VstIObserver_vst_kelta_keltb* observer) override;
    void connectSimpleNotifier() override;
    int getValueStepCount(unsigned int paramId) override;
    // Audio thread: queued.
    void setVSTValue(unsigned int paramId, double normalized, std::uint64_t order) override;
    // Host's main thread: posted to the GUI thread, before the calls that follow.
    void setControllerValue(unsigned int paramId, double normalized, std::uint64_t order) override;
    int getVSTValue(unsigned int paramId) override;
    int getParamMin(unsigned int paramId) override;
    int getParamMax(unsigned int paramId) override;
    void getDisplayStringForValue(unsigned int paramId, int value, std::string& text) override;
    void getParameterFacts(unsigned int paramId, int mostTexts, ParameterFacts& facts) override;
    // In one call on the GUI thread.
    void getParametersFacts(const unsigned int* paramIds, std::size_t count, int mostTexts,
                            ParameterFacts* facts) override;
    void getVSTValues(const unsigned int* paramIds, std::size_t count, int* values) override;
    // Bytes that are not one whole host state (a big-endian length of at
    // most 16 MiB and that many bytes) are refused before anything changes.
    void setLoadData(const char* data, unsigned int size, std::uint64_t order) override;
    // Null when the document could not be saved or the GUI thread did not
    // answer in time.
    const std::vector<char>* getSaveData() override;
    // Audio thread: queued.
    void sendNoteData(unsigned char* data, unsigned int size) override;
    const VoiceList* getVoiceList() override;
    int getVoiceCategoryName(unsigned int category, char* text) override;
    int getVoiceSubCategoryName(unsigned int category, unsigned int subCategory, char* text) override;
    int voiceChange(unsigned int bank, unsigned int number) override;
    int getVoiceName(unsigned int bank, unsigned int number, char* text) override;
    int findParameter(int x, int y, unsigned int& paramId) override;
    void reflectionMidiAudioPortPreferences(bool reflect) override;
    void startAutoSync(bool unused) override;
    void midiChSyncEditorPart(int channel) override;
    const std::vector<char>* getVoiceData(int bank, unsigned int number) override;
    void loadUserBankData(int bank, unsigned int number, const void* data, unsigned int size) override;
    void setVstEffectInterface(VstIEffectInterface_vst_kelta_keltb* processor) override;
    void setVstControllerInterface(VstIControllerInterface_vst_kelta_keltb* controller) override;
    void setEditorPosition(int x, int y) override;
    int getConnectType() override;
    int getInstanceCount() override;
    bool isMyAudioPort(const char* portName) override;
    void setStartMode(bool unused) override;
    bool regularExpComparison(const char* pattern, const char* text) override;
    void setActiveEditor(bool active) override;
    bool sendKeyDownEventToEditor(char character, short virtualKey, short modifiers) override;
    bool sendKeyUpEventToEditor(char character, short virtualKey, short modifiers) override;
    bool sendWheelEventToEditor(float distance) override;
    int loadEditorFileFromPath(const void* utf16Path) override;
    void setVSTHostType(VSTHostType_vst_kelta_keltb::HostType type) override;
    VSTHostType_vst_kelta_keltb::HostType getVSTHostType() override;
    // Told on the GUI thread (tellRefused).
    void hostStateRefused(const char* reason) override;

    // The connection the memory API calls (any thread): it forwards to the
    // controller and processor set here and to the observers.
    VstIVstConnect_vst_kelta_keltb& memApiConnection();

    // For tests and the bridge's own parts: GUI thread.
    GenericEditor_vst_kelta_keltb::CompIMPInitialise* document() const { return m_document.get(); }
    GenericEditor_vst_kelta_keltb::CompIPropertyPage* page() const { return m_page.get(); }
    J7RIMemAPI_vst_kelta_keltb* memoryApi() const { return m_memapi; }
    // Host events dropped because the audio thread's queue was full.
    long long droppedHostEvents() const;

private:
    // GUI thread, with the observers' manager: one parameter's facts.
    ParameterFacts readParameterFacts(unsigned int paramId, int mostTexts) const;
    explicit CVSTEditorConnect(GenericEditor_vst_kelta_keltb::DocumentParts parts);
    ~CVSTEditorConnect();

    // GUI thread, each.
    bool busy() const;
    bool syncReady() const;
    int startSynchronisation();
    void resetEditorData();
    void releaseMidiPort();
    void takeHostValue(unsigned int paramId, double normalized, std::uint64_t order);
    void takeHostMidi(const unsigned char* data, unsigned int size);
    void loadState(const QByteArray& state, std::uint64_t order);
    int changeVoice(unsigned int bank, unsigned int number);
    void loadUserVoice(int bank, unsigned int number, const QByteArray& data);
    // Why the user voice is not one the current part would take; empty when it is.
    QString userVoiceRefusal(int bank, const QByteArray& data) const;
    // A host state not taken, and why: one line on standard error (the
    // host's log) and a notice the main editor's information area shows.
    void tellRefused(const QString& reason);
    QWidget* editorWidget() const;
    int copyName(std::optional<QString> name, char* text);

    class MemApiConnection;

    struct ReleaseDocument {
        void operator()(GenericEditor_vst_kelta_keltb::CompIMPInitialise* document) const;
    };
    struct ReleasePage {
        void operator()(GenericEditor_vst_kelta_keltb::CompIPropertyPage* page) const;
    };

    // Members in the order that destroys them correctly: the queue, the
    // sender and the observers before the page, the page before the
    // document that owns the memory API.
    std::unique_ptr<MemApiConnection> m_memApiConnection;
    std::unique_ptr<GenericEditor_vst_kelta_keltb::CompIMPInitialise, ReleaseDocument> m_document;
    std::unique_ptr<GenericEditor_vst_kelta_keltb::CompIPropertyPage, ReleasePage> m_page;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    std::unique_ptr<MemAPIObserverMemory> m_observerMemory;
    std::unique_ptr<CVSTObserverManager> m_observers;
    std::unique_ptr<CUserVoiceSendBulk> m_userVoice;
    std::unique_ptr<HostEventQueue> m_hostEvents;
    VoiceList m_voiceList;
    std::vector<char> m_bytes;
    std::atomic<VstIEffectInterface_vst_kelta_keltb*> m_effect{nullptr};
    std::atomic<VstIControllerInterface_vst_kelta_keltb*> m_controller{nullptr};
    QRecursiveMutex m_mutex;
    std::atomic<bool> m_connected{true};
    std::atomic<bool> m_autoSyncPending{true};
    std::atomic<int> m_hostType{VSTHostType_vst_kelta_keltb::kOtherHost};
};

} // namespace VstServer_vst_kelta_keltb
