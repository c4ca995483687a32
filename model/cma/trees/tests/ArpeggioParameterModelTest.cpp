/*
 * Tests the arpeggio model's limit of four parts switched on at once and the counter in the common
 * flags that follows the switches. The two sit in different leaves tied together by the model, so
 * the cases write to one and read the other. Further cases check the order of notifications, the
 * loading of a whole memory image, and which values initialize() resets for different arguments.
 */
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

using namespace CMA_vst_kelta_keltb;
using ModelSrv_vst_kelta_keltb::ModelPartIndex_All;
using TreeTest::ServedTree;

namespace {

constexpr uint16_t partSwitch = ArpeggioPartParam8::Switch;
constexpr uint16_t counter = ArpeggioCommonFlagParam8::Counter;

class Arpeggio : public testing::Test {
protected:
    void switchPart(uint16_t part, unsigned char value)
    {
        arpeggio->parts[part].param8.set(value, partSwitch, false);
    }
    unsigned char partSwitchOf(uint16_t part) { return arpeggio->parts[part].param8.value(partSwitch); }
    unsigned char counterValue() { return arpeggio->commonFlag.param8.value(counter); }

    ServedTree<ArpeggioParameterModel> arpeggio;
};

} // namespace

TEST_F(Arpeggio, AtMostFourPartsSwitchOn)
{
    for (uint16_t part = 0; part < 4; ++part)
        switchPart(part, 1);
    EXPECT_EQ(counterValue(), 4);

    // A fifth switch is refused without an error: it reads 0 and the count stays at 4.
    switchPart(4, 1);
    EXPECT_EQ(partSwitchOf(4), 0);
    EXPECT_EQ(counterValue(), 4);

    // Switching part 2 off frees a place, so part 4 now gets in and the count goes from 3 back to
    // 4.
    switchPart(2, 0);
    EXPECT_EQ(counterValue(), 3);
    switchPart(4, 1);
    EXPECT_EQ(partSwitchOf(4), 1);
    EXPECT_EQ(counterValue(), 4);

    // Repeating a value must not count twice: part 4 is already on and part 9 already off, so the
    // count stays at 4.
    switchPart(4, 1);
    EXPECT_EQ(counterValue(), 4);
    switchPart(9, 0);
    EXPECT_EQ(counterValue(), 4);
}

TEST_F(Arpeggio, CounterChangeIsAnnouncedBeforeTheSwitch)
{
    // Both updaters write to one log, which shows the order across the two leaves; the prefixes
    // tell them apart.
    std::vector<std::string> log;
    arpeggio->commonFlag.param8.subscribe(new TreeTest::RecordingUpdater<unsigned char>(log, "counter "),
                                          false, ModelPartIndex_All);
    arpeggio->parts[5].param8.subscribe(new TreeTest::RecordingUpdater<unsigned char>(log, "switch "), false,
                                        ModelPartIndex_All);
    switchPart(5, 1);
    switchPart(5, 0);
    // The count comes first both on and off, so a listener to the switch has already been told the
    // new count.
    EXPECT_EQ(log, (std::vector<std::string>{"counter 1@1", "switch 1@0", "counter 0@1", "switch 0@0"}));
}

TEST_F(Arpeggio, CounterAlwaysCountsTheSwitchesThatAreOn)
{
    switchPart(0, 1);
    switchPart(1, 1);
    // A direct write cannot part the counter from the switches: two are on, so it stays 2.
    arpeggio->commonFlag.param8.set(0, counter, false);
    EXPECT_EQ(counterValue(), 2);

    // A whole image holding another set of switches arrives unchanged.
    ServedTree<ArpeggioParameterModel> stored;
    for (uint16_t part = 10; part < 14; ++part)
        stored->parts[part].param8.set(1, partSwitch, false);
    uint32_t size = 0;
    void* image = stored->createMemoryImage(size, nullptr, ModelPartIndex_All);
    // Parts 0 to 3 now fill the limit, and the image has 10 to 13 on instead. Applied one at a
    // time under the limit, the new switches would be refused, so the image has to go in as a
    // whole.
    for (uint16_t part = 2; part < 4; ++part)
        switchPart(part, 1);
    arpeggio->setMemoryImage(image, size, false, ModelPartIndex_All);
    // The image is released by the caller, once it has been loaded.
    ModelSrv_vst_kelta_keltb::ModelPart::destroyMemoryImage(image);

    for (uint16_t part = 0; part < 16; ++part)
        EXPECT_EQ(partSwitchOf(part), part >= 10 && part < 14 ? 1 : 0) << part;
    EXPECT_EQ(counterValue(), 4);
    // The limit holds again after loading: four parts are on, so part 0 is refused.
    switchPart(0, 1);
    EXPECT_EQ(partSwitchOf(0), 0);
}

TEST_F(Arpeggio, InitializeGivesEachPartItsChannel)
{
    // Both flags get values other than their initial 0 and 1, so that the checks can tell kept
    // from reset.
    arpeggio->commonFlag.param8.set(1, ArpeggioCommonFlagParam8::Reflect, false);
    arpeggio->partsFlag[3].param8.set(2, ArpeggioPartFlagParam8::HoldOffMode, false);
    switchPart(6, 1);
    // With all arguments false the switches and the counter are reset but the flags are kept.
    arpeggio->initialize(false, false, false);

    for (uint16_t part = 0; part < 16; ++part) {
        EXPECT_EQ(arpeggio->parts[part].param8.value(ArpeggioPartParam8::MidiOutChannel), part);
        EXPECT_EQ(arpeggio->parts[part].param16.value(ArpeggioPartParam16::AssignTypeSF1), 714);
    }
    EXPECT_EQ(arpeggio->common.param16.value(ArpeggioCommonParam16::Tempo), 90);
    EXPECT_EQ(counterValue(), 0);
    EXPECT_EQ(partSwitchOf(6), 0);
    EXPECT_EQ(arpeggio->commonFlag.param8.value(ArpeggioCommonFlagParam8::Reflect), 1);
    EXPECT_EQ(arpeggio->partsFlag[3].param8.value(ArpeggioPartFlagParam8::HoldOffMode), 2);

    // This time the flags are reset too: Reflect from 1 to 0, HoldOffMode from 2 to 1.
    arpeggio->initialize(true, false, true);
    EXPECT_EQ(arpeggio->commonFlag.param8.value(ArpeggioCommonFlagParam8::Reflect), 0);
    EXPECT_EQ(arpeggio->partsFlag[3].param8.value(ArpeggioPartFlagParam8::HoldOffMode), 1);
    EXPECT_EQ(arpeggio->parts[9].param16.value(ArpeggioPartParam16::AssignTypeSF1), 714);
    EXPECT_EQ(arpeggio->parts[9].param16.value(ArpeggioPartParam16::AssignTypeSF6), 0);
    // 9000 is above the range and is stored as the upper limit, 8447.
    arpeggio->parts[9].param16.set(9000, ArpeggioPartParam16::AssignTypeSF2, false);
    EXPECT_EQ(arpeggio->parts[9].param16.value(ArpeggioPartParam16::AssignTypeSF2), 8447);
}
