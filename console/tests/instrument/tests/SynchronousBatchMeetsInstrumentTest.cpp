#include "console/tests/instrument/tests/EditorAndInstrument.h"

#include "console/buffers/VoiceBank.h"
#include "console/syncmanagers/CSynchronousBulkSender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <map>

using namespace InstrumentSimTest;
namespace Online = ConsoleAddresses_vst_kelta_keltb::Online;
using J7REditorMidi_vst_kelta_keltb::CSynchronousBulkSender;

namespace {

// No watchdog runs out during a test: what ends the batch is the instrument.
EditorPeriods quietWatchdogs()
{
    EditorPeriods periods;
    periods.heartbeatMs = 3600 * 1000;
    periods.bulkMs = 3600 * 1000;
    periods.activeSenseMs = 3600 * 1000;
    return periods;
}

// A result that a deadlock holds back for ever. A deadlocked memory API
// cannot be torn down, so after the time-out the test program ends, failed.
int resultOrEndFailed(std::future<int>& result, std::chrono::seconds timeout, const char* what)
{
    if (result.wait_for(timeout) != std::future_status::ready) {
        std::fprintf(stderr, "%s did not end within %lld s: deadlocked\n", what,
                     static_cast<long long>(timeout.count()));
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    return result.get();
}

bool isDumpOf(const QByteArray& message, const InstrumentAddress& address)
{
    const std::optional<AddressedMessage> parsed = parse(message);
    return parsed && parsed->status == 0x00 && parsed->address == address;
}

// A part's pan: model element 37, parameter 13, the part as channel; at the
// instrument 37 pp 0F.
constexpr short kPartPanElement = 37;
constexpr short kPartPan = 13;

// The instrument's dump arrives while a batch of user voices waits for the
// instrument's acknowledgement, behind a run of changes that keeps the main
// receive thread busy: the pre-receive thread counts the dump as the
// batch's reply, and the bulk engine ends the batch on that thread under
// the memory API's lock, while the main receive thread needs the lock for
// each change. The batch still ends, after every change received before
// its end has reached the model.
TEST(SynchronousBatchMeetsInstrumentTest, ABatchEndedUnderTheMemoryApisLockAppliesWhatCameBeforeAndReturns)
{
    EditorAndInstrument joined(quietWatchdogs());
    joined.setOnline(Online::Ready);
    CSynchronousBulkSender* sender = joined.memapi->protocolObjects()->synchronousBulkSender();
    ASSERT_NE(sender, nullptr);
    constexpr int kVoice = 5;
    ASSERT_EQ(sender->prepare(VoiceBank_vst_kelta_keltb::US1, kVoice), 0);

    // The instrument takes the voice in and does not acknowledge it.
    joined.instrument.setSilent(true);
    std::future<int> batch =
        std::async(std::launch::async, [&] { return joined.memapi->MAPI_synchronousBulkSendStart(); });
    const InstrumentAddress footer{0x0F, 0x0A, kVoice};
    ASSERT_TRUE(joined.instrument.waitForReceived(
        [&](const auto& in) {
            return std::any_of(in.begin(), in.end(),
                               [&](const QByteArray& m) { return isDumpOf(m, footer); });
        },
        20s));

    std::vector<QByteArray> messages;
    std::map<int, int> lastPan;
    for (int i = 0; i < 1600; ++i) {
        const int part = i % 16;
        const int value = 1 + (i / 16) % 127;
        messages.push_back(
            parameterChange(0, {0x37, static_cast<unsigned char>(part), 0x0F}, QByteArray(1, char(value))));
        lastPan[part] = value;
    }
    messages.push_back(bulkDump(0, footer, {}));
    joined.instrument.send(messages);

    EXPECT_EQ(resultOrEndFailed(batch, 60s, "the synchronous batch"), CSynchronousBulkSender::kSent);
    for (const auto& [part, value] : lastPan)
        EXPECT_EQ(joined.memapi->MAPI_getIndParam(kPartPanElement, kPartPan, short(part), false), value)
            << "part " << part;
    EXPECT_TRUE(joined.memapi->isSyncReady());
}

// The user voices written while the editor is ready go to the instrument
// with the next synchronous send, set after set, each acknowledged; the
// send returns once the instrument took them all.
TEST(SynchronousBatchMeetsInstrumentTest, QueuedUserVoicesReachTheInstrumentAndTheSendReturnsSent)
{
    EditorAndInstrument joined(quietWatchdogs());
    joined.setOnline(Online::Ready);
    CSynchronousBulkSender* sender = joined.memapi->protocolObjects()->synchronousBulkSender();
    ASSERT_NE(sender, nullptr);
    const std::vector<std::pair<int, unsigned char>> voices{{VoiceBank_vst_kelta_keltb::US1, 5},
                                                            {VoiceBank_vst_kelta_keltb::US3, 127}};
    for (const auto& [bank, number] : voices)
        ASSERT_EQ(sender->prepare(bank, number), 0);

    std::future<int> batch =
        std::async(std::launch::async, [&] { return joined.memapi->MAPI_synchronousBulkSendStart(); });
    EXPECT_EQ(resultOrEndFailed(batch, 60s, "the synchronous batch"), CSynchronousBulkSender::kSent);
    const std::vector<QByteArray> received = joined.instrument.received();
    for (const InstrumentAddress& footer : {InstrumentAddress{0x0F, 0x0A, 5}, InstrumentAddress{0x0F, 0x0C, 127}})
        EXPECT_TRUE(std::any_of(received.begin(), received.end(), [&](const QByteArray& m) { return isDumpOf(m, footer); }))
            << int(footer[1]) << " " << int(footer[2]);
    EXPECT_TRUE(joined.instrument.faults().empty()) << joined.instrument.faults().front().toStdString();
    EXPECT_TRUE(joined.memapi->isSyncReady());
    EXPECT_EQ(joined.online(), Online::Ready);
}

} // namespace
