#pragma once

#include "console/host/BridgeEntryPoints.h"
#include "console/host/VstIControllerInterface.h"
#include "console/host/VstIEffectInterface.h"

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#define FAKE_BRIDGE_EXPORT __attribute__((visibility("default")))

// A bridge library for the plug-in's tests: it answers as the real bridge
// does for limits, values, texts and project bytes, and records every call
// it receives. Built as a shared library named like the real bridge, so the
// plug-in loads it by its path beside the plug-in's shared object.
class FakeObserver;

class FAKE_BRIDGE_EXPORT FakeBridge final : public VstIEditorConnect_vst_kelta_keltb {
public:
    FakeBridge();

    // Every bridge object alive in the process, oldest first.
    static std::vector<FakeBridge*> alive();
    // Limits a parameter answers with (0 to 127 unless set).
    static void setLimits(unsigned paramId, int minimum, int maximum);
    static void resetLimits();
    // Whether the library makes no bridge, as a bridge library whose editor
    // system cannot start.
    static void setMakesNone(bool none);

    std::vector<std::string> calls() const;
    bool called(const std::string& name) const;
    // The host values that arrived through setVSTValue or setControllerValue
    // and the controller's conversion, in order, as (id, editor value).
    std::vector<std::pair<unsigned, int>> values() const;
    std::vector<std::vector<unsigned char>> notes() const;
    std::vector<char> document() const;
    void setDocument(std::vector<char> bytes);
    // The one voice the bridge names and gives: its text ("<category code>:<name>")
    // and data; its category and sub-category are "Keyboard" and "Piano".
    void setVoice(std::string text, std::vector<char> data);
    VstIControllerInterface_vst_kelta_keltb* controller() const;
    VstIEffectInterface_vst_kelta_keltb* processor() const;
    std::vector<VstIObserver_vst_kelta_keltb*> observers() const;
    void setHostType(VSTHostType_vst_kelta_keltb::HostType type);
    // Whether the bridge refuses editor windows, as on a platform without
    // views, and closing them, as the standalone host while it synchronises.
    void setRefusesWindows(bool refuses);
    // Whether getSaveData fails (answers null), as a bridge whose save failed.
    void setSaveFails(bool fails);
    // Whether the saved document ends with the current host values, each as
    // "<id>=<editor value>;", as the real document holds them.
    void setSavesValues(bool saves);
    // Whether host values and loads wait for a test to deliver them, as the
    // real bridge carries them to its GUI thread: the processor's values on
    // one road, the controller's values and the host's states on another,
    // each in order. A save delivers everything waiting first.
    void setHoldsDeliveries(bool holds);
    // Delivers the next waiting call of that road; false when none waits.
    bool deliverProcessorValue();
    bool deliverPosted();
    // The editor moves a control in the document: its observer reports the value.
    void editorMoves(unsigned paramId, int value);
    // The document's value of a parameter.
    int documentValue(unsigned paramId) const { return const_cast<FakeBridge*>(this)->getVSTValue(paramId); }

    void release() override;
    int initialize() override;
    int connectEditor() override;
    int disconnectEditor() override;
    int readyCreateEditorWindow() override;
    int getEditorWindowRect(tagRECT* rect) override;
    int setEditorScale(float factor) override;
    int createEditorWindow(void* parentView, const tagRECT& rect) override;
    int closeEditorWindow() override;
    int showEditorWindow() override;
    void addObserver(VstIObserver_vst_kelta_keltb* observer) override;
    void removeObserver(VstIObserver_vst_kelta_keltb* observer) override;
    void connectSimpleNotifier() override;
    int getValueStepCount(unsigned int paramId) override;
    void setVSTValue(unsigned int paramId, double normalized, std::uint64_t order) override;
    // Taken at once, as the real bridge takes it before any later call.
    void setControllerValue(unsigned int paramId, double normalized, std::uint64_t order) override;
    int getVSTValue(unsigned int paramId) override;
    int getParamMin(unsigned int paramId) override;
    int getParamMax(unsigned int paramId) override;
    void getDisplayStringForValue(unsigned int paramId, int value, std::string& text) override;
    // Entries "<id>=<editor value>;" in the bytes are the state's values:
    // taken out, set and reported as a load's changes.
    void setLoadData(const char* data, unsigned int size, std::uint64_t order) override;
    const std::vector<char>* getSaveData() override;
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
    // Recorded as "hostStateRefused <reason>".
    void hostStateRefused(const char* reason) override;

private:
    ~FakeBridge();
    void record(std::string call);
    void takeValue(unsigned int paramId, double normalized, std::uint64_t order);
    void load(std::vector<char> bytes, std::uint64_t order);
    FakeObserver* observerOf(unsigned paramId) const;
    bool deliverFrom(std::deque<std::function<void()>>& road);

    mutable std::mutex m_lock;
    std::vector<std::string> m_calls;
    std::map<unsigned, int> m_current;
    std::vector<std::pair<unsigned, int>> m_values;
    std::vector<std::vector<unsigned char>> m_notes;
    std::vector<char> m_document;
    std::string m_voiceText;
    std::vector<char> m_voiceData;
    std::vector<char> m_saved;
    std::vector<VstIObserver_vst_kelta_keltb*> m_observers;
    VstIControllerInterface_vst_kelta_keltb* m_controller = nullptr;
    VstIEffectInterface_vst_kelta_keltb* m_processor = nullptr;
    VSTHostType_vst_kelta_keltb::HostType m_hostType = VSTHostType_vst_kelta_keltb::kOtherHost;
    bool m_refusesWindows = false;
    float m_scale = 1.0f; // the host's scale the editor is drawn at
    bool m_saveFails = false;
    bool m_savesValues = false;
    bool m_holds = false;
    std::deque<std::function<void()>> m_fed;
    std::deque<std::function<void()>> m_posted;
};

// An observer as the fake bridge makes them: it keeps what it was made with
// and calls the controller's callbacks when a test changes its value.
class FAKE_BRIDGE_EXPORT FakeObserver final : public VstIObserver_vst_kelta_keltb {
public:
    FakeObserver(void* userData, unsigned paramId, int element, int index, int channel,
                 BridgeEntryPoints_vst_kelta_keltb::ValueChanged valueChanged, ParamModeType mode,
                 BridgeEntryPoints_vst_kelta_keltb::EditBoundary beginEdit,
                 BridgeEntryPoints_vst_kelta_keltb::EditBoundary endEdit);

    // The editor changes the value: begin, value, end as the real observer reports a gesture.
    void editorChanges(int value);
    // A drag in the editor, step by step: the press begins the edit, each
    // move reports a value, the release ends the edit.
    void pressed();
    void movedTo(int value);
    void released();
    // A value the document took without an edit (a load): reported outside any gesture.
    void changed(int value);
    int timeOutChecks() const { return m_timeOutChecks; }

    void release() override;
    unsigned int getParamID() override { return m_paramId; }
    int getElement() override { return m_element; }
    int getIndex() override { return m_index; }
    int getCh() override { return m_channel; }
    ParamModeType modeAttribute() override { return m_mode; }
    void checkTimeOut() override { ++m_timeOutChecks; }

private:
    ~FakeObserver() = default;
    void* m_userData;
    unsigned m_paramId;
    int m_element;
    int m_index;
    int m_channel;
    BridgeEntryPoints_vst_kelta_keltb::ValueChanged m_valueChanged;
    ParamModeType m_mode;
    BridgeEntryPoints_vst_kelta_keltb::EditBoundary m_beginEdit;
    BridgeEntryPoints_vst_kelta_keltb::EditBoundary m_endEdit;
    int m_timeOutChecks = 0;
};

extern "C" {
FAKE_BRIDGE_EXPORT void getVSTEditorConnectObject(VstIEditorConnect_vst_kelta_keltb** out);
FAKE_BRIDGE_EXPORT void getVSTObserverObject(VstIObserver_vst_kelta_keltb** out, void* userData, unsigned int paramId,
                                             int element, int index, int channel,
                                             BridgeEntryPoints_vst_kelta_keltb::ValueChanged valueChanged,
                                             VstIObserver_vst_kelta_keltb::ParamModeType mode,
                                             BridgeEntryPoints_vst_kelta_keltb::EditBoundary beginEdit,
                                             BridgeEntryPoints_vst_kelta_keltb::EditBoundary endEdit);
}
