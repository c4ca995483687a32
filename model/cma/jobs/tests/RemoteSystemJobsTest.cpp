/*
 * Runs the store and reflect jobs for remote templates and system settings on the fixture's model
 * and content store. Two tests make a round trip: they change a value, store it, reset the tree
 * with initialize(true) and reflect the content back, so the value has to come from storage. The
 * others cover an entry that cannot be opened, an altered content, a store under another message
 * source and a path with no file. Edit flags are raised by hand before a job, so a 0 afterwards
 * shows that the job cleared them.
 */
#include "model/cma/jobs/tests/JobsFixture.h"

#include "model/cma/jobs/RemoteJobs.h"
#include "model/cma/jobs/SystemJobs.h"
#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/RemoteSpecTables.h"
#include "model/cma/specs/SystemSpecTables.h"
#include "model/cma/trees/AdditionalParameterModel.h"
#include "model/cma/trees/RemoteParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"

namespace JobsTest {
namespace {

using namespace ContSrv_vst_kelta_keltb;

class RemoteSystemJobsTest : public JobsFixture {
protected:
    ModelParams<unsigned char>& controller(uint16_t c) { return model->remote()->controller(c).param8; }
    unsigned char additionalRemote(uint16_t p) { return model->additional()->remote.param8.value(p); }
    unsigned char utilityEdit() { return model->additional()->utility.param8.value(ADD::UtilityParam8::ModeEdit); }
};

TEST_F(RemoteSystemJobsTest, StoredRemoteTemplateReflectsBackAndIsNamed)
{
    addContent(ContType_Remote, 1, "Old");
    JobRemoteStore store(tools.get());
    RemoteReflect reflect(tools.get());
    // Picks a value that differs from the present one, so the set is a real change: 5 becomes 6,
    // anything else becomes 5.
    const unsigned char edited = controller(11).value(0) == 5 ? 6 : 5;
    controller(11).set(edited, 0, false);
    const char templateName[14] = "AB";
    model->remote()->common.templateName.setToServer(templateName, ModelSrv_vst_kelta_keltb::ModelPartIndex_All,
                                                     model->remote(), false);
    model->additional()->remote.param8.set(1, ADD::RemoteParam8::ModeEdit, false);

    Arguments args;
    // The first byte is the template number: it comes back below as both CurrentTemplateStore and
    // ControlTemplateNumber.
    args.add<uint8_t>(1).add<uint8_t>(1);
    ASSERT_EQ(dispatch(store, &args.holder()), JOB::Result_Success);
    EXPECT_EQ(additionalRemote(ADD::RemoteParam8::ModeEdit), 0);
    EXPECT_EQ(additionalRemote(ADD::RemoteParam8::CurrentTemplateStore), 1);
    EXPECT_EQ(additionalRemote(ADD::RemoteParam8::ControlTemplateNumber), 1);
    std::string name;
    work->getContentName(ContType_Remote, 1, name);
    // The stored name is filled up with blanks to 13 characters, although the array held zero
    // bytes after "AB".
    EXPECT_EQ(name.substr(0, 13), "AB           ");

    // Wipes the edited controller from the model, so that the value checked below has to be read
    // from the stored template.
    model->remote()->initialize(true);
    Arguments again;
    again.add<uint8_t>(1);
    EXPECT_EQ(dispatch(reflect, &again.holder()), JOB::Result_Success);
    EXPECT_EQ(controller(11).value(0), edited);
    EXPECT_EQ(additionalRemote(ADD::RemoteParam8::ReflectFlag), 0);
}

// Content 9 has not been added here, so the store cannot open it. ControlTemplateNumber moves to 9
// even so, while CurrentTemplateStore and the edit flag are left alone, which keeps the unsaved
// edit marked.
TEST_F(RemoteSystemJobsTest, FailedRemoteStoreKeepsTheEditFlagAndTheStoredNumber)
{
    JobRemoteStore store(tools.get());
    model->additional()->remote.param8.set(1, ADD::RemoteParam8::ModeEdit, false);
    Arguments args;
    args.add<uint8_t>(9).add<uint8_t>(1);
    EXPECT_EQ(dispatch(store, &args.holder()), JOB::Result_OpenContentsError);
    EXPECT_EQ(additionalRemote(ADD::RemoteParam8::ModeEdit), 1);
    EXPECT_NE(additionalRemote(ADD::RemoteParam8::CurrentTemplateStore), 9);
    EXPECT_EQ(additionalRemote(ADD::RemoteParam8::ControlTemplateNumber), 9);
}

TEST_F(RemoteSystemJobsTest, RemoteContentWithTooManyControllersIsRefused)
{
    RemoteReflect reflect(tools.get());
    JobRemoteStore store(tools.get());
    auto content = JobTools::newContentData();
    store.escapeRemoteData(content.get());
    std::vector<unsigned char> bytes(content->payload(), content->payload() + content->payloadSize());
    // The payload opens with the size of the common block as four bytes, highest first. The cast
    // keeps a first byte of 128 or more from being shifted into the sign bit of an int.
    const uint32_t commonSize = uint32_t(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
    // Alters the last of the four bytes that follow the common block. With a common size of 20,
    // for example, that is byte 4 + 20 + 3 = 27.
    bytes[4 + commonSize + 3] = 13;
    const unsigned char edited = controller(0).value(0) == 5 ? 6 : 5;
    // Set after the content was written, so the content still holds the former value. If the
    // refused recall had applied this controller before giving up, the last check would show it.
    controller(0).set(edited, 0, false);
    auto data = std::make_unique<JobTools::Data>(OpenMode_Read, bytes.size());
    std::copy(bytes.begin(), bytes.end(), data->payload());
    EXPECT_FALSE(reflect.recallRemoteData(data.get()));
    EXPECT_EQ(controller(0).value(0), edited);
}

TEST_F(RemoteSystemJobsTest, StoredSystemReflectsBackFromItsFile)
{
    SystemStore store(tools.get(), EvtTyp_StoreOfSystem);
    SystemReflect reflect(tools.get(), EvtTyp_ReflectOfSystem);
    auto& system = model->system()->system.param8;
    system.set(70, SystemParam8::MasterNoteShift, false);
    model->additional()->utility.param8.set(1, ADD::UtilityParam8::ModeEdit, false);

    ASSERT_EQ(dispatch(store, nullptr), JOB::Result_Success);
    EXPECT_EQ(utilityEdit(), 0);
    EXPECT_EQ(messages.sent, std::vector<std::string>{"store system"});

    std::string path;
    // Asks for the file behind system content 0, which the store has just written, because the
    // reflect below takes a path and not a content number.
    ASSERT_EQ(work->getDataFilePath(ContType_System, 0, path), ContRes_Success);
    model->system()->initialize(true);
    // Makes sure that 70 is not the initial value, otherwise the check after the reflect would
    // prove nothing.
    ASSERT_NE(system.value(SystemParam8::MasterNoteShift), 70);
    // The store has cleared the flag, so it is raised again to show that the reflect clears it
    // too.
    model->additional()->utility.param8.set(1, ADD::UtilityParam8::ModeEdit, false);
    reflect.reflectSystemContents(path.c_str());
    EXPECT_EQ(system.value(SystemParam8::MasterNoteShift), 70);
    EXPECT_EQ(utilityEdit(), 0);
    // Dispatched as a job without arguments, the reflect returns Result_Void, unlike the direct
    // call with a path above.
    EXPECT_EQ(dispatch(reflect, nullptr), JOB::Result_Void);
}

TEST_F(RemoteSystemJobsTest, SystemStoreFromAJobWriteSendsNoStoreMessage)
{
    SystemStore store(tools.get(), EvtTyp_StoreOfSystem);
    // With this source on the hub's list the store still succeeds, but the "store system" message
    // of the previous test is left out.
    hub.sources.push_back(MessageSource_JobWrite);
    EXPECT_EQ(dispatch(store, nullptr), JOB::Result_Success);
    EXPECT_TRUE(messages.sent.empty());
}

TEST_F(RemoteSystemJobsTest, UnreadableSystemFileInitialisesTheSystem)
{
    SystemReflect reflect(tools.get(), EvtTyp_ReflectOfSystem);
    auto& system = model->system()->system.param8;
    system.set(70, SystemParam8::MasterNoteShift, false);
    // A file that cannot be read does not leave the old settings standing: the edited 70 is gone
    // after the call.
    reflect.reflectSystemContents((base + "/no-such-system-file").c_str());
    EXPECT_NE(system.value(SystemParam8::MasterNoteShift), 70);
}

} // namespace
} // namespace JobsTest
