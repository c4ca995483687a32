/*
 * Checks what a voice edit sends: a test changes one of four local voice models, and
 * VoiceParameterUpdater turns the change into SysEx messages that FakeHub's recorder collects. The
 * hub's state and the voice type pick the address, while mute and solo flags in the additional
 * model alter the value sent. Where a test prepares a voice first, it clears the recorder
 * afterwards, so that the comparison sees just the edit itself.
 */
#include "model/cma/transmit/VoiceParameterUpdater.h"
#include "model/cma/transmit/ModeSpecInterfaces.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ModelLeafStr.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/VoiceParameterModelMap.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace TransmitTest;
using TreeTest::ServedTree;

namespace {

namespace VC = VoiceCommonParam8;
namespace VE = VoiceElementParam8;

class VoiceTransmission : public ::testing::Test {
protected:
    std::vector<Bytes>& sent() { return hub.recorder.messages; }
    VoiceParameterModel& voice(uint16_t part) { return *voices.parts(part); }

    FakeHub hub;
    SysExMessageBuffer message{SysExMessageBuffer::SharedCapacity};
    TGInterfaceBuffer tgiBuffer{2052};
    std::unique_ptr<EvtSrv_vst_kelta_keltb::EventPortManager> manager = TreeTest::makeManager();
    VoiceParameterModelMap voices{manager.get(), VoiceModelSpec{.partSum = 4, .insertionBlockSum = 2, .elementSum = 8},
                                  true};
    ServedTree<AdditionalParameterModel> additional;
    // Declared last, so it is destroyed before the hub, buffers and models it was built on.
    std::unique_ptr<VoiceParameterUpdater> updater;

    void SetUp() override
    {
        const char* const unnamed[] = {"", "", "", ""};
        voices.startAsLocalServer(unnamed, false);
        updater = std::make_unique<VoiceParameterUpdater>(hub, tgiBuffer, message, voices, *additional);
    }
    void TearDown() override { updater.reset(); }
};

// Expected ahead of each message for voice(3) in the multi state; the data byte is the zero-based
// part index.
const Bytes partSelect3 = parameterChange(0x0D, 0x00, 0x00, {3});

// Common parameters of a normal voice are expected under 0x40 and its elements under 0x41 or 0x42,
// against 0x46 and 0x47 for drums; the middle byte of an element's address is its index. Cutoff
// 200 exceeds seven bits and goes out as two bytes, 1 * 128 + 72, hence 0x01, 0x48. An empty list
// means that the edit must send nothing.
TEST_F(VoiceTransmission, EachStateAndVoiceTypeSendsToItsTable)
{
    struct Case {
        const char* name;
        uint32_t state;
        uint8_t type;
        std::function<void(VoiceParameterModel&)> edit;
        std::vector<Bytes> sent;
    };
    const Case cases[] = {
        {"pan, voice state", StateTyp_GeneralVoice, VoiceType_Normal, [](auto& v) { v.common.param8.set(70, VC::Pan, false); },
         {parameterChange(0x40, 0x00, 0x1F, {70})}},
        {"pan, multi state, behind a part select", StateTyp_GeneralMulti, VoiceType_Normal,
         [](auto& v) { v.common.param8.set(71, VC::Pan, false); }, {partSelect3, parameterChange(0x40, 0x00, 0x1F, {71})}},
        {"pan, performance state", StateTyp_GeneralPerformance, VoiceType_Normal,
         [](auto& v) { v.common.param8.set(72, VC::Pan, false); }, {}},
        {"drum pan", StateTyp_GeneralVoice, VoiceType_Drum, [](auto& v) { v.common.param8.set(73, VC::Pan, false); },
         {parameterChange(0x46, 0x00, 0x1F, {73})}},
        {"drum note shift has no address", StateTyp_GeneralVoice, VoiceType_Drum,
         [](auto& v) { v.common.param8.set(70, VC::NoteShift, false); }, {}},
        {"controller set 2 destination in two bytes", StateTyp_GeneralVoice, VoiceType_Normal,
         [](auto& v) { v.common.param8.set(33, VC::ControllerSet2Destination, false); },
         {parameterChange(0x40, 0x06, 0x06, {0x00, 33})}},
        {"drum controller set 1 depth", StateTyp_GeneralVoice, VoiceType_Drum,
         [](auto& v) { v.common.param8.set(65, VC::ControllerSet1Depth, false); },
         {parameterChange(0x46, 0x08, 0x00, {65})}},
        {"LFO set 2 depth", StateTyp_GeneralVoice, VoiceType_Normal,
         [](auto& v) { v.common.param8.set(20, VC::LFOSet2Depth, false); }, {parameterChange(0x40, 0x06, 0x25, {20})}},
        {"element 5 level", StateTyp_GeneralVoice, VoiceType_Normal,
         [](auto& v) { v.elements[5].param8.set(90, VE::ElementLevel, false); },
         {parameterChange(0x41, 0x05, 0x1A, {90})}},
        {"element 2 filter cutoff", StateTyp_GeneralVoice, VoiceType_Normal,
         [](auto& v) { v.elements[2].param8.set(200, VE::FilterCutoffFrequency, false); },
         {parameterChange(0x42, 0x02, 0x02, {0x01, 0x48})}},
        {"drum key 7 level", StateTyp_GeneralVoice, VoiceType_Drum,
         [](auto& v) { v.elements[7].param8.set(91, VE::ElementLevel, false); },
         {parameterChange(0x47, 0x07, 0x0E, {91})}},
        {"audition note shift", StateTyp_GeneralVoice, VoiceType_Normal,
         [](auto& v) { v.audition.param8.set(60, VoiceAuditionParam8::NoteShift, false); },
         {parameterChange(0x40, 0x07, 0x02, {60})}},
    };
    for (const Case& c : cases) {
        hub.state = c.state;
        voice(3).initialize(c.type, true);
        // Drops whatever initialize may have sent, leaving the messages of the edit alone.
        sent().clear();
        c.edit(voice(3));
        EXPECT_EQ(sent(), c.sent) << c.name;
    }
}

// The two-letter text still writes all 20 characters, and a part select before each makes 40
// messages. Characters sit at odd indexes, so index 39 is the last one, at address 0x13 (19), sent
// as 0.
TEST_F(VoiceTransmission, NameInTheMultiStateSelectsThePartBeforeEveryCharacter)
{
    hub.state = StateTyp_GeneralMulti;
    writeText(voice(3).common.name, "AB", false);
    // ASSERT, since the indexes below would run past the end of a shorter vector.
    ASSERT_EQ(sent().size(), 40u);
    EXPECT_EQ(sent()[0], partSelect3);
    EXPECT_EQ(sent()[1], parameterChange(0x40, 0x00, 0x00, {'A'}));
    EXPECT_EQ(sent()[39], parameterChange(0x40, 0x00, 0x13, {0}));
    EXPECT_EQ(additional->parts[3].param8.value(ADD::PartParam8::ModeEditCompare), 1);
}

// One recorder setting governs the SysEx messages and the other the tone-generator records,
// independently, so all four combinations are tried. The edit flag must reach 1 even when nothing
// goes out.
TEST_F(VoiceTransmission, ABridgeThatWouldDropMessagesOrRecordsIsHandedNoneAndTheEditFlagStillRises)
{
    struct Case {
        const char* name;
        bool messagesGoOut;
        bool tgTaken;
        std::size_t messages; // an element level and a name of 20 characters, each behind a part select
        bool records;
    };
    const Case cases[] = {
        {"both taken", true, true, 2 + 40, true},
        {"messages would be dropped", false, true, 0, true},
        {"no tone-generator interface", true, false, 2 + 40, false},
        {"neither", false, false, 0, false},
    };
    hub.state = StateTyp_GeneralMulti;
    auto& editFlag = additional->parts[3].param8;
    for (const Case& c : cases) {
        hub.recorder.commonMessagesGoOut = c.messagesGoOut;
        hub.recorder.tgCommandsTaken = c.tgTaken;
        voice(3).initialize(VoiceType_Normal, true);
        // A flag left at 1 by the previous case would satisfy the last check on its own.
        editFlag.set(0, ADD::PartParam8::ModeEditCompare, false);
        sent().clear();
        hub.recorder.tgCommands.clear();
        voice(3).elements[5].param8.set(90, VE::ElementLevel, false);
        writeText(voice(3).common.name, "AB", false);
        EXPECT_EQ(sent().size(), c.messages) << c.name;
        EXPECT_EQ(!hub.recorder.tgCommands.empty(), c.records) << c.name;
        EXPECT_EQ(editFlag.value(ADD::PartParam8::ModeEditCompare), 1) << c.name;
    }
}

// Parameters 0 and 1 of a block travel together: setting the first alone sends nothing, setting
// the second sends both values in one message.
TEST_F(VoiceTransmission, InsertionEffectsGoOutWithTheirTypeAndCategory)
{
    auto& blockA = voice(3).insertion.blocks[0].param16;
    blockA.set(1, 0, false);
    EXPECT_TRUE(sent().empty());
    blockA.set(2, 1, false);
    ASSERT_FALSE(sent().empty());
    EXPECT_EQ(sent().front(), parameterChange(0x40, 0x03, 0x00, {0x01, 0x02}));

    sent().clear();
    voice(3).insertion.param8.set(3, VoiceEffectInsertionParam8::InsertionConnectType, false);
    EXPECT_EQ(sent(), std::vector<Bytes>{parameterChange(0x40, 0x00, 0x4D, {3})});

    hub.state = StateTyp_GeneralMulti;
    voice(3).initialize(VoiceType_Drum, true);
    sent().clear();
    voice(3).insertion.param8.set(1, VoiceEffectInsertionParam8::InsertionConnectType, false);
    EXPECT_EQ(sent(), (std::vector<Bytes>{partSelect3, parameterChange(0x46, 0x00, 0x45, {1})}));
}

// An element's controller set switches share one value, a bit for each set. Set 1 is already on,
// so switching set 2 on must send bits 0 and 1 together, 0x03.
TEST_F(VoiceTransmission, ControllerSetSwitchesGoOutPacked)
{
    voice(0).elements[1].param8.set(1, VE::ControllerSet1ElementSw, false);
    sent().clear();
    voice(0).elements[1].param8.set(1, VE::ControllerSet2ElementSw, false);
    EXPECT_EQ(sent(), std::vector<Bytes>{parameterChange(0x41, 0x01, 0x12, {0x00, 0x03})});
}

TEST_F(VoiceTransmission, EditorMuteAndSoloSwitchAnElementOff)
{
    auto& partFlags = additional->parts[1];
    // Returns the value byte, index 9 of the first message, sent as the switch goes from 0 to 1.
    // Setting 0 first makes the 1 a real change, and at() throws if nothing was sent.
    auto sentSwitch = [&](uint16_t element) {
        voice(1).elements[element].param8.set(0, VE::ElementSwitch, false);
        sent().clear();
        voice(1).elements[element].param8.set(1, VE::ElementSwitch, false);
        return sent().at(0).at(9);
    };
    partFlags.elements[2].param8.set(1, ADD::ElementParam8::ElementMuteSwitch, false);
    EXPECT_EQ(sentSwitch(2), 0);
    EXPECT_EQ(sentSwitch(3), 1);
    // With solo on, the selected element alone is sent as on: 4 is selected, so 3, which sent 1
    // above, now sends 0.
    partFlags.param8.set(1, ADD::PartParam8::ElementSoloSwitch, false);
    partFlags.param8.set(4, ADD::PartParam8::CurrentSelectElement, false);
    EXPECT_EQ(sentSwitch(3), 0);
    EXPECT_EQ(sentSwitch(4), 1);
}

} // namespace
