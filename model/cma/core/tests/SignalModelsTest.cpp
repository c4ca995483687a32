/*
 * Checks the two small models that carry signals from a sender to receivers: numbered kernel flags
 * and posted message ids. Each log class records what its receiver callback is given, and whether
 * a server was built first decides if the objects share one model or work apart.
 */
#include "model/cma/core/KernelEventModel.h"
#include "model/cma/core/MessageModel.h"

#include "model/cma/trees/tests/TreeTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace CMA_vst_kelta_keltb;
using TreeTest::makeManager;

namespace {

class FlagLog : public KernelEventReceiver {
public:
    using KernelEventReceiver::KernelEventReceiver;
    void param8Update(uint16_t index, unsigned char value) override { seen.emplace_back(index, value); }
    std::vector<std::pair<uint16_t, unsigned char>> seen;
};

class MessageLog : public MessageReceiver {
public:
    using MessageReceiver::MessageReceiver;
    void updateMessageId(uint16_t id) override { seen.push_back(id); }
    std::vector<uint16_t> seen;
};

} // namespace

TEST(KernelEventModel, FlagsAreLimitedAndReachTheReceivers)
{
    auto manager = makeManager();
    KernelEventModelInterface server(manager.get(), true);
    FlagLog receiver(manager.get());
    EXPECT_EQ(server.setParam8(1, 5), ModelSrv_vst_kelta_keltb::ModelRes_Success);
    // The 5 arrives as 1, so the value is limited before receivers see it, and it is delivered
    // before setParam8 returns.
    EXPECT_EQ(receiver.seen, (std::vector<std::pair<uint16_t, unsigned char>>{{1, 1}}));
    // A receiver can write too, and its own change comes back through its callback.
    receiver.setParam8(0, 0);
    EXPECT_EQ(receiver.seen.back(), (std::pair<uint16_t, unsigned char>{0, 0}));
}

TEST(MessageModel, ReceiverSeesEveryPostedIdentifier)
{
    auto manager = makeManager();
    MessageModelInterface sender(manager.get(), BDA_vst_kelta_keltb::ModelName, true);
    MessageLog receiver(manager.get(), BDA_vst_kelta_keltb::ModelName);
    sender.setId(7);
    // Posting the same id twice gives two callbacks: an id is an event, not a state compared with
    // its last value.
    sender.setId(7);
    sender.setId(9);
    EXPECT_EQ(receiver.seen, (std::vector<uint16_t>{7, 7, 9}));
}

TEST(MessageModel, ClientWithoutServerWorksAlone)
{
    auto manager = makeManager();
    // Neither object is built as the server, so each works on its own: the id set on lone succeeds
    // but does not reach receiver, which sees only the 4 it sets itself.
    MessageLog receiver(manager.get(), SMP::ModelName);
    MessageModelInterface lone(manager.get(), SMP::ModelName, false);
    EXPECT_EQ(lone.setId(3), ModelSrv_vst_kelta_keltb::ModelRes_Success);
    EXPECT_TRUE(receiver.seen.empty());
    receiver.setId(4);
    EXPECT_EQ(receiver.seen, (std::vector<uint16_t>{4}));
}
