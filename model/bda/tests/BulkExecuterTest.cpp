/*
 * Tests the shared behaviour of BulkExecuter: framing a dump, refusing to build one, sharing state
 * between executers, and converting effect and text parameters. ProbeExecuter replaces the block
 * conversion with a known pattern, so the framing can be checked byte by byte. Device numbers are
 * written to the server model's system parameters, from which the dump takes its status byte. The
 * conversion tests go through the model's parameters directly, using the server model and the
 * temporary model as the two ends.
 */
#include "model/bda/BulkExecuter.h"
#include "model/bda/BulkMessage.h"
#include "model/bda/tests/BlockFixture.h"

#include "model/cma/core/TemporaryCoreModel.h"
#include "model/cma/jobs/tests/JobsFixture.h"
#include "model/cma/transmit/SysExIds.h"
#include "model/cma/specs/SystemSpecTables.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/SystemParameterModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace BDA_vst_kelta_keltb;

// An executer whose conversion writes a fixed pattern (or fails), and which
// lends the tests the base's shared conversions.
class ProbeExecuter : public BulkExecuter {
public:
    using BulkExecuter::BulkExecuter;
    using BulkExecuter::execParam;
    using BulkExecuter::model;

    // A request fills the buffer with 1, 2, 3 and so on, while a received dump leaves it
    // untouched. The result is a success flag other than plain BDA_SUCCESS, which lets a test see
    // that the message builder drops it.
    uint32_t execBulkBlock(unsigned char* data, unsigned int length, bool direction) override
    {
        if (fail)
            return BDA_ERROR_ALL;
        if (direction == IS_BULK_REQ)
            for (unsigned i = 0; i < length; ++i)
                data[i] = static_cast<unsigned char>(i + 1);
        return BDA_SUCCESS_RECEIVED_SYSTEM_BULK;
    }
    bool fail = false;
};

class BulkExecuterTest : public BlockTest::BlockFixture {
protected:
    void setDevice(unsigned char number)
    {
        model->system()->system.param8.set(number, CMA_vst_kelta_keltb::SystemParam8::DeviceNumber, true);
    }
};

TEST_F(BulkExecuterTest, ADumpCarriesTheDeviceTheAddressTheDataAndItsChecksum)
{
    ProbeExecuter executer(context, 3);
    executer.set(Address(0x00, 0x05, 0x00), System_Seq, 0);
    struct Case {
        unsigned char device;
        unsigned char status;
    };
    // Device 16 gives status 0x00, the same as device 0, while 5 and 15 appear as they are.
    for (const Case& c : {Case{16, 0x00}, Case{5, 0x05}, Case{0, 0x00}, Case{15, 0x0F}}) {
        setDevice(c.device);
        // The list starts with two old messages, so the size of one below shows that it is
        // replaced and not appended to.
        std::vector<std::vector<unsigned char>> messages{{1, 2}, {3}};
        EXPECT_EQ(executer.getBulkDumpMessage(messages), BDA_SUCCESS) << "success flags are not passed on";
        ASSERT_EQ(messages.size(), 1u);
        const std::vector<unsigned char>& m = messages[0];
        // The byte count 0x07 is the three data bytes plus four for the 0x00 and the address. The
        // checksum m[14] is copied from the result itself, so this comparison says nothing about
        // it and the check after it has to.
        const std::vector<unsigned char> expected{0xF0, CMA_vst_kelta_keltb::sysExManufacturerId, c.status,
                                                  CMA_vst_kelta_keltb::sysExModelId1,
                                                  CMA_vst_kelta_keltb::sysExModelId2, 0x00, 0x07, 0x00, 0x00, 0x05,
                                                  0x00, 1, 2, 3, m[14], 0xF7};
        EXPECT_EQ(m, expected);
        EXPECT_TRUE(Utility_vst_kelta_keltb::isCorrectCheckSum(m.data(), static_cast<unsigned>(m.size())));
    }
}

TEST_F(BulkExecuterTest, NoDumpIsBuiltWithTheDeviceOffOrAFailedConversion)
{
    ProbeExecuter executer(context, 3);
    executer.set(Address(0x00, 0x05, 0x00), System_Seq, 0);
    std::vector<unsigned char> message;
    // With 17 the device is off. Building stops where the device byte would come third, so the
    // message is left with two bytes.
    setDevice(17);
    EXPECT_TRUE(isBdaError(executer.getBulkDumpMessageImplement(&message)));
    EXPECT_EQ(message.size(), 2u) << "only F0 and the manufacturer";

    setDevice(0);
    executer.fail = true;
    EXPECT_EQ(executer.getBulkDumpMessageImplement(&message), BDA_ERROR_ALL);
    // A failed conversion empties the message, unlike the device-off case, which leaves its first
    // two bytes behind.
    EXPECT_TRUE(message.empty());
}

TEST_F(BulkExecuterTest, TheBaseConversionRefusesBothDirections)
{
    // The plain base has no conversion of its own, so both receiving and building end in
    // BDA_ERROR_ALL. A derived class has to override execBulkBlock to be of use.
    BulkExecuter base(context, 4);
    unsigned char data[4] = {};
    EXPECT_EQ(base.setBulkDumpMessage(data, 4), BDA_ERROR_ALL);
    std::vector<unsigned char> message;
    EXPECT_EQ(base.getBulkDumpMessageImplement(&message), BDA_ERROR_ALL);
}

TEST_F(BulkExecuterTest, ExecutersShareThePartNumberAndTheModelChoice)
{
    // The two executers have different sizes and share just the context they are built from, yet
    // what is set through the first shows in the second.
    ProbeExecuter first(context, 1);
    ProbeExecuter second(context, 2);
    EXPECT_EQ(second.getVoicePartNum(), 0);
    EXPECT_FALSE(second.isServerModel());
    // Without the server choice an executer works on the temporary model; setting it switches both
    // executers to the server model.
    EXPECT_EQ(second.model(), static_cast<CMA_vst_kelta_keltb::CoreModel*>(temporary));
    first.setVoicePartNum(7);
    first.setServerModel(true);
    EXPECT_EQ(second.getVoicePartNum(), 7);
    EXPECT_TRUE(second.isServerModel());
    EXPECT_EQ(second.model(), static_cast<CMA_vst_kelta_keltb::CoreModel*>(model.get()));
    first.set(Address(0x47, 0x05, 0x00), DrumVoice_Key, 5);
    EXPECT_EQ(first.getBulkBlockType(), DrumVoice_Key);
    EXPECT_EQ(first.getIndex(), 5);
    EXPECT_TRUE(first.address().isSameAddress(0x47, 0x05, 0x00));
}

TEST_F(BulkExecuterTest, EffectBlocksCarryThreeBytesAndSixteenWideValues)
{
    ProbeExecuter executer(context, 38);
    auto& reverb = model->multi()->reverb.param16;
    // Bytes 0 to 2 carry parameters 0, 1 and 4, and byte 3 is zero. Parameters 5 to 20 follow as
    // pairs in bytes 4 to 35, high seven bits first: a value of 300 would travel as 2 and 44,
    // since 2 * 128 + 44 = 300.
    unsigned char sent[38] = {};
    executer.execBulkBlockFx(&reverb, sent, IS_BULK_REQ);
    auto value = [&](unsigned short index) {
        unsigned short v = 0;
        reverb.get(v, index, false);
        return v;
    };
    EXPECT_EQ(sent[0], value(0));
    EXPECT_EQ(sent[1], value(1));
    EXPECT_EQ(sent[2], value(4));
    EXPECT_EQ(sent[3], 0);
    for (unsigned short k = 0; k < 16; ++k) {
        EXPECT_EQ(sent[4 + 2 * k], (value(5 + k) >> 7) & 0x7F) << k;
        EXPECT_EQ(sent[5 + 2 * k], value(5 + k) & 0x7F) << k;
    }
    // Received into the temporary multi, the same bytes read back the same.
    auto& other = temporary->multi()->reverb.param16;
    // Comparing the full 38 bytes after the round trip also covers bytes 36 and 37, which the loop
    // above does not reach.
    executer.execBulkBlockFx(&other, sent, IS_BULK_DUMP);
    unsigned char again[38] = {};
    executer.execBulkBlockFx(&other, again, IS_BULK_REQ);
    EXPECT_EQ(std::vector<unsigned char>(sent, sent + 38), std::vector<unsigned char>(again, again + 38));
}

TEST_F(BulkExecuterTest, TextFieldsArePaddedWithZerosAndEndAtTheFirstZero)
{
    auto& name = model->multi()->common.name;
    CMA_vst_kelta_keltb::writeText(name, "Piano", true);
    unsigned char field[20];
    // The field starts as 0x55 throughout, so the fifteen zeros after "Piano" must have been
    // written by the conversion.
    std::fill(std::begin(field), std::end(field), 0x55);
    ProbeExecuter::execParam(&name, field, IS_BULK_REQ);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(field), 5), "Piano");
    EXPECT_EQ(std::vector<unsigned char>(field + 5, field + 20), std::vector<unsigned char>(15, 0));

    // Twenty letters fill the field and leave no zero in it, so receiving must stop at the field's
    // length. The buffer read into has a 21st byte for the terminator.
    const std::string twenty = "ABCDEFGHIJKLMNOPQRST";
    std::copy(twenty.begin(), twenty.end(), field);
    ProbeExecuter::execParam(&name, field, IS_BULK_DUMP);
    char stored[21] = {};
    name.getFromServer(stored, ModelSrv_vst_kelta_keltb::ModelPartIndex_All, name.getRoot(), false);
    EXPECT_EQ(std::string(stored), twenty);
}

} // namespace
