/*
 * Imitates the bridge between plug-in and editor: it notes calls made on it as text, keeps the
 * parameter values and lets a test play the editor. Values come in normalized, and the connected
 * controller turns them into integers or turns them away; editor moves go out through the
 * observers' callbacks. Held deliveries wait in two queues, m_fed and m_posted, until a test
 * delivers them one by one or a save drains them. m_lock guards a bridge's state and is not held
 * while the controller or a value callback runs, so these may call back into the bridge.
 */
#include "vst/plugin/tests/fakebridge/FakeBridge.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <regex>

namespace {

// Shared by the whole process: the bridges now alive, and the parameter limits, which belong to no
// single bridge and last until resetLimits.
struct Registry {
    std::mutex lock;
    std::vector<FakeBridge*> bridges;
    std::map<unsigned, std::pair<int, int>> limits;
};

Registry& registry()
{
    // Made on first use, so a bridge created during static initialization finds it ready.
    static Registry instance;
    return instance;
}

std::pair<int, int> limitsOf(unsigned paramId)
{
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    auto const found = r.limits.find(paramId);
    // A parameter without limits of its own gets 0 to 127.
    return found == r.limits.end() ? std::pair{0, 127} : found->second;
}

} // namespace

FakeBridge::FakeBridge()
{
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    r.bridges.push_back(this);
}

FakeBridge::~FakeBridge()
{
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    std::erase(r.bridges, this);
}

// Returns a copy of the list, which doesn't keep the bridges alive: a pointer in it dangles once
// its bridge is released.
std::vector<FakeBridge*> FakeBridge::alive()
{
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    return r.bridges;
}

void FakeBridge::setLimits(unsigned paramId, int minimum, int maximum)
{
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    r.limits[paramId] = {minimum, maximum};
}

void FakeBridge::resetLimits()
{
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    r.limits.clear();
}

// Takes m_lock itself, so the methods here call it before they take the lock.
void FakeBridge::record(std::string call)
{
    std::lock_guard guard(m_lock);
    m_calls.push_back(std::move(call));
}

std::vector<std::string> FakeBridge::calls() const
{
    std::lock_guard guard(m_lock);
    return m_calls;
}

// Compares the whole text, arguments included: a recorded "midiChSyncEditorPart 8" isn't found by
// the bare name.
bool FakeBridge::called(const std::string& name) const
{
    std::lock_guard guard(m_lock);
    return std::find(m_calls.begin(), m_calls.end(), name) != m_calls.end();
}

std::vector<std::pair<unsigned, int>> FakeBridge::values() const
{
    std::lock_guard guard(m_lock);
    return m_values;
}

std::vector<std::vector<unsigned char>> FakeBridge::notes() const
{
    std::lock_guard guard(m_lock);
    return m_notes;
}

std::vector<char> FakeBridge::document() const
{
    std::lock_guard guard(m_lock);
    return m_document;
}

void FakeBridge::setDocument(std::vector<char> bytes)
{
    std::lock_guard guard(m_lock);
    m_document = std::move(bytes);
}

VstIControllerInterface_vst_kelta_keltb* FakeBridge::controller() const
{
    std::lock_guard guard(m_lock);
    return m_controller;
}

VstIEffectInterface_vst_kelta_keltb* FakeBridge::processor() const
{
    std::lock_guard guard(m_lock);
    return m_processor;
}

std::vector<VstIObserver_vst_kelta_keltb*> FakeBridge::observers() const
{
    std::lock_guard guard(m_lock);
    return m_observers;
}

void FakeBridge::setHostType(VSTHostType_vst_kelta_keltb::HostType type)
{
    std::lock_guard guard(m_lock);
    m_hostType = type;
}

void FakeBridge::setRefusesWindows(bool refuses)
{
    std::lock_guard guard(m_lock);
    m_refusesWindows = refuses;
}

void FakeBridge::setSavesValues(bool saves)
{
    std::lock_guard guard(m_lock);
    m_savesValues = saves;
}

void FakeBridge::setSaveFails(bool fails)
{
    std::lock_guard guard(m_lock);
    m_saveFails = fails;
}

// There is no reference count: the first release ends the bridge, and the destructor takes it off
// the registry.
void FakeBridge::release()
{
    delete this;
}

int FakeBridge::initialize()
{
    record("initialize");
    return 0;
}

int FakeBridge::connectEditor()
{
    record("connectEditor");
    return 0;
}

int FakeBridge::disconnectEditor()
{
    record("disconnectEditor");
    return 0;
}

int FakeBridge::readyCreateEditorWindow()
{
    // Recorded even when windows are refused, so a test can tell a refusal from a call never made.
    record("readyCreateEditorWindow");
    std::lock_guard guard(m_lock);
    return m_refusesWindows ? static_cast<int>(0x80004005u) : 0;
}

int FakeBridge::getEditorWindowRect(tagRECT* rect)
{
    if (rect == nullptr)
        return static_cast<int>(0x80000008u);
    // Rounded up to whole pixels: at a scale of 1.5 the width is 1521 and the height 1019, from
    // 1018.5.
    std::lock_guard guard(m_lock);
    *rect = {0, 0, int(std::ceil(1014 * m_scale)), int(std::ceil(679 * m_scale))};
    return 0;
}

int FakeBridge::setEditorScale(float factor)
{
    record("setEditorScale");
    std::lock_guard guard(m_lock);
    m_scale = factor;
    return 0;
}

int FakeBridge::createEditorWindow(void*, const tagRECT&)
{
    record("createEditorWindow");
    return 0;
}

int FakeBridge::closeEditorWindow()
{
    record("closeEditorWindow");
    std::lock_guard guard(m_lock);
    return m_refusesWindows ? static_cast<int>(0x80000008u) : 0;
}

int FakeBridge::showEditorWindow()
{
    record("showEditorWindow");
    return 0;
}

void FakeBridge::addObserver(VstIObserver_vst_kelta_keltb* observer)
{
    std::lock_guard guard(m_lock);
    m_observers.push_back(observer);
}

void FakeBridge::removeObserver(VstIObserver_vst_kelta_keltb* observer)
{
    std::lock_guard guard(m_lock);
    std::erase(m_observers, observer);
}

void FakeBridge::connectSimpleNotifier()
{
    record("connectSimpleNotifier");
}

int FakeBridge::getValueStepCount(unsigned int paramId)
{
    auto const [minimum, maximum] = limitsOf(paramId);
    // The number of steps, not of values: limits 0 to 127 give 127.
    return maximum - minimum;
}

// Looks the controller up at delivery time, not when the value was queued, and lets isSetVSTValue
// decide with the order number whether the value still counts. A value that is turned away, or
// that comes with no controller connected, changes neither m_current nor m_values.
void FakeBridge::takeValue(unsigned int paramId, double normalized, std::uint64_t order)
{
    VstIControllerInterface_vst_kelta_keltb* controller = this->controller();
    int value = 0;
    if (controller == nullptr || !controller->isSetVSTValue(paramId, normalized, order, value))
        return;
    std::lock_guard guard(m_lock);
    m_current[paramId] = value;
    m_values.emplace_back(paramId, value);
}

// Unlike setControllerValue, leaves no entry in the calls; what the controller accepts shows up in
// values.
void FakeBridge::setVSTValue(unsigned int paramId, double normalized, std::uint64_t order)
{
    {
        std::lock_guard guard(m_lock);
        if (m_holds) {
            // The arguments are captured by value, as they are gone when the queue is delivered.
            // The bridge itself must still exist then.
            m_fed.push_back([=, this] { takeValue(paramId, normalized, order); });
            return;
        }
    }
    takeValue(paramId, normalized, order);
}

void FakeBridge::setControllerValue(unsigned int paramId, double normalized, std::uint64_t order)
{
    record("setControllerValue " + std::to_string(paramId));
    {
        std::lock_guard guard(m_lock);
        if (m_holds) {
            // setLoadData uses this queue too, so held values and loads keep the order in which
            // they were sent.
            m_posted.push_back([=, this] { takeValue(paramId, normalized, order); });
            return;
        }
    }
    takeValue(paramId, normalized, order);
}

void FakeBridge::setHoldsDeliveries(bool holds)
{
    // Clearing the flag delivers nothing: queued calls stay where they are, and newer values go
    // straight through ahead of them.
    std::lock_guard guard(m_lock);
    m_holds = holds;
}

// Takes the oldest call off the given queue and runs it after the lock is released, because
// takeValue and load lock again. False means the queue was empty, which is what ends the loop in
// getSaveData.
bool FakeBridge::deliverFrom(std::deque<std::function<void()>>& road)
{
    std::function<void()> call;
    {
        std::lock_guard guard(m_lock);
        if (road.empty())
            return false;
        call = std::move(road.front());
        road.pop_front();
    }
    call();
    return true;
}

bool FakeBridge::deliverProcessorValue()
{
    return deliverFrom(m_fed);
}

bool FakeBridge::deliverPosted()
{
    return deliverFrom(m_posted);
}

FakeObserver* FakeBridge::observerOf(unsigned paramId) const
{
    std::lock_guard guard(m_lock);
    // The first observer added for the parameter wins. The cast relies on observers being made by
    // getVSTObserverObject, which creates FakeObservers.
    for (VstIObserver_vst_kelta_keltb* observer : m_observers)
        if (observer->getParamID() == paramId)
            return static_cast<FakeObserver*>(observer);
    return nullptr;
}

void FakeBridge::editorMoves(unsigned paramId, int value)
{
    {
        std::lock_guard guard(m_lock);
        // Stored first, so a getVSTValue from inside the callback already gives the new value. No
        // edit boundaries are sent here; a test adds them with the observer's pressed and
        // released.
        m_current[paramId] = value;
    }
    if (FakeObserver* observer = observerOf(paramId))
        observer->movedTo(value);
}

int FakeBridge::getVSTValue(unsigned int paramId)
{
    std::lock_guard guard(m_lock);
    auto const found = m_current.find(paramId);
    // A parameter that was never set reads as its minimum. limitsOf takes the registry's lock
    // inside m_lock; no code here nests the two the other way round, and none may, or two threads
    // could block each other.
    return found == m_current.end() ? limitsOf(paramId).first : found->second;
}

int FakeBridge::getParamMin(unsigned int paramId)
{
    return limitsOf(paramId).first;
}

int FakeBridge::getParamMax(unsigned int paramId)
{
    return limitsOf(paramId).second;
}

void FakeBridge::getDisplayStringForValue(unsigned int, int value, std::string& text)
{
    text = "v" + std::to_string(value);
}

void FakeBridge::setLoadData(const char* data, unsigned int size, std::uint64_t order)
{
    // Copied at once, as a held load runs after the caller's buffer may be gone.
    std::vector<char> bytes(data, data + size);
    {
        std::lock_guard guard(m_lock);
        if (m_holds) {
            m_posted.push_back([this, bytes = std::move(bytes), order] { load(bytes, order); });
            return;
        }
    }
    load(std::move(bytes), order);
}

// Loads a document that may carry values in the form getSaveData writes: "abc7=64;" leaves abc as
// the document and sets parameter 7 to 64. A connected controller is told before and after the
// values, so the observers' callbacks fall between hostStateLoading and hostStateLoaded.
void FakeBridge::load(std::vector<char> bytes, std::uint64_t order)
{
    VstIControllerInterface_vst_kelta_keltb* controller = this->controller();
    if (controller != nullptr)
        controller->setInitialStartFileLoad(true);
    record("setLoadData");
    std::string text(bytes.begin(), bytes.end());
    std::regex const entry("([0-9]+)=(-?[0-9]+);");
    std::vector<std::pair<unsigned, int>> entries;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it)
        entries.emplace_back(static_cast<unsigned>(std::stoul((*it)[1])), std::stoi((*it)[2]));
    // Without this the entries would stay in the document and pile up with each save that appends
    // values.
    text = std::regex_replace(text, entry, "");
    setDocument(std::vector<char>(text.begin(), text.end()));
    if (controller != nullptr)
        controller->hostStateLoading(order);
    for (auto const& [id, value] : entries) {
        {
            std::lock_guard guard(m_lock);
            // Kept for parameters without an observer too, and set before the callback so that the
            // callback reads the new value.
            m_current[id] = value;
        }
        if (FakeObserver* observer = observerOf(id))
            observer->changed(value);
    }
    if (controller != nullptr)
        controller->hostStateLoaded();
}

// Returns a pointer to the bridge's own buffer, which the next save overwrites, or null when saves
// are set to fail.
const std::vector<char>* FakeBridge::getSaveData()
{
    // Runs what is still held, so that the save includes it. A processor value gets its turn when
    // no posted work is left, which puts held loads before it. The lock is taken afterwards, since
    // the deliveries need it.
    while (deliverPosted() || deliverProcessorValue()) {
    }
    std::lock_guard guard(m_lock);
    if (m_saveFails)
        return nullptr;
    m_saved = m_document;
    if (m_savesValues)
        for (auto const& [id, value] : m_current) {
            std::string const text = std::to_string(id) + "=" + std::to_string(value) + ";";
            m_saved.insert(m_saved.end(), text.begin(), text.end());
        }
    return &m_saved;
}

// Copies the bytes, so the caller may reuse its buffer; they are kept apart from the calls and
// read through notes.
void FakeBridge::sendNoteData(unsigned char* data, unsigned int size)
{
    std::lock_guard guard(m_lock);
    m_notes.emplace_back(data, data + size);
}

const FakeBridge::VoiceList* FakeBridge::getVoiceList()
{
    return nullptr;
}

namespace {
// Copies a name as the bridge does: its characters alone, into the caller's
// zero-filled buffer.
int copyFakeName(const std::string& name, char* text)
{
    // Writes no terminator: the buffer arrives filled with zeros, and copying at most its size
    // minus one keeps the last of them. A null buffer is accepted and gets nothing.
    if (text != nullptr) {
        std::size_t const length = std::min<std::size_t>(name.size(), VstIEditorConnect_vst_kelta_keltb::kVoiceNameBufferSize - 1);
        std::memcpy(text, name.data(), length);
    }
    return 0;
}
} // namespace

// With an empty text the category and subcategory names turn empty too, and with empty data
// getVoiceData returns null.
void FakeBridge::setVoice(std::string text, std::vector<char> data)
{
    std::lock_guard guard(m_lock);
    m_voiceText = std::move(text);
    m_voiceData = std::move(data);
}

int FakeBridge::getVoiceCategoryName(unsigned int, char* text)
{
    std::lock_guard guard(m_lock);
    return copyFakeName(m_voiceText.empty() ? "" : "Keyboard", text);
}

int FakeBridge::getVoiceSubCategoryName(unsigned int, unsigned int, char* text)
{
    std::lock_guard guard(m_lock);
    return copyFakeName(m_voiceText.empty() ? "" : "Piano", text);
}

int FakeBridge::voiceChange(unsigned int bank, unsigned int number)
{
    record("voiceChange " + std::to_string(bank) + " " + std::to_string(number));
    return 0;
}

int FakeBridge::getVoiceName(unsigned int, unsigned int, char* text)
{
    std::lock_guard guard(m_lock);
    return copyFakeName(m_voiceText, text);
}

int FakeBridge::findParameter(int, int, unsigned int& paramId)
{
    // The same id comes back whatever is looked up.
    paramId = 37012000;
    return 0;
}

void FakeBridge::reflectionMidiAudioPortPreferences(bool reflect)
{
    record(std::string("reflectionMidiAudioPortPreferences ") + (reflect ? "1" : "0"));
}

void FakeBridge::startAutoSync(bool)
{
    record("startAutoSync");
}

void FakeBridge::midiChSyncEditorPart(int channel)
{
    record("midiChSyncEditorPart " + std::to_string(channel));
}

const std::vector<char>* FakeBridge::getVoiceData(int, unsigned int)
{
    std::lock_guard guard(m_lock);
    // Points into the bridge, so it is good until the next setVoice or the release.
    return m_voiceData.empty() ? nullptr : &m_voiceData;
}

void FakeBridge::loadUserBankData(int bank, unsigned int number, const void*, unsigned int size)
{
    // Notes the size alone; the data behind the pointer is not read.
    record("loadUserBankData " + std::to_string(bank) + " " + std::to_string(number) + " " + std::to_string(size));
}

void FakeBridge::setVstEffectInterface(VstIEffectInterface_vst_kelta_keltb* processor)
{
    record(processor != nullptr ? "setVstEffectInterface" : "setVstEffectInterface null");
    std::lock_guard guard(m_lock);
    m_processor = processor;
}

void FakeBridge::setVstControllerInterface(VstIControllerInterface_vst_kelta_keltb* controller)
{
    // Null disconnects and is recorded as such. From then on takeValue drops values, and load
    // leaves out its notices to the controller.
    record(controller != nullptr ? "setVstControllerInterface" : "setVstControllerInterface null");
    std::lock_guard guard(m_lock);
    m_controller = controller;
}

void FakeBridge::setEditorPosition(int, int) {}

int FakeBridge::getConnectType()
{
    return 2;
}

int FakeBridge::getInstanceCount()
{
    // Counts the bridges of the whole process, so one left over from an earlier test counts too.
    return static_cast<int>(alive().size());
}

// The instrument's audio ports carry its name.
bool FakeBridge::isMyAudioPort(const char* portName)
{
    return portName != nullptr && std::string(portName).find("KELTA/KELTB") != std::string::npos;
}

void FakeBridge::setStartMode(bool)
{
    record("setStartMode");
}

bool FakeBridge::regularExpComparison(const char* pattern, const char* text)
{
    // A match anywhere in the text is enough, and null on either side is no match. An ill-formed
    // pattern throws std::regex_error.
    return pattern != nullptr && text != nullptr && std::regex_search(text, std::regex(pattern));
}

void FakeBridge::setActiveEditor(bool active)
{
    record(std::string("setActiveEditor ") + (active ? "1" : "0"));
}

bool FakeBridge::sendKeyDownEventToEditor(char character, short, short)
{
    // The character is noted as its number, so the letter a gives "keyDown 97". Key down answers
    // true and key up false, so a test can tell which answer was passed on.
    record("keyDown " + std::to_string(static_cast<int>(character)));
    return true;
}

bool FakeBridge::sendKeyUpEventToEditor(char character, short, short)
{
    record("keyUp " + std::to_string(static_cast<int>(character)));
    return false;
}

bool FakeBridge::sendWheelEventToEditor(float distance)
{
    // The fraction is cut off: 1.9 is noted as "wheel 1".
    record("wheel " + std::to_string(static_cast<int>(distance)));
    return true;
}

// Reads the path up to its terminating zero, as the real bridge does.
int FakeBridge::loadEditorFileFromPath(const void* utf16Path)
{
    std::string path;
    // Code units beyond ASCII become question marks, two of them for a surrogate pair. The path
    // must not be null.
    for (const auto* unit = static_cast<const char16_t*>(utf16Path); *unit != 0; ++unit)
        path += *unit < 0x80 ? char(*unit) : '?';
    record("loadEditorFileFromPath " + path);
    return 0;
}

void FakeBridge::setVSTHostType(VSTHostType_vst_kelta_keltb::HostType type)
{
    // Leaves a trace in the calls, unlike setHostType, with which a test sets the same member
    // unnoticed.
    record("setVSTHostType " + std::to_string(static_cast<int>(type)));
    std::lock_guard guard(m_lock);
    m_hostType = type;
}

VSTHostType_vst_kelta_keltb::HostType FakeBridge::getVSTHostType()
{
    std::lock_guard guard(m_lock);
    return m_hostType;
}

void FakeBridge::hostStateRefused(const char* reason)
{
    record(std::string("hostStateRefused ") + reason);
}

// Keeps the callbacks and hands the user data back with each of them; none is checked for null.
// Making an observer doesn't connect it: a bridge reaches it after addObserver.
FakeObserver::FakeObserver(void* userData, unsigned paramId, int element, int index, int channel,
                           BridgeEntryPoints_vst_kelta_keltb::ValueChanged valueChanged, ParamModeType mode,
                           BridgeEntryPoints_vst_kelta_keltb::EditBoundary beginEdit,
                           BridgeEntryPoints_vst_kelta_keltb::EditBoundary endEdit)
    : m_userData(userData), m_paramId(paramId), m_element(element), m_index(index), m_channel(channel),
      m_valueChanged(valueChanged), m_mode(mode), m_beginEdit(beginEdit), m_endEdit(endEdit)
{
}

// Plays a whole edit, so the value arrives between the begin and end callbacks.
void FakeObserver::editorChanges(int value)
{
    pressed();
    movedTo(value);
    released();
}

void FakeObserver::pressed()
{
    m_beginEdit(m_userData, m_paramId);
}

void FakeObserver::movedTo(int value)
{
    m_valueChanged(m_userData, m_paramId, value);
}

void FakeObserver::released()
{
    m_endEdit(m_userData, m_paramId);
}

// Uses the same callback as movedTo, but for values out of a loaded state, which come without edit
// boundaries.
void FakeObserver::changed(int value)
{
    m_valueChanged(m_userData, m_paramId, value);
}

void FakeObserver::release()
{
    delete this;
}

extern "C" {

namespace {
// Atomic, so that one thread may set it while another makes a bridge.
std::atomic<bool> makesNoBridge{false};
}

void FakeBridge::setMakesNone(bool none)
{
    makesNoBridge = none;
}

// The caller owns the bridge and ends it through release. After setMakesNone(true) it gets null
// instead, until that is switched off again.
void getVSTEditorConnectObject(VstIEditorConnect_vst_kelta_keltb** out)
{
    *out = makesNoBridge ? nullptr : new FakeBridge;
}

void getVSTObserverObject(VstIObserver_vst_kelta_keltb** out, void* userData, unsigned int paramId, int element,
                          int index, int channel, BridgeEntryPoints_vst_kelta_keltb::ValueChanged valueChanged,
                          VstIObserver_vst_kelta_keltb::ParamModeType mode,
                          BridgeEntryPoints_vst_kelta_keltb::EditBoundary beginEdit,
                          BridgeEntryPoints_vst_kelta_keltb::EditBoundary endEdit)
{
    *out = new FakeObserver(userData, paramId, element, index, channel, valueChanged, mode, beginEdit, endEdit);
}

} // extern "C"
