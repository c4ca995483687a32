/*
 * Runs the jobs that store the edited multi as content and load it back, against the fixture's
 * model and a recording message sink. SetUp rebuilds the toolbox around a Work whose copy check
 * calls straight back into the store job, so a store comes to its end without a real voice copy.
 * The tests edit the shared model, dispatch a store or a reflect through small helpers, then
 * compare the model, the edit flag and the sent messages. Content 1 is added empty for each test,
 * so it has to be stored before a reflect can load an edit from it.
 */
#include "model/cma/jobs/tests/JobsFixture.h"

#include "model/cma/jobs/MultiJobs.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/ArpeggioSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/ArpeggioParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"

#include "servers/contsrv/files/Data.h"

namespace JobsTest {
namespace {

using namespace ContSrv_vst_kelta_keltb;

// A Work whose copy check completes the pending multi store.
class StoreCheckingWork : public Work {
public:
    using Work::Work;
    void postCopyVoiceInMultiStore() override
    {
        // Until SetUp has built the store job there is nothing to complete, so a check posted
        // earlier does nothing.
        if (store)
            store->postStore(JOB::Result_Success);
    }
    // Not owned. It is filled in after construction, because the store job is built from the
    // toolbox and the toolbox from this Work.
    JobMixStore* store = nullptr;
};

class MultiJobsTest : public JobsFixture {
protected:
    void SetUp() override
    {
        JobsFixture::SetUp();
        hub.state = StateTyp_GeneralMulti;
        // The toolbox is built from a raw pointer to the Work, so the earlier one goes before the
        // Work is replaced on the next line.
        tools.reset();
        work = std::make_unique<StoreCheckingWork>(manager.get(), "Port_MultiJobsTest");
        tools = std::make_unique<JobTools>(model.get(), &hub, &messages, work.get(), manager.get());
        store = std::make_unique<JobMixStore>(tools.get(), EvtTyp_StoreOfMix);
        static_cast<StoreCheckingWork&>(*work).store = store.get();
        reflect = std::make_unique<MultiReflect>(tools.get(), EvtTyp_ReflectOfMulti);
        addContent(ContType_MultiTemplate, 1, "Stored");
        model->multi()->initialize(true);
    }

    // Sends the four byte arguments of the store job and returns the direct result of the
    // dispatch. The result of the completed store arrives separately, in the reply if one is
    // given.
    uint32_t storeMulti(uint8_t number, uint8_t storeMode, MemoryHolder* reply = nullptr)
    {
        Arguments args;
        args.add<uint8_t>(number).add<uint8_t>(0).add<uint8_t>(1).add<uint8_t>(storeMode);
        return dispatch(*store, &args.holder(), reply);
    }

    // Number and content type are 32 bits wide here, while the store takes its number as a byte,
    // so the explicit template types keep each request in the layout its job reads.
    uint32_t reflectMulti(uint32_t number)
    {
        Arguments args;
        args.add<uint32_t>(ContType_MultiTemplate).add<uint32_t>(number).add<uint8_t>(0);
        return dispatch(*reflect, &args.holder());
    }

    ModelParams<unsigned char>& part(uint16_t p) { return model->multi()->parts[p].param8; }
    unsigned char additionalMulti(uint16_t p) { return model->additional()->multi.param8.value(p); }
    unsigned char editFlag() { return model->additional()->common.param8.value(ADD::CommonParam8::ModeEditCompare); }

    std::unique_ptr<JobMixStore> store;
    std::unique_ptr<MultiReflect> reflect;
};

TEST_F(MultiJobsTest, StoredMultiReflectsBack)
{
    part(15).set(33, MultiPartParam8::Volume, false);
    model->arpeggio()->parts[15].param8.set(5, ArpeggioPartParam8::MidiOutSwitch, false);
    // The value is read back rather than assumed to be 5, so the final comparison holds for
    // whatever the leaf made of the set.
    const unsigned char arpeggio = model->arpeggio()->parts[15].param8.value(ArpeggioPartParam8::MidiOutSwitch);
    tools->setEditFlagToMulti();

    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    EXPECT_EQ(storeMulti(1, 0, &reply), JOB::Result_Void);
    // The reply was written to its end by the store. Reading starts again at the front, where the
    // dispatch's own Void comes before the Success that the copy check posted.
    reply.rewind();
    uint32_t first = 0;
    uint32_t second = 0;
    reply.read(first);
    reply.read(second);
    EXPECT_EQ(first, JOB::Result_Void);
    EXPECT_EQ(second, JOB::Result_Success);
    EXPECT_EQ(editFlag(), 0);
    EXPECT_EQ(additionalMulti(ADD::MultiParam8::CurrentNumber), 1);
    EXPECT_EQ(additionalMulti(ADD::MultiParam8::ProgramNumber), 1);
    EXPECT_EQ(model->additional()->dialogResult.param8.value(ADD::DialogResultParam8::Execute), 1);

    // Both trees are reset so that the volume of 33 and the arpeggio switch can only come back
    // from the stored content.
    model->multi()->initialize(true);
    model->arpeggio()->initialize(true, true, true);
    EXPECT_EQ(reflectMulti(1), JOB::Result_Success);
    EXPECT_EQ(part(15).value(MultiPartParam8::Volume), 33);
    EXPECT_EQ(model->arpeggio()->parts[15].param8.value(ArpeggioPartParam8::MidiOutSwitch), arpeggio);
}

TEST_F(MultiJobsTest, FailedStoreKeepsTheEditAndTellsNobody)
{
    tools->setEditFlagToMulti();
    const unsigned char current = additionalMulti(ADD::MultiParam8::CurrentNumber);
    // Multi 9 has no place in the server's tables.
    EXPECT_EQ(storeMulti(9, 2), JOB::Result_OpenContentsError);
    EXPECT_EQ(editFlag(), 1);
    EXPECT_EQ(additionalMulti(ADD::MultiParam8::CurrentNumber), current);
    EXPECT_TRUE(messages.sent.empty());

    // The same store mode with a number that has a place sends its one message, which shows that
    // the silence above came from the failure and not from the mode.
    EXPECT_EQ(storeMulti(1, 2), JOB::Result_Void);
    EXPECT_EQ(messages.sent, std::vector<std::string>{"store multi number"});
}

TEST_F(MultiJobsTest, MissingOrUnfittingContentInitialisesTheMulti)
{
    part(3).set(33, MultiPartParam8::Volume, false);
    tools->setEditFlagToMulti();
    EXPECT_EQ(reflectMulti(1), JOB::Result_Success); // stored empty
    EXPECT_NE(part(3).value(MultiPartParam8::Volume), 33);
    EXPECT_EQ(editFlag(), 0);
    // The buffer starts as zeros and is longer than the 17 characters expected. Going through
    // c_str() ends the text at the first zero, since the zeros behind it would make the strings
    // unequal.
    std::string name(21, '\0');
    model->multi()->common.name.getFromServer(name.data(), ModelSrv_vst_kelta_keltb::ModelPartIndex_All,
                                              model->multi(), false);
    EXPECT_EQ(std::string(name.c_str()), "Initialized Multi");
}

TEST_F(MultiJobsTest, DefaultContentsCarryTheirKindsParts)
{
    std::unique_ptr<JobTools::Data> data;
    EXPECT_EQ(reflect->getMultiData(ContType_Voice, 1, data, true), JOB::Result_ArgumentError);
    // Performance 2 has not been stored, so the last argument decides: false reports the missing
    // content, true hands out default data for it.
    EXPECT_EQ(reflect->getMultiData(ContType_Performance, 2, data, false), JOB::Result_OpenContentsError);
    ASSERT_EQ(reflect->getMultiData(ContType_Performance, 2, data, true), JOB::Result_Success);
    ASSERT_TRUE(JobTools::multiSearchHead(data.get(), JobTools::Search_ArpeggioPart, 3));
    EXPECT_FALSE(JobTools::multiSearchHead(data.get(), JobTools::Search_ArpeggioPart, 4));
    uint32_t parts = 0;
    // The searches above move the read position. The recall reads from the first block on, so the
    // data is put back to its start.
    data->seekPayload(0);
    EXPECT_TRUE(reflect->recallMultiData(data.get(), parts));
    EXPECT_EQ(parts, 4u);
}

TEST_F(MultiJobsTest, PartReflectEndsASeriesWithPart16AndRefusesBeyond)
{
    MultiPartReflect partReflect(tools.get(), EvtTyp_ReflectOfMultiPartBlock);
    // Part numbers count from 1 here, so 16 is the last part and 17 the first number refused.
    EXPECT_EQ(partReflect.reflect(17), JOB::Result_ArgumentError);
    EXPECT_EQ(partReflect.reflect(16), JOB::Result_Success);
    EXPECT_EQ(messages.sent, std::vector<std::string>{"change multi"});
    // With the compare flag set, the same successful reflect of part 16 sends no message. The list
    // is cleared first so that the earlier message does not count.
    model->additional()->common.param8.set(1, ADD::CommonParam8::CompareStateFlag, false);
    messages.sent.clear();
    EXPECT_EQ(partReflect.reflect(16), JOB::Result_Success);
    EXPECT_TRUE(messages.sent.empty());
}

TEST_F(MultiJobsTest, PreStoreReflectKeepsTheEditFlagsAndLocksTheModels)
{
    // Content 1 is empty after SetUp, so it is stored once to give the reflect before a store
    // something to load.
    ASSERT_EQ(storeMulti(1, 0), JOB::Result_Void);
    tools->setEditFlagToMulti();
    MultiReflectAtPreStore preStore(tools.get(), EvtTyp_ReflectOfMultiAtPreStore);
    Arguments args;
    args.add<uint32_t>(1);
    EXPECT_EQ(dispatch(preStore, &args.holder()), JOB::Result_Success);
    // An ordinary reflect clears this flag, as the test with the empty content shows, so a 1 here
    // is particular to the reflect before a store.
    EXPECT_EQ(editFlag(), 1);
    const unsigned char volume = part(0).value(MultiPartParam8::Volume);
    // The value written must differ from the present one or the check would prove nothing: a
    // volume of 10 is tried with 11, any other with 10.
    part(0).set(volume == 10 ? 11 : 10, MultiPartParam8::Volume, false);
    EXPECT_EQ(part(0).value(MultiPartParam8::Volume), volume);
    preStore.changeModelsSetting(true);
}

} // namespace
} // namespace JobsTest
