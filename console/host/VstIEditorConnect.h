#pragma once

#include "console/host/BridgeRect.h"
#include "console/host/VSTHostType.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class VstIObserver_vst_kelta_keltb;
class VstIEffectInterface_vst_kelta_keltb;
class VstIControllerInterface_vst_kelta_keltb;

// The bridge object as the plug-in sees it: every call the plug-in makes into
// the editor system, operations in slot order. Made by the bridge library's
// getVSTEditorConnectObject and freed only by release(). int results are
// BridgeResults_vst_kelta_keltb codes. Results that point into the bridge
// stay valid until the next call of the same kind. No operation throws.
class VstIEditorConnect_vst_kelta_keltb {
public:
    // The size of the buffer that getVoiceName, getVoiceCategoryName and
    // getVoiceSubCategoryName fill. A voice text ("<category code>:<name>")
    // and a category name are far shorter.
    static constexpr unsigned int kVoiceNameBufferSize = 28;

    using VoiceList = std::map<unsigned int, std::map<unsigned int, std::string>>;

    // Shuts the editor system down for this plug-in instance and frees the object.
    virtual void release() = 0;
    virtual int initialize() = 0;
    virtual int connectEditor() = 0;
    virtual int disconnectEditor() = 0;

    // The editor page in the host's view.
    virtual int readyCreateEditorWindow() = 0;
    // The editor's size in the screen's pixels: its layout of 1014 by 679
    // at the device pixel ratio it is drawn at.
    virtual int getEditorWindowRect(tagRECT* rect) = 0;
    // The host's scale for its views (1 at 96 dots per inch; the plug-in's
    // view takes only factors from a quarter to four): the editor is drawn
    // at it from then on where it is above the desktop's scale.
    virtual int setEditorScale(float factor) = 0;
    virtual int createEditorWindow(void* parentView, const tagRECT& rect) = 0;
    virtual int closeEditorWindow() = 0;
    virtual int showEditorWindow() = 0;

    // Host parameters.
    virtual void addObserver(VstIObserver_vst_kelta_keltb* observer) = 0;
    virtual void removeObserver(VstIObserver_vst_kelta_keltb* observer) = 0;
    virtual void connectSimpleNotifier() = 0;
    virtual int getValueStepCount(unsigned int paramId) = 0;
    // Host values and states carry the order in which they reached the
    // plug-in (a number the plug-in stamps on arrival, larger for later
    // arrivals): they travel to the document by different roads and reach it
    // in either order, and the controller takes only the newest of each
    // parameter (isSetVSTValue).
    //
    // A host value from the processor's audio-side feed (its one caller).
    virtual void setVSTValue(unsigned int paramId, double normalized, std::uint64_t order) = 0;
    // A host value set through the edit controller (the host's main thread):
    // taken before any call made after it reads the document, whether or not
    // the processor runs.
    virtual void setControllerValue(unsigned int paramId, double normalized, std::uint64_t order) = 0;
    virtual int getVSTValue(unsigned int paramId) = 0;
    virtual int getParamMin(unsigned int paramId) = 0;
    virtual int getParamMax(unsigned int paramId) = 0;
    virtual void getDisplayStringForValue(unsigned int paramId, int value, std::string& text) = 0;
    // What an instance reads of a parameter as it is made: its limits, its
    // value, and the texts of every value from minimum to maximum when the
    // range is wider than one value and narrower than mostTexts (else none).
    // Asked of the getters above one by one here; a bridge whose every call
    // crosses to another thread answers them in one crossing.
    struct ParameterFacts {
        int minimum = 0;
        int maximum = 0;
        int value = 0;
        std::vector<std::string> texts;
        static bool hasTexts(int minimum, int maximum, int mostTexts)
        {
            return maximum > minimum && maximum - minimum < mostTexts;
        }
    };
    virtual void getParameterFacts(unsigned int paramId, int mostTexts, ParameterFacts& facts)
    {
        facts.minimum = getParamMin(paramId);
        facts.maximum = getParamMax(paramId);
        facts.value = getVSTValue(paramId);
        facts.texts.clear();
        if (!ParameterFacts::hasTexts(facts.minimum, facts.maximum, mostTexts))
            return;
        for (int value = facts.minimum; value <= facts.maximum; ++value) {
            std::string text;
            getDisplayStringForValue(paramId, value, text);
            facts.texts.push_back(std::move(text));
        }
    }
    // The facts of several parameters, facts[i] of paramIds[i], each as
    // getParameterFacts answers it; a bridge whose every call crosses to
    // another thread answers them all in one crossing.
    virtual void getParametersFacts(const unsigned int* paramIds, std::size_t count, int mostTexts,
                                    ParameterFacts* facts)
    {
        for (std::size_t i = 0; i < count; ++i)
            getParameterFacts(paramIds[i], mostTexts, facts[i]);
    }
    // The values of several parameters, values[i] of paramIds[i], each as
    // getVSTValue answers it, in one crossing as above.
    virtual void getVSTValues(const unsigned int* paramIds, std::size_t count, int* values)
    {
        for (std::size_t i = 0; i < count; ++i)
            values[i] = getVSTValue(paramIds[i]);
    }

    // Host project bytes and the host's MIDI input.
    // The load's changes reach the controller between its hostStateLoading
    // and hostStateLoaded calls.
    virtual void setLoadData(const char* data, unsigned int size, std::uint64_t order) = 0;
    // Null when the document could not be saved.
    virtual const std::vector<char>* getSaveData() = 0;
    virtual void sendNoteData(unsigned char* data, unsigned int size) = 0;

    // Voices. A name goes into the caller's zero-filled buffer of up to
    // kVoiceNameBufferSize bytes as exactly its characters (at most
    // kVoiceNameBufferSize - 1 of them), with no terminating zero: the bytes
    // beyond the name stay as the caller left them.
    virtual const VoiceList* getVoiceList() = 0;
    virtual int getVoiceCategoryName(unsigned int category, char* text) = 0;
    virtual int getVoiceSubCategoryName(unsigned int category, unsigned int subCategory, char* text) = 0;
    virtual int voiceChange(unsigned int bank, unsigned int number) = 0;
    virtual int getVoiceName(unsigned int bank, unsigned int number, char* text) = 0;
    virtual int findParameter(int x, int y, unsigned int& paramId) = 0;

    virtual void reflectionMidiAudioPortPreferences(bool reflect) = 0;
    virtual void startAutoSync(bool unused) = 0;
    virtual void midiChSyncEditorPart(int channel) = 0;
    // bank: a VoiceBank_vst_kelta_keltb::Bank.
    virtual const std::vector<char>* getVoiceData(int bank, unsigned int number) = 0;
    virtual void loadUserBankData(int bank, unsigned int number, const void* data, unsigned int size) = 0;
    virtual void setVstEffectInterface(VstIEffectInterface_vst_kelta_keltb* processor) = 0;
    virtual void setVstControllerInterface(VstIControllerInterface_vst_kelta_keltb* controller) = 0;
    virtual void setEditorPosition(int x, int y) = 0;
    virtual int getConnectType() = 0;
    virtual int getInstanceCount() = 0;
    virtual bool isMyAudioPort(const char* portName) = 0;
    virtual void setStartMode(bool unused) = 0;
    // True when the whole text matches the pattern.
    virtual bool regularExpComparison(const char* pattern, const char* text) = 0;

    // Keyboard focus, keys and wheel from the host.
    virtual void setActiveEditor(bool active) = 0;
    virtual bool sendKeyDownEventToEditor(char character, short virtualKey, short modifiers) = 0;
    virtual bool sendKeyUpEventToEditor(char character, short virtualKey, short modifiers) = 0;
    virtual bool sendWheelEventToEditor(float distance) = 0;

    // Standalone host only: opens an editor document file (UTF-16 path).
    virtual int loadEditorFileFromPath(const void* utf16Path) = 0;
    virtual void setVSTHostType(VSTHostType_vst_kelta_keltb::HostType type) = 0;
    virtual VSTHostType_vst_kelta_keltb::HostType getVSTHostType() = 0;

    // A state the host handed over (project state, preset) that the plug-in
    // did not take, and why, in words for the host's user: said once in the
    // host's log and shown in the editor's information area when it opens.
    virtual void hostStateRefused(const char* reason) = 0;

protected:
    ~VstIEditorConnect_vst_kelta_keltb() = default;
};
