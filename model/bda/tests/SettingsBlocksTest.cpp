/*
 * Round-trips master, remote-template and system settings through their block executers. A test
 * fills the served model with values, dumps it block by block, starts from an initialised model,
 * receives the messages and compares. Master and remote blocks arrive in the temporary models, so
 * the served model remains the reference; system blocks land in the served model itself, so its
 * values are copied aside before it is initialised. Further tests fix single byte encodings and
 * the results for refused blocks. A message is matched to its block by position, so dumping and
 * receiving must walk the same list.
 */
#include "model/bda/tests/BlockFixture.h"

#include "model/bda/MasterBlocks.h"
#include "model/bda/RemoteBlocks.h"
#include "model/bda/SystemBlocks.h"

#include "model/cma/specs/EffectNodeSpecTables.h"
#include "model/cma/specs/MasterSpecTables.h"
#include "model/cma/specs/RemoteSpecTables.h"
#include "model/cma/specs/SystemSpecTables.h"
#include "model/cma/trees/MasterParameterModel.h"
#include "model/cma/trees/ModelLeafStr.h"
#include "model/cma/trees/RemoteParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"

namespace BlockTest {
namespace {

using namespace CMA_vst_kelta_keltb;
namespace S = SystemParam8;
namespace Z = MasterZoneParam8;

// One object per executer of the master, remote-template and system blocks.
struct SettingsExecuters {
    // Each executer is paired with the size of its own block; RefusedBlocksChangeNothing relies on
    // this, expecting BDA_ERROR_MSG_SIZE for data of another length.
    explicit SettingsExecuters(const BulkExecuterContext& c)
        : masterCommon(c, MASTER_COMMON_BLOCK_SIZE),
          zone(c, MASTER_ZONE_BLOCK_SIZE),
          remoteCommon(c, REMOTE_COMMON_BLOCK_SIZE),
          controller(c, REMOTE_CONTROLLER_BLOCK_SIZE),
          common(c, SYSTEM_COMMON_BLOCK_SIZE),
          ad(c, SYSTEM_AD_PART_BLOCK_SIZE),
          insA(c, SYSTEM_AD_INS_A_BLOCK_SIZE),
          insB(c, SYSTEM_AD_INS_B_BLOCK_SIZE),
          meq(c, SYSTEM_MEQ_SIZE),
          mef(c, SYSTEM_MEF_SIZE),
          seq(c, SYSTEM_SEQ_SIZE),
          quickSetup(c, SYSTEM_USER_QUICK_SETUP_SIZE),
          remote(c, SYSTEM_REMOTE_SIZE)
    {
    }
    BulkExecuterMasterCommon masterCommon;
    BulkExecuterMasterZone zone;
    BulkExecuterRemoteCommon remoteCommon;
    BulkExecuterRemoteController controller;
    BulkExecuterSystemCommon common;
    BulkExecuterSystemAd ad;
    // Insertions A and B share one executer class and differ by the size given here and by the
    // block type passed with each call. A type the executer does not serve is refused with
    // BDA_ERROR_ALL, as when insA is handed System_Meq.
    BulkExecuterSystemAdInsAB insA;
    BulkExecuterSystemAdInsAB insB;
    BulkExecuterSystemMeq meq;
    BulkExecuterSystemMef mef;
    BulkExecuterSystemSeq seq;
    BulkExecuterSystemUserQuickSetup quickSetup;
    BulkExecuterSystemRemote remote;
};

class SettingsBlocksTest : public BlockFixture {
protected:
    void SetUp() override
    {
        BlockFixture::SetUp();
        // The executers take the fixture's context, so the base class has to be set up first.
        x = std::make_unique<SettingsExecuters>(context);
    }

    // Gives each block as executer, address, type and index. The same list serves for dumping and
    // for receiving, which keeps messages[i] with blocks[i].
    std::vector<Block> systemBlocks()
    {
        std::vector<Block> blocks{{&x->common, {0, 0x00, 0}, System_Common, 0},
                                  {&x->ad, {0, 0x40, 0}, System_Ad, 0},
                                  {&x->insA, {0, 0x03, 0}, System_AdInsA, 0},
                                  {&x->insB, {0, 0x04, 0}, System_AdInsB, 0},
                                  {&x->meq, {0, 0x20, 0}, System_Meq, 0},
                                  {&x->mef, {0, 0x21, 0}, System_Mef, 0},
                                  {&x->seq, {0, 0x05, 0}, System_Seq, 0}};
        // One executer serves the six quick setups; the mid address byte and the index move
        // together, so setup 3 lies at 00 53 00.
        for (unsigned char q = 0; q < 6; ++q)
            blocks.push_back({&x->quickSetup, {0, static_cast<unsigned char>(0x50 + q), 0}, System_UserQuickSetup, q});
        blocks.push_back({&x->remote, {0, 0x06, 0}, System_Remote, 0});
        return blocks;
    }

    std::unique_ptr<SettingsExecuters> x;
};

TEST_F(SettingsBlocksTest, AMasterArrivesWholeInAFreshMaster)
{
    MasterParameterModel& master = *model->master();
    writeText(master.common.name, "Twenty Character Nam", true);
    fill(master.common.param8, 3);
    // The second argument differs from zone to zone, so that values landing in the wrong zone can
    // show up in the comparison.
    for (uint16_t z = 0; z < master.zone.size(); ++z)
        fill(master.zone[z].param8, 3 + z);
    std::vector<Block> blocks{{&x->masterCommon, {0x33, 0, 0}, Master_Common, 0}};
    for (unsigned char z = 0; z < 4; ++z)
        blocks.push_back({&x->zone, {0x32, z, 0}, Master_Zone, z});
    const std::vector<Bytes> messages = dumpAll(blocks);
    // The name fills data bytes 0 to 19 with its twenty characters; the five bytes behind it must
    // go out as zeros.
    EXPECT_EQ(Bytes(messages[0].begin() + BulkLayout::Data + 20, messages[0].begin() + BulkLayout::Data + 25),
              Bytes(5, 0));
    // The dumps are already taken from the served master, so initialising the temporary one leaves
    // the expected values untouched.
    JobTools::initTemporaryMasterModel(temporary);
    for (size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(receive(*blocks[i].executer, blocks[i].address, blocks[i].type, blocks[i].index, messages[i]),
                  BDA_SUCCESS);

    MasterParameterModel& received = *temporary->master();
    EXPECT_EQ(text(received.common.name), "Twenty Character Nam");
    expectCarried(master.common.param8, received.common.param8, "master common");
    for (uint16_t z = 0; z < 4; ++z)
        expectCarried(master.zone[z].param8, received.zone[z].param8, "zone", {Z::TransmitBC});
}

TEST_F(SettingsBlocksTest, ARemoteTemplateArrivesWholeInAFreshTemplate)
{
    RemoteParameterModel& remote = *model->remote();
    writeText(remote.common.templateName, "Tmpl", true);
    writeText(remote.common.vstiName, "Instrument12", true);
    fill(remote.common.param8, 2);
    for (uint16_t c = 0; c < remote.controllers.size(); ++c) {
        writeText(remote.controllers[c].parameterId, "Id", true);
        writeText(remote.controllers[c].parameterName, "Fifteen Letters", true);
        fill(remote.controllers[c].param8, 2 + c);
    }
    std::vector<Block> blocks{{&x->remoteCommon, {0x01, 0, 0}, Remote_Common, 0}};
    // The twelve controllers lie at mid addresses 0x10 to 0x1B, with the index counting from 0
    // beside them.
    for (unsigned char c = 0; c < 12; ++c)
        blocks.push_back({&x->controller, {0x01, static_cast<unsigned char>(0x10 + c), 0}, Remote_Controller, c});
    const std::vector<Bytes> messages = dumpAll(blocks);
    const Bytes common = dataOf(messages[0]);
    // The template name takes 13 bytes: four letters and nine zeros here. The instrument name
    // follows directly, so its first letter is at byte 13.
    EXPECT_EQ(Bytes(common.begin(), common.begin() + 13), (Bytes{'T', 'm', 'p', 'l', 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(common[13], 'I');
    JobTools::initTemporaryRemoteModel(temporary);
    for (size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(receive(*blocks[i].executer, blocks[i].address, blocks[i].type, blocks[i].index, messages[i]),
                  BDA_SUCCESS);

    RemoteParameterModel& received = *temporary->remote();
    EXPECT_EQ(text(received.common.templateName), "Tmpl");
    EXPECT_EQ(text(received.common.vstiName), "Instrument12");
    expectCarried(remote.common.param8, received.common.param8, "remote common");
    for (uint16_t c = 0; c < 12; ++c) {
        EXPECT_EQ(text(received.controllers[c].parameterName), "Fifteen Letters");
        EXPECT_EQ(text(received.controllers[c].parameterId), "Id");
        expectCarried(remote.controllers[c].param8, received.controllers[c].param8, "controller");
    }
}

// The system blocks always work on the served system model: its values are
// kept, the model initialised, and the dumps received into it again.
TEST_F(SettingsBlocksTest, SystemSettingsArriveWholeInAnInitialisedSystem)
{
    SystemParameterModel& system = *model->system();
    // The receive switch and the device number are left out of the filling because the system
    // common block does not bring them back; both appear again in notCarried below.
    fill(system.system.param8, 4, {S::BulkReceiveSwitch, S::DeviceNumber});
    put<unsigned short>(system.system.param16, SystemParam16::MasterTune, 1500);
    fill(system.audioInputParts[0].param8, 4);
    for (uint16_t b = 0; b < 2; ++b)
        fillEffect(system.adInsertion.blocks[b].param16, 4 + b);
    fill(system.masterEq.param8, 4);
    fillEffect(system.masterEffect.param16, 6);
    fill(system.masterEffect.param8, 4);
    fill(system.sequencer.param8, 4);
    for (uint16_t q = 0; q < 6; ++q) {
        // Eight characters fill the whole name field of a quick setup, so this also covers a name
        // with no padding behind it.
        writeText(system.quickSetups[q].name, "Setup 8!", true);
        fill(system.quickSetups[q].param8, 4 + q);
    }
    fill(system.remote.param8, 4);

    const std::vector<Block> blocks = systemBlocks();
    const std::vector<Bytes> messages = dumpAll(blocks);
    // Keep the values to compare with, then start from the initial ones.
    std::vector<std::vector<unsigned>> kept;
    // Copies an array's values to the end of kept. The parameter is generic because both 8-bit and
    // 16-bit arrays pass through it. The order of the calls decides each array's place in kept,
    // and the comparison below must follow the same order.
    auto keep = [&](auto& params) {
        std::vector<unsigned> values;
        for (uint16_t i = 0; i < params.getElementSum(); ++i)
            values.push_back(value(params, i));
        kept.push_back(values);
    };
    // Fixes the order of the 8-bit arrays for both keeping and comparing. The same positions, 0 to
    // 5, index notCarried, so an array added here needs its set there as well.
    auto arrays8 = [&]() {
        return std::vector<Param8*>{&system.system.param8, &system.audioInputParts[0].param8, &system.masterEq.param8,
                                    &system.masterEffect.param8, &system.sequencer.param8, &system.remote.param8};
    };
    for (Param8* params : arrays8())
        keep(*params);
    keep(system.system.param16);
    keep(system.masterEffect.param16);
    keep(system.adInsertion.blocks[0].param16);
    keep(system.adInsertion.blocks[1].param16);
    for (uint16_t q = 0; q < 6; ++q)
        keep(system.quickSetups[q].param8);

    // Without this the old values would still be in place and the comparison would pass even if a
    // block delivered nothing.
    system.initialize(true);
    for (size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(receive(*blocks[i].executer, blocks[i].address, blocks[i].type, blocks[i].index, messages[i]),
                  BDA_SUCCESS_RECEIVED_SYSTEM_BULK)
            << i;

    // No system block carries these.
    const std::vector<std::set<uint16_t>> notCarried{
        {S::AudioConnectionMode, S::DirectMonitorSwitchADInPart, S::DirectMonitorSwitchPart, S::SliderMode,
         S::PanelLockSectionAll, S::PanelLockSectionTranspose, S::PanelLockSectionNumber116, S::BankPartWrapAround,
         S::PerformanceCreatorLayerType, S::PerformanceCreatorSplitType, S::PerformanceCreatorDrumType,
         S::BulkReceiveSwitch, S::DeviceNumber, S::PowerOnAutoFactorySet, S::LCDMode, S::KnobCurve},
        {AudioInputPartParam8::USBAudioOutputSelect, AudioInputPartParam8::InsertionSwitch},
        {MasterEqParam8::EQLowMidShape},
        {},
        {},
        {SystemRemoteParam8::KnobDisplayTime, SystemRemoteParam8::SliderMode, SystemRemoteParam8::VelocityMeter}};
    // k counts on through the loop and the compare calls: 0 to 5 are the arrays of arrays8, 6 to 9
    // the 16-bit ones, 10 to 15 the quick setups.
    size_t k = 0;
    for (Param8* params : arrays8()) {
        for (uint16_t i = 0; i < params->getElementSum(); ++i)
            if (!notCarried[k].count(i)) {
                EXPECT_EQ(value(*params, i), kept[k][i]) << "array " << k << " parameter " << i;
            }
        ++k;
    }
    // Unlike the loop above, this allows no exceptions: each parameter of the array has to come
    // back.
    auto compare = [&](auto& params) {
        for (uint16_t i = 0; i < params.getElementSum(); ++i)
            EXPECT_EQ(value(params, i), kept[k][i]) << "array " << k << " parameter " << i;
        ++k;
    };
    compare(system.system.param16);
    compare(system.masterEffect.param16);
    compare(system.adInsertion.blocks[0].param16);
    compare(system.adInsertion.blocks[1].param16);
    for (uint16_t q = 0; q < 6; ++q) {
        compare(system.quickSetups[q].param8);
        EXPECT_EQ(text(system.quickSetups[q].name), "Setup 8!");
    }
}

TEST_F(SettingsBlocksTest, Encodings)
{
    auto& tune = model->system()->system.param16;
    struct TuneCase {
        unsigned short value;
        Bytes bytes;
    };
    // The tune goes out one nibble per byte, highest first, in data bytes 2 to 5: 2047 is 0x7FF
    // and becomes 00 07 0F 0F.
    for (const TuneCase& c : {TuneCase{1024, {0x00, 0x04, 0x00, 0x00}}, TuneCase{2047, {0x00, 0x07, 0x0F, 0x0F}}}) {
        put(tune, SystemParam16::MasterTune, c.value);
        const Bytes data = build(x->common, {0, 0, 0}, System_Common);
        EXPECT_EQ(Bytes(data.begin() + 2, data.begin() + 6), c.bytes) << c.value;
    }

    auto& zone1 = model->master()->zone[1].param8;
    put<unsigned char>(zone1, Z::TransmitChannel, 5);
    put<unsigned char>(zone1, Z::MidiSwitch, 1);
    put<unsigned char>(zone1, Z::TGSwitch, 0);
    Bytes zoneData = build(x->zone, {0x32, 1, 0}, Master_Zone, 1);
    // The low nibble is the transmit channel, bit 4 the MIDI switch and bit 5 the TG switch:
    // channel 5 with MIDI on and TG off gives 0x15. Sending 0x25 back swaps the two switches and
    // leaves the channel at 5.
    EXPECT_EQ(zoneData[0], 0x15);
    EXPECT_EQ(zoneData[5], 0);
    zoneData[0] = 0x25;
    zoneData[11] = 0x04;
    // With true as the last argument the block goes into the served master, which is where zone1
    // points.
    ASSERT_EQ(receiveData(x->zone, {0x32, 1, 0}, Master_Zone, 1, zoneData, true), BDA_SUCCESS);
    EXPECT_EQ(value(zone1, Z::TransmitChannel), 5);
    EXPECT_EQ(value(zone1, Z::MidiSwitch), 0);
    EXPECT_EQ(value(zone1, Z::TGSwitch), 1);
    EXPECT_EQ(value(zone1, Z::TransmitRB), 1);
    for (uint16_t p : {Z::TransmitBankSelectForTG, Z::TransmitProgramChangeForTG, Z::TransmitBankSelectForMidi,
                       Z::TransmitProgramChangeForMidi})
        EXPECT_EQ(value(zone1, p), 0) << p;

    // The quick setup is named by the mid address byte.
    Bytes setup{'Q', 'u', 'i', 'c', 'k', 0, 0, 0, 1, 2};
    // The first eight bytes are the name padded with zeros, the last two are parameter values.
    ASSERT_EQ(receiveData(x->quickSetup, {0, 0x53, 0}, System_UserQuickSetup, 3, setup),
              BDA_SUCCESS_RECEIVED_SYSTEM_BULK);
    EXPECT_EQ(text(model->system()->quickSetups[3].name), "Quick");
}

TEST_F(SettingsBlocksTest, SystemBlocksKeepTheDeviceAndReceiveSwitchAndIgnoreTheTemporarySet)
{
    auto& params = model->system()->system.param8;
    put<unsigned char>(params, S::DeviceNumber, 3);
    put<unsigned char>(params, S::MasterVolume, 10);
    // Byte 0 is the master volume and becomes 90. The rest is 0x7F, so a device number taken from
    // the block would no longer read 3.
    Bytes data(SYSTEM_COMMON_BLOCK_SIZE, 0x7F);
    data[0] = 90;
    // The false asks for the temporary set, yet the checks read the served model: system blocks
    // are written there either way.
    EXPECT_EQ(receiveData(x->common, {0, 0, 0}, System_Common, 0, data, false), BDA_SUCCESS_RECEIVED_SYSTEM_BULK);
    EXPECT_EQ(value(params, S::MasterVolume), 90);
    EXPECT_EQ(value(params, S::DeviceNumber), 3);
    EXPECT_NE(value(params, S::BulkReceiveSwitch), 0);
}

TEST_F(SettingsBlocksTest, RefusedBlocksChangeNothing)
{
    // The zone block is aimed at zone 0 of the temporary master, so the MIDI volume read there
    // before the refusals must be the same afterwards.
    auto& zone0 = temporary->master()->zone[0].param8;
    const unsigned char volume = value(zone0, Z::MidiVolume);
    // Each row gives executer, block type, data size and expected result. Five rows fail on the
    // size; the insertion row fails because its type belongs to another executer.
    expectRefused({
        {&x->zone, Master_Zone, 15, BDA_ERROR_MSG_SIZE},
        {&x->masterCommon, Master_Common, 31, BDA_ERROR_MSG_SIZE},
        {&x->controller, Remote_Controller, 25, BDA_ERROR_MSG_SIZE},
        {&x->seq, System_Seq, 21, BDA_ERROR_MSG_SIZE},
        {&x->insA, System_Meq, 36, BDA_ERROR_ALL},
        {&x->common, System_Common, 67, BDA_ERROR_MSG_SIZE},
    }, Address{0x32, 0, 0});
    EXPECT_EQ(value(zone0, Z::MidiVolume), volume);
}

} // namespace
} // namespace BlockTest
