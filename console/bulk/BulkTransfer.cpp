/*
 * Drives a bulk transfer by joining the bulk assistant, which holds the address list and sends, to
 * the protocol port, which counts the replies. The prepare calls fill the list; a step then
 * reports the percentage, sends through the assistant, arms the watchdog and tells the port what
 * to wait for. A retry either repeats that step, waits on or moves to the next one, as the port
 * decides. Assistant and port are fetched from the host in each operation that needs them, because
 * either may be null.
 */
#include "console/bulk/BulkTransfer.h"

#include "console/bulk/BulkProtocolPort.h"
#include "console/bulk/CJ7RBulkAssistant.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <thread>

namespace ConsoleBulk_vst_kelta_keltb {

namespace {

constexpr int kDone = 0;
constexpr int kNothing = 1;
// The cast makes this a negative int, -2147483640, so a test for results above zero would miss it.
constexpr int kFailure = static_cast<int>(0x80000008);
constexpr int kEnd = 100;

// Unlocks on every return path. Locks nest, as when repeatStep calls sendNextBulk, so the host's
// lock has to be recursive; a copy would unlock twice, hence no copying.
class HostLock {
public:
    explicit HostLock(BulkTransferHost& host) : m_host(host) { m_host.lock(true); }
    ~HostLock() { m_host.lock(false); }
    HostLock(const HostLock&) = delete;
    HostLock& operator=(const HostLock&) = delete;

private:
    BulkTransferHost& m_host;
};

} // namespace

BulkTransfer::BulkTransfer(BulkTransferHost& host, BulkWaitLimits limits) : m_host(host), m_limits(limits) {}

// Appends to whatever the list already holds, so several prepare calls build one transfer. The
// device number is set first, and the messages of the later steps carry it.
template <typename Prepare> int BulkTransfer::prepare(Prepare&& append)
{
    HostLock const lock(m_host);
    CJ7RBulkAssistant* assistant = m_host.bulkAssistant();
    std::optional<int> const device = m_host.deviceNumber();
    if (assistant == nullptr || !device)
        return kFailure;
    assistant->setDeviceNumber(*device);
    return append(*assistant) ? kDone : kFailure;
}

int BulkTransfer::prepareBulk(Bulk_vst_kelta_keltb::BulkType kind)
{
    // Kind 13 has to be replaced here, since the assistant refuses it.
    return prepare([this, kind](CJ7RBulkAssistant& assistant) {
        return assistant.makeAddressList(bulkTypeChecker(kind));
    });
}

int BulkTransfer::prepareBulk(int bank, int number)
{
    return prepare([bank, number](CJ7RBulkAssistant& assistant) { return assistant.makeAddressList(bank, number); });
}

template <typename Step> int BulkTransfer::walk(Step&& step, bool endsOnNothing)
{
    HostLock const lock(m_host);
    CJ7RBulkAssistant* assistant = m_host.bulkAssistant();
    BulkProtocolPort* protocol = m_host.bulkProtocol();
    if (assistant == nullptr || protocol == nullptr || !protocol->hasReceiveDispatcher())
        return kFailure;
    m_host.emitBulkProgress(assistant->getPercent());
    if (assistant->getPercent() >= kEnd) {
        m_host.stopBulkTimer();
        return kNothing;
    }
    // Must precede the step, so that the port can tell acknowledges already in from those the step
    // brings.
    protocol->stepGoesOut(false);
    if (step(*assistant)) {
        m_host.startBulkTimer();
        // One acknowledge for a transmitting step; the answer to each
        // request of a receiving step.
        const std::vector<J7REditorMidi_vst_kelta_keltb::Address>& requests = assistant->awaitedRequests();
        // A step that requested two part voices and the block after them expects 3 replies. The
        // count is set before the awaitAnswerTo calls because setting it ends the previous
        // awaiting.
        protocol->setExpectedReplyCount(requests.empty() ? 1 : static_cast<int>(requests.size()));
        for (const J7REditorMidi_vst_kelta_keltb::Address& request : requests)
            protocol->awaitAnswerTo(request);
        return kDone;
    }
    // Skipping store markers can use up the list without sending, so the percentage is read and
    // reported once more. A request whose write failed ends here too.
    if (endsOnNothing) {
        m_host.emitBulkProgress(assistant->getPercent());
        m_host.stopBulkTimer();
    }
    return kNothing;
}

int BulkTransfer::requestNextBulk()
{
    return walk([](CJ7RBulkAssistant& assistant) { return assistant.requestNextBulk(); }, true);
}

int BulkTransfer::sendNextBulk()
{
    return walk([](CJ7RBulkAssistant& assistant) { return assistant.sendNextBulk(); }, false);
}

int BulkTransfer::repeatStep()
{
    HostLock const lock(m_host);
    CJ7RBulkAssistant* assistant = m_host.bulkAssistant();
    BulkProtocolPort* protocol = m_host.bulkProtocol();
    if (assistant == nullptr || protocol == nullptr)
        return kNothing;
    switch (protocol->retryTurn(assistant->mayRepeat())) {
    case J7REditorMidi_vst_kelta_keltb::RetryTurn::Repeat:
        // The expected count is left as the step set it, so a repeat does not raise the number of
        // replies needed.
        protocol->stepGoesOut(true);
        return assistant->repeatStep() ? kDone : kNothing;
    case J7REditorMidi_vst_kelta_keltb::RetryTurn::Wait:
        return kDone;
    case J7REditorMidi_vst_kelta_keltb::RetryTurn::NextStep:
        return sendNextBulk();
    case J7REditorMidi_vst_kelta_keltb::RetryTurn::Nothing:
        break;
    }
    return kNothing;
}

int BulkTransfer::abortBulk()
{
    HostLock const lock(m_host);
    CJ7RBulkAssistant* assistant = m_host.bulkAssistant();
    BulkProtocolPort* protocol = m_host.bulkProtocol();
    if (assistant == nullptr || protocol == nullptr || !protocol->hasReceiveDispatcher())
        return kFailure;
    // The lock keeps a step from another thread from arming the watchdog again before the list is
    // empty.
    m_host.stopBulkTimer();
    protocol->setExpectedReplyCount(-1);
    assistant->clearAddressList();
    return kDone;
}

void BulkTransfer::waitBulk()
{
    auto const start = std::chrono::steady_clock::now();
    // The flag is tested before the first sleep, so an idle system returns at once. With the
    // default limits it is tested about every 100 ms for some 30 seconds; the caller is not told
    // which of the two ended the wait.
    while (!m_host.isSyncReady() && std::chrono::steady_clock::now() - start <= m_limits.limit) {
        std::this_thread::sleep_for(m_limits.step);
        // Lets calls posted to this thread run meanwhile; a wait on the GUI thread would otherwise
        // hold up a posted bulk end.
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

int BulkTransfer::allReceivedBulkProcess()
{
    BulkProtocolPort* protocol = m_host.bulkProtocol();
    if (protocol == nullptr)
        return kFailure;
    // Waits without the host's lock: receiveBulk takes it, so another thread delivering dumps that
    // way could not go on while it was held here.
    protocol->processAllReceived();
    return kDone;
}

int BulkTransfer::beginAllReceivedProcess()
{
    BulkProtocolPort* protocol = m_host.bulkProtocol();
    if (protocol == nullptr)
        return kFailure;
    protocol->beginProcessAllReceived();
    return kDone;
}

bool BulkTransfer::isAllReceivedProcessed()
{
    BulkProtocolPort* protocol = m_host.bulkProtocol();
    // Without a port there is nothing to wait for, and true lets a polling caller stop.
    return protocol == nullptr || protocol->isAllReceivedProcessed();
}

int BulkTransfer::receiveBulk(int length, const void* data)
{
    HostLock const lock(m_host);
    CJ7RBulkAssistant* assistant = m_host.bulkAssistant();
    if (assistant == nullptr || !assistant->receiveBulk(static_cast<const unsigned char*>(data), length))
        return kFailure;
    return kDone;
}

int BulkTransfer::synchronousBulkSendStart()
{
    BulkProtocolPort* protocol = m_host.bulkProtocol();
    return protocol == nullptr ? kFailure : protocol->startSynchronousBulkSend();
}

Bulk_vst_kelta_keltb::BulkType BulkTransfer::bulkTypeChecker(Bulk_vst_kelta_keltb::BulkType kind) const
{
    if (kind != Bulk_vst_kelta_keltb::kCurrentModeData)
        return kind;
    return m_host.isVoiceMode() ? Bulk_vst_kelta_keltb::kCurrentVoice : Bulk_vst_kelta_keltb::kCurrentMulti;
}

} // namespace ConsoleBulk_vst_kelta_keltb
