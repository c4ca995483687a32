/*
 * Implements the small service objects the shell offers to a host: recall and icons, the property
 * page list, port-change notices, incoming MIDI events and a one-event queue. Apart from the page
 * list and the queue, they keep no state of their own and reach the memory API and the MIDI ports
 * through a shared AuxiliaryHost. The memory API may be null, so it is fetched and tested on each
 * call that needs it. Incoming events go from an IMPEventQueue through MPOnEvents to the port
 * whose index the event names.
 */
#include "genericeditor/auxiliary/AuxiliaryComponents.h"

#include "genericeditor/components/ShellIds.h"
#include "genericeditor/components/ShellParts.h"
#include "genericeditor/components/ShellResults.h"
#include "genericeditor/marshal/MarshalledCall.h"

#include "framework/memapi/TMIDIProxyInOut.h"
#include "framework/utilities/GuiThread.h"
#include "framework/utilities/ModuleLocation.h"
#include "framework/utilities/WideString.h"

#include <QDir>
#include <QUrl>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace GenericEditor_vst_kelta_keltb {

using MemAPI_vst_kelta_keltb::IMemAPI;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;
using NS_Utilities_vst_kelta_keltb::CreateOLEString;

namespace {

// These codes have the top bit set and are therefore negative as int, on the failing side of the
// sign test that MPRecallFeatureSet applies to the memory API's results.
constexpr int OutOfMemory = static_cast<int>(0x80000002);
constexpr int RecallCancelled = static_cast<int>(0x80000007);
constexpr int BadFilterList = static_cast<int>(0x80000005);
constexpr uint32_t SystemExclusiveBlock = 0x10000;
// Covers the seven channel kinds (0x20 to 0x800) and SystemExclusiveBlock (0x10000). A kind added
// to the table below needs its bit here too, or a queue that honours the mask withholds it.
constexpr unsigned int EventMask = 0x3F0FFF;
constexpr uint32_t EventsReady = 0x40;
// Any of these bits in dataFlags marks data as a malloc block that belongs to whoever took the
// event from the queue: MPQGetFirstEvent makes a copy for the taker, and MPOnEvents frees it.
constexpr uint16_t DataFlagBits = 0x3F;

// A channel message by its event kind: the status byte and the length.
struct ChannelMessageKind {
    uint32_t type;
    uint8_t status;
    int length;
};
constexpr ChannelMessageKind channelMessageKinds[] = {
    {0x20, 0x80, 3},  {0x40, 0x90, 3},  {0x80, 0xA0, 3},  {0x100, 0xB0, 3},
    {0x200, 0xC0, 2}, {0x400, 0xD0, 2}, {0x800, 0xE0, 3},
};

bool closingDown(IMemAPI& api)
{
    // Success means yes, closing; every other code counts as still running.
    return api.MAPI_closingDown(false) == MemAPI_Success;
}

// The name is appended directly, which relies on CompIMPServices::moduleLocation ending in a
// slash.
unsigned short* fileUrl(const QString& name)
{
    return CreateOLEString(QUrl::fromLocalFile(CompIMPServices::moduleLocation() + name).toString());
}

} // namespace

// Services ------------------------------------------------------------------

CompIMPServices::CompIMPServices(AuxiliaryHost& host, IUnknown* outer, const ComponentCount* outerCount)
    : Component<IMPServices>(ShellId::Services, outer, outerCount), m_host(host)
{
}

int CompIMPServices::MPRecall(bool withDialog, MemAPI_vst_kelta_keltb::IMPClientProgressHandler* handler,
                              unsigned int feature)
{
    IMemAPI* api = m_host.memoryApi();
    return api != nullptr ? api->MAPI_totalRecall(nullptr, withDialog, feature, handler, nullptr)
                          : UnexpectedState;
}

// The text is the plain decimal number, not a worded message: RecallCancelled, 0x80000007, reads
// "-2147483641".
int CompIMPServices::MPTranslateErrorCode(int code, unsigned short** text)
{
    if (text == nullptr)
        return UnexpectedState;
    *text = CreateOLEString(QString::number(code));
    return MemAPI_Success;
}

int CompIMPServices::MPTerminateRecall()
{
    IMemAPI* api = m_host.memoryApi();
    if (api == nullptr)
        return UnexpectedState;
    api->MAPI_cancelRecall();
    return RecallCancelled;
}

int CompIMPServices::MPImageURL(unsigned short** off, unsigned short** on)
{
    if (off != nullptr)
        *off = fileUrl(QStringLiteral("icon_host_off.png"));
    if (on != nullptr)
        *on = fileUrl(QStringLiteral("icon_host_on.png"));
    return MemAPI_Success;
}

// Passes on the memory API's answer when it is not negative. Without an API, or when it fails,
// fixed defaults are filled in and the call still succeeds. Each output pointer may be null in
// that fallback.
int CompIMPServices::MPRecallFeatureSet(unsigned int* count, unsigned short** names, unsigned int* current,
                                        bool* offline, unsigned int* flags)
{
    IMemAPI* api = m_host.memoryApi();
    int result = MemAPI_Failure;
    if (api != nullptr) {
        result = api->MAPI_recallFeatureSet(count, names, current, offline, flags);
        if (result >= 0)
            return result;
    }
    if (names != nullptr)
        *names = CreateOLEString(QStringLiteral("All;Current"));
    if (current != nullptr)
        *current = 0;
    if (count != nullptr)
        *count = 1;
    // Without a memory API this reports false, not offline.
    if (offline != nullptr)
        *offline = api != nullptr && api->MAPI_online() == 0;
    if (flags != nullptr)
        *flags = 0;
    return MemAPI_Success;
}

QString CompIMPServices::moduleLocation()
{
    return QDir(NS_Utilities_vst_kelta_keltb::moduleLocation()).absolutePath() + QLatin1Char('/');
}

// Property pages --------------------------------------------------------------

CompISpecifyPropertyPages::CompISpecifyPropertyPages(IUnknown* outer, const ComponentCount* outerCount)
    : Component<ISpecifyPropertyPages>(ShellId::SpecifyPropertyPages, outer, outerCount)
{
}

int CompISpecifyPropertyPages::GetPages(tagCAUUID* pages)
{
    if (pages == nullptr)
        return OutOfMemory;
    // The block is not kept here: it passes to the caller through pElems, to be released with
    // free. When the allocation fails, pages is left untouched.
    auto* ids = static_cast<CFUUIDBytes*>(std::malloc(sizeof(CFUUIDBytes)));
    if (ids == nullptr)
        return OutOfMemory;
    *ids = ShellId::PageClass;
    pages->cElems = 1;
    pages->pElems = ids;
    return MemAPI_Success;
}

// Notifications ---------------------------------------------------------------

CompIMPNotificationSink::CompIMPNotificationSink(AuxiliaryHost& host, IUnknown* outer,
                                                 const ComponentCount* outerCount)
    : Component<IMPNotificationSink>(ShellId::NotificationSink, outer, outerCount), m_host(host)
{
}

// Walks the ports from index 0 up to the first null one, so the host's indexes must have no gaps.
// Returns 1 when there is no port at all.
int CompIMPNotificationSink::refreshPorts()
{
    bool any = false;
    for (int index = 0; ShellMidiPort* port = m_host.inputOutput(index); ++index) {
        any = true;
        port->updatePortInformation();
        MemAPI_vst_kelta_keltb::TMIDIProxyInOut& proxy = port->proxy();
        // Read after updatePortInformation, then handed straight back, so the proxy selects the
        // ports it already names once the information is fresh.
        const QUuid ports[2] = {proxy.portIdentity(0), proxy.portIdentity(1)};
        proxy.selectPorts(ports, index);
    }
    return any ? MemAPI_Success : 1;
}

int CompIMPNotificationSink::MPNotify(const MemAPI_vst_kelta_keltb::tagMPMSG& message)
{
    if (message.id == ShellId::PortsChangedNotice) {
        // Ports are refreshed on the main thread only. From another thread the work is posted and
        // 1 is returned at once, so the outcome of the refresh does not reach the caller.
        if (NS_Utilities_vst_kelta_keltb::mainThreadRunning())
            return refreshPorts();
        postCall(m_host.document(), [this] { return refreshPorts(); });
        return 1;
    }
    IMemAPI* api = m_host.memoryApi();
    return api != nullptr ? api->MAPI_MPNotify(message) : 1;
}

// Event filter ----------------------------------------------------------------

CompIMPEventFilter::CompIMPEventFilter(AuxiliaryHost& host, IUnknown* outer, const ComponentCount* outerCount)
    : Component<IMPEventFilter>(ShellId::EventFilter, outer, outerCount), m_host(host)
{
}

int CompIMPEventFilter::MPOnEvents(IMPEventQueue* queue, const tagMPQSTATUS& status)
{
    IMemAPI* api = m_host.memoryApi();
    if (api == nullptr)
        return MemAPI_Failure;
    // In these cases the queue is not read and nothing is taken out of it, yet the call reports
    // success.
    if (closingDown(*api) || queue == nullptr || m_host.inputOutput(0) == nullptr ||
        (status.flags & EventsReady) == 0)
        return MemAPI_Success;
    tagMPEVENT event;
    unsigned long count = 0;
    unsigned long more = 0;
    bool got = queue->MPQGetFirstEvent(&count, &event, &more, EventMask) == MemAPI_Success && count > 0;
    // Closing is tested again before each event, because handling the previous one may have taken
    // time in which shutdown began.
    while (got && !closingDown(*api)) {
        for (int index = 0; ShellMidiPort* port = m_host.inputOutput(index); ++index) {
            if (uint32_t(index) != event.port)
                continue;
            // System exclusive data goes to the matching port before the channel-message test
            // below, so a port that refuses channel messages still receives it.
            if (event.type == SystemExclusiveBlock) {
                if (event.data != nullptr)
                    port->read(int(event.dataSize), event.data, true, false);
                continue;
            }
            if (!port->receivesChannelMessages())
                continue;
            for (const ChannelMessageKind& kind : channelMessageKinds)
                if (kind.type == event.type) {
                    // Builds the raw message from the kind's status and the event's channel. Type
                    // 0x40 with channel 3 and value 0x643C gives 0x93, 0x3C, 0x64. For the
                    // two-byte kinds the third byte is filled but lies beyond the length passed
                    // on.
                    const uint8_t message[3] = {uint8_t(kind.status | (event.status & 0x0F)),
                                                uint8_t(event.value & 0xFF),
                                                uint8_t((event.value >> 8) & 0xFF)};
                    port->read(kind.length, message, false, true);
                }
        }
        // Freed only after the port loop, since read is given this very block, and also when no
        // port matched the event.
        if (event.dataFlags & DataFlagBits)
            std::free(event.data);
        // Clears the freed pointer and its flags, so that a fetch which leaves them unwritten
        // cannot lead to a second free.
        event = {};
        got = more != 0 && queue->MPQGetNextEvent(&count, &event, &more) == MemAPI_Success && count > 0;
    }
    return MemAPI_Success;
}

int CompIMPEventFilter::MPGetSupportedTimeFormats(_MPTIME_FORMAT* first, _MPTIME_FORMAT* second,
                                                  unsigned long* mask)
{
    if (first != nullptr)
        *first = 2;
    if (second != nullptr)
        *second = 2;
    if (mask != nullptr)
        *mask = 7;
    return MemAPI_Success;
}

int CompIMPEventFilter::MPSetTimeFormat(_MPTIME_FORMAT format)
{
    // Accepts a format with at least one of the three bits that MPGetSupportedTimeFormats reports
    // as mask 7: 2 is accepted, 8 is not.
    return (format & 0x7) != 0 ? MemAPI_Success : MemAPI_Failure;
}

// Event queue -----------------------------------------------------------------

ClientIMPEventQueue::ClientIMPEventQueue() : Component<IMPEventQueue>(ShellId::EventQueue) {}

int ClientIMPEventQueue::MPQSetFilter(const tagCADWORD* first, const tagCADWORD* second)
{
    // Both lists are checked before either filter is cleared, so a refused call leaves the old
    // filters in force. A null or empty list is valid and removes that filter.
    for (const tagCADWORD* list : {first, second})
        if (list != nullptr && list->cElems != 0 && list->pElems == nullptr)
            return BadFilterList;
    m_first.clear();
    m_second.clear();
    if (first != nullptr)
        m_first.assign(first->pElems, first->pElems + first->cElems);
    if (second != nullptr)
        m_second.assign(second->pElems, second->pElems + second->cElems);
    return MemAPI_Success;
}

// An event must pass both filters, and an empty filter lets everything through. With m_first
// holding 0 and 2 and m_second empty, port 2 passes with any second key and port 1 does not.
bool ClientIMPEventQueue::checkFilter(unsigned int port, unsigned int secondKey) const
{
    const auto passes = [](const std::vector<uint32_t>& filter, uint32_t key) {
        return filter.empty() || std::find(filter.begin(), filter.end(), key) != filter.end();
    };
    return passes(m_first, port) && passes(m_second, secondKey);
}

int ClientIMPEventQueue::MPQGetFirstEvent(unsigned long* count, tagMPEVENT* event, unsigned long* more,
                                          unsigned int mask)
{
    if (count == nullptr || event == nullptr || more == nullptr)
        return MemAPI_Failure;
    *count = 0;
    *more = 0;
    // No matching event is still a success; the caller tells by count being 0. A match is not
    // consumed, so asking again delivers the same event.
    if ((mask & m_event.type) == 0 || !checkFilter(m_event.port, m_event.secondKey))
        return MemAPI_Success;
    *event = m_event;
    if ((m_event.dataFlags & DataFlagBits) && m_event.data != nullptr) {
        // The taker frees its block, so it gets a copy and the stored event keeps its own. At
        // least one byte is requested because malloc(0) may return null, which would look like a
        // lack of memory.
        event->data = std::malloc(std::max<uint32_t>(m_event.dataSize, 1));
        if (event->data == nullptr)
            return OutOfMemory;
        std::memcpy(event->data, m_event.data, m_event.dataSize);
    }
    *count = 1;
    return MemAPI_Success;
}

// The queue holds a single event, so there is nothing after the first, nor before it for
// MPQGetPrevEvent.
int ClientIMPEventQueue::MPQGetNextEvent(unsigned long* count, tagMPEVENT*, unsigned long* more)
{
    if (count != nullptr)
        *count = 0;
    if (more != nullptr)
        *more = 0;
    return MemAPI_Success;
}

int ClientIMPEventQueue::MPQGetPrevEvent(unsigned long* count, tagMPEVENT* event, unsigned long* more)
{
    return MPQGetNextEvent(count, event, more);
}

int ClientIMPEventQueue::MPQSetEvent(unsigned int index, const tagMPEVENT& event)
{
    // Only index 1 replaces the stored event; another index changes nothing and still succeeds.
    if (index == 1)
        m_event = event;
    return MemAPI_Success;
}

} // namespace GenericEditor_vst_kelta_keltb
