#include "console/addresses/AddressSets.h"

#include "console/addresses/AddressCatalogue.h"

#include <array>
#include <cstdio>

namespace ConsoleAddresses_vst_kelta_keltb {

namespace {

constexpr ParameterRange one[] = {{1, 1}};
constexpr ParameterRange two[] = {{1, 2}};
constexpr ParameterRange three[] = {{1, 3}};
constexpr ParameterRange six[] = {{1, 6}};
constexpr ParameterRange seven[] = {{1, 7}};
constexpr ParameterRange eight[] = {{1, 8}};
constexpr ParameterRange eighteen[] = {{1, 18}};
constexpr ParameterRange twentyOne[] = {{1, 21}};
constexpr ParameterRange thirtySeven[] = {{1, 37}};
constexpr ParameterRange forty[] = {{1, 40}};
constexpr ParameterRange systemParam8[] = {{1, 22}};
constexpr ParameterRange quickSetupParam8[] = {{0, 1}};
constexpr ParameterRange multiCommonParam8[] = {{3, 4}, {30, 30}};
constexpr ParameterRange multiPartParam8[] = {{1, 57}};
constexpr ParameterRange voiceCommonParam8[] = {{1, 17}, {20, 90}};
constexpr ParameterRange voiceElementParam8[] = {{1, 137}};

constexpr AddressSet leafSets[] = {
    {Block::SystemParam8::element, 1, "kSystemParam8", systemParam8, 1},
    {Block::SystemParam16::element, 1, "kSystemParam16", one, 1},
    {Block::SystemSeqParam8::element, 1, "kSystemSeqParam8", two, 1},
    {Block::SystemVoicePartParam8::element, 1, "kSystemVoicePartParam8", two, kParts},
    {Block::SystemQuickSetup::element, kQuickSetups, "kSystemQuickSetup", one, 1},
    {Block::SystemQuickSetupParam8::element, kQuickSetups, "kSystemQuickSetupParam8", quickSetupParam8, 1},
    {Block::AssignableSwitchParam8::element, 1, "kAssignableSwitchParam8", two, kParts},
    {Block::PartSoloParam8::element, 1, "kPartSoloParam8", two, 1},
    {Block::PartMuteParam8::element, 1, "kPartMuteParam8", one, kParts},
    {Block::MultiCommonParam8::element, 1, "kMultiCommonParam8", multiCommonParam8, 1},
    {Block::MultiReverbParam8::element, 1, "kMultiReverbParam8", two, 1},
    {Block::MultiReverbParam16::element, 1, "kMultiReverbParam16", twentyOne, 1},
    {Block::MultiChorusParam8::element, 1, "kMultiChorusParam8", three, 1},
    {Block::MultiChorusParam16::element, 1, "kMultiChorusParam16", twentyOne, 1},
    {Block::MultiInsertionBlockParam16::element, kInsertionBlocks, "kMultiInsertionBlockParam16", twentyOne,
     1},
    {Block::MultiMasterEqParam8::element, 1, "kMultiMasterEqParam8", eighteen, 1},
    {Block::MultiMasterEffectParam8::element, 1, "kMultiMasterEffectParam8", one, 1},
    {Block::MultiMasterEffectParam16::element, 1, "kMultiMasterEffectParam16", twentyOne, 1},
    {Block::MultiPartVoice::element, 1, "kMultiPartVoice", three, kParts},
    {Block::MultiPartEqParam8::element, 1, "kMultiPartEqParam8", seven, kParts},
    {Block::MultiPartParam8::element, 1, "kMultiPartParam8", multiPartParam8, kParts},
    {Block::MultiAudioInputPartParam8::element, 1, "kMultiAudioInputPartParam8", eight, kAudioInputParts},
    {Block::ArpeggioCommonParam8::element, 1, "kArpeggioCommonParam8", seven, 1},
    {Block::ArpeggioCommonParam16::element, 1, "kArpeggioCommonParam16", one, 1},
    {Block::ArpeggioPartParam8::element, 1, "kArpeggioPartParam8", forty, kParts},
    {Block::ArpeggioPartParam16::element, 1, "kArpeggioPartParam16", six, kParts},
    {Block::ArpeggioCommonFlagParam8::element, 1, "kArpeggioCommonFlagParam8", two, 1},
    {Block::ArpeggioPartFlagParam8::element, 1, "kArpeggioPartFlagParam8", two, kParts},
    {Block::VoiceCommon::element, 1, "kVoiceCommon", two, kParts},
    {Block::VoiceCommonParam8::element, 1, "kVoiceCommonParam8", voiceCommonParam8, kParts},
    {Block::VoiceInsertionParam8::element, 1, "kVoiceInsertionParam8", one, kParts},
    {Block::VoiceInsertionParam16::element, 1, "kVoiceInsertionParam16", thirtySeven, kParts},
    {Block::VoiceInsertionBlockParam16::element, kInsertionBlocks, "kVoiceInsertionBlockParam16", twentyOne,
     kParts},
    {Block::VoiceElementParam8::element, kElementBlocks, "kVoiceElementParam8", voiceElementParam8, kParts},
    {Block::VoiceElementParam16::element, kElementBlocks, "kVoiceElementParam16", one, kParts},
};

constexpr ParameterRange basicChannels[] = {{5, 6}};
constexpr ParameterRange receiveChannel[] = {{2, 2}};
constexpr ParameterRange outputSelect[] = {{24, 24}};
constexpr ParameterRange audioInputOutputSelect[] = {{7, 7}};
// Controller set sources and destinations, then the LFO box destinations.
constexpr ParameterRange voiceCommonIndexUsed[] = {{37, 38}, {40, 41}, {43, 44}, {46, 47}, {49, 50},
                                                   {52, 53}, {66, 66}, {68, 68}, {70, 70}};
constexpr ParameterRange elementOutputSelect[] = {{22, 22}};
constexpr ParameterRange elementFilterType[] = {{85, 85}};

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

constexpr ParameterRange waveSelect[] = {{2, 2}};

constexpr AddressSet forceUpdate[] = {
    {Block::MultiPartVoice::element, 1, "kMultiPartVoice", three, kParts},
    {Block::ArpeggioPartParam16::element, 1, "kArpeggioPartParam16", six, kParts},
    {Block::VoiceElementParam8::element, kElementBlocks, "kVoiceElementParam8", waveSelect, kParts},
    {Block::VoiceElementParam16::element, kElementBlocks, "kVoiceElementParam16", one, kParts},
};

constexpr ParameterRange hostMultiPart[] = {{12, 13}, {15, 16}, {44, 47}, {53, 54}, {56, 57}};

constexpr AddressSet hostParameters[] = {
    {Block::AssignableSwitchParam8::element, 1, "kAssignableSwitchParam8", two, kParts},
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
    {EditorState::element, EditorState::kSelectPart, "kSelectPart", 1, 0, 15, 0},
    {EditorState::element, EditorState::kSelectAudioInputPart, "kSelectAudioInputPart", 1, 0, 1, 0},
    {EditorState::element, EditorState::kSelectElement, "kSelectElement", 1, 0, 72, 0},
    {EditorState::element, EditorState::kInitialized, "kInitialized", 1, 0, 1, 0},
    {EditorState::element, EditorState::kSelectQuickSetup, "kSelectQuickSetup", 1, 0, 6, 0},
    {EditorState::element, EditorState::kColorHue, "kColorHue", 1, 0, 359, 0},
    {EditorState::element, EditorState::kColorHueHandle, "kColorHueHandle", 1, 0, 359, 0},
    {EditorState::element, EditorState::kVoiceChange, "kVoiceChange", kParts, 0, 1, 0},
};

} // namespace

int AddressSet::count() const
{
    int perBlock = 0;
    for (const ParameterRange& range : parameters)
        perBlock += range.last - range.first + 1;
    return perBlock * blocks * channels;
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
