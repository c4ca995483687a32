/*
 * Edits values in a master parameter tree and compares the messages a recording hub collects with
 * the exact bytes expected. A set on the tree reaches the updater, which builds a parameter change
 * in the shared message buffer and hands it to the hub's recorder. Values that share a packed byte
 * go out with their neighbours' stored values, so the tests store the neighbours first, clear the
 * recorder, and then make the edit they check.
 */
#include "model/cma/transmit/MasterParameterUpdater.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/MasterParameterModel.h"
#include "model/cma/trees/ModelLeafStr.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

using namespace TransmitTest;
using TreeTest::ServedTree;

namespace {

namespace MstC = MasterCommonParam8;
namespace Z = MasterZoneParam8;

class MasterTransmission : public ::testing::Test {
protected:
    // Zeroes the zone switches and both knob functions, because the packed bytes expected below
    // are worked out from zero neighbours. The recorder is cleared last, so the messages these
    // sets cause do not count.
    void SetUp() override
    {
        hub.state = StateTyp_GeneralMulti;
        for (uint16_t z = 0; z < master->getZoneSum(); ++z)
            for (uint16_t p = 0; p < Z::Sum; ++p)
                master->zoneAt(z).param8.set(0, p, false);
        master->common.param8.set(0, MstC::KnobFunctionSelect1, false);
        master->common.param8.set(0, MstC::KnobFunctionSelect2, false);
        hub.recorder.messages.clear();
    }

    std::vector<Bytes>& sent() { return hub.recorder.messages; }

    FakeHub hub;
    SysExMessageBuffer message{SysExMessageBuffer::SharedCapacity};
    ServedTree<MasterParameterModel> master{MasterModelSpec{.zoneSum = 4}};
    ServedTree<AdditionalParameterModel> additional;
    // Declared last because it is built from references to the members above; it is also destroyed
    // first, while they are still alive.
    MasterParameterUpdater updater{hub, message, *master, *additional};
};

TEST_F(MasterTransmission, KnobFunctionsShareOneByte)
{
    master->common.param8.set(2, MstC::KnobFunctionSelect2, false);
    sent().clear();
    // Select2 fills the high nibble and Select1 the low one: 2 and 3 give 0x23, then Select2 going
    // to 1 gives 0x13.
    master->common.param8.set(3, MstC::KnobFunctionSelect1, false);
    master->common.param8.set(1, MstC::KnobFunctionSelect2, false);
    EXPECT_EQ(sent(), (std::vector<Bytes>{parameterChange(0x33, 0x00, 0x1E, {0x23}),
                                          parameterChange(0x33, 0x00, 0x1E, {0x13})}));
}

TEST_F(MasterTransmission, ZoneSwitchesGoOutPackedAtTheZonesAddress)
{
    struct Case {
        uint16_t zone;
        std::vector<std::pair<uint16_t, unsigned char>> stored;
        uint16_t changed;
        unsigned char value;
        Bytes expected;
    };
    // The middle address byte is the zone. In byte 0x00 the channel is the low nibble, MidiSwitch
    // adds 0x10 and TGSwitch 0x20, so channel 5 with MidiSwitch on gives 0x15. Limits, volumes and
    // control numbers have a byte to themselves.
    const Case cases[] = {
        {2, {{Z::MidiSwitch, 1}}, Z::TransmitChannel, 5, parameterChange(0x32, 0x02, 0x00, {0x15})},
        {1, {{Z::TransmitChannel, 3}}, Z::TGSwitch, 1, parameterChange(0x32, 0x01, 0x00, {0x23})},
        {0, {}, Z::TransmitRB, 1, parameterChange(0x32, 0x00, 0x0B, {0x04})},
        {0, {{Z::TransmitBankSelectForTG, 1}}, Z::TransmitProgramChangeForMidi, 1,
         parameterChange(0x32, 0x00, 0x0B, {0x11})},
        {3, {{Z::TransmitVolumeExpression, 1}}, Z::TransmitPB, 1, parameterChange(0x32, 0x03, 0x0C, {0x41})},
        {3, {}, Z::TransmitFC1, 1, parameterChange(0x32, 0x03, 0x0D, {0x04})},
        {1, {}, Z::NoteLimitHigh, 100, parameterChange(0x32, 0x01, 0x04, {100})},
        {1, {}, Z::MidiVolume, 90, parameterChange(0x32, 0x01, 0x06, {90})},
        {2, {}, Z::ControlKnobControlNumber, 12, parameterChange(0x32, 0x02, 0x0F, {12})},
    };
    for (const Case& c : cases) {
        // Zones recur between cases, so switches left by an earlier case would show up in a later
        // packed byte.
        SetUp();
        for (auto [index, value] : c.stored)
            master->zoneAt(c.zone).param8.set(value, index, false);
        sent().clear();
        master->zoneAt(c.zone).param8.set(c.value, c.changed, false);
        EXPECT_EQ(sent(), std::vector<Bytes>{c.expected}) << "zone " << c.zone << " index " << c.changed;
    }
}

TEST_F(MasterTransmission, NameGoesOutAsTwentyPaddedCharactersAndRaisesTheEditFlag)
{
    writeText(master->common.name, "AB", false);
    ASSERT_EQ(sent().size(), 20u);
    EXPECT_EQ(sent()[0], parameterChange(0x33, 0x00, 0x00, {'A'}));
    EXPECT_EQ(sent()[1], parameterChange(0x33, 0x00, 0x01, {'B'}));
    EXPECT_EQ(sent()[19], parameterChange(0x33, 0x00, 0x13, {0}));
    EXPECT_EQ(additional->master.param8.value(ADD::MasterParam8::ModeEdit), 1);
}

TEST_F(MasterTransmission, ACharacterOutsideSevenBitsIsNotSent)
{
    writeText(master->common.name, "A\xE9", false);
    ASSERT_EQ(sent().size(), 19u);
    // The refused character leaves a gap and shifts nothing: the second message is already the
    // padding at address 0x02.
    EXPECT_EQ(sent()[1], parameterChange(0x33, 0x00, 0x02, {0}));
}

} // namespace
