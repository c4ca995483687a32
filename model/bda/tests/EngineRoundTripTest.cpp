#include "model/bda/tests/BdaTestSupport.h"
#include "model/bda/tests/BlockFixture.h"

#include "model/cma/specs/MasterSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/trees/MasterParameterModel.h"
#include "model/cma/trees/ModelLeafStr.h"
#include "model/cma/trees/RemoteParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include <numeric>

namespace BdaTest {
namespace {

using namespace CMA_vst_kelta_keltb;
using Bytes = std::vector<unsigned char>;

// The whole engine with its own executers: an edit buffer requested into
// the recording bridge comes back, message by message, into a model whose
// buffer was initialised in between.
class EngineRoundTripTest : public BdaFixture {
protected:
    void SetUp() override
    {
        BdaFixture::SetUp();
        makeAssistant(BulkExecuterRegistry::engine());
    }

    template <typename T> static void fill(ModelSrv_vst_kelta_keltb::ModelParameters<T>& params, unsigned seed)
    {
        for (uint16_t i = 0; i < params.getElementSum(); ++i) {
            params.currentIndex = i;
            params.set(static_cast<T>((i * 37u + seed * 11u + 3u) % 251u), i, true);
        }
    }
    template <typename T> static std::vector<unsigned> values(ModelSrv_vst_kelta_keltb::ModelParameters<T>& params)
    {
        std::vector<unsigned> all;
        for (uint16_t i = 0; i < params.getElementSum(); ++i) {
            T v{};
            params.currentIndex = i;
            params.get(v, i, false);
            all.push_back(v);
        }
        return all;
    }

    // The messages that answer a request for the header address.
    std::vector<Bytes> requestSet(unsigned char bank)
    {
        bridge->sent.clear();
        EXPECT_EQ(request(0x0E, bank, 0), 1u);
        return bridge->sent;
    }

    void receiveSet(const std::vector<Bytes>& messages)
    {
        for (const Bytes& message : messages)
            EXPECT_EQ(receive(message), 0u);
    }
};

TEST_F(EngineRoundTripTest, TheNormalVoiceEditBufferComesBackWhole)
{
    VoiceParameterModel& voice = *model->voice(0);
    writeText(voice.common.name, "Engine Voice", true);
    fill(voice.common.param8, 3);
    for (uint16_t e = 0; e < VoiceParameterModel::normalElementSum; ++e)
        fill(voice.elements[e].param8, 3 + e);
    const auto common = values(voice.common.param8);
    std::vector<std::vector<unsigned>> elements;
    for (uint16_t e = 0; e < VoiceParameterModel::normalElementSum; ++e)
        elements.push_back(values(voice.elements[e].param8));

    const std::vector<Bytes> messages = requestSet(0x0F);
    ASSERT_EQ(messages.size(), 26u);
    EXPECT_EQ(std::accumulate(messages.begin(), messages.end(), size_t{0},
                              [](size_t sum, const Bytes& m) { return sum + m.size(); }),
              2078u);

    voice.initialize(0, true);
    receiveSet(messages);
    EXPECT_EQ(BlockTest::textOf(voice.common.name), "Engine Voice");
    namespace C = VoiceCommonParam8;
    const auto received = values(voice.common.param8);
    for (uint16_t p = 0; p < C::Sum; ++p)
        if (p != C::ReservedVoiceCategory2Main && p != C::ReservedRBMode && p != C::NumberOfElement &&
            p != C::InsEFReverbSendLevel && p != C::InsEFChorusSendLevel) {
            EXPECT_EQ(received[p], common[p]) << "common parameter " << p;
        }
    namespace E = VoiceElementParam8;
    for (uint16_t e = 0; e < VoiceParameterModel::normalElementSum; ++e) {
        const auto element = values(voice.elements[e].param8);
        for (uint16_t p = 0; p < E::Sum; ++p)
            if (p != E::RcvNoteOff && p != E::KeyAssign && p != E::AlternateGroup && p != E::ElementReverbSendLevel &&
                p != E::ElementChorusSendLevel && p != E::USBAudioOutputSelect) {
                EXPECT_EQ(element[p], elements[e][p]) << "element " << e << " parameter " << p;
            }
    }
}

TEST_F(EngineRoundTripTest, TheMasterAndRemoteEditBuffersComeBackWhole)
{
    hub.state = JobsTest::FakeHub::Master;
    MasterParameterModel& master = *model->master();
    writeText(master.common.name, "Engine Master", true);
    for (uint16_t z = 0; z < master.zone.size(); ++z)
        fill(master.zone[z].param8, z);
    const auto zone2 = values(master.zone[2].param8);
    const std::vector<Bytes> masterSet = requestSet(0x7F);
    ASSERT_EQ(masterSet.size(), 7u);
    master.initialize(true);
    receiveSet(masterSet);
    EXPECT_EQ(BlockTest::textOf(master.common.name), "Engine Master");
    const auto received = values(master.zone[2].param8);
    for (uint16_t p = 0; p < MasterZoneParam8::Sum; ++p)
        if (p != MasterZoneParam8::TransmitBC) {
            EXPECT_EQ(received[p], zone2[p]) << "zone parameter " << p;
        }

    RemoteParameterModel& remote = *model->remote();
    writeText(remote.controllers[11].parameterName, "Last Controller", true);
    const std::vector<Bytes> remoteSet = requestSet(0x6F);
    ASSERT_EQ(remoteSet.size(), 15u);
    writeText(remote.controllers[11].parameterName, "", true);
    receiveSet(remoteSet);
    EXPECT_EQ(BlockTest::textOf(remote.controllers[11].parameterName), "Last Controller");
}

} // namespace
} // namespace BdaTest
