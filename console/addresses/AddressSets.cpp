#include "console/addresses/AddressSets.h"

#include "console/addresses/AddressCatalogue.h"

#include <array>
#include <cstdio>
#include <iterator>
#include <string_view>

namespace ConsoleAddresses_vst_kelta_keltb {

namespace {

// The parameters of a block as its rows register them: one range per run of
// consecutive numbers.
template <const auto& Rows> consteval std::size_t runCount()
{
    std::size_t runs = 0;
    for (std::size_t i = 0; i < std::size(Rows); ++i) {
        if (i == 0 || Rows[i].param != Rows[i - 1].param + 1)
            ++runs;
    }
    return runs;
}

template <const auto& Rows>
inline constexpr auto registered = [] {
    std::array<ParameterRange, runCount<Rows>()> runs{};
    std::size_t run = 0;
    for (std::size_t i = 0; i < std::size(Rows); ++i) {
        if (i == 0 || Rows[i].param != Rows[i - 1].param + 1)
            runs[i == 0 ? run : ++run].first = Rows[i].param;
        runs[run].last = Rows[i].param;
    }
    return runs;
}();

// The parameters a block's rows register from first to last, by name.
consteval ParameterRange named(std::span<const ParamRow> rows, std::string_view first, std::string_view last)
{
    return {parameterNamed(rows, first), parameterNamed(rows, last)};
}

consteval ParameterRange named(std::span<const ParamRow> rows, std::string_view name)
{
    return named(rows, name, name);
}

constexpr ParameterRange only(short parameter)
{
    return {parameter, parameter};
}

constexpr AddressSet leafSets[] = {
    {Block::SystemParam8::element, 1, "kSystemParam8", registered<systemParam8Rows>, 1},
    {Block::SystemParam16::element, 1, "kSystemParam16", registered<systemParam16Rows>, 1},
    {Block::SystemSeqParam8::element, 1, "kSystemSeqParam8", registered<systemSeqParam8Rows>, 1},
    {Block::SystemVoicePartParam8::element, 1, "kSystemVoicePartParam8",
     registered<systemVoicePartParam8Rows>, kParts},
    {Block::SystemQuickSetup::element, kQuickSetups, "kSystemQuickSetup", registered<systemQuickSetupRows>,
     1},
    {Block::SystemQuickSetupParam8::element, kQuickSetups, "kSystemQuickSetupParam8",
     registered<systemQuickSetupParam8Rows>, 1},
    {Block::AssignableSwitchParam8::element, 1, "kAssignableSwitchParam8",
     registered<assignableSwitchParam8Rows>, kParts},
    {Block::PartSoloParam8::element, 1, "kPartSoloParam8", registered<partSoloParam8Rows>, 1},
    {Block::PartMuteParam8::element, 1, "kPartMuteParam8", registered<partMuteParam8Rows>, kParts},
    {Block::MultiCommonParam8::element, 1, "kMultiCommonParam8", registered<multiCommonParam8Rows>, 1},
    {Block::MultiReverbParam8::element, 1, "kMultiReverbParam8", registered<multiReverbParam8Rows>, 1},
    {Block::MultiReverbParam16::element, 1, "kMultiReverbParam16", registered<effectBlockParam16Rows>, 1},
    {Block::MultiChorusParam8::element, 1, "kMultiChorusParam8", registered<multiChorusParam8Rows>, 1},
    {Block::MultiChorusParam16::element, 1, "kMultiChorusParam16", registered<effectBlockParam16Rows>, 1},
    {Block::MultiInsertionBlockParam16::element, kInsertionBlocks, "kMultiInsertionBlockParam16",
     registered<effectBlockParam16Rows>, 1},
    {Block::MultiMasterEqParam8::element, 1, "kMultiMasterEqParam8", registered<multiMasterEqParam8Rows>, 1},
    {Block::MultiMasterEffectParam8::element, 1, "kMultiMasterEffectParam8",
     registered<multiMasterEffectParam8Rows>, 1},
    {Block::MultiMasterEffectParam16::element, 1, "kMultiMasterEffectParam16",
     registered<effectBlockParam16Rows>, 1},
    {Block::MultiPartVoice::element, 1, "kMultiPartVoice", registered<multiPartVoiceRows>, kParts},
    {Block::MultiPartEqParam8::element, 1, "kMultiPartEqParam8", registered<multiPartEqParam8Rows>, kParts},
    {Block::MultiPartParam8::element, 1, "kMultiPartParam8", registered<multiPartParam8Rows>, kParts},
    {Block::MultiAudioInputPartParam8::element, 1, "kMultiAudioInputPartParam8",
     registered<multiAudioInputPartParam8Rows>, kAudioInputParts},
    {Block::ArpeggioCommonParam8::element, 1, "kArpeggioCommonParam8", registered<arpeggioCommonParam8Rows>,
     1},
    {Block::ArpeggioCommonParam16::element, 1, "kArpeggioCommonParam16",
     registered<arpeggioCommonParam16Rows>, 1},
    {Block::ArpeggioPartParam8::element, 1, "kArpeggioPartParam8", registered<arpeggioPartParam8Rows>,
     kParts},
    {Block::ArpeggioPartParam16::element, 1, "kArpeggioPartParam16", registered<arpeggioPartParam16Rows>,
     kParts},
    {Block::ArpeggioCommonFlagParam8::element, 1, "kArpeggioCommonFlagParam8",
     registered<arpeggioCommonFlagParam8Rows>, 1},
    {Block::ArpeggioPartFlagParam8::element, 1, "kArpeggioPartFlagParam8",
     registered<arpeggioPartFlagParam8Rows>, kParts},
    {Block::VoiceCommon::element, 1, "kVoiceCommon", registered<voiceCommonRows>, kParts},
    {Block::VoiceCommonParam8::element, 1, "kVoiceCommonParam8", registered<voiceCommonParam8Rows>, kParts},
    {Block::VoiceInsertionParam8::element, 1, "kVoiceInsertionParam8", registered<voiceInsertionParam8Rows>,
     kParts},
    {Block::VoiceInsertionParam16::element, 1, "kVoiceInsertionParam16",
     registered<voiceInsertionParam16Rows>, kParts},
    {Block::VoiceInsertionBlockParam16::element, kInsertionBlocks, "kVoiceInsertionBlockParam16",
     registered<effectBlockParam16Rows>, kParts},
    {Block::VoiceElementParam8::element, kElementBlocks, "kVoiceElementParam8",
     registered<voiceElementParam8Rows>, kParts},
    {Block::VoiceElementParam16::element, kElementBlocks, "kVoiceElementParam16",
     registered<voiceElementParam16Rows>, kParts},
};

constexpr ParameterRange basicChannels[] = {
    named(systemParam8Rows, "kBasicReceiveChannel", "kBasicTransmitChannel")};
constexpr ParameterRange receiveChannel[] = {named(multiPartParam8Rows, "kReceiveChannel")};
constexpr ParameterRange outputSelect[] = {only(Block::MultiPartParam8::kOutputSelect)};
constexpr ParameterRange audioInputOutputSelect[] = {named(multiAudioInputPartParam8Rows, "kOutputSelect")};
// Each controller set's source and destination, then the LFO boxes' destinations.
constexpr auto voiceCommonIndexUsed = [] {
    namespace VoiceCommonParam8 = Block::VoiceCommonParam8;
    constexpr std::size_t sets = std::size(VoiceCommonParam8::controllerSources);
    std::array<ParameterRange, 2 * sets + std::size(VoiceCommonParam8::lfoDestinations)> ranges{};
    for (std::size_t i = 0; i < sets; ++i) {
        ranges[2 * i] = only(VoiceCommonParam8::controllerSources[i]);
        ranges[2 * i + 1] = only(VoiceCommonParam8::controllerDestinations[i]);
    }
    for (std::size_t i = 0; i < std::size(VoiceCommonParam8::lfoDestinations); ++i)
        ranges[2 * sets + i] = only(VoiceCommonParam8::lfoDestinations[i]);
    return ranges;
}();
constexpr ParameterRange elementOutputSelect[] = {named(voiceElementParam8Rows, "kOutputSelect")};
constexpr ParameterRange elementFilterType[] = {named(voiceElementParam8Rows, "kFilterType")};

constexpr AddressSet indexUsed[] = {
    {Block::SystemParam8::element, 1, "kSystemParam8", basicChannels, 1},
    {Block::MultiPartParam8::element, 1, "kMultiPartParam8", receiveChannel, kParts},
    {Block::MultiPartParam8::element, 1, "kMultiPartParam8", outputSelect, kParts},
    {Block::MultiAudioInputPartParam8::element, 1, "kMultiAudioInputPartParam8", audioInputOutputSelect,
     kAudioInputParts},
    {Block::VoiceCommonParam8::element, 1, "kVoiceCommonParam8", voiceCommonIndexUsed, kParts},
    {Block::VoiceElementParam8::element, kElementBlocks, "kVoiceElementParam8", elementOutputSelect, kParts},
    {Block::VoiceElementParam8::element, kElementBlocks, "kVoiceElementParam8", elementFilterType, kParts},
};

constexpr ParameterRange waveSelect[] = {named(voiceElementParam8Rows, "kWaveSelect")};

constexpr AddressSet forceUpdate[] = {
    {Block::MultiPartVoice::element, 1, "kMultiPartVoice", registered<multiPartVoiceRows>, kParts},
    {Block::ArpeggioPartParam16::element, 1, "kArpeggioPartParam16", registered<arpeggioPartParam16Rows>,
     kParts},
    {Block::VoiceElementParam8::element, kElementBlocks, "kVoiceElementParam8", waveSelect, kParts},
    {Block::VoiceElementParam16::element, kElementBlocks, "kVoiceElementParam16",
     registered<voiceElementParam16Rows>, kParts},
};

// A part's volume, pan, sends, amplitude envelope, filter and assignable knobs.
constexpr ParameterRange hostMultiPart[] = {
    named(multiPartParam8Rows, "kVolume", "kPan"),
    named(multiPartParam8Rows, "kReverbSend", "kChorusSend"),
    named(multiPartParam8Rows, "kAegAttackTime", "kAegReleaseTime"),
    named(multiPartParam8Rows, "kFilterCutoffFrequency", "kFilterResonanceWidth"),
    named(multiPartParam8Rows, "kAssignableKnob1Value", "kAssignableKnob2Value"),
};

constexpr AddressSet hostParameters[] = {
    {Block::AssignableSwitchParam8::element, 1, "kAssignableSwitchParam8",
     registered<assignableSwitchParam8Rows>, kParts},
    {Block::MultiPartParam8::element, 1, "kMultiPartParam8", hostMultiPart, kParts},
};

constexpr InsideValue inside[] = {
    {EditFlag::element, EditFlag::kAll, "kAll", 1, 0, 1, 0},
    {EditFlag::element, EditFlag::kGlobal, "kGlobal", 1, 0, 1, 0},
    {EditFlag::element, EditFlag::kMulti, "kMulti", 1, 0, 1, 0},
    {EditFlag::element, EditFlag::kVoice, "kVoice", kParts, 0, 1, 0},
    {EditFlag::element, EditFlag::kVST, "kVST", 1, 0, 1, 0},
    {EditorState::element, EditorState::kMode, "kMode", 1, 0, 4, 3},
    {EditorState::element, EditorState::kModeOnHardwareSide, "kModeOnHardwareSide", 1, 0, 4, 3},
    {EditorState::element, EditorState::kOnline, "kOnline", 1, 0, 2, 0},
    {EditorState::element, EditorState::kTempoInternalExternal, "kTempoInternalExternal", 1, 0, 1, 0},
    {EditorState::element, EditorState::kSelectTab, "kSelectTab", 1, 0, 1, 0},
    {EditorState::element, EditorState::kSelectPartBar, "kSelectPartBar", 1, 0, 1, 1},
    {EditorState::element, EditorState::kSelectAudioInputPartBar, "kSelectAudioInputPartBar", 1, 0, 1, 1},
    {EditorState::element, EditorState::kSelectPart, "kSelectPart", 1, 0, partChannels.last, 0},
    {EditorState::element, EditorState::kSelectAudioInputPart, "kSelectAudioInputPart", 1, 0, 1, 0},
    {EditorState::element, EditorState::kSelectElement, "kSelectElement", 1, 0, kElementBlocks - 1, 0},
    {EditorState::element, EditorState::kInitialized, "kInitialized", 1, 0, 1, 0},
    {EditorState::element, EditorState::kSelectQuickSetup, "kSelectQuickSetup", 1, 0, 6, 0},
    {EditorState::element, EditorState::kColorHue, "kColorHue", 1, 0, 359, 0},
    {EditorState::element, EditorState::kColorHueHandle, "kColorHueHandle", 1, 0, 359, 0},
    {EditorState::element, EditorState::kVoiceChange, "kVoiceChange", kParts, 0, 1, 0},
};

} // namespace

int AddressSet::parameterCount() const
{
    int perBlock = 0;
    for (const ParameterRange& range : parameters)
        perBlock += range.last - range.first + 1;
    return perBlock * blocks;
}

int AddressSet::count() const
{
    return parameterCount() * channels;
}

bool AddressSet::holds(int e, int parameter, int channel) const
{
    if (e < element || e >= element + blocks || channel < 0 || channel >= channels)
        return false;
    for (const ParameterRange& range : parameters) {
        if (parameter >= range.first && parameter <= range.last)
            return true;
    }
    return false;
}

std::span<const AddressSet> leafAddressSets()
{
    return leafSets;
}

std::span<const AddressSet> indexUsedSets()
{
    return indexUsed;
}

std::span<const AddressSet> forceUpdateSets()
{
    return forceUpdate;
}

std::span<const AddressSet> hostParameterSets()
{
    return hostParameters;
}

std::span<const InsideValue> insideValues()
{
    return inside;
}

int addressCount(std::span<const AddressSet> sets)
{
    int total = 0;
    for (const AddressSet& set : sets)
        total += set.count();
    return total;
}

int parameterCount(std::span<const AddressSet> sets)
{
    int total = 0;
    for (const AddressSet& set : sets)
        total += set.parameterCount();
    return total;
}

int insideValueCount()
{
    int total = 0;
    for (const InsideValue& value : inside)
        total += value.channels;
    return total;
}

bool isLeafAddress(int element, int parameter, int channel)
{
    for (const AddressSet& set : leafSets) {
        if (set.holds(element, parameter, channel))
            return true;
    }
    return false;
}

unsigned hostParameterId(int element, int parameter, int channel)
{
    return static_cast<unsigned>(element) * 1000000u + (static_cast<unsigned>(parameter) % 1000u) * 1000u +
           static_cast<unsigned>(channel) % 1000u;
}

std::string getDrumKeyName(int key)
{
    static constexpr std::array<const char*, 12> notes = {"C ", "C#", "D ", "D#", "E ", "F ",
                                                          "F#", "G ", "G#", "A ", "A#", "B "};
    if (key < 0 || key >= kElementBlocks)
        return {};
    char text[16];
    std::snprintf(text, sizeof text, "%s %d", notes[static_cast<std::size_t>(key % 12)], key / 12);
    return text;
}

} // namespace ConsoleAddresses_vst_kelta_keltb
