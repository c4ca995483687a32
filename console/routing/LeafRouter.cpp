/*
 * Receives each change of a stored value, works out its address and passes it on in a fixed order:
 * observers, follow-up actions, edit flags, then the host. Changes of inside values take a shorter
 * path through updateInside(), which also keeps the record of raised flags true. Follow-up actions
 * write through the RoutingHost, so one change can cause further ones before the first is
 * finished. Two pieces of state last between calls: the bits of flags known to be raised, and the
 * time of each part's last arpeggio-driven voice change.
 */
#include "console/routing/LeafRouter.h"

#include "console/addresses/AddressCatalogue.h"
#include "console/addresses/InstrumentAddressTables.h"
#include "console/routing/ArpeggioToVoiceTable.h"

#include "framework/modelservice/ModelServiceIMemAPI.h"

namespace ConsoleRouting_vst_kelta_keltb {

namespace {

namespace EditFlag = ConsoleAddresses_vst_kelta_keltb::EditFlag;
namespace EditorState = ConsoleAddresses_vst_kelta_keltb::EditorState;

namespace SystemParam8 = ConsoleAddresses_vst_kelta_keltb::Block::SystemParam8;
namespace SystemVoicePartParam8 = ConsoleAddresses_vst_kelta_keltb::Block::SystemVoicePartParam8;
namespace PartSoloParam8 = ConsoleAddresses_vst_kelta_keltb::Block::PartSoloParam8;
namespace PartMuteParam8 = ConsoleAddresses_vst_kelta_keltb::Block::PartMuteParam8;
namespace MultiCommonParam8 = ConsoleAddresses_vst_kelta_keltb::Block::MultiCommonParam8;
namespace MultiReverbParam8 = ConsoleAddresses_vst_kelta_keltb::Block::MultiReverbParam8;
namespace MultiReverbParam16 = ConsoleAddresses_vst_kelta_keltb::Block::MultiReverbParam16;
namespace MultiChorusParam8 = ConsoleAddresses_vst_kelta_keltb::Block::MultiChorusParam8;
namespace MultiChorusParam16 = ConsoleAddresses_vst_kelta_keltb::Block::MultiChorusParam16;
namespace MultiInsertionBlockParam16 = ConsoleAddresses_vst_kelta_keltb::Block::MultiInsertionBlockParam16;
namespace MultiMasterEqParam8 = ConsoleAddresses_vst_kelta_keltb::Block::MultiMasterEqParam8;
namespace MultiMasterEffectParam8 = ConsoleAddresses_vst_kelta_keltb::Block::MultiMasterEffectParam8;
namespace MultiMasterEffectParam16 = ConsoleAddresses_vst_kelta_keltb::Block::MultiMasterEffectParam16;
namespace MultiPartVoice = ConsoleAddresses_vst_kelta_keltb::Block::MultiPartVoice;
namespace MultiPartEqParam8 = ConsoleAddresses_vst_kelta_keltb::Block::MultiPartEqParam8;
namespace MultiPartParam8 = ConsoleAddresses_vst_kelta_keltb::Block::MultiPartParam8;
namespace MultiAudioInputPartParam8 = ConsoleAddresses_vst_kelta_keltb::Block::MultiAudioInputPartParam8;
namespace ArpeggioCommonParam8 = ConsoleAddresses_vst_kelta_keltb::Block::ArpeggioCommonParam8;
namespace ArpeggioCommonParam16 = ConsoleAddresses_vst_kelta_keltb::Block::ArpeggioCommonParam16;
namespace ArpeggioPartParam8 = ConsoleAddresses_vst_kelta_keltb::Block::ArpeggioPartParam8;
namespace ArpeggioPartParam16 = ConsoleAddresses_vst_kelta_keltb::Block::ArpeggioPartParam16;
namespace ArpeggioCommonFlagParam8 = ConsoleAddresses_vst_kelta_keltb::Block::ArpeggioCommonFlagParam8;
namespace ArpeggioPartFlagParam8 = ConsoleAddresses_vst_kelta_keltb::Block::ArpeggioPartFlagParam8;
namespace VoiceCommon = ConsoleAddresses_vst_kelta_keltb::Block::VoiceCommon;
namespace VoiceCommonParam8 = ConsoleAddresses_vst_kelta_keltb::Block::VoiceCommonParam8;

using ConsoleAddresses_vst_kelta_keltb::kParts;

bool isPart(int part)
{
    return ConsoleAddresses_vst_kelta_keltb::partChannels.holds(part);
}

// The midi-out settings of part 1's arpeggio, stored with the system in voice mode.
bool isArpeggioMidiOut(short param)
{
    return param == ArpeggioPartParam8::kMidiOutSwitch || param == ArpeggioPartParam8::kMidiOutChannel;
}

// Multi-side changes that are global settings in voice mode.
bool isGlobalInVoiceMode(const Address& a, bool translated)
{
    // Insertion blocks count as global only when the change came from a voice-mode leaf; the other
    // elements are judged by address alone.
    return (translated && MultiInsertionBlockParam16::elements.holds(a.element)) ||
           (a.element == MultiCommonParam8::element &&
            a.param == MultiCommonParam8::kAnalogInsertionConnectType) ||
           a.element == MultiMasterEqParam8::element || a.element == MultiMasterEffectParam8::element ||
           a.element == MultiMasterEffectParam16::element ||
           a.element == MultiAudioInputPartParam8::element ||
           (a.element == ArpeggioPartParam8::element && isArpeggioMidiOut(a.param));
}

// Multi-side changes that belong to part 1's voice in voice mode.
bool isVoiceInVoiceMode(const Address& a)
{
    switch (a.element) {
    case MultiReverbParam8::element:
    case MultiReverbParam16::element:
    case MultiChorusParam8::element:
    case MultiChorusParam16::element:
    case MultiPartEqParam8::element:
    case ArpeggioCommonParam8::element:
    case ArpeggioCommonParam16::element:
    case ArpeggioPartParam16::element:
    case ArpeggioPartFlagParam8::element:
        return true;
    case ArpeggioPartParam8::element:
        // The two midi-out settings are left to isGlobalInVoiceMode(), so a parameter of this
        // element is either global or the voice's, not both.
        return !isArpeggioMidiOut(a.param);
    default:
        return false;
    }
}

// Remembers the stop-send-MIDI flag, sets it, and puts it back at the end.
class StopSendMidi {
public:
    explicit StopSendMidi(RoutingHost& host) : m_host(host), m_wasSet(host.stopSendMidi())
    {
        m_host.setStopSendMidi(true);
    }
    // Lowers the flag only if this object raised it, so a guard inside another, or a caller that
    // had already stopped sending, keeps its setting.
    ~StopSendMidi()
    {
        if (!m_wasSet)
            m_host.setStopSendMidi(false);
    }
    // A copy would lower the flag at its own end, while the first guard is still meant to hold it.
    StopSendMidi(const StopSendMidi&) = delete;
    StopSendMidi& operator=(const StopSendMidi&) = delete;

private:
    RoutingHost& m_host;
    bool m_wasSet;
};

} // namespace

// Host and tables are kept by reference and must outlive the router. `now` can be replaced, which
// lets the echo window run on another clock.
LeafRouter::LeafRouter(RoutingHost& host,
                       const ConsoleAddresses_vst_kelta_keltb::InstrumentAddressTables& tables,
                       std::function<Clock::time_point()> now)
    : m_host(host), m_tables(tables), m_now(std::move(now))
{
}

void LeafRouter::attachTo(ModelService_vst_kelta_keltb::ModelServiceIMemAPI_vst_kelta_keltb& service)
{
    m_service = &service;
    service.routeLeafChanges(this);
    // Applies the current mode again, because a mode set before attaching was only stored.
    // m_service has to be set by then, or the service's view would not switch.
    setVoiceMode(m_voiceMode);
}

void LeafRouter::setVoiceMode(bool on)
{
    m_voiceMode = on;
    if (m_service != nullptr)
        m_service->viewLeavesAs(on ? &m_tables.voiceModePairs() : nullptr);
}

void LeafRouter::updateLeaf(void* part, int index)
{
    TMemLeaf const untranslated{part, static_cast<uint32_t>(index)};
    // Both forms are needed later: `leaf` gives the address that editors use, `untranslated` tells
    // which part's voice the storage belongs to.
    TMemLeaf leaf = untranslated;
    bool translated = false;
    if (m_voiceMode) {
        if (std::optional<TMemLeaf> multi = m_tables.multiLeafOf(untranslated)) {
            leaf = *multi;
            translated = true;
        }
    }
    std::optional<Address> const address = m_host.addressOf(leaf);
    // A leaf without an address ends here: no delivery, no action, no flag and no notice to the
    // host.
    if (!address)
        return;
    // A type index is only announced, and neither form of the leaf is delivered here;
    // initializeLeaves() delivers a part's type leaf. With the handling switched off, a type goes
    // out like any other value.
    if (m_typeChangeHandling && m_tables.isTypeIndex(leaf)) {
        typeChange(*address);
    } else {
        m_host.deliverLeaf(leaf, *address);
        // Observers may be bound to the voice-mode address as well, so a translated change is
        // delivered under both, the multi address first.
        if (translated)
            deliver(untranslated);
    }
    // Runs before the flags because a change trigger marks the part's voice change as pending, and
    // voiceEditFlag() asks for that.
    elementActions(*address);
    if (m_host.hasInstrumentAssistant())
        editFlags(*address, untranslated, translated);
    m_host.vstParameterValueChange(address->element, address->param, address->channel);
}

void LeafRouter::typeChange(const Address& address)
{
    m_host.beforeTypeChange(address.element, address.param, address.channel);
}

void LeafRouter::elementActions(const Address& a)
{
    short const part = a.channel;
    switch (a.element) {
    case SystemVoicePartParam8::element:
        if (a.param == SystemVoicePartParam8::kChangeTrigger) {
            m_host.setValue(EditorState::element, EditorState::kVoiceChange, part, 1);
            m_host.markVoiceChangePending(part);
        } else if (a.param == SystemVoicePartParam8::kChangeExecute) {
            m_host.takeInitialVoice(part);
            // This write has to come back through updateInside(), which forgets that the flag was
            // raised. Otherwise raise() would skip the part's next edit and the voice would look
            // unedited.
            m_host.setValue(EditFlag::element, EditFlag::kVoice, part, 0);
            m_host.setValue(EditorState::element, EditorState::kVoiceChange, part, 0);
            m_host.confirmVoiceChange(part);
            m_host.voiceChanged(part);
        }
        break;
    case PartMuteParam8::element:
        // Any change of a mute switch, on or off, clears solo, but only once the host reports that
        // sync is ready.
        if (a.param == PartMuteParam8::kMuteSwitch && m_host.isSyncReady())
            m_host.setValue(PartSoloParam8::element, PartSoloParam8::kSoloSwitch, 0, 0);
        break;
    case ArpeggioCommonParam8::element:
        // The index is common to all parts and so counts on channel 0 only; it leads to a pass
        // over every part, while an assigned type below concerns one part.
        if (a.param == ArpeggioCommonParam8::kIndex && a.channel == 0)
            arpeggioIndexChanged();
        break;
    case ArpeggioPartParam16::element:
        if (ArpeggioPartParam16::assignTypes.holds(a.param))
            arpeggioTypeChanged(a.param, part);
        break;
    case VoiceCommon::element:
        if (a.param == VoiceCommon::kType)
            updateInside(EditorState::element, EditorState::kVoiceChange, part);
        break;
    case VoiceCommonParam8::element:
        if (a.param == VoiceCommonParam8::kVoiceCategory1Main) {
            TMemLeaf const sub =
                leafFromAddress(VoiceCommonParam8::element, VoiceCommonParam8::kVoiceCategory1Sub, part);
            // The sub category is announced along with the main one, though its own value was not
            // written. A null part means that no leaf was found.
            if (sub.part != nullptr)
                deliver(sub);
        }
        break;
    default:
        break;
    }
}

void LeafRouter::editFlags(const Address& a, const TMemLeaf& untranslated, bool translated)
{
    // Which part the person works on is no edit of the document: the
    // instrument is told, the document stays as it was.
    if (a.element == PartSoloParam8::element && a.param == PartSoloParam8::kCurrentSelectPart)
        return;
    if (a.element == SystemParam8::element) {
        // Other system parameters raise none of these three flags, though voiceEditFlag() still
        // sees them.
        if (a.param == SystemParam8::kMasterVolume || SystemParam8::controllerAssigns.holds(a.param)) {
            raise(EditFlag::kAll);
            if (!isBusy())
                raise(EditFlag::kVST);
            raise(EditFlag::kGlobal);
        }
    } else if (ConsoleAddresses_vst_kelta_keltb::userElements.holds(a.element)) {
        raise(EditFlag::kAll);
        if (!isBusy())
            raise(EditFlag::kVST);
        // Outside voice mode a multi-side change marks the multi. In voice mode it marks the
        // global settings or, through voiceEditFlag() below, part 1's voice.
        if (ConsoleAddresses_vst_kelta_keltb::multiElements.holds(a.element)) {
            if (!m_voiceMode)
                raise(EditFlag::kMulti);
            else if (isGlobalInVoiceMode(a, translated))
                raise(EditFlag::kGlobal);
        }
    }
    voiceEditFlag(a, untranslated);
}

void LeafRouter::voiceEditFlag(const Address& a, const TMemLeaf& untranslated)
{
    // Asked with the untranslated leaf, since the multi form no longer shows which voice's storage
    // changed. If that names no part, a voice setting kept on the multi side counts for part 0.
    int part = m_host.voicePartOf(untranslated);
    if (!isPart(part) && m_voiceMode && isVoiceInVoiceMode(a))
        part = 0;
    // While a part's voice change is pending, its changes do not mark the voice as edited.
    if (isPart(part) && !m_host.isVoiceChangePending(part))
        raise(EditFlag::kVoice, static_cast<short>(part));
}

void LeafRouter::writeRaised(short param, short channel)
{
    // The write must come before the bit is set: its notice passes through updateInside(), which
    // clears the bit again.
    m_host.setValue(EditFlag::element, param, channel, 1);
    // Read back: an observer of the flag may have lowered it again, or the
    // value may be limited to something else.
    if (m_host.currentValue(EditFlag::element, param, channel) == 1)
        setKnownRaised(param, channel, true);
}

void LeafRouter::setKnownRaised(short param, short channel, bool raised)
{
    // The limits match isKnownRaised(), so a flag outside them is never remembered. They also keep
    // the shift below 32, where it is defined.
    if (param < 0 || static_cast<std::size_t>(param) >= kEditFlagParams || channel < 0 || channel >= 32)
        return;
    uint32_t const bit = uint32_t(1) << channel;
    uint32_t& flags = m_knownRaised[static_cast<std::size_t>(param)];
    // Channel 3 is bit value 8: raising it turns 1 into 9, lowering it turns 9 back into 1, and
    // channel 0 is untouched.
    flags = raised ? flags | bit : flags & ~bit;
}

void LeafRouter::arpeggioIndexChanged()
{
    if (!m_arpeggioLink ||
        m_host.currentValue(ArpeggioCommonFlagParam8::element, ArpeggioCommonFlagParam8::kReflect, 0) != 0)
        return;
    // Held over the whole loop, so no part's voice change is sent as MIDI, and released on return.
    StopSendMidi const quiet(m_host);
    for (short part = 0; part < kParts; ++part) {
        if (m_host.currentValue(MultiPartParam8::element, MultiPartParam8::kArpTypeToVoiceSwitch, part) == 0)
            continue;
        // Read again for each part, so a change made by an observer during the loop counts for the
        // parts that follow.
        int const subFunction =
            m_host.currentValue(ArpeggioCommonParam8::element, ArpeggioCommonParam8::kIndex, 0);
        // Relies on the assign-type parameters being numbered in a row: index 2 reads the
        // parameter two after kAssignTypeSf1.
        auto const param = static_cast<short>(ArpeggioPartParam16::kAssignTypeSf1 + subFunction);
        int const type = m_host.currentValue(ArpeggioPartParam16::element, param, part);
        applyArpeggioType(part, type);
    }
}

void LeafRouter::arpeggioTypeChanged(short param, short part)
{
    // Only the sub-function now selected may change the voice. With index 2, a new type at
    // kAssignTypeSf1 + 1 is ignored, because 2 is not 1.
    if (!m_arpeggioLink ||
        m_host.currentValue(ArpeggioCommonFlagParam8::element, ArpeggioCommonFlagParam8::kReflect, 0) != 0 ||
        m_host.currentValue(MultiPartParam8::element, MultiPartParam8::kArpTypeToVoiceSwitch, part) == 0 ||
        m_host.currentValue(ArpeggioCommonParam8::element, ArpeggioCommonParam8::kIndex, 0) !=
            param - ArpeggioPartParam16::kAssignTypeSf1)
        return;
    int const type = m_host.currentValue(ArpeggioPartParam16::element, param, part);
    if (type < 1 || type > kArpeggioTypeCount) {
        // A type outside the table calls up no voice but still starts the echo window.
        m_voiceChangeTimes[static_cast<std::size_t>(part)] = m_now();
        return;
    }
    StopSendMidi const quiet(m_host);
    applyArpeggioType(part, type);
}

void LeafRouter::applyArpeggioType(int part, int type)
{
    // Stamped before the lookup and the writes, so an entry without a voice starts the window too,
    // and a report that arrives during the writes already meets it.
    m_voiceChangeTimes[static_cast<std::size_t>(part)] = m_now();
    std::optional<ArpeggioVoice> const voice = voiceOfArpeggioType(type);
    if (!voice)
        return;
    auto const channel = static_cast<short>(part);
    // The bank goes first, because the voice change below is given only the part and the program.
    // The table counts programs from 1, the call from 0, so 128 becomes 127.
    m_host.setValue(MultiPartVoice::element, MultiPartVoice::kBankSelectMsb, channel, voice->bankMsb);
    m_host.setValue(MultiPartVoice::element, MultiPartVoice::kBankSelectLsb, channel, voice->bankLsb);
    m_host.voiceChangeWithoutExcludingVoice(part, voice->program - 1);
}

bool LeafRouter::isExecuteVoiceChange(int part)
{
    if (!isPart(part))
        return true;
    std::optional<Clock::time_point>& started = m_voiceChangeTimes[static_cast<std::size_t>(part)];
    if (!started)
        return true;
    // Computed before the reset, since `started` refers to the stored time itself. A report after
    // 2 s gives false and the next one true; a first report after 6 s gives true, while exactly 5
    // s still gives false.
    auto const elapsed = m_now() - *started;
    started.reset();
    return elapsed > kEchoWindow;
}

void LeafRouter::updateInside(short element, short param, short channel)
{
    // Clears the bit whatever the new value is; for a raise, writeRaised() sets it again after
    // reading back. It stands before the early return so that a kVST change kept quiet during
    // loading is still noticed here.
    if (element == EditFlag::element)
        setKnownRaised(param, channel, false);
    if (element == EditFlag::element && param == EditFlag::kVST && channel == 0 && m_documentLoading)
        return;
    // The host hears of inside values before the observers do, the reverse of updateLeaf().
    m_host.vstParameterValueChange(element, param, channel);
    m_host.deliverInside(element, param, channel);
}

void LeafRouter::initializeLeaves(void* part)
{
    std::optional<uint32_t> const index = m_tables.typeIndexOf(part);
    // A part without a type index has nothing to deliver here.
    if (!index)
        return;
    TMemLeaf const leaf{part, *index};
    std::optional<TMemLeaf> const multi = m_voiceMode ? m_tables.multiLeafOf(leaf) : std::nullopt;
    // Same order as in updateLeaf(): the multi form first, then the part's own leaf.
    if (multi)
        deliver(*multi);
    deliver(leaf);
}

void LeafRouter::deliver(const TMemLeaf& leaf)
{
    if (std::optional<Address> const address = m_host.addressOf(leaf))
        m_host.deliverLeaf(leaf, *address);
}

TMemLeaf LeafRouter::leafFromAddress(short element, short param, short channel) const
{
    TMemLeaf const leaf = m_host.serviceLeaf(element, param, channel);
    // The reverse of the translation in updateLeaf(): the service's leaf is swapped for its
    // voice-mode counterpart. A leaf without one is returned as it is, and so is a null part,
    // which callers must test for.
    if (m_voiceMode && leaf.part != nullptr) {
        if (std::optional<TMemLeaf> voiceMode = m_tables.voiceModeLeafOf(leaf))
            return *voiceMode;
    }
    return leaf;
}

} // namespace ConsoleRouting_vst_kelta_keltb
