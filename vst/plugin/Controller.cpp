/*
 * Joins the host, the editor's bridge and the processor. The host enters through the function
 * tables; initialize binds a bridge, enters it under a token and builds the parameters with their
 * observers, connect hands the token to the processor, and terminate undoes the binding. What the
 * bridge's threads have for the host goes into m_hostCalls, which serviceHost runs at the start of
 * most host calls and in tick. Each newly taken value gets an arrival order, and values coming
 * back are judged against the edits sent, so neither a late delivery nor an echo replaces a newer
 * value.
 */
#include "vst/plugin/Controller.h"

#include "vst/abi/Results.h"
#include "vst/abi/Utf16.h"
#include "vst/plugin/ArrivalOrder.h"
#include "vst/plugin/ConnectMessages.h"
#include "vst/plugin/HostLog.h"
#include "vst/plugin/PresetChunk.h"
#include "vst/plugin/Units.h"
#include "vst/plugin/View.h"
#include "vst/presets/BridgeVoiceSource.h"

#include <dlfcn.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

namespace VstPlugin_vst_kelta_keltb {

namespace Result = VstAbi_vst_kelta_keltb::Result;
namespace Utf16 = VstAbi_vst_kelta_keltb::Utf16;
namespace Messages = ConnectMessages;
using VstAbi_vst_kelta_keltb::tableOf;
using Observer = VstIObserver_vst_kelta_keltb;
namespace HostType = VSTHostType_vst_kelta_keltb;
namespace Entry = BridgeEntryPoints_vst_kelta_keltb;

namespace {

// s is the face the host called through, not the controller's own address, so a plain cast would
// not do.
Controller& self(void* s)
{
    return Object::of<Controller>(s);
}

// Every call the host makes first runs what waits for the host.
Controller& entered(void* s)
{
    Controller& controller = self(s);
    controller.serviceHost();
    return controller;
}

// initialize and terminate go through self, so nothing waiting for the host runs ahead of the
// set-up or the tear-down. The component state and get_state entries answer kOk without touching
// their stream; only set_state reads one.
const v3_edit_controller_cpp kControllerTable{
    Object::kUnknown,
    {[](void* s, v3_funknown** context) { return self(s).initialize(context); },
     [](void* s) { return self(s).terminate(); }},
    {
        [](void* s, v3_bstream**) { return entered(s), Result::kOk; },
        [](void* s, v3_bstream** stream) { return entered(s).setState(stream); },
        [](void* s, v3_bstream**) { return entered(s), Result::kOk; },
        [](void* s) { return entered(s).parameterCount(); },
        [](void* s, std::int32_t index, v3_param_info* info) { return entered(s).parameterInfo(index, info); },
        [](void* s, v3_param_id id, double value, v3_str_128 text) { return entered(s).textOf(id, value, text); },
        [](void* s, v3_param_id id, std::int16_t* text, double* value) { return entered(s).valueOf(id, text, value); },
        [](void* s, v3_param_id id, double value) { return entered(s).plainOf(id, value); },
        [](void* s, v3_param_id id, double plain) { return entered(s).normalizedOf(id, plain); },
        [](void* s, v3_param_id id) { return entered(s).normalized(id); },
        [](void* s, v3_param_id id, double value) { return entered(s).setNormalized(id, value); },
        [](void* s, v3_component_handler** handler) { return entered(s).setComponentHandler(handler); },
        [](void* s, const char* name) { return entered(s).createView(name); },
    }};

// Messages run from the controller to the processor only: one that arrives here is accepted and
// dropped.
const v3_connection_point_cpp kConnectionTable{
    Object::kUnknown,
    {
        [](void* s, v3_connection_point** other) { return entered(s).connect(other); },
        [](void* s, v3_connection_point** other) { return entered(s).disconnect(other); },
        [](void* s, v3_message**) { return entered(s), Result::kOk; },
    }};

// The units; there are no program lists, so every call that would fill one
// in answers that nothing was filled.
const v3_unit_information_cpp kUnitTable{
    Object::kUnknown,
    {
        [](void* s) { return entered(s).unitCount(); },
        [](void* s, std::int32_t index, v3_unit_info* info) { return entered(s).unitInfo(index, info); },
        [](void*) { return 0; },
        [](void*, std::int32_t, v3_program_list_info*) { return Result::kFalse; },
        [](void*, std::int32_t, std::int32_t, v3_str_128) { return Result::kFalse; },
        [](void*, std::int32_t, std::int32_t, const char*, v3_str_128) { return Result::kFalse; },
        [](void*, std::int32_t, std::int32_t) { return Result::kFalse; },
        [](void*, std::int32_t, std::int32_t, std::int16_t, v3_str_128) { return Result::kFalse; },
        [](void*) { return 0; },
        [](void*, std::int32_t) { return Result::kOk; },
        // No bus belongs to a unit: the answer is left unfilled, so it says so.
        [](void*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t*) { return Result::kFalse; },
        [](void*, std::int32_t, std::int32_t, v3_bstream**) { return Result::kOk; },
    }};

// The gain is the constant square root of 2, about 1.414 or +3 dB in amplitude, whatever the
// controller's state.
const VstAbi_vst_kelta_keltb::ExternalEffectUsingSkiTable kEffectTable{
    Object::kUnknown,
    {
        [](void* s) { return entered(s).hostReadyForSetPortConnections(); },
        [](void*, float* gain) {
            if (gain == nullptr)
                return Result::kInvalidArgument;
            *gain = std::sqrt(2.0f);
            return Result::kOk;
        },
    }};

// Goes through self because the call comes while bindBridge is still inside m_registration.begin,
// before there is a bridge or a parameter to service.
const VstAbi_vst_kelta_keltb::ExternalPluginTable kExternalTable{
    Object::kUnknown,
    [](void* s, Bridge* bridge, void* library) { return self(s).setPluginInfo(bridge, library); },
};

const VstAbi_vst_kelta_keltb::DependentTable kDependentTable{
    Object::kUnknown,
    [](void* s, v3_funknown** changed, std::int32_t message) { entered(s).routingChanged(changed, message); },
};

constexpr std::int32_t kLatencyChanged = V3_RESTART_LATENCY_CHANGED;
constexpr std::int32_t kParamValuesChanged = V3_RESTART_PARAM_VALUES_CHANGED;
// The instrument's MIDI input the host's set of all MIDI inputs leaves out.
constexpr const char* kInstrumentMidiInput = "Port4";

// format comes from the parameter table and may take one int, the part number counted from 1. A
// title longer than 63 bytes is cut to fit the buffer.
std::string partTitle(const char* format, int partNumber)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, partNumber);
    return buffer;
}

} // namespace

// Only the faces are made here. The bridge is not asked for until initialize, so a controller that
// was merely constructed has no parameters and no units.
Controller::Controller(BridgeLoader& loader)
    : m_loader(loader), m_controller(makeFace(&kControllerTable)), m_connection(makeFace(&kConnectionTable)),
      m_units(makeFace(&kUnitTable)), m_effect(makeFace(&kEffectTable)), m_external(makeFace(&kExternalTable)),
      m_dependent(makeFace(&kDependentTable))
{
}

// Covers a controller destroyed without terminate; after terminate m_bridge is null and this does
// nothing.
Controller::~Controller()
{
    releaseBridge();
}

// The base and unknown interfaces lead to the same face as the edit controller, since a query for
// the unknown interface must give one fixed pointer per object. m_external is not listed: it is
// handed out by bindBridge alone.
Face* Controller::faceFor(const v3_tuid iid)
{
    return find({{v3_edit_controller_iid, &m_controller},
                 {v3_plugin_base_iid, &m_controller},
                 {v3_funknown_iid, &m_controller},
                 {v3_connection_point_iid, &m_connection},
                 {v3_unit_information_iid, &m_units},
                 {VstAbi_vst_kelta_keltb::kExternalEffectUsingSkiIid, &m_effect},
                 {VstAbi_vst_kelta_keltb::kDependentIid.bytes(), &m_dependent}},
                iid);
}

// A host without this interface leaves m_hostW empty and the host type as it was, so later uses of
// m_hostW test it first. A host that HostDetection knows takes precedence over the name
// "Standalone".
void Controller::detectHost()
{
    m_hostW = m_context.query<VstAbi_vst_kelta_keltb::HostApplicationWTable>(VstAbi_vst_kelta_keltb::kHostApplicationWIid);
    if (!m_hostW)
        return;
    v3_str_128 name{};
    v3_str_128 version{};
    m_hostW->app.get_name(m_hostW.get(), name);
    m_hostW->app.get_version_text(m_hostW.get(), version);
    std::string const hostName = Utf16::toUtf8(name);
    m_host = HostDetection(hostName, Utf16::toUtf8(version));
    if (m_host.kind() != HostDetection::kUnknown)
        m_hostType = HostType::kHostWithIntegration;
    else if (hostName == "Standalone")
        m_hostType = HostType::kStandaloneHost;
}

// Only notes the loan; bindBridge looks at it as soon as the registration returns. The lent bridge
// stays the service's property and is never released here.
std::int32_t Controller::setPluginInfo(Bridge* bridge, void* library)
{
    m_lentBridge = bridge;
    m_lentLibrary = library;
    return 0;
}

// Tries the registration service first and the loader second. On false, failure holds the loader's
// reason and m_bridge is null, which the other methods test for.
bool Controller::bindBridge(v3_funknown** context, std::string& failure)
{
    auto* const plugin = pointer<VstAbi_vst_kelta_keltb::ExternalPluginTable>(m_external);
    // begin must run first: during it the service calls setPluginInfo, which fills m_lentBridge.
    // Being registered is not enough, a bridge must have come with it.
    if (m_registration.begin(context, plugin) && m_lentBridge != nullptr) {
        // The observer factory has to come from the library that made the bridge. If the service
        // lent no library handle, the factory stays null and createParameters makes the parameters
        // without observers.
        auto const makeObserver = m_lentLibrary != nullptr ? dlsym(m_lentLibrary, Entry::kGetObserverObject) : nullptr;
        m_bridge = m_lentBridge;
        m_makeObserver = reinterpret_cast<Entry::GetObserverObject>(makeObserver);
        m_bridge->connectEditor();
        return true;
    }
    // A service that took the plug-in without a bridge, or none: our own.
    m_registration.end();
    // Clears what a half-made loan may have left, so that only the loader's bridge is in play from
    // here on.
    m_lentBridge = nullptr;
    m_lentLibrary = nullptr;
    BridgeBinding const binding = m_loader.load();
    m_bridge = binding.bridge;
    m_makeObserver = binding.makeObserver;
    failure = binding.failure;
    return m_bridge != nullptr;
}

v3_result Controller::initialize(v3_funknown** context)
{
    // A second call while a bridge is held changes nothing; going on would overwrite m_bridge and
    // m_token and lose the first binding.
    if (m_bridge != nullptr)
        return Result::kFalse;
    // Stored before detectHost, which queries the host through it, and kept for sendToProcessor.
    m_context = Ref<v3_funknown>::share(context);
    detectHost();
    if (std::string failure; !bindBridge(context, failure)) {
        HostLog::once("an instance of the plug-in runs without its editor system and keeps the state the host "
                      "gives it as it is: " +
                      failure);
        return Result::kFalse;
    }
    // The steps from here build on one another: the bridge gets its way back to this controller
    // and the host type before its own initialize, and createParameters comes after that because
    // it asks the bridge for every limit, value and text.
    m_token = BridgeTokens::process().issue(m_bridge);
    m_bridge->setVstControllerInterface(this);
    m_bridge->setVSTHostType(m_hostType);
    m_bridge->initialize();
    createParameters();
    m_ports.hostThread();
    m_hostCalls.hostThread();
    m_ports.ports().start(m_context, unicodeHost());
    m_routing.start(m_context, {m_host.isNewerHost(), unicodeHost()}, pointer<v3_funknown>(m_dependent));
    return Result::kOk;
}

// Takes the controller out of the bridge from the outside in: first the processor's access, then
// the bridge's pointer to this object, then the observers, and the bridge itself last. A second
// call finds m_bridge null and returns.
void Controller::releaseBridge()
{
    if (m_bridge == nullptr)
        return;
    // The processor's calls end first: revoking waits for one in flight.
    BridgeTokens::process().revoke(m_token);
    m_token = 0;
    m_bridge->setVstControllerInterface(nullptr);
    // Read before m_registration.end() and kept, because both the disconnect here and the choice
    // at the end depend on it.
    bool const lent = m_registration.registered();
    if (lent)
        m_bridge->disconnectEditor();
    // Each observer carries this controller as its user data, and a lent bridge outlives the
    // controller, so none may stay behind. It leaves the bridge before its reference is dropped,
    // so the bridge does not call a released observer.
    for (Observer* observer : m_observers) {
        m_bridge->removeObserver(observer);
        observer->release();
    }
    m_observers.clear();
    m_makeObserver = nullptr;
    // The service's bridge stays with the service, for the next instance.
    Bridge* const bridge = std::exchange(m_bridge, nullptr);
    // A lent bridge goes back by ending the registration; one from the loader belongs to this
    // controller and is released.
    if (lent) {
        m_registration.end();
        m_lentBridge = nullptr;
        m_lentLibrary = nullptr;
    } else {
        bridge->release();
    }
}

// Routing and ports stop while the bridge is still there. The references to the processor and the
// host's objects go last, since the steps before may still use them.
v3_result Controller::terminate()
{
    m_routing.stop();
    m_ports.stop();
    releaseBridge();
    m_processor.reset();
    m_handler.reset();
    m_hostW.reset();
    m_context.reset();
    return Result::kOk;
}

// Works in three passes: collect the specifications, fetch all facts from the bridge in one call
// and build the parameters, then attach the observers.
void Controller::createParameters()
{
    // What the observer pass needs to know of a parameter, kept aside because the observers are
    // made only after all parameters exist.
    struct Made {
        short element;
        short index;
        short channel;
        BridgeEntryPoints_vst_kelta_keltb::ValueChanged callback;
        Observer::ParamModeType mode;
    };
    std::vector<Made> made;
    std::vector<ParameterSpec> specs;
    // Fills both lists together, so that made[i] always describes specs[i].
    auto const add = [&](const ParameterSpec& spec, Made how) {
        specs.push_back(spec);
        made.push_back(how);
    };
    // Parts count from 0 in ids, units and channels but from 1 in titles: part 3 reports on
    // channel 3 and its title gets the number 4. Only part 0 is observed in every mode, the others
    // outside voice mode.
    for (int part = 0; part < ParameterTable::kParts; ++part) {
        auto const mode = part == 0 ? Observer::kAlways : Observer::kOutsideVoiceMode;
        auto const channel = static_cast<short>(part);
        for (PartParameterRow const& row : ParameterTable::kPartRows) {
            ParameterSpec spec;
            spec.id = ParameterTable::parameterId(row.element, row.index, part);
            spec.title = partTitle(row.title, part + 1);
            spec.unitId = Units::partUnit(part);
            spec.automatable = true;
            spec.steps = row.steps;
            spec.parser = row.parser;
            spec.offset = row.offset;
            spec.valueTexts = true;
            add(spec, {row.element, row.index, channel, editorValueChange, mode});
        }
    }
    // The edit flag exists once, for the whole instrument, so it sits in the root unit with part
    // 0. It has its own callback, since clearing it must not reach the host as an edit.
    ParameterSpec flag;
    flag.id = ParameterTable::parameterId(ParameterTable::kEditFlagElement, ParameterTable::kEditFlagIndex, 0);
    flag.title = ParameterTable::kEditFlagTitle;
    flag.unitId = Units::kRoot;
    flag.steps = Steps::kFromBridge;
    add(flag, {ParameterTable::kEditFlagElement, ParameterTable::kEditFlagIndex, 0, editorEditFlagChange,
               Observer::kAlways});

    // Every parameter's limits, value and texts in one call.
    std::vector<std::uint32_t> ids;
    for (ParameterSpec const& spec : specs)
        ids.push_back(spec.id);
    // Sized before the call, which writes through the bare pointer, one entry per id and in the
    // order of ids.
    std::vector<Bridge::ParameterFacts> facts(specs.size());
    m_bridge->getParametersFacts(ids.data(), ids.size(), EditorParameter::kMostTexts, facts.data());
    // m_byId holds plain pointers to objects that m_parameters owns. They stay valid while the
    // vector grows, because only the unique_ptrs move, not the parameters.
    for (std::size_t i = 0; i < specs.size(); ++i) {
        auto parameter = std::make_unique<EditorParameter>(specs[i], std::move(facts[i]));
        m_byId.emplace(specs[i].id, parameter.get());
        m_parameters.push_back(std::move(parameter));
    }

    // Observers call back from the bridge's threads: they come once every
    // parameter is in place, and the parameter map no longer changes.
    if (m_makeObserver == nullptr)
        return;
    for (std::size_t i = 0; i < made.size(); ++i) {
        Made const& how = made[i];
        Observer* observer = nullptr;
        // this goes in as a Controller pointer, and the four static callbacks cast the user data
        // back to exactly that type.
        m_makeObserver(&observer, this, m_parameters[i]->id(), how.element, how.index, how.channel, how.callback,
                       how.mode, editorBeginEdit, editorEndEdit);
        // Without an observer the parameter still exists for the host, but the editor's changes to
        // it are not reported.
        if (observer == nullptr)
            continue;
        m_bridge->addObserver(observer);
        m_observers.push_back(observer);
    }
}

// Takes no lock although the host's and the bridge's threads both come here: it relies on the map
// staying unchanged once the observers are in place. An unknown id gives null, which callers must
// test for.
EditorParameter* Controller::lookup(std::uint32_t id) const
{
    auto const found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : found->second;
}

const EditorParameter* Controller::parameter(std::uint32_t id) const
{
    return lookup(id);
}

// Has to run on the host's thread, since the queued edits and restarts end in calls to the host's
// handler. The bridge's threads only leave requests behind for it.
void Controller::serviceHost()
{
    m_hostCalls.run(m_handler);
    m_ports.run();
    m_routing.runAskedPart();
    if (m_bridge != nullptr)
        for (Observer* observer : m_observers)
            observer->checkTimeOut();
}

// The exchange reads and clears the flag in one step, so however many states were loaded since the
// last tick, one restart is queued for them.
void Controller::tick()
{
    // Outside any call of the host's: a host that takes this restart inside
    // one of its own calls into the plug-in can wait on itself (Ardour 7).
    if (m_valuesRestart.exchange(false, std::memory_order_acq_rel))
        m_hostCalls.queue({HostCalls::Kind::kRestart, static_cast<std::uint32_t>(kParamValuesChanged), 0.0});
    auto const now = EditEchoes::Clock::now();
    // settle may hand back a value that the host still has to be given. No gesture is open for it,
    // so it goes out as a complete edit.
    for (auto const& parameter : m_parameters)
        if (auto const newest = parameter->echoes().settle(now))
            queueEdit(parameter->id(), *parameter, *newest);
    // Comes last so that what was queued above leaves in this same tick.
    serviceHost();
}

// Sends one message with an optional binary and an optional integer attribute; a null attribute
// name leaves that one out. True means the processor answered V3_OK, so false covers a missing
// processor or host as well as a refusal.
bool Controller::sendToProcessor(const char* id, const char* attribute, const void* data, std::uint32_t size,
                                 const char* flagAttribute, std::int64_t flag)
{
    auto const host = m_context.query<v3_host_application_cpp>(v3_host_application_iid);
    if (!m_processor || !host)
        return false;
    // create_instance takes its ids as non-const arrays, so the constant is copied first.
    v3_tuid messageId;
    std::memcpy(messageId, v3_message_iid, sizeof messageId);
    void* made = nullptr;
    if (host->app.create_instance(host.get(), messageId, messageId, &made) != V3_OK || made == nullptr)
        return false;
    // create_instance already passes a reference to the caller. adopt takes that one over without
    // adding another, and it is dropped on every way out of here.
    auto const message = Ref<v3_message_cpp>::adopt(made);
    message->msg.set_message_id(message.get(), id);
    // The list belongs to the message: it is used while the message lives and not released here.
    v3_attribute_list** const list = message->msg.get_attributes(message.get());
    if (list == nullptr)
        return false;
    auto const& attributes = tableOf<v3_attribute_list_cpp>(list).attrlist;
    if (attribute != nullptr)
        attributes.set_binary(list, attribute, data, size);
    if (flagAttribute != nullptr)
        attributes.set_int(list, flagAttribute, flag);
    return m_processor->point.notify(m_processor.get(), static_cast<v3_message**>(message.get())) == V3_OK;
}

// Answers kOk even if the processor takes no message; the link itself stands either way.
v3_result Controller::connect(v3_connection_point** other)
{
    if (other == nullptr)
        return Result::kInvalidArgument;
    // Stored first, because sendToProcessor reaches the processor through m_processor.
    m_processor = Ref<v3_connection_point_cpp>::share(other);
    bool const unicode = m_hostW && m_hostW->app.has_unicode_texts(m_hostW.get()) != 0;
    // The token travels as its eight bytes in memory order, which suits two ends in one process.
    // Without a bridge it is 0, a value BridgeTokens never issues. The Unicode flag follows only
    // if the token was accepted.
    if (sendToProcessor(Messages::kConnect, Messages::kConnectToken, &m_token, sizeof m_token))
        sendToProcessor(Messages::kUnicodeHost, nullptr, nullptr, 0, Messages::kUnicodeHostFlag, unicode ? 1 : 0);
    if (m_bridge != nullptr) {
        // The document may have changed since the parameters were built, so all values are read
        // again in one call; ids follows the order of m_parameters, which lets values[i] go to
        // parameter i.
        std::vector<std::uint32_t> ids;
        for (auto const& parameter : m_parameters)
            ids.push_back(parameter->id());
        std::vector<int> values(ids.size());
        m_bridge->getVSTValues(ids.data(), ids.size(), values.data());
        for (std::size_t i = 0; i < m_parameters.size(); ++i)
            m_parameters[i]->refresh(values[i]);
        m_bridge->connectSimpleNotifier();
    }
    return Result::kOk;
}

v3_result Controller::disconnect(v3_connection_point**)
{
    // Must go out before the reset, which drops the only way to the processor.
    sendToProcessor(Messages::kDisconnect, Messages::kDisconnectToken, &m_token, sizeof m_token);
    m_processor.reset();
    return Result::kOk;
}

// The host gets kOk in every case, even for a null stream or a preset that cannot be used; a
// refused preset is reported to the bridge instead.
v3_result Controller::setState(v3_bstream** stream)
{
    if (m_bridge == nullptr || stream == nullptr)
        return Result::kOk;
    PresetChunk::Read const read = PresetChunk::read(stream);
    if (read.refused)
        m_bridge->hostStateRefused("a voice preset names no voice of the instrument, or its user voice is cut short");
    if (!read.preset)
        return Result::kOk;
    auto const& preset = *read.preset;
    // Without voice data, bank and number select a voice the instrument already has; with data,
    // those bytes are loaded into that user bank place.
    if (preset.userVoice.empty())
        m_bridge->voiceChange(static_cast<unsigned>(preset.bank), static_cast<unsigned>(preset.number));
    else
        m_bridge->loadUserBankData(preset.bank, static_cast<unsigned>(preset.number), preset.userVoice.data(),
                                   static_cast<unsigned>(preset.userVoice.size()));
    return Result::kOk;
}

std::int32_t Controller::parameterCount()
{
    return static_cast<std::int32_t>(m_parameters.size());
}

v3_result Controller::parameterInfo(std::int32_t index, v3_param_info* info)
{
    // With no parameters every index fails here, so the cast below never sees a negative or too
    // large one.
    if (info == nullptr || index < 0 || index >= parameterCount())
        return Result::kInvalidArgument;
    m_parameters[static_cast<std::size_t>(index)]->info(*info);
    return Result::kOk;
}

std::int32_t Controller::unitCount() const
{
    // The units go with the bridge: without one there are no parameters that could name a unit.
    return m_bridge != nullptr ? Units::kCount : 0;
}

v3_result Controller::unitInfo(std::int32_t index, v3_unit_info* info) const
{
    if (info == nullptr)
        return Result::kInvalidArgument;
    if (m_bridge == nullptr)
        return Result::kFalse;
    Units::info(index, *info);
    return Result::kOk;
}

v3_result Controller::textOf(v3_param_id id, double normalized, std::int16_t* text)
{
    EditorParameter const* parameter = lookup(id);
    if (parameter == nullptr || text == nullptr)
        return Result::kInvalidArgument;
    // 128 is the length of the host's v3_str_128 in 16-bit units, the most that may be written.
    Utf16::fromUtf8(parameter->text(normalized), text, 128);
    return Result::kOk;
}

v3_result Controller::valueOf(v3_param_id id, const std::int16_t* text, double* normalized)
{
    EditorParameter const* parameter = lookup(id);
    if (parameter == nullptr || text == nullptr || normalized == nullptr)
        return Result::kInvalidArgument;
    // Reads at most 128 units of the host's text. Text that does not parse gives kFalse and leaves
    // the host's variable untouched.
    auto const value = parameter->parse(Utf16::toUtf8(text, 128));
    if (!value)
        return Result::kFalse;
    *normalized = *value;
    return Result::kOk;
}

// An unknown id gets its value back unchanged, here and in normalizedOf, since neither call can
// return an error.
double Controller::plainOf(v3_param_id id, double normalized)
{
    EditorParameter const* parameter = lookup(id);
    return parameter != nullptr ? parameter->plainOf(normalized) : normalized;
}

double Controller::normalizedOf(v3_param_id id, double plain)
{
    EditorParameter const* parameter = lookup(id);
    // lround goes to the nearest integer with halves away from zero: a plain 63.5 becomes 64,
    // where a bare cast would give 63.
    return parameter != nullptr ? parameter->normalizedOf(static_cast<int>(std::lround(plain))) : plain;
}

double Controller::normalized(v3_param_id id)
{
    EditorParameter const* parameter = lookup(id);
    return parameter != nullptr ? parameter->normalized() : 0.0;
}

// The host's road to a parameter. The value is checked, judged as a possible echo, stamped with an
// arrival order, stored, and then passed to the document under the same order.
v3_result Controller::setNormalized(v3_param_id id, double value)
{
    EditorParameter* parameter = lookup(id);
    if (parameter == nullptr)
        return Result::kInvalidArgument;
    auto const normalized = hostNormalized(value);
    if (!normalized)
        return Result::kInvalidArgument;
    // An echo of the editor's edit changes neither the parameter nor the document: it sets nothing.
    EditEchoes::Verdict const verdict =
        parameter->echoes().judge(parameter->plainOf(*normalized), EditEchoes::Clock::now());
    // A value that is not taken still counts as success for the host, though the verdict may ask
    // for a newer value to be sent back.
    if (!verdict.take) {
        resend(id, *parameter, verdict);
        return Result::kOk;
    }
    // Stored in the parameter before the bridge gets it: isSetVSTValue then finds the same order
    // and does not judge the value a second time. If this one is 41, a processor's delivery
    // stamped 40 is refused there.
    std::uint64_t const order = ArrivalOrder::next();
    parameter->setNewest(*normalized, order);
    // Into the document now, not only in the processor's next cycle: a host
    // may save before that cycle, or run no cycle at all (an instance
    // switched off). A delivery of an older arrival, the processor's
    // included, then changes nothing (isSetVSTValue).
    if (m_bridge != nullptr)
        m_bridge->setControllerValue(id, *normalized, order);
    return Result::kOk;
}

v3_result Controller::setComponentHandler(v3_component_handler** handler)
{
    m_handler = Ref<VstAbi_vst_kelta_keltb::ComponentHandlerTable>::share(handler);
    m_ports.ports().setComponentHandler(Ref<v3_funknown>::share(handler));
    // The queue was run on entry, but with the previous handler; this runs it with the new one
    // without waiting for another call.
    m_hostCalls.run(m_handler);
    return Result::kOk;
}

// Null tells the host that there is no view: without a bridge, without a display, or for any name
// but "editor".
v3_plugin_view** Controller::createView(const char* name)
{
    if (m_bridge == nullptr || name == nullptr || std::strcmp(name, "editor") != 0 || !View::displayAvailable())
        return nullptr;
    return View::create(*this)->view();
}

v3_result Controller::hostReadyForSetPortConnections()
{
    if (m_bridge == nullptr)
        return Result::kOk;
    // Read once, so that the port preferences and the auto sync go by the same answer; the
    // preferences get it negated.
    bool const loadedState = m_initialStartFileLoad.load(std::memory_order_acquire);
    m_ports.ports().removeInstrumentMidiInputs(*m_bridge, kInstrumentMidiInput);
    m_ports.ports().freeInstrumentAudioInputs(*m_bridge);
    m_bridge->reflectionMidiAudioPortPreferences(!loadedState);
    // Set after the ports were changed and before auto sync starts. The release pairs with the
    // acquire in isHostReadyForSetPort, so a thread that sees true also sees the changes made
    // above.
    m_hostReadyForPorts.store(true, std::memory_order_release);
    m_bridge->startAutoSync(loadedState);
    changeLatencyTrigger();
    return Result::kOk;
}

const VSTiAudioPort_vst_kelta_keltb::AudioPortList* Controller::getAudioPortList()
{
    return m_ports.audioInputs();
}

void Controller::setAudioPortList(const char* const* identifiers)
{
    m_ports.setBusInputs(identifiers);
}

const VSTiMidiPort_vst_kelta_keltb::MidiOutPortList* Controller::getMidiOutPortList()
{
    return m_ports.midiOutputs();
}

void Controller::setMidiOutPort(const char* identifier)
{
    m_ports.setMidiOutput(identifier);
}

// The bridge's thread: the host's thread selects the track at its next call.
void Controller::editorPartSyncMidiCh(unsigned int part)
{
    m_routing.askForPart(part);
}

void Controller::routingChanged(v3_funknown** changed, std::int32_t message)
{
    m_routing.update(changed, message);
}

bool Controller::unicodeHost() const
{
    // A host without the wide interface counts as one with Unicode texts.
    return !m_hostW || m_hostW->app.has_unicode_texts(m_hostW.get());
}

void Controller::followTrackChannel(std::int64_t channel)
{
    // Checked in 64 bits before narrowing: 4294967296 would otherwise turn into channel 0.
    // Negative channels are ignored.
    if (m_bridge != nullptr && channel >= 0 && channel <= INT32_MAX)
        m_bridge->midiChSyncEditorPart(int(channel));
}

void Controller::storeUserBank(int bank, int number)
{
    if (m_bridge != nullptr)
        VstPresets_vst_kelta_keltb::storeUserVoicePreset(*m_bridge, bank, number);
}

// Changes the stored editor value only, with no arrival order and no word to the host. If an
// observer then reports the same value, takeEditorValue finds it in place and stops.
void Controller::setVSTManageParameter(unsigned int paramId, int value)
{
    if (EditorParameter* parameter = lookup(paramId))
        parameter->setEditorValue(value);
}

void Controller::setInitialStartFileLoad(bool starting)
{
    m_initialStartFileLoad.store(starting, std::memory_order_release);
}

bool Controller::isConnectAudioPort()
{
    return m_ports.holdsInputs();
}

// Decides whether a delivered value changes the document. True comes with the plain value in
// value; on false value is 0 and means nothing.
bool Controller::isSetVSTValue(unsigned int paramId, double normalized, std::uint64_t order, int& value)
{
    value = 0;
    EditorParameter* parameter = lookup(paramId);
    auto const held = hostNormalized(normalized);
    // A value that arrived before the parameter's last one is older than it, whichever road was faster.
    if (parameter == nullptr || !held || order < parameter->order())
        return false;
    int const plain = parameter->plainOf(*held);
    // The parameter's own arrival on its way to the document (a value set
    // through the controller, judged there, or one given again after a
    // state) is the newest; any other delivery may be an echo.
    if (order != parameter->order()) {
        // The order is newer than the parameter's, so this value did not come through
        // setNormalized and has not been judged yet.
        EditEchoes::Verdict const verdict = parameter->echoes().judge(plain, EditEchoes::Clock::now());
        if (!verdict.take) {
            resend(paramId, *parameter, verdict);
            return false;
        }
        parameter->setNewest(*held, order);
    }
    // Nothing to change, yet the order recorded above stays, so older deliveries are still
    // refused.
    if (plain == parameter->editorValue())
        return false;
    // Stored before the answer: when the observer reports this value, takeEditorValue finds it
    // equal and does not send it back to the host as an edit.
    parameter->setEditorValue(plain);
    value = plain;
    return true;
}

// Opens the span in which values reported by the editor count as the state's. order must not be 0,
// which m_loadingState uses for no load.
void Controller::hostStateLoading(std::uint64_t order)
{
    for (auto const& parameter : m_parameters)
        parameter->echoes().superseded();
    // Cleared before the order is published, so a value reported right afterwards cannot have its
    // mark wiped out.
    m_stateChangedValues.store(false, std::memory_order_relaxed);
    m_loadingState.store(order, std::memory_order_release);
}

void Controller::hostStateLoaded()
{
    // A state's values replace those of older arrivals, whether the load reported them changed or not.
    std::uint64_t const order = m_loadingState.exchange(0, std::memory_order_acq_rel);
    if (order == 0)
        return;
    for (auto const& parameter : m_parameters)
        parameter->setNewest(parameter->normalizedOf(parameter->editorValue()), order);
    // Only raises a flag. tick turns it into a restart, and a state that changed no value causes
    // none.
    if (m_stateChangedValues.exchange(false, std::memory_order_relaxed))
        m_valuesRestart.store(true, std::memory_order_release);
}

void Controller::changeLatencyTrigger()
{
    // Queued rather than called, so any thread may ask for it. The restart flags travel in the
    // field that holds the parameter id for edits.
    m_hostCalls.queue({HostCalls::Kind::kRestart, static_cast<std::uint32_t>(kLatencyChanged), 0.0});
}

bool Controller::isConnectAudioPortHost()
{
    // A host that cannot be identified is taken to need the audio port connection.
    if (!m_hostW)
        return true;
    return m_host.needsAudioPortConnection(m_hostType == HostType::kStandaloneHost);
}

bool Controller::isHostReadyForSetPort()
{
    return m_hostReadyForPorts.load(std::memory_order_acquire);
}

void Controller::editorValueChange(void* userData, unsigned int paramId, int value)
{
    if (userData != nullptr)
        static_cast<Controller*>(userData)->takeEditorValue(paramId, value, true);
}

void Controller::editorEditFlagChange(void* userData, unsigned int paramId, int value)
{
    // A cleared edit flag is only stored: the host learns of edits, not of saves.
    if (userData != nullptr)
        static_cast<Controller*>(userData)->takeEditorValue(paramId, value, value != 0);
}

// Every change the editor reports ends here, on whichever thread the observer uses, and goes one
// of three ways: to the state being loaded, into the parameter only, or to the host as an edit.
void Controller::takeEditorValue(std::uint32_t paramId, int value, bool tellHost)
{
    EditorParameter* parameter = lookup(paramId);
    // An unchanged value stops here, which ends the round trip of values the host itself set.
    if (parameter == nullptr || parameter->editorValue() == value)
        return;
    parameter->setEditorValue(value);
    // During a load the change is the state's, not the user's: it takes the state's order and is
    // not sent as an edit.
    if (std::uint64_t const stateOrder = m_loadingState.load(std::memory_order_acquire)) {
        takeStateValue(*parameter, value, stateOrder);
        return;
    }
    if (!tellHost)
        return;
    // For an edit to 70 the parameter gets 70 with a fresh order, the echo record notes 70, and
    // only then is the edit queued. In another order the host's answer could be judged before 70
    // was known as sent.
    double const normalized = parameter->normalizedOf(value);
    parameter->setNewest(normalized, ArrivalOrder::next());
    // Known as sent before the host can hand it back.
    parameter->echoes().sent(value, EditEchoes::Clock::now());
    m_hostCalls.queue({HostCalls::Kind::kPerformEdit, paramId, normalized});
}

// Handles a value from a state that may be older than what the parameter holds. Say the state has
// order 10 and brings 64, while the host set 100 at order 12. setNewest refuses 64, and 100 is
// given to the bridge again with order 12; isSetVSTValue finds that order equal and 100 different
// from the 64 just stored, so the document returns to 100.
void Controller::takeStateValue(EditorParameter& parameter, int value, std::uint64_t stateOrder)
{
    if (parameter.setNewest(parameter.normalizedOf(value), stateOrder)) {
        m_stateChangedValues.store(true, std::memory_order_relaxed);
        return;
    }
    if (m_bridge != nullptr)
        m_bridge->setControllerValue(parameter.id(), parameter.normalized(), parameter.order());
}

// Follows a verdict that asks for a value to be given to the host again. With resendAlone it forms
// an edit of its own; otherwise only the value goes, without a begin and end around it.
void Controller::resend(std::uint32_t paramId, const EditorParameter& parameter, const EditEchoes::Verdict& verdict)
{
    if (!verdict.resend)
        return;
    if (verdict.resendAlone)
        queueEdit(paramId, parameter, *verdict.resend);
    else
        m_hostCalls.queue({HostCalls::Kind::kPerformEdit, paramId, parameter.normalizedOf(*verdict.resend)});
}

// VST 3 expects each performed edit between a begin and an end for the same parameter, so the
// three are queued in this order.
void Controller::queueEdit(std::uint32_t paramId, const EditorParameter& parameter, int value)
{
    m_hostCalls.queue({HostCalls::Kind::kBeginEdit, paramId, 0.0});
    m_hostCalls.queue({HostCalls::Kind::kPerformEdit, paramId, parameter.normalizedOf(value)});
    m_hostCalls.queue({HostCalls::Kind::kEndEdit, paramId, 0.0});
}

void Controller::editorBeginEdit(void* userData, unsigned int paramId)
{
    if (userData == nullptr)
        return;
    auto* const controller = static_cast<Controller*>(userData);
    // The echo record learns of the gesture before the host does, so that an answer to the begin
    // is judged with the gesture already open.
    if (EditorParameter* parameter = controller->lookup(paramId))
        parameter->echoes().opened();
    controller->m_hostCalls.queue({HostCalls::Kind::kBeginEdit, paramId, 0.0});
}

void Controller::editorEndEdit(void* userData, unsigned int paramId)
{
    if (userData == nullptr)
        return;
    auto* const controller = static_cast<Controller*>(userData);
    // The closing time comes from the same clock that tick passes to settle, which keeps the two
    // comparable.
    if (EditorParameter* parameter = controller->lookup(paramId))
        parameter->echoes().closed(EditEchoes::Clock::now());
    controller->m_hostCalls.queue({HostCalls::Kind::kEndEdit, paramId, 0.0});
}

} // namespace VstPlugin_vst_kelta_keltb
