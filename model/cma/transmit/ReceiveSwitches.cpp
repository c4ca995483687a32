/*
 * Maps a part's receive switches to the bits of three group bytes and back. Both directions get
 * their bit positions from receiveSwitchGroup(), so a byte packed from a group unpacks into the
 * same switches. An index that is no receive switch yields an empty group, which packs to 0 and
 * unpacks to nothing.
 */
#include "model/cma/transmit/ReceiveSwitches.h"

#include <iterator>

namespace CMA_vst_kelta_keltb {

namespace {

namespace P = MultiPartParam8;

// Rows must stay in ascending index order, because the lookup takes the first and last row as the
// group's range.
constexpr PackedSwitch channelMessages[] = {
    {P::ReceiveControlChange, 2}, {P::ReceiveBankSelect, 3}, {P::ReceiveProgramChange, 4},
    {P::ReceiveChAfterTouch, 5},  {P::ReceivePitchBend, 6},
};

// Bit 4 is not used: the foot controllers sit in bits 5 and 6.
constexpr PackedSwitch controllers[] = {
    {P::ReceiveVolumeExpression, 0}, {P::ReceivePan, 1},          {P::ReceiveSustain, 2},
    {P::ReceiveModulationWheel, 3},  {P::ReceiveFootController1, 5}, {P::ReceiveFootController2, 6},
};

constexpr PackedSwitch switches[] = {
    {P::ReceiveFootSwitch, 0}, {P::ReceiveBreathController, 1}, {P::ReceiveRibbonController, 2},
    {P::ReceiveAssign1, 3},    {P::ReceiveAssign2, 4},          {P::ReceiveAFunction1, 5},
    {P::ReceiveAFunction2, 6},
};

static_assert(channelMessages[0].index == P::ReceiveControlChange &&
                  switches[std::size(switches) - 1].index == P::ReceiveAFunction2,
              "isReceiveSwitch() spans the groups");

} // namespace

std::span<const PackedSwitch> receiveSwitchGroup(uint16_t index)
{
    if (!isReceiveSwitch(index))
        return {};
    for (std::span<const PackedSwitch> group :
         {std::span<const PackedSwitch>(channelMessages), std::span<const PackedSwitch>(controllers),
          std::span<const PackedSwitch>(switches)})
        if (index >= group.front().index && index <= group.back().index)
            return group;
    return {};
}

// Any member's index gives the same byte. With only bank select and pitch bend at 1, bits 3 and 6
// make 0x48.
uint32_t packReceiveSwitches(ModelParams<unsigned char>& partParam8, uint16_t index)
{
    uint32_t byte = 0;
    for (const PackedSwitch& member : receiveSwitchGroup(index))
        if (partParam8.value(member.index) == 1)
            byte |= 1u << member.bit;
    return byte;
}

// Switches whose bit is clear are written as 0, not left alone: 0x0C turns control change and bank
// select on and the group's other three off. Bits without a row are ignored.
void unpackReceiveSwitches(ModelParams<unsigned char>& partParam8, uint16_t index, uint8_t byte, bool force)
{
    for (const PackedSwitch& member : receiveSwitchGroup(index))
        partParam8.set(static_cast<unsigned char>((byte >> member.bit) & 1), member.index, force);
}

} // namespace CMA_vst_kelta_keltb
