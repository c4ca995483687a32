#include "console/routing/LeafRouter.h"

#include "console/addresses/InsideAddresses.h"
#include "console/addresses/InstrumentAddressTables.h"
#include "console/routing/ArpeggioToVoiceTable.h"

namespace ConsoleRouting {

namespace {

namespace EditFlag = ConsoleAddresses::EditFlag;
namespace EditorState = ConsoleAddresses::EditorState;

// The addresses the routing acts on.
namespace Element {
constexpr short SystemParam8 = 1;
constexpr short SystemVoicePartParam8 = 4;
constexpr short PartSoloParam8 = 20;
constexpr short PartMuteParam8 = 21;
constexpr short MultiCommonParam8 = 25;
constexpr short MultiPartVoice = 35;
constexpr short MultiPartParam8 = 37;
constexpr short MultiAudioInputPartParam8 = 38;
constexpr short ArpeggioCommonParam8 = 41;
constexpr short ArpeggioPartParam8 = 43;
constexpr short ArpeggioPartParam16 = 44;
constexpr short ArpeggioCommonFlagParam8 = 45;
constexpr short VoiceCommon = 48;
constexpr short VoiceCommonParam8 = 49;
} // namespace Element

constexpr short kChangeExecute = 1;
constexpr short kChangeTrigger = 2;
constexpr short kSoloSwitch = 2;
constexpr short kMuteSwitch = 1;
constexpr short kAnalogInsertionConnectType = 30;
constexpr short kBankSelectMsb = 1;
constexpr short kBankSelectLsb = 2;
constexpr short kArpTypeToVoiceSwitch = 20;
constexpr short kArpIndex = 7;
constexpr short kMidiOutSwitch = 2;
constexpr short kMidiOutChannel = 3;
constexpr short kAssignTypeSf1 = 1;
constexpr short kAssignTypeSf6 = 6;
constexpr short kReflect = 1;
constexpr short kType = 2;
constexpr short kVoiceCategory1Main = 1;
constexpr short kVoiceCategory1Sub = 2;
constexpr short kMasterVolume = 1;
constexpr short kRbControlNumber = 13;
constexpr short kAssignableSwitch2Assign = 21;
constexpr short kVoiceChange = 16;

constexpr int kParts = 16;

bool isPart(int part)
{
    return part >= 0 && part < kParts;
}

// The midi-out settings of part 1's arpeggio, stored with the system in voice mode.
bool isArpeggioMidiOut(short param)
{
    return param == kMidiOutSwitch || param == kMidiOutChannel;
}

// Multi-side changes that are global settings in voice mode.
bool isGlobalInVoiceMode(const Address& a, bool translated)
{
    return (translated && (a.element == 30 || a.element == 31)) ||
           (a.element == Element::MultiCommonParam8 && a.param == kAnalogInsertionConnectType) ||
           a.element == 32 || a.element == 33 || a.element == 34 || a.element == Element::MultiAudioInputPartParam8 ||
           (a.element == Element::ArpeggioPartParam8 && isArpeggioMidiOut(a.param));
}

// Multi-side changes that belong to part 1's voice in voice mode.
bool isVoiceInVoiceMode(const Address& a)
{
    switch (a.element) {
    case 26:
    case 27:
    case 28:
    case 29:
    case 36:
    case Element::ArpeggioCommonParam8:
    case 42:
    case Element::ArpeggioPartParam16:
    case 46:
        return true;
    case Element::ArpeggioPartParam8:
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
    ~StopSendMidi()
    {
        if (!m_wasSet)
            m_host.setStopSendMidi(false);
    }
    StopSendMidi(const StopSendMidi&) = delete;
    StopSendMidi& operator=(const StopSendMidi&) = delete;

private:
    RoutingHost& m_host;
    bool m_wasSet;
};

} // namespace

LeafRouter::LeafRouter(RoutingHost& host, const ConsoleAddresses::InstrumentAddressTables& tables,
                       std::function<Clock::time_point()> now)
    : m_host(host), m_tables(tables), m_now(std::move(now))
{
}

void LeafRouter::updateLeaf(void* part, int index)
{
    TMemLeaf const untranslated{part, static_cast<uint32_t>(index)};
    TMemLeaf leaf = untranslated;
    bool translated = false;
    if (m_voiceMode) {
        if (std::optional<TMemLeaf> multi = m_tables.multiLeafOf(untranslated)) {
            leaf = *multi;
            translated = true;
        }
    }
    std::optional<Address> const address = m_host.addressOf(leaf);
    if (!address)
        return;
    if (m_typeChangeHandling && m_tables.isTypeIndex(leaf)) {
        typeChange(*address);
    } else {
        m_host.deliverLeaf(leaf);
        if (translated && m_host.addressOf(untranslated))
            m_host.deliverLeaf(untranslated);
    }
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
    case Element::SystemVoicePartParam8:
        if (a.param == kChangeTrigger) {
            m_host.setValue(EditorState::element, kVoiceChange, part, 1);
            m_host.markVoiceChangePending(part);
        } else if (a.param == kChangeExecute) {
            m_host.takeInitialVoice(part);
            m_host.setValue(EditFlag::element, EditFlag::kVoice, part, 0);
            m_host.setValue(EditorState::element, kVoiceChange, part, 0);
            m_host.confirmVoiceChange(part);
            m_host.voiceChanged(part);
        }
        break;
    case Element::PartMuteParam8:
        if (a.param == kMuteSwitch && m_host.isSyncReady())
            m_host.setValue(Element::PartSoloParam8, kSoloSwitch, 0, 0);
        break;
    case Element::ArpeggioCommonParam8:
        if (a.param == kArpIndex && a.channel == 0)
            arpeggioIndexChanged();
        break;
    case Element::ArpeggioPartParam16:
        if (a.param >= kAssignTypeSf1 && a.param <= kAssignTypeSf6)
            arpeggioTypeChanged(a.param, part);
        break;
    case Element::VoiceCommon:
        if (a.param == kType)
            updateInside(EditorState::element, kVoiceChange, part);
        break;
    case Element::VoiceCommonParam8:
        if (a.param == kVoiceCategory1Main) {
            TMemLeaf const sub = leafFromAddress(Element::VoiceCommonParam8, kVoiceCategory1Sub, part);
            if (sub.part != nullptr)
                m_host.deliverLeaf(sub);
        }
        break;
    default:
        break;
    }
}

void LeafRouter::editFlags(const Address& a, const TMemLeaf& untranslated, bool translated)
{
    if (a.element == Element::SystemParam8) {
        if (a.param == kMasterVolume || (a.param >= kRbControlNumber && a.param <= kAssignableSwitch2Assign)) {
            raise(EditFlag::kAll);
            if (!isBusy())
                raise(EditFlag::kVST);
            raise(EditFlag::kGlobal);
        }
    } else if (a.element >= 19 && a.element <= 199) {
        raise(EditFlag::kAll);
        if (!isBusy())
            raise(EditFlag::kVST);
        if (a.element >= Element::MultiCommonParam8 && a.element <= 46) {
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
    int part = m_host.voicePartOf(untranslated);
    if (!isPart(part) && m_voiceMode && isVoiceInVoiceMode(a))
        part = 0;
    if (isPart(part) && !m_host.isVoiceChangePending(part))
        raise(EditFlag::kVoice, static_cast<short>(part));
}

void LeafRouter::raise(short param, short channel)
{
    m_host.setValue(EditFlag::element, param, channel, 1);
}

bool LeafRouter::isBusy() const
{
    return m_documentLoading || m_modeChanging || m_editorDataInitializing;
}

void LeafRouter::arpeggioIndexChanged()
{
    if (!m_arpeggioLink || m_host.currentValue(Element::ArpeggioCommonFlagParam8, kReflect, 0) != 0)
        return;
    StopSendMidi const quiet(m_host);
    for (short part = 0; part < kParts; ++part) {
        if (m_host.currentValue(Element::MultiPartParam8, kArpTypeToVoiceSwitch, part) == 0)
            continue;
        int const subFunction = m_host.currentValue(Element::ArpeggioCommonParam8, kArpIndex, 0);
        int const type = m_host.currentValue(Element::ArpeggioPartParam16, static_cast<short>(subFunction + 1), part);
        applyArpeggioType(part, type);
    }
}

void LeafRouter::arpeggioTypeChanged(short param, short part)
{
    if (!m_arpeggioLink || m_host.currentValue(Element::ArpeggioCommonFlagParam8, kReflect, 0) != 0 ||
        m_host.currentValue(Element::MultiPartParam8, kArpTypeToVoiceSwitch, part) == 0 ||
        m_host.currentValue(Element::ArpeggioCommonParam8, kArpIndex, 0) != param - 1)
        return;
    int const type = m_host.currentValue(Element::ArpeggioPartParam16, param, part);
    if (type < 1 || type > kArpeggioTypeCount) {
        m_voiceChangeTimes[static_cast<std::size_t>(part)] = m_now();
        return;
    }
    StopSendMidi const quiet(m_host);
    applyArpeggioType(part, type);
}

void LeafRouter::applyArpeggioType(int part, int type)
{
    m_voiceChangeTimes[static_cast<std::size_t>(part)] = m_now();
    std::optional<ArpeggioVoice> const voice = voiceOfArpeggioType(type);
    if (!voice)
        return;
    auto const channel = static_cast<short>(part);
    m_host.setValue(Element::MultiPartVoice, kBankSelectMsb, channel, voice->bankMsb);
    m_host.setValue(Element::MultiPartVoice, kBankSelectLsb, channel, voice->bankLsb);
    m_host.voiceChangeWithoutExcludingVoice(part, voice->program - 1);
}

bool LeafRouter::isExecuteVoiceChange(int part)
{
    if (!isPart(part))
        return true;
    std::optional<Clock::time_point>& started = m_voiceChangeTimes[static_cast<std::size_t>(part)];
    if (!started)
        return true;
    auto const elapsed = m_now() - *started;
    started.reset();
    return elapsed > kEchoWindow;
}

void LeafRouter::updateInside(short element, short param, short channel)
{
    if (element == EditFlag::element && param == EditFlag::kVST && channel == 0 && m_documentLoading)
        return;
    m_host.vstParameterValueChange(element, param, channel);
    m_host.deliverInside(element, param, channel);
}

void LeafRouter::initializeLeaves(void* part)
{
    std::optional<uint32_t> const index = m_tables.typeIndexOf(part);
    if (!index)
        return;
    TMemLeaf const leaf{part, *index};
    std::optional<TMemLeaf> const multi = m_voiceMode ? m_tables.multiLeafOf(leaf) : std::nullopt;
    if (!multi) {
        m_host.deliverLeaf(leaf);
        return;
    }
    m_host.deliverLeaf(*multi);
    if (m_host.addressOf(leaf))
        m_host.deliverLeaf(leaf);
}

TMemLeaf LeafRouter::leafFromAddress(short element, short param, short channel) const
{
    TMemLeaf const leaf = m_host.serviceLeaf(element, param, channel);
    if (m_voiceMode && leaf.part != nullptr) {
        if (std::optional<TMemLeaf> voiceMode = m_tables.voiceModeLeafOf(leaf))
            return *voiceMode;
    }
    return leaf;
}

} // namespace ConsoleRouting
