/*
 * Checks where an arpeggio edit is sent and which edit flag it raises. The address depends on the
 * hub's state and, in the voice state, on the type of the first part's voice, so the fixture gives
 * the updater that voice and the additional model holding the flags. The first test runs edits
 * through combinations of state and voice type and compares the bytes; the second reads the flags
 * back from the additional model.
 */
#include "model/cma/transmit/ArpeggioParameterUpdater.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace TransmitTest;
using TreeTest::ServedTree;

namespace {

namespace ArpC = ArpeggioCommonParam8;
namespace ArpP = ArpeggioPartParam8;

class ArpeggioTransmission : public ::testing::Test {
protected:
    std::vector<Bytes>& sent() { return hub.recorder.messages; }

    FakeHub hub;
    SysExMessageBuffer message{SysExMessageBuffer::SharedCapacity};
    ServedTree<ArpeggioParameterModel> arpeggio;
    ServedTree<VoiceParameterModel> firstPartVoice{uint16_t{0}, VoiceModelSpec{.partSum = 1, .insertionBlockSum = 2, .elementSum = 8}};
    ServedTree<AdditionalParameterModel> additional;
    // Reads the voice type from firstPartVoice and raises the edit flags in additional, so both
    // trees must be built before it.
    ArpeggioParameterUpdater updater{hub, message, *arpeggio, &*firstPartVoice, *additional};
};

TEST_F(ArpeggioTransmission, EachStateAndVoiceTypeSendsToItsAddress)
{
    // The type is applied to the first part's voice before the edit.
    struct Case {
        const char* name;
        uint32_t state;
        uint8_t type;
        std::function<void(ArpeggioParameterModel&)> edit;
        std::vector<Bytes> sent;
    };
    // In multi and performance the middle address byte is the part number, as in 0x38 0x05 for
    // part 5. In the voice state it is 0x30 whichever part was edited, and the first byte tells
    // normal (0x40) from drum (0x46). Two-byte values are split into seven-bit halves, since SysEx
    // data bytes stay below 0x80: tempo 140 is 1 * 128 + 12, sent as 0x01 0x0C, and 300 is 2 * 128
    // + 44, sent as 0x02 0x2C.
    const Case cases[] = {
        {"part 5 velocity rate offset, multi", StateTyp_GeneralMulti, VoiceType_Normal,
         [](auto& a) { a.parts[5].param8.set(100, ArpP::VelocityRateOffsetARP1, false); },
         {parameterChange(0x38, 0x05, 0x24, {0x00, 100})}},
        {"part 2 hold, performance", StateTyp_GeneralPerformance, VoiceType_Normal,
         [](auto& a) { a.parts[2].param8.set(1, ArpP::Hold, false); }, {parameterChange(0x34, 0x02, 0x07, {1})}},
        {"fixed SD/BD, drum voice", StateTyp_GeneralVoice, VoiceType_Drum,
         [](auto& a) { a.parts[3].param8.set(1, ArpP::ARPFixedSDBD, false); }, {parameterChange(0x46, 0x30, 0x12, {1})}},
        {"fixed SD/BD, normal voice", StateTyp_GeneralVoice, VoiceType_Normal,
         [](auto& a) { a.parts[3].param8.set(0, ArpP::ARPFixedSDBD, false); }, {}},
        {"part switch, voice", StateTyp_GeneralVoice, VoiceType_Normal,
         [](auto& a) { a.parts[7].param8.set(1, ArpP::Switch, false); }, {parameterChange(0x40, 0x30, 0x0E, {1})}},
        {"tempo, multi", StateTyp_GeneralMulti, VoiceType_Normal,
         [](auto& a) { a.common.param16.set(140, ArpeggioCommonParam16::Tempo, false); },
         {parameterChange(0x70, 0x00, 0x0B, {0x01, 0x0C})}},
        {"common switch, voice", StateTyp_GeneralVoice, VoiceType_Normal,
         [](auto& a) { a.common.param8.set(1, ArpC::Switch, false); }, {}},
        {"common select, performance", StateTyp_GeneralPerformance, VoiceType_Normal,
         [](auto& a) { a.common.param8.set(3, ArpC::Select, false); }, {parameterChange(0x30, 0x30, 0x00, {3})}},
        {"assign type SF2, multi", StateTyp_GeneralMulti, VoiceType_Normal,
         [](auto& a) { a.parts[1].param16.set(300, ArpeggioPartParam16::AssignTypeSF2, false); },
         {parameterChange(0x38, 0x01, 0x3E, {0x02, 0x2C})}},
        {"anything, main state", StateTyp_GeneralMain, VoiceType_Normal,
         [](auto& a) { a.parts[1].param8.set(1, ArpP::Loop, false); }, {}},
    };
    for (const Case& c : cases) {
        hub.state = c.state;
        // The voice must have its type before the edit, as fixed SD/BD is sent for a drum voice
        // but not for a normal one. Clearing afterwards drops whatever the initialization may have
        // sent.
        firstPartVoice->initialize(c.type, true);
        sent().clear();
        c.edit(*arpeggio);
        EXPECT_EQ(sent(), c.sent) << c.name;
    }
}

TEST_F(ArpeggioTransmission, VoiceStateRaisesTheFirstPartsEditFlagAndOtherStatesTheCommonOne)
{
    hub.state = StateTyp_GeneralVoice;
    // This edit sends no message in the voice state, as the table above shows, yet it must raise
    // the flag: the flag does not depend on something being sent.
    arpeggio->common.param8.set(1, ArpC::Switch, false);
    EXPECT_EQ(additional->parts[0].param8.value(ADD::PartParam8::ModeEditCompare), 1);
    // Checked before the state changes, to show that the voice state leaves the common flag alone;
    // the next edit then raises it.
    EXPECT_EQ(additional->common.param8.value(ADD::CommonParam8::ModeEditCompare), 0);
    hub.state = StateTyp_GeneralMain;
    arpeggio->common.param8.set(0, ArpC::Switch, false);
    EXPECT_EQ(additional->common.param8.value(ADD::CommonParam8::ModeEditCompare), 1);
}

} // namespace
