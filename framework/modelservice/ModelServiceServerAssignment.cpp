// Named addresses and the binding of proxies to a server index.
#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/TMemProxy.h"
#include "framework/modelservice/ModelServiceIMemAPI.h"

#include <QPointer>
#include <QStringView>
#include <QWidget>

#include <vector>

namespace ModelService_vst_kelta_keltb {

using namespace MemAPI_vst_kelta_keltb;

namespace {

// A named address has at most this many parts; later ones are ignored.
constexpr int MaximumParts = 16;
// Channel placeholders resolved from the server index.
constexpr short ChannelOfServerIndex = -2;
// Gives one more than ChannelOfServerIndex: with serverFirst 8 and server index 10 it resolves to
// 3, the other to 2.
constexpr short ChannelAfterServerIndex = -3;
// Params below this match every server index.
constexpr short ParamMatchingEveryServer = -1000;

// Two hexadecimal characters at position at, read as a signed byte.
bool readCode(QStringView piece, qsizetype at, short& code)
{
    if (piece.size() < at + 2)
        return false;
    bool ok = false;
    int const value = piece.mid(at, 2).toInt(&ok, 16);
    if (!ok)
        return false;
    // The step through signed char makes the upper half negative: "FE" is read as 254 and becomes
    // -2, which is ChannelOfServerIndex.
    code = static_cast<short>(static_cast<signed char>(value));
    return true;
}

// The block and parameter names of "block/param[/...]"; false without a '/'.
bool readNames(QStringView text, QStringView& blockName, QStringView& paramName)
{
    qsizetype const slash = text.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    blockName = text.left(slash);
    paramName = text.mid(slash + 1);
    qsizetype const next = paramName.indexOf(QLatin1Char('/'));
    if (next >= 0)
        paramName = paramName.left(next);
    return true;
}

bool isFixed(const IMemAPI::TSingleAddress& entry)
{
    return entry.channel >= -1 && entry.param >= 0;
}

// The range excludes its end: serverFirst 8 with serverCount 4 serves 8 to 11.
bool serves(const IMemAPI::TSingleAddress& entry, int serverIndex)
{
    return (entry.serverFirst <= serverIndex && serverIndex < entry.serverFirst + entry.serverCount) ||
           entry.param < ParamMatchingEveryServer;
}

// Resolves the placeholders of a proxy's own address for a server index.
void resolvePlaceholders(IMemAPI::TSingleAddress& address, int serverIndex)
{
    if (address.channel == ChannelAfterServerIndex)
        address.channel = static_cast<short>(serverIndex - address.serverFirst + 1);
    else if (address.channel == ChannelOfServerIndex)
        address.channel = static_cast<short>(serverIndex - address.serverFirst);
    // A negative param stands for the server index plus an offset. For server index 5, -1 gives 5
    // and -9 gives 13; below -1000 the scale starts again, so -1001 gives 5 and -1009 gives 13.
    if (address.param < 0)
        address.param = static_cast<short>(address.param >= ParamMatchingEveryServer
                                               ? serverIndex - address.param - 1
                                               : serverIndex - address.param - 1001);
}

// A proxy of an assigned tree; its object is null once deleted (a refresh
// may delete another proxy of the tree).
struct Visited {
    QPointer<QObject> object;
    TMemProxy* proxy;
};

// The proxies at and below object: children first, in their order, then
// the object itself.
void collect(QObject* object, std::vector<Visited>& walk)
{
    if (object == nullptr)
        return;
    for (QObject* child : object->children())
        collect(child, walk);
    if (auto* proxy = dynamic_cast<TMemProxy*>(object))
        walk.push_back({object, proxy});
}

} // namespace

bool ModelServiceIMemAPI_vst_kelta_keltb::searchNamedAddress(QString& blockName, QString& paramName, short,
                                                            short* element, short* param) const
{
    ScopedLock const lock(*this);
    return m_table->searchNamedAddress(blockName, paramName, element, param);
}

// Reads pieces separated by ';': two hex digits of channel code and "block/param", with two more
// digits of server count in front from the second piece on. If the first piece's element has 32
// channels, "00A/B;08FEC/D" gives C/D the server indexes 32 to 39 and channel -2. One piece that
// cannot be read or found fails the whole text and leaves an empty result.
int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_parse(TCompleteAddress& out, const QString* namedAddress) const
{
    out = {};
    if (namedAddress == nullptr)
        return MemAPI_Failure;
    ScopedLock const lock(*this);
    std::vector<TSingleAddress> entries;
    short serverFirst = 0;
    int i = 0;
    for (QStringView const piece : QStringView(*namedAddress).tokenize(QLatin1Char(';'))) {
        if (i == MaximumParts)
            break;
        // An empty piece still counts towards the limit and uses up the place of the first one, so
        // in ";0800A/B" the second piece must carry its count.
        bool const first = i++ == 0;
        if (piece.isEmpty())
            continue;
        qsizetype k = 0;
        short serverCount = 0;
        if (!first) {
            if (!readCode(piece, 0, serverCount))
                return MemAPI_Failure;
            k = 2;
        }
        short channelCode = 0;
        QStringView blockName;
        QStringView paramName;
        if (!readCode(piece, k, channelCode) || !readNames(piece.mid(k + 2), blockName, paramName))
            return MemAPI_Failure;
        TSingleAddress entry;
        if (!m_table->searchNamedAddress(blockName, paramName, &entry.element, &entry.param))
            return MemAPI_Failure;
        entry.channel = channelCode;
        entry.serverFirst = serverFirst;
        entry.serverCount = first ? MAPI_getNumChannels(entry.element, nullptr) : serverCount;
        // The ranges follow each other without gaps, each starting where the one before ended.
        serverFirst = static_cast<short>(serverFirst + entry.serverCount);
        entries.push_back(entry);
    }
    if (entries.empty())
        return MemAPI_Failure;
    out.count = static_cast<int32_t>(entries.size());
    out.address = new TSingleAddress[entries.size()];
    std::copy(entries.begin(), entries.end(), out.address);
    return MemAPI_Success;
}

void ModelServiceIMemAPI_vst_kelta_keltb::assignServerInit(TMemProxy* proxy) const
{
    // A named address this memory API parsed already (setNamedAddress parses
    // anew and a numeric address keeps its one entry) is not parsed again.
    bool const parsedHere = proxy->m_memapi == this && proxy->m_completeAddress.count > 0;
    // parsedHere had to be taken before this line, which makes this API the proxy's own in any
    // case.
    proxy->m_memapi = const_cast<ModelServiceIMemAPI_vst_kelta_keltb*>(this);
    bool const named = !proxy->namedAddress().isEmpty();
    if (proxy->m_bound) {
        proxy->disconnectMemAPI();
        if (named && !parsedHere)
            proxy->m_completeAddress.release();
    }
    // The flag is set even if there is nothing to install on, so the filter is tried once per
    // proxy and not again on later assignments.
    if (!proxy->m_filterInstalled) {
        proxy->m_filterInstalled = true;
        auto* widget = dynamic_cast<QWidget*>(proxy);
        if (widget != nullptr && MAPI_qself() != nullptr)
            widget->installEventFilter(MAPI_qself());
    }
    if (m_assistant != nullptr && named && !parsedHere) {
        proxy->m_completeAddress.release();
        QString const text = proxy->namedAddress();
        // A failed parse is not reported: the list stays empty, and MAPI_assignServerChannel then
        // selects nothing.
        MAPI_parse(proxy->m_completeAddress, &text);
    }
}

// Binds one proxy: the first entry that fits is taken, and a first entry without placeholders fits
// whatever the index.
int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_assignServerChannel(TMemProxy* proxy, int serverIndex) const
{
    if (serverIndex < 0)
        return MemAPI_Failure;
    {
        ScopedLock const lock(*this);
        assignServerInit(proxy);
    }
    TCompleteAddress const& complete = proxy->m_completeAddress;
    bool selected = false;
    if (complete.count > 0) {
        for (int i = 0; i < complete.count && !selected; ++i) {
            TSingleAddress const& entry = complete.address[i];
            if ((i == 0 && isFixed(entry)) || serves(entry, serverIndex)) {
                // The entry is copied into the proxy and placeholders are resolved only in that
                // copy, so the list keeps them for the next server index.
                static_cast<TSingleAddress&>(*proxy) = entry;
                selected = true;
            }
        }
        resolvePlaceholders(*proxy, serverIndex);
    }
    if (selected)
        proxy->m_bound = true;
    // Runs even if no entry fitted; m_bound is then not set here.
    proxy->applyConnection(serverIndex);
    return MemAPI_Success;
}

// A root proxy with a plain numeric address gets a one-entry list, so that
// MAPI_assignServerChannel can select it like a named one. A -1 in element, channel or param means
// unset and prevents that.
void ModelServiceIMemAPI_vst_kelta_keltb::giveNumericAddressList(QObject* root) const
{
    auto* rootProxy = dynamic_cast<TMemProxy*>(root);
    if (rootProxy != nullptr && rootProxy->element != -1 && rootProxy->channel != -1 && rootProxy->param != -1 &&
        rootProxy->m_completeAddress.count == 0) {
        TSingleAddress entry = *rootProxy;
        entry.serverFirst = 0;
        entry.serverCount = MAPI_getNumChannels(rootProxy->element, nullptr);
        rootProxy->m_completeAddress.count = 1;
        rootProxy->m_completeAddress.address = new TSingleAddress[1]{entry};
    }
}

// Works in two passes: first the proxies are bound while the signals of all of them are blocked,
// then each is unblocked and processed. So this method refreshes no proxy while others still wait
// for their new address.
int ModelServiceIMemAPI_vst_kelta_keltb::MAPI_assignServer(QObject* root, int serverIndex) const
{
    giveNumericAddressList(root);
    // A success result here means that closing down is under way, so no binding is started.
    if (MAPI_closingDown(false) == MemAPI_Success)
        return MemAPI_Success;
    ScopedLock const lock(*this);
    std::vector<Visited> walk;
    collect(root, walk);
    QObject* qtObject = MAPI_qself();
    if (qtObject != nullptr)
        qtObject->blockSignals(true);
    for (Visited const& visited : walk)
        visited.object->blockSignals(true);
    for (Visited const& visited : walk) {
        if (MAPI_closingDown(false) == MemAPI_Success)
            break;
        if (visited.object == nullptr)
            continue;
        ++visited.proxy->m_silent;
        MAPI_assignServerChannel(visited.proxy, serverIndex);
        --visited.proxy->m_silent;
    }
    if (qtObject != nullptr)
        qtObject->blockSignals(false);
    for (Visited const& visited : walk) {
        if (visited.object == nullptr)
            continue;
        visited.object->blockSignals(false);
        // Continues instead of leaving the loop, so that the remaining objects are still unblocked
        // during a shutdown.
        if (MAPI_closingDown(false) == MemAPI_Success)
            continue;
        ++visited.proxy->m_silent;
        visited.proxy->process(nullptr, kProcessModelChanged, 1);
        --visited.proxy->m_silent;
    }
    return MemAPI_Success;
}

} // namespace ModelService_vst_kelta_keltb
