/*
 * Checks the messages that edits of the additional model send to the instrument, byte for byte.
 * The fixture hangs the updater under test on a fresh model behind a fake hub that records
 * messages and their destinations. The first test runs a table of edits over one model, so the
 * order of its rows matters; the others cover the remote destination and what is held back during
 * a bulk or a load.
 */
#include "model/cma/transmit/AdditionalParameterUpdater.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace TransmitTest;
using TreeTest::ServedTree;

namespace {

namespace AC = ADD::CommonParam8;
namespace AP = ADD::PartParam8;
namespace AB = ADD::BypassParam8;

class AdditionalTransmission : public ::testing::Test {
protected:
    std::vector<Bytes>& sent() { return hub.recorder.messages; }

    FakeHub hub;
    SysExMessageBuffer message{SysExMessageBuffer::SharedCapacity};
    ServedTree<VoiceParameterModel> firstPartVoice{uint16_t{0}, VoiceModelSpec{.partSum = 1, .insertionBlockSum = 2, .elementSum = 8}};
    ServedTree<AdditionalParameterModel> additional;
    // Declared after the hub, buffer and trees it refers to, so it is built last and destroyed
    // before them.
    AdditionalParameterUpdater updater{hub, message, *additional, &*firstPartVoice};
};

TEST_F(AdditionalTransmission, EditorStateGoesToTheEditorSideAddresses)
{
    using Model = AdditionalParameterModel;
    // The before step brings the model into the state a row needs and may send messages of its
    // own; only those of the edit are compared.
    struct Case {
        const char* name;
        uint32_t state;
        std::function<void(Model&)> before;
        std::function<void(Model&)> edit;
        std::vector<Bytes> sent;
    };
    // For rows that need no preparation or go on from what earlier rows left behind.
    auto nothing = [](Model&) {};
    // Values carry over from row to row. Solo off expects part 5 because the row above chose it.
    // The assignable switches are packed as bits, switch 1 as 1 and switch 2 as 2, so both give 3
    // and switch 2 alone gives 2. Bypass works likewise: reverb and master EQ give 0x14, and
    // chorus and insertion add 0x09 to make 0x1D. Choosing a part while solo is on sends two
    // messages, since the solo message names the current part as well.
    const Case cases[] = {
        {"current part", StateTyp_GeneralMulti, nothing, [](Model& a) { a.common.param8.set(3, AC::CurrentSelectPart, false); },
         {parameterChange(0x64, 0x03, 0x00, {3})}},
        {"solo on with part 5 current", StateTyp_GeneralMulti,
         [](Model& a) { a.common.param8.set(5, AC::CurrentSelectPart, false); },
         [](Model& a) { a.common.param8.set(1, AC::PartSoloSwitch, false); }, {parameterChange(0x64, 0x01, 0x00, {1, 5})}},
        {"solo off", StateTyp_GeneralMulti, nothing, [](Model& a) { a.common.param8.set(0, AC::PartSoloSwitch, false); },
         {parameterChange(0x64, 0x01, 0x00, {0, 5})}},
        {"current part with solo on", StateTyp_GeneralMulti,
         [](Model& a) { a.common.param8.set(1, AC::PartSoloSwitch, false); },
         [](Model& a) { a.common.param8.set(3, AC::CurrentSelectPart, false); },
         {parameterChange(0x64, 0x03, 0x00, {3}), parameterChange(0x64, 0x01, 0x00, {1, 3})}},
        {"part 2 mute", StateTyp_GeneralMulti, nothing, [](Model& a) { a.parts[2].param8.set(1, AP::PartMuteSwitch, false); },
         {parameterChange(0x64, 0x00, 0x00, {1, 2})}},
        {"part 9 both assignable switches", StateTyp_GeneralMulti,
         [](Model& a) { a.parts[9].param8.set(1, AP::AssignableSwitch1, false); },
         [](Model& a) { a.parts[9].param8.set(1, AP::AssignableSwitch2, false); }, {parameterChange(0x70, 0x05, 0x00, {3, 9})}},
        {"part 9 assignable switch 2 alone", StateTyp_GeneralMulti,
         [](Model& a) { a.parts[9].param8.set(0, AP::AssignableSwitch1, false); },
         [](Model& a) { a.parts[9].param8.set(0, AP::AssignableSwitch2, false); a.parts[9].param8.set(1, AP::AssignableSwitch2, false); },
         {parameterChange(0x70, 0x05, 0x00, {0, 9}), parameterChange(0x70, 0x05, 0x00, {2, 9})}},
        {"bypass reverb and master EQ", StateTyp_GeneralMulti,
         [](Model& a) { a.bypass.param8.set(1, AB::ReverbEffectOnOff, false); },
         [](Model& a) { a.bypass.param8.set(1, AB::MasterEQOnOff, false); }, {parameterChange(0x70, 0x03, 0x00, {0x14})}},
        {"bypass all four", StateTyp_GeneralMulti,
         [](Model& a) { a.bypass.param8.set(1, AB::ChorusEffectOnOff, false); },
         [](Model& a) { a.bypass.param8.set(1, AB::InsertionEffectOnOff, false); }, {parameterChange(0x70, 0x03, 0x00, {0x1D})}},
        {"multi current number, multi", StateTyp_GeneralMulti, nothing,
         [](Model& a) { a.multi.param8.set(4, ADD::MultiParam8::CurrentNumber, false); }, {parameterChange(0x64, 0x04, 0x00, {4})}},
        {"multi current number, performance", StateTyp_GeneralPerformance, nothing,
         [](Model& a) { a.multi.param8.set(5, ADD::MultiParam8::CurrentNumber, false); }, {}},
        {"voice program, voice", StateTyp_GeneralVoice, nothing,
         [](Model& a) { a.voice.param8.set(9, ADD::VoiceParam8::ProgramNumber, false); }, {parameterChange(0x65, 0x00, 0x02, {9})}},
        {"external tempo", StateTyp_GeneralMulti, nothing,
         [](Model& a) { a.tempo.param8.set(1, ADD::TempoParam8::ExternalFlag, false); }, {parameterChange(0x70, 0x07, 0x00, {1})}},
        {"element mute", StateTyp_GeneralMulti, nothing,
         [](Model& a) { a.parts[0].elements[1].param8.set(1, ADD::ElementParam8::ElementMuteSwitch, false); }, {}},
    };
    for (const Case& c : cases) {
        hub.state = c.state;
        c.before(*additional);
        // Has to stand between the two steps: cleared earlier, the messages of the before step
        // would be counted; cleared later, those of the edit would be lost.
        sent().clear();
        c.edit(*additional);
        EXPECT_EQ(sent(), c.sent) << c.name;
    }
}

TEST_F(AdditionalTransmission, RemoteTemplateSelectionGoesToTheRemoteDestination)
{
    // The template number goes out as an ordinary parameter change; what sets it apart is the
    // destination, so that is compared too.
    additional->remote.param8.set(2, ADD::RemoteParam8::ControlTemplateNumber, false);
    EXPECT_EQ(sent(), std::vector<Bytes>{parameterChange(0x01, 0x20, 0x00, {2})});
    EXPECT_EQ(hub.recorder.destinations, std::vector<uint16_t>{AdditionalParameterUpdater::RemoteDestination});
}

TEST_F(AdditionalTransmission, ABulkHoldsTheAssignableSwitchesButNotTheMuteAndALoadHoldsBoth)
{
    // During a tone-generator bulk the two switches part ways: the assignable switch sends
    // nothing, while the mute still goes out with value 1 and part 4.
    hub.actionState = ActionStatus_Execut_SendTgiBulk;
    additional->parts[4].param8.set(1, AP::AssignableSwitch1, false);
    additional->parts[4].param8.set(1, AP::PartMuteSwitch, false);
    EXPECT_EQ(sent(), std::vector<Bytes>{parameterChange(0x64, 0x00, 0x00, {1, 4})});
    // While a multi is being reflected, neither may be sent. The switches go back from 1 to 0, so
    // both edits are real changes and the silence comes from the action state.
    hub.actionState = ActionStatus_Execut_ReflectMulti;
    sent().clear();
    additional->parts[4].param8.set(0, AP::AssignableSwitch1, false);
    additional->parts[4].param8.set(0, AP::PartMuteSwitch, false);
    EXPECT_TRUE(sent().empty());
}

} // namespace
