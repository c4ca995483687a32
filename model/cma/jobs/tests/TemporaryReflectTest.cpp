/*
 * Moves a multi and a single voice from a temporary model into the served model, and resets the
 * arpeggio tree of a temporary model. A temporary tree is first prepared by one of the
 * JobTools::initTemporary calls, then given marked values and handed to a reflect call of the
 * toolbox, after which the served tree is read. For the multi, the voice sound does not come from
 * the temporary model: the part's bank and program numbers name a stored voice, which the reflect
 * loads.
 */
#include "model/cma/jobs/tests/JobsFixture.h"

#include "model/cma/core/TemporaryCoreModel.h"
#include "model/cma/jobs/VoiceJobs.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/ArpeggioSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/Data.h"

namespace JobsTest {
namespace {

using namespace ContSrv_vst_kelta_keltb;

// A temporary model of the served model's shape, as the bulk engine keeps
// one, over the served model in multi state.
class TemporaryReflectTest : public JobsFixture {
protected:
    void SetUp() override
    {
        // The base setup has to come first, because the toolbox that creates the temporary model
        // and the hub whose state is set are the fixture's.
        JobsFixture::SetUp();
        hub.state = StateTyp_GeneralMulti;
        temporary.reset(tools->createTemporaryModel());
    }

    void TearDown() override
    {
        // Released here and not left to the member's destructor, which would run only after the
        // base teardown.
        temporary.reset();
        JobsFixture::TearDown();
    }

    // Takes the model as an argument so that the same helper reads the served and the temporary
    // model.
    unsigned char voiceVolume(CoreModel& from, uint16_t part)
    {
        return from.voice(part)->common.param8.value(VoiceCommonParam8::Volume);
    }
    void setVoiceVolume(CoreModel& to, uint16_t part, unsigned char value)
    {
        to.voice(part)->common.param8.set(value, VoiceCommonParam8::Volume, false);
    }
    unsigned char editFlag(uint16_t part)
    {
        return model->additional()->parts[part].param8.value(ADD::PartParam8::ModeEditCompare);
    }

    std::unique_ptr<TemporaryCoreModel> temporary;
};

TEST_F(TemporaryReflectTest, MultiGoesIntoTheServedMultiWithThePartsStoredVoices)
{
    // Part 0 serves as the source of the stored voice: its volume of 50 goes into the content and
    // is later expected in part 3.
    setVoiceVolume(*model, 0, 50);
    auto voice = JobTools::newContentData();
    VoiceReflect(tools.get(), EvtTyp_ReflectOfVoice).escapeVoiceData(voice.get(), 0);
    // The content number packs the three voice numbers, one per byte: 0x3F, 0x09 and 0x07 are the
    // 63, 9 and 7 given to the temporary part below.
    ASSERT_EQ(tools->writeContent(ContType_Voice, 0x3F0907, *voice), JOB::Result_Success);
    // Part 3 starts with a volume of 20 and the insertion switch on, so both later checks need a
    // change made by the reflect.
    setVoiceVolume(*model, 3, 20);
    model->multi()->parts[3].param8.set(1, MultiPartParam8::InsertionSwitch, false);

    MultiParameterModel* multi = JobTools::initTemporaryMultiModel(temporary.get(), StateTyp_Void);
    JobTools::initTemporaryArpeggioModel(temporary.get());
    auto& numbers = multi->parts[3].voice;
    numbers.set(63, MultiPartVoice::BankSelectMsb, false);
    numbers.set(9, MultiPartVoice::BankSelectLsb, false);
    numbers.set(7, MultiPartVoice::ProgramNumber, false);
    multi->parts[3].param8.set(66, MultiPartParam8::Volume, false);
    multi->parts[3].param8.set(0, MultiPartParam8::InsertionSwitch, false);

    // The part's own volume of 66 and the voice's volume of 50 are separate values: the first is
    // copied from the temporary multi, the second comes with the stored voice. The served multi
    // then counts as edited, and the status of a running reflect is off again.
    EXPECT_EQ(tools->reflectMultiFromTemporaryModel(temporary.get(), 16), JOB::Result_Success);
    EXPECT_EQ(model->multi()->parts[3].param8.value(MultiPartParam8::Volume), 66);
    EXPECT_EQ(model->multi()->parts[3].param8.value(MultiPartParam8::InsertionSwitch), 0);
    EXPECT_EQ(voiceVolume(*model, 3), 50);
    EXPECT_EQ(model->additional()->common.param8.value(ADD::CommonParam8::ModeEditCompare), 1);
    EXPECT_FALSE(tools->isStatusReflectMultiExecut());

    EXPECT_EQ(tools->reflectMultiFromTemporaryModel(nullptr, 16), JOB::Result_UnknownError);
}

TEST_F(TemporaryReflectTest, VoiceGoesIntoItsPartMarkedEdited)
{
    JobTools::initTemporaryVoiceModel(temporary.get(), 2, true);
    setVoiceVolume(*temporary, 2, 77);
    // The flag must be 0 beforehand, or the 1 after the reflect could be left over from earlier.
    ASSERT_EQ(editFlag(2), 0);

    EXPECT_EQ(tools->reflectVoiceFromTemporaryModel(temporary.get(), 2), JOB::Result_Success);
    EXPECT_EQ(voiceVolume(*model, 2), 77);
    EXPECT_EQ(editFlag(2), 1);
    // The mark belongs to one part, so a neighbour stays unedited.
    EXPECT_EQ(editFlag(1), 0);
    EXPECT_FALSE(tools->isStatusReflectVoiceExecut());
    EXPECT_FALSE(tools->isStatusReflectMultiExecut());

    // A part number of 17 is refused with an error result, as a null model is for the multi.
    EXPECT_EQ(tools->reflectVoiceFromTemporaryModel(temporary.get(), 17), JOB::Result_UnknownError);
}

TEST_F(TemporaryReflectTest, OnePartArpeggioInitialisationTouchesOnlyThatPartAndTheSwitches)
{
    ArpeggioParameterModel& arpeggio = *JobTools::initTemporaryArpeggioModel(temporary.get());
    // Read from the freshly initialised tree, so the test does not depend on what the initial
    // limit is.
    const unsigned char initialLimit = arpeggio.parts[3].param8.value(ArpeggioPartParam8::NoteLimitLow);
    // Parts 3 and 4 get the same changes, so any difference afterwards is due to the call for part
    // 3. With an initial limit of 0, both hold 10 before the call; afterwards part 3 holds 0 and
    // part 4 still 10.
    for (uint16_t part : {3, 4}) {
        arpeggio.parts[part].param8.set(initialLimit + 10, ArpeggioPartParam8::NoteLimitLow, false);
        arpeggio.parts[part].param8.set(1, ArpeggioPartParam8::Switch, false);
    }
    arpeggio.common.param8.set(0, ArpeggioCommonParam8::Switch, false);

    // Returns the same tree, reset in place. Outside part 3 the call still writes switches: part
    // 4's goes off and the common one goes on.
    EXPECT_EQ(JobTools::initTemporaryArpeggioModel(temporary.get(), true, 3, false), &arpeggio);
    EXPECT_EQ(arpeggio.parts[3].param8.value(ArpeggioPartParam8::NoteLimitLow), initialLimit);
    EXPECT_EQ(arpeggio.parts[4].param8.value(ArpeggioPartParam8::NoteLimitLow), initialLimit + 10);
    EXPECT_EQ(arpeggio.parts[4].param8.value(ArpeggioPartParam8::Switch), 0);
    EXPECT_EQ(arpeggio.common.param8.value(ArpeggioCommonParam8::Switch), 1);
    // Part 16 and a null model both give a null tree, so a caller has to check the result before
    // using it.
    EXPECT_EQ(JobTools::initTemporaryArpeggioModel(temporary.get(), true, 16, true), nullptr);
    EXPECT_EQ(JobTools::initTemporaryArpeggioModel(nullptr, true, 0, true), nullptr);
}

} // namespace
} // namespace JobsTest
