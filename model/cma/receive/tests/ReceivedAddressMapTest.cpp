#include "model/cma/core/JobResults.h"
#include "model/cma/receive/SysExNodes.h"
#include "model/cma/receive/tests/ReceiveTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace ReceiveTest;

namespace {

// The instrument's received-message map, written down on its own rather
// than taken from the address tables that the map is built from, so that a
// table that is wrong for sending and receiving alike shows here.

// When a block's messages are taken.
enum class Gate { Always, Master, Performance, Multi, Voice, NormalVoice, DrumVoice };

// How many data bytes the addresses of a row take: a fixed count for every
// low byte of the row; any count (the handler reads its data itself); or,
// for a block whose parameters take one or two bytes each, only the ends of
// the span are sure to be parameters and every parameter lies within it.
constexpr int AnyCount = -1;
constexpr int Spanned = 0;

struct Row {
    uint8_t high;
    Gate gate;
    uint8_t firstMid, lastMid;
    uint8_t firstLow, lastLow;
    int count;
};

using G = Gate;

// The effect, EQ and arpeggio blocks that a voice type's common node holds
// apart from its name, common parameters and insertion switch.
#define KELTA_VOICE_EFFECT_ROWS(h, gate)                                                                    \
    {h, gate, 0x01, 0x01, 0x00, 0x22, Spanned}, {h, gate, 0x01, 0x01, 0x24, 0x25, 1},                          \
        {h, gate, 0x02, 0x02, 0x00, 0x22, Spanned}, {h, gate, 0x02, 0x02, 0x24, 0x26, Spanned},                \
        {h, gate, 0x03, 0x03, 0x00, 0x22, Spanned}, {h, gate, 0x04, 0x04, 0x00, 0x22, Spanned},                \
        {h, gate, 0x05, 0x05, 0x00, 0x42, Spanned}, {h, gate, 0x07, 0x07, 0x00, 0x00, 2},                      \
        {h, gate, 0x07, 0x07, 0x02, 0x03, 1}, {h, gate, 0x30, 0x30, 0x00, 0x00, 1},                            \
        {h, gate, 0x30, 0x30, 0x02, 0x02, 2}, {h, gate, 0x30, 0x30, 0x0E, 0x48, Spanned},                      \
        {h, gate, 0x30, 0x30, 0x4A, 0x54, Spanned}

const Row instrumentMap[] = {
    // System: settings, A/D insertion A and B, sequencer, remote, master EQ
    // and effect, the audio-input part, quick setups 1 to 6.
    {0x00, G::Always, 0x00, 0x00, 0x00, 0x40, Spanned},
    {0x00, G::Always, 0x00, 0x00, 0x02, 0x02, 4},
    {0x00, G::Always, 0x03, 0x03, 0x00, 0x22, Spanned},
    {0x00, G::Always, 0x04, 0x04, 0x00, 0x22, Spanned},
    {0x00, G::Always, 0x05, 0x05, 0x00, 0x0D, Spanned},
    {0x00, G::Always, 0x06, 0x06, 0x00, 0x04, Spanned},
    {0x00, G::Always, 0x20, 0x20, 0x00, 0x13, Spanned},
    {0x00, G::Always, 0x21, 0x21, 0x00, 0x22, Spanned},
    {0x00, G::Always, 0x21, 0x21, 0x24, 0x24, 1},
    {0x00, G::Always, 0x40, 0x40, 0x00, 0x06, Spanned},
    {0x00, G::Always, 0x50, 0x55, 0x00, 0x07, 1},
    {0x00, G::Always, 0x50, 0x55, 0x08, 0x09, 1},
    // Remote: template and VSTi names, common, controllers 1 to 12 (name,
    // identifier, settings), template numbers.
    {0x01, G::Always, 0x00, 0x00, 0x00, 0x0C, 1},
    {0x01, G::Always, 0x00, 0x00, 0x0D, 0x18, 1},
    {0x01, G::Always, 0x00, 0x00, 0x19, 0x1A, 1},
    {0x01, G::Always, 0x10, 0x1B, 0x09, 0x17, 1},
    {0x01, G::Always, 0x10, 0x1B, 0x00, 0x00, 9},
    {0x01, G::Always, 0x10, 0x1B, 0x18, 0x19, 1},
    {0x01, G::Always, 0x20, 0x21, 0x00, 0x00, 1},
    // Mode change and part-set control take every address.
    {0x0A, G::Always, 0x00, 0x7F, 0x00, 0x7F, AnyCount},
    {0x0D, G::Always, 0x00, 0x7F, 0x00, 0x7F, AnyCount},
    // Performance common: name, common, every part's insertion switch,
    // reverb, chorus, insertion A and B, master EQ and effect, arpeggio.
    {0x30, G::Performance, 0x00, 0x00, 0x00, 0x13, 1},
    {0x30, G::Performance, 0x00, 0x00, 0x18, 0x4C, Spanned},
    {0x30, G::Performance, 0x00, 0x00, 0x4D, 0x4D, 4},
    {0x30, G::Performance, 0x01, 0x01, 0x00, 0x22, Spanned},
    {0x30, G::Performance, 0x01, 0x01, 0x24, 0x25, 1},
    {0x30, G::Performance, 0x02, 0x02, 0x00, 0x22, Spanned},
    {0x30, G::Performance, 0x02, 0x02, 0x24, 0x26, Spanned},
    {0x30, G::Performance, 0x03, 0x03, 0x00, 0x22, Spanned},
    {0x30, G::Performance, 0x04, 0x04, 0x00, 0x22, Spanned},
    {0x30, G::Performance, 0x10, 0x10, 0x00, 0x13, Spanned},
    {0x30, G::Performance, 0x11, 0x11, 0x00, 0x22, Spanned},
    {0x30, G::Performance, 0x11, 0x11, 0x24, 0x24, 1},
    {0x30, G::Performance, 0x30, 0x30, 0x00, 0x0B, Spanned},
    {0x30, G::Performance, 0x30, 0x30, 0x01, 0x01, 2},
    // Performance parts 1 to 4: voice, parameters, EQ; their arpeggio; the
    // audio-input parts.
    {0x31, G::Performance, 0x00, 0x03, 0x01, 0x03, Spanned},
    {0x31, G::Performance, 0x00, 0x03, 0x00, 0x3E, Spanned},
    {0x31, G::Performance, 0x00, 0x03, 0x31, 0x3B, Spanned},
    {0x34, G::Performance, 0x00, 0x03, 0x00, 0x3A, Spanned},
    {0x34, G::Performance, 0x00, 0x03, 0x3C, 0x46, Spanned},
    {0x35, G::Performance, 0x40, 0x41, 0x00, 0x06, Spanned},
    // Master zones 1 to 4 and master common.
    {0x32, G::Master, 0x00, 0x03, 0x00, 0x0F, Spanned},
    {0x33, G::Master, 0x00, 0x00, 0x00, 0x13, 1},
    {0x33, G::Master, 0x00, 0x00, 0x19, 0x1F, Spanned},
    // Multi common: as the performance's, with fewer common parameters.
    {0x36, G::Multi, 0x00, 0x00, 0x00, 0x13, 1},
    {0x36, G::Multi, 0x00, 0x00, 0x1E, 0x1E, 1},
    {0x36, G::Multi, 0x00, 0x00, 0x3F, 0x40, 1},
    {0x36, G::Multi, 0x00, 0x00, 0x4B, 0x4B, 1},
    {0x36, G::Multi, 0x00, 0x00, 0x4C, 0x4C, 4},
    {0x36, G::Multi, 0x01, 0x01, 0x00, 0x22, Spanned},
    {0x36, G::Multi, 0x01, 0x01, 0x24, 0x25, 1},
    {0x36, G::Multi, 0x02, 0x02, 0x00, 0x22, Spanned},
    {0x36, G::Multi, 0x02, 0x02, 0x24, 0x26, Spanned},
    {0x36, G::Multi, 0x03, 0x03, 0x00, 0x22, Spanned},
    {0x36, G::Multi, 0x04, 0x04, 0x00, 0x22, Spanned},
    {0x36, G::Multi, 0x10, 0x10, 0x00, 0x13, Spanned},
    {0x36, G::Multi, 0x11, 0x11, 0x00, 0x22, Spanned},
    {0x36, G::Multi, 0x11, 0x11, 0x24, 0x24, 1},
    {0x36, G::Multi, 0x30, 0x30, 0x00, 0x0C, Spanned},
    // Multi parts 1 to 16, their arpeggio, the audio-input part.
    {0x37, G::Multi, 0x00, 0x0F, 0x01, 0x03, Spanned},
    {0x37, G::Multi, 0x00, 0x0F, 0x04, 0x3D, Spanned},
    {0x37, G::Multi, 0x00, 0x0F, 0x30, 0x3A, Spanned},
    {0x38, G::Multi, 0x00, 0x0F, 0x00, 0x3A, Spanned},
    {0x38, G::Multi, 0x00, 0x0F, 0x3C, 0x46, Spanned},
    {0x39, G::Multi, 0x40, 0x40, 0x00, 0x06, Spanned},
    // Normal voice: common (name, parameters, part EQ, insertion switch),
    // effects, second common group, audition, arpeggio; elements 1 to 8 in
    // two blocks.
    {0x40, G::NormalVoice, 0x00, 0x00, 0x00, 0x13, 1},
    {0x40, G::NormalVoice, 0x00, 0x00, 0x18, 0x4C, Spanned},
    {0x40, G::NormalVoice, 0x00, 0x00, 0x2C, 0x36, Spanned},
    {0x40, G::NormalVoice, 0x00, 0x00, 0x4D, 0x4D, 1},
    KELTA_VOICE_EFFECT_ROWS(0x40, G::NormalVoice),
    {0x40, G::NormalVoice, 0x06, 0x06, 0x00, 0x3B, Spanned},
    {0x41, G::NormalVoice, 0x00, 0x07, 0x00, 0x56, Spanned},
    {0x41, G::NormalVoice, 0x00, 0x07, 0x02, 0x02, 2},
    {0x42, G::NormalVoice, 0x00, 0x07, 0x00, 0x49, Spanned},
    // Drum voice: as the normal voice, its second common group under 08;
    // drum keys 1 to 73.
    {0x46, G::DrumVoice, 0x00, 0x00, 0x00, 0x13, 1},
    {0x46, G::DrumVoice, 0x00, 0x00, 0x18, 0x47, Spanned},
    {0x46, G::DrumVoice, 0x00, 0x00, 0x2C, 0x36, Spanned},
    {0x46, G::DrumVoice, 0x00, 0x00, 0x45, 0x45, 1},
    KELTA_VOICE_EFFECT_ROWS(0x46, G::DrumVoice),
    {0x46, G::DrumVoice, 0x08, 0x08, 0x00, 0x16, Spanned},
    {0x47, G::DrumVoice, 0x00, 0x48, 0x00, 0x2C, Spanned},
    {0x47, G::DrumVoice, 0x00, 0x48, 0x02, 0x02, 2},
    // Operate messages: multi (mute, solo, setup, selected part, multi
    // change), voice change, general; favourites take every low byte.
    {0x64, G::Multi, 0x00, 0x04, 0x00, 0x00, AnyCount},
    {0x65, G::Voice, 0x00, 0x00, 0x00, 0x02, AnyCount},
    {0x70, G::Always, 0x00, 0x00, 0x00, 0x00, AnyCount},
    {0x70, G::Always, 0x00, 0x00, 0x03, 0x04, AnyCount},
    {0x70, G::Always, 0x00, 0x00, 0x07, 0x07, AnyCount},
    {0x70, G::Always, 0x00, 0x00, 0x09, 0x09, AnyCount},
    {0x70, G::Always, 0x00, 0x00, 0x0B, 0x0B, AnyCount},
    {0x70, G::Always, 0x02, 0x03, 0x00, 0x00, AnyCount},
    {0x70, G::Always, 0x05, 0x05, 0x00, 0x00, AnyCount},
    {0x70, G::Always, 0x07, 0x07, 0x00, 0x00, AnyCount},
    {0x71, G::Always, 0x00, 0x0C, 0x00, 0x7F, AnyCount},
    {0x71, G::Always, 0x20, 0x21, 0x00, 0x7F, AnyCount},
    {0x71, G::Always, 0x28, 0x28, 0x00, 0x7F, AnyCount},
};

#undef KELTA_VOICE_EFFECT_ROWS

constexpr int largestCount = 12;

std::string address(unsigned high, unsigned mid, unsigned low)
{
    return hex({high, mid, low});
}

// What the holder does with an address: whether a handler takes it, and
// the data counts that the handler's end-of-message check lets through.
struct Reach {
    bool reached = false;
    std::set<int> counts;

    bool takesAny() const { return counts.size() == largestCount + 1; }
    int count() const { return counts.size() == 1 ? *counts.begin() : AnyCount; }
};

Reach reach(SystemExclusiveHolder& holder, uint8_t high, uint8_t mid, uint8_t low)
{
    MIDIBase* handler = holder.top(high);
    if (auto* block = dynamic_cast<SysExHighBase*>(handler)) {
        handler = block->next(mid);
        if (auto* inner = dynamic_cast<SysExMidBase*>(handler))
            handler = inner->next(low);
    }
    Reach found;
    if (handler == nullptr)
        return found;
    found.reached = true;
    const uint8_t data[largestCount] = {};
    for (int count = 0; count <= largestCount; ++count) {
        if (handler->checkEndStatus({high, mid, low, data, static_cast<uint16_t>(count)}))
            found.counts.insert(count);
    }
    return found;
}

bool covers(const Row& row, uint8_t high, uint8_t mid, uint8_t low)
{
    return row.high == high && mid >= row.firstMid && mid <= row.lastMid && low >= row.firstLow &&
           low <= row.lastLow;
}

bool listed(uint8_t high, uint8_t mid, uint8_t low)
{
    for (const Row& row : instrumentMap) {
        if (covers(row, high, mid, low))
            return true;
    }
    return false;
}

class ReceivedAddressMap : public ::testing::Test {
protected:
    SystemExclusiveHolder& holder() { return rig.receiver.holder(); }

    ReceiveRig rig{false};
};

TEST_F(ReceivedAddressMap, EveryListedAddressReachesAHandlerThatTakesItsDataCount)
{
    std::vector<std::string> wrong;
    for (const Row& row : instrumentMap) {
        for (unsigned mid = row.firstMid; mid <= row.lastMid; ++mid) {
            for (unsigned low = row.firstLow; low <= row.lastLow; ++low) {
                const bool end = low == row.firstLow || low == row.lastLow;
                if (row.count == Spanned && !end)
                    continue;
                const Reach found = reach(holder(), row.high, uint8_t(mid), uint8_t(low));
                const std::string at = address(row.high, mid, low);
                if (!found.reached)
                    wrong.push_back(at + ": no handler");
                else if (row.count == AnyCount && !found.takesAny())
                    wrong.push_back(at + ": checks its data count");
                else if (row.count == Spanned && found.count() != 1 && found.count() != 2)
                    wrong.push_back(at + ": takes " + std::to_string(found.count()) + " bytes");
                else if (row.count > 0 && found.count() != row.count)
                    wrong.push_back(at + ": takes " + std::to_string(found.count()) + " bytes, not " +
                                    std::to_string(row.count));
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << testing::PrintToString(wrong);
}

TEST_F(ReceivedAddressMap, NoOtherAddressReachesAHandlerAndNoParametersDataOverlapsTheNext)
{
    std::vector<std::string> wrong;
    for (unsigned high = 0; high < 0x80; ++high) {
        if (holder().top(uint8_t(high)) == nullptr)
            continue;
        for (unsigned mid = 0; mid < 0x80; ++mid) {
            for (unsigned low = 0; low < 0x80; ++low) {
                const Reach found = reach(holder(), uint8_t(high), uint8_t(mid), uint8_t(low));
                if (!found.reached)
                    continue;
                if (!listed(uint8_t(high), uint8_t(mid), uint8_t(low)))
                    wrong.push_back(address(high, mid, low) + ": not in the map");
                if (found.takesAny())
                    continue;
                const int count = found.count();
                if (count < 1 || count > 9)
                    wrong.push_back(address(high, mid, low) + ": takes " + std::to_string(count) + " bytes");
                for (int next = 1; next < count && low + next < 0x80; ++next) {
                    if (reach(holder(), uint8_t(high), uint8_t(mid), uint8_t(low + next)).reached)
                        wrong.push_back(address(high, mid, low) + ": data runs into " +
                                        address(high, mid, low + next));
                }
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << testing::PrintToString(wrong);
}

TEST_F(ReceivedAddressMap, EachBlockIsOpenInTheStatesOfItsGate)
{
    rig.context.pushMessageSource(MessageSource_Load);
    rig.models.voice(3)->initialize(VoiceType_Drum, true);
    rig.context.popMessageSource();
    struct Situation {
        const char* name;
        uint32_t state;
        bool master;
        uint8_t partSetControl; // part 3 holds a drum voice, the others normal ones
    };
    const Situation situations[] = {
        {"voice", StateTyp_GeneralVoice, false, 3},
        {"voice with the master on", StateTyp_GeneralVoice, true, 0},
        {"performance", StateTyp_GeneralPerformance, false, 0},
        {"multi on a normal voice", StateTyp_GeneralMulti, false, 0},
        {"multi on a drum voice", StateTyp_GeneralMulti, false, 3},
        {"main", StateTyp_GeneralMain, false, 0},
    };
    auto open = [](Gate gate, const Situation& s) {
        switch (gate) {
        case Gate::Always: return true;
        case Gate::Master: return s.master;
        case Gate::Performance: return s.state == StateTyp_GeneralPerformance;
        case Gate::Multi: return s.state == StateTyp_GeneralMulti;
        case Gate::Voice: return s.state == StateTyp_GeneralVoice;
        case Gate::NormalVoice:
            return s.state == StateTyp_GeneralVoice || (s.state == StateTyp_GeneralMulti && s.partSetControl != 3);
        case Gate::DrumVoice: return s.state == StateTyp_GeneralMulti && s.partSetControl == 3;
        }
        return false;
    };
    for (const Row& row : instrumentMap) {
        auto* block = dynamic_cast<SysExHighBase*>(holder().top(row.high));
        if (block == nullptr)
            continue; // a handler that takes the whole address itself
        for (const Situation& s : situations) {
            SCOPED_TRACE(address(row.high, row.firstMid, row.firstLow) + " in " + s.name);
            rig.context.state = s.state;
            rig.context.master = s.master;
            rig.context.partSetControl = s.partSetControl;
            EXPECT_EQ(block->checkState(rig.context) == JOB::Result_Success, open(row.gate, s));
        }
    }
}

} // namespace
