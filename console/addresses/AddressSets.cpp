#include "console/addresses/AddressSets.h"

#include <array>
#include <cstdio>

namespace ConsoleAddresses {

namespace {

constexpr int kParts = 16;
constexpr int kAudioInputParts = 2;
constexpr int kQuickSetups = 6;
constexpr int kInsertionBlocks = 2;
constexpr int kElementBlocks = 73;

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
    {1, 1, "kSystemParam8", systemParam8, 1},
    {2, 1, "kSystemParam16", one, 1},
    {3, 1, "kSystemSeqParam8", two, 1},
    {4, 1, "kSystemVoicePartParam8", two, kParts},
    {5, kQuickSetups, "kSystemQuickSetup", one, 1},
    {11, kQuickSetups, "kSystemQuickSetupParam8", quickSetupParam8, 1},
    {19, 1, "kAssignableSwitchParam8", two, kParts},
    {20, 1, "kPartSoloParam8", two, 1},
    {21, 1, "kPartMuteParam8", one, kParts},
    {25, 1, "kMultiCommonParam8", multiCommonParam8, 1},
    {26, 1, "kMultiReverbParam8", two, 1},
    {27, 1, "kMultiReverbParam16", twentyOne, 1},
    {28, 1, "kMultiChorusParam8", three, 1},
    {29, 1, "kMultiChorusParam16", twentyOne, 1},
    {30, kInsertionBlocks, "kMultiInsertionBlockParam16", twentyOne, 1},
    {32, 1, "kMultiMasterEqParam8", eighteen, 1},
    {33, 1, "kMultiMasterEffectParam8", one, 1},
    {34, 1, "kMultiMasterEffectParam16", twentyOne, 1},
    {35, 1, "kMultiPartVoice", three, kParts},
    {36, 1, "kMultiPartEqParam8", seven, kParts},
    {37, 1, "kMultiPartParam8", multiPartParam8, kParts},
    {38, 1, "kMultiAudioInputPartParam8", eight, kAudioInputParts},
    {41, 1, "kArpeggioCommonParam8", seven, 1},
    {42, 1, "kArpeggioCommonParam16", one, 1},
    {43, 1, "kArpeggioPartParam8", forty, kParts},
    {44, 1, "kArpeggioPartParam16", six, kParts},
    {45, 1, "kArpeggioCommonFlagParam8", two, 1},
    {46, 1, "kArpeggioPartFlagParam8", two, kParts},
    {48, 1, "kVoiceCommon", two, kParts},
    {49, 1, "kVoiceCommonParam8", voiceCommonParam8, kParts},
    {50, 1, "kVoiceInsertionParam8", one, kParts},
    {51, 1, "kVoiceInsertionParam16", thirtySeven, kParts},
    {52, kInsertionBlocks, "kVoiceInsertionBlockParam16", twentyOne, kParts},
    {54, kElementBlocks, "kVoiceElementParam8", voiceElementParam8, kParts},
    {127, kElementBlocks, "kVoiceElementParam16", one, kParts},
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
    {1, 1, "kSystemParam8", basicChannels, 1},
    {37, 1, "kMultiPartParam8", receiveChannel, kParts},
    {37, 1, "kMultiPartParam8", outputSelect, kParts},
    {38, 1, "kMultiAudioInputPartParam8", audioInputOutputSelect, kAudioInputParts},
    {49, 1, "kVoiceCommonParam8", voiceCommonIndexUsed, kParts},
    {54, kElementBlocks, "kVoiceElementParam8", elementOutputSelect, kParts},
    {54, kElementBlocks, "kVoiceElementParam8", elementFilterType, kParts},
};

constexpr ParameterRange waveSelect[] = {{2, 2}};

constexpr AddressSet forceUpdate[] = {
    {35, 1, "kMultiPartVoice", three, kParts},
    {44, 1, "kArpeggioPartParam16", six, kParts},
    {54, kElementBlocks, "kVoiceElementParam8", waveSelect, kParts},
    {127, kElementBlocks, "kVoiceElementParam16", one, kParts},
};

constexpr ParameterRange hostMultiPart[] = {{12, 13}, {15, 16}, {44, 47}, {53, 54}, {56, 57}};

constexpr AddressSet hostParameters[] = {
    {19, 1, "kAssignableSwitchParam8", two, kParts},
    {37, 1, "kMultiPartParam8", hostMultiPart, kParts},
};

constexpr InsideValue inside[] = {
    {201, 1, "kAll", 1, 0, 1, 0},
    {201, 2, "kGlobal", 1, 0, 1, 0},
    {201, 3, "kMulti", 1, 0, 1, 0},
    {201, 4, "kVoice", kParts, 0, 1, 0},
    {201, 5, "kVST", 1, 0, 1, 0},
    {202, 1, "kMode", 1, 0, 4, 3},
    {202, 2, "kModeOnHardwareSide", 1, 0, 4, 3},
    {202, 3, "kOnline", 1, 0, 2, 0},
    {202, 4, "kTempoInternalExternal", 1, 0, 1, 0},
    {202, 5, "kSelectTab", 1, 0, 1, 0},
    {202, 6, "kSelectPartBar", 1, 0, 1, 1},
    {202, 7, "kSelectAudioInputPartBar", 1, 0, 1, 1},
    {202, 8, "kSelectPart", 1, 0, 15, 0},
    {202, 9, "kSelectAudioInputPart", 1, 0, 1, 0},
    {202, 10, "kSelectElement", 1, 0, 72, 0},
    {202, 11, "kInitialized", 1, 0, 1, 0},
    {202, 12, "kSelectQuickSetup", 1, 0, 6, 0},
    {202, 14, "kColorHue", 1, 0, 359, 0},
    {202, 15, "kColorHueHandle", 1, 0, 359, 0},
    {202, 16, "kVoiceChange", kParts, 0, 1, 0},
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

} // namespace ConsoleAddresses
