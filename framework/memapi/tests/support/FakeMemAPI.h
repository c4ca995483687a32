/*
 * Answers the memory API's calls from public members that a test fills in or reads afterwards.
 * Reads and writes by address meet in one table under the base's lock, and each write is logged as
 * well. Assigning a server parses the proxy's named address, copies the result into the proxy,
 * marks it bound and then lets it apply its connection. The polling task is made on first request
 * and ended in the destructor. Observer registration and lookup come from the base class.
 */
#pragma once

// A memory API over a small table of values, for the tests of the base, the
// proxies and the notifiers: every value of (element, param, channel) is
// readable and writable, writes are recorded, and a server assignment binds
// a proxy to the address its named address names in the table of names;
// undo records pushed by widgets are kept.
#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/MemAPITask.h"
#include "framework/memapi/StdIMemAPI.h"
#include "framework/memapi/TMemProxy.h"

#include <QBuffer>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>

#include <memory>
#include <tuple>
#include <vector>

namespace MemAPITest {

using namespace MemAPI_vst_kelta_keltb;

class FakeMemAPI : public StdIMemAPI {
public:
    using Address = std::tuple<short, short, short>;

    // Paired with terminate in the destructor, which runs after the polling task has been dealt
    // with.
    FakeMemAPI() { initialize(); }
    ~FakeMemAPI() override
    {
        // The task holds a pointer to this object, so it is stopped before terminate and before
        // the tables are destroyed. It is deleted only if it ended within ten seconds, because a
        // thread object must not be destroyed while its thread runs.
        if (m_task != nullptr) {
            m_task->requestTermination();
            if (m_task->wait(10000))
                delete m_task;
        }
        terminate();
    }

    // Registers a named address "<channel code><block>/<param>" of one element and param.
    void name(const QString& text, short element, short param) { names[text] = {element, param}; }
    void setQtObjectForTest(QObject* object) { setQtObject(object); }

    int QueryInterface(CFUUIDBytes, void**) override { return MemAPI_NoInterface; }
    // No counting takes place: references neither extend nor end the object's life, which belongs
    // to whoever created it.
    unsigned int AddRef() override { return 1; }
    unsigned int Release() override { return 1; }
    int MAPI_pairCopy(short, int, int, bool) override { return MemAPI_Failure; }
    int MAPI_pairBreak(short, int, int) override { return MemAPI_Failure; }
    short MAPI_getNumElements(int* status = nullptr) const override
    {
        setStatus(status, MemAPI_Success);
        return elements;
    }
    int MAPI_getNumParams(short, int* status = nullptr) const override
    {
        setStatus(status, MemAPI_Success);
        // This count, like the channel count below, does not limit reads or writes; tests use
        // param 11 and channel 6 freely.
        return 2;
    }
    short MAPI_getNumChannels(short, int* status = nullptr) const override
    {
        setStatus(status, MemAPI_Success);
        return 2;
    }
    int MAPI_getLibData(bool, int, short, short, unsigned char*, int, int*) const override { return 0; }
    int MAPI_setLibData(int, short, short, const unsigned char*, int, bool) override { return 0; }
    int MAPI_getLibInfo(int, short, QObject**, TLibData*, bool, unsigned char) const override
    {
        return MemAPI_Failure;
    }
    int MAPI_getIndParamDefault(short, short, short, bool, int* status = nullptr) const override
    {
        setStatus(status, MemAPI_Success);
        // The same default for whatever address is asked, so a reset to defaults writes 64 unless
        // the test changes the member.
        return defaultValue;
    }
    int MAPI_getIndParamMin(short, short, short, int* status = nullptr) const override
    {
        setStatus(status, MemAPI_Success);
        return 0;
    }
    int MAPI_getIndParamMax(short, short, short, int* status = nullptr) const override
    {
        setStatus(status, MemAPI_Success);
        return 127;
    }
    int MAPI_getIndParam(short element, short param, short channel, bool, int* status = nullptr) const override
    {
        // Taken because a notifier or the polling task may call from another thread while the
        // table is being written.
        ScopedLock const lock(*this);
        setStatus(status, MemAPI_Success);
        // An address without an entry reads as 0, not as defaultValue.
        return values.value({element, param, channel}, 0);
    }
    int MAPI_setIndParam(short element, short param, short channel, int value, unsigned int, EPostAction) override
    {
        ScopedLock const lock(*this);
        // Stores the value as it comes, without clipping to the 0 to 127 reported as its range,
        // and ignores the flags and the post action.
        values[{element, param, channel}] = value;
        // Logged even if the value is unchanged, so the size of writes counts calls and a test can
        // tell whether a caller suppressed a repeat.
        writes.push_back({element, param, channel, value});
        return MemAPI_Success;
    }
    unsigned int MAPI_dirtyAllFlags(int* status = nullptr) const override
    {
        setStatus(status, MemAPI_Success);
        return 0xFFFFFFFF;
    }
    unsigned int MAPI_lcdFlags(int* status = nullptr) const override
    {
        setStatus(status, MemAPI_Failure);
        return 0;
    }
    unsigned int MAPI_smFlags(int* status = nullptr) const override
    {
        setStatus(status, MemAPI_Success);
        return 1;
    }
    int MAPI_parse(TCompleteAddress& out, const QString* namedAddress) const override
    {
        // Cleared first, so an unknown or null name leaves a count of 0, which
        // MAPI_assignServerChannel takes as not found.
        out = {};
        // The whole text is the key, code included: FEkMultiPartParam8/kVolume and
        // 04kMultiPartParam8/kVolume each need their own call of name.
        if (namedAddress == nullptr || !names.contains(*namedAddress))
            return MemAPI_Failure;
        auto const [element, param] = names.value(*namedAddress);
        out.count = 1;
        // The array passes to out; MAPI_assignServerChannel frees a proxy's earlier one through
        // release before it parses again.
        out.address = new TSingleAddress[1];
        out.address[0].element = element;
        out.address[0].param = param;
        // The first two characters are read as hex: 04 gives 4, FE gives 254. Characters that are
        // not hex give 0.
        out.address[0].channel = static_cast<short>(namedAddress->left(2).toInt(nullptr, 16));
        out.address[0].serverCount = 16;
        return MemAPI_Success;
    }
    // Binds the proxy to its parsed address (any server index); a channel
    // code of 80 or more stands for the server index.
    int MAPI_assignServerChannel(TMemProxy* proxy, int serverIndex) const override
    {
        // Set before the parse and kept if it fails, so an unbound proxy knows its memory API too.
        // The cast is needed because the interface declares this method const.
        proxy->m_memapi = const_cast<FakeMemAPI*>(this);
        proxy->m_completeAddress.release();
        MAPI_parse(proxy->m_completeAddress, &proxy->m_namedAddress);
        if (proxy->m_completeAddress.count > 0) {
            // Copies element, param, channel and server count into the proxy's own address part;
            // the full list stays in m_completeAddress.
            static_cast<IMemAPI::TSingleAddress&>(*proxy) = proxy->m_completeAddress.address[0];
            // Code FE with server index 2 gives channel 2, while code 04 stays channel 4 for any
            // index.
            if (proxy->channel >= 0x80)
                proxy->channel = static_cast<short>(serverIndex);
            proxy->m_bound = true;
        }
        // Comes last, and for unbound proxies too, because the proxy decides from m_bound and its
        // name whether to show or hide itself.
        proxy->applyConnection(0);
        return MemAPI_Success;
    }
    int MAPI_assignServer(QObject* root, int serverIndex) const override
    {
        // Counts calls, including those whose root is null or no proxy.
        ++assignments;
        // Looks at the root alone: proxies among its children are not assigned, and a root of
        // another type still yields success.
        if (auto* proxy = dynamic_cast<TMemProxy*>(root))
            MAPI_assignServerChannel(proxy, serverIndex);
        return MemAPI_Success;
    }
    int MAPI_setIncomingMidiMsgParamChangeHandle(TResponseHandler* handler) const override
    {
        responseHandler = handler;
        return MemAPI_Success;
    }
    MemAPITask* MAPI_memApiTaskObject(int* status = nullptr) const override
    {
        ScopedLock const lock(*this);
        // Checked under the lock, so two threads asking for the first time share one task. It is
        // already started when the caller receives it.
        if (m_task == nullptr) {
            m_task = new MemAPITask(const_cast<FakeMemAPI*>(this));
            m_task->start();
        }
        setStatus(status, MemAPI_Success);
        return m_task;
    }
    int MAPI_writeMIDI(const void*, int) const override { return writeAnswer; }
    int MAPI_readMIDI(const void*, int, bool, bool) override { return MemAPI_Failure; }
    int MAPI_getIndParamDirectMemAPI(int& value, short element, short param, short channel) const override
    {
        value = MAPI_getIndParam(element, param, channel, false, nullptr);
        return MemAPI_Success;
    }
    int MAPI_getElementDirty(short element, unsigned int) override
    {
        // With dirtyElement at its initial -1, no real element reports as dirty; the other answer
        // is 1, not MemAPI_Failure.
        return element == dirtyElement ? MemAPI_Success : 1;
    }
    int MAPI_getIndParamDirty(short element, short param, short channel, unsigned int, bool) override
    {
        return Address{element, param, channel} == dirtyAddress ? MemAPI_Success : MemAPI_Failure;
    }
    int MAPI_getIndFloatParam(int, float, int) override { return 0; }
    int MAPI_getDisplayStringForValue(short, int, QString*, QPixmap*, int, int, short, short) const override
    {
        return MemAPI_Failure;
    }
    int MAPI_getParamName(short element, short param, short, QString& name, bool* known) const override
    {
        // The channel is ignored: names are kept under channel 0 and apply to all channels. A
        // parameter without a name gives an empty text and known false, yet the call succeeds.
        name = paramNames.value(Address{element, param, 0});
        if (known != nullptr)
            *known = !name.isEmpty();
        return MemAPI_Success;
    }
    int MAPI_frequency(int* status = nullptr) const override
    {
        setStatus(status, MemAPI_Success);
        return 48000;
    }
    int MAPI_faderConvertLinearToNonLinear(int&, short, short, int) override { return MemAPI_NotImplemented; }
    int MAPI_faderConvertNonLinearToLinear(int&, short, short, int) override { return MemAPI_NotImplemented; }
    void* MAPI_xtndInterface(int* status = nullptr) override
    {
        setStatus(status, MemAPI_Failure);
        return nullptr;
    }
    int MAPI_translateSymbolicNames(TSymbolQuery*) const override { return MemAPI_NotImplemented; }
    int MAPI_maxAllChannels(int* status = nullptr) const override
    {
        setStatus(status, MemAPI_Success);
        return 0;
    }
    int MAPI_postParamChangeMIDImsg(short element, short param, short channel, int value) const override
    {
        ScopedLock const lock(*this);
        // Goes into sent alone; the value table and writes stay as they are, so posted messages
        // can be told from model changes.
        sent.push_back({element, param, channel, value});
        return MemAPI_Success;
    }
    int MAPI_identicalElements(short, short, short, int* status = nullptr) const override
    {
        setStatus(status, MemAPI_Success);
        return identical;
    }
    int MAPI_incDecMode() const override { return 0; }
    int MAPI_pushUndoObject(QBuffer* record) override
    {
        // Takes ownership of the record, which is deleted with the fake; the caller must not
        // delete it.
        undoRecords.emplace_back(record);
        return MemAPI_Success;
    }

    // The member order is the order in which tests brace their expectations: {4, 11, 0, 5} is
    // element, param, channel, value.
    struct Write {
        short element, param, channel;
        int value;
        friend bool operator==(const Write&, const Write&) = default;
    };

    // Tests also write here directly to imitate a change made by the model, which then does not
    // show in writes.
    QMap<Address, int> values;
    QHash<QString, std::pair<short, short>> names;
    // Display names by element and parameter (channel 0).
    QMap<Address, QString> paramNames;
    std::vector<Write> writes;
    // Mutable, like the other members marked so, because the interface's const methods change it.
    mutable std::vector<Write> sent;
    std::vector<std::unique_ptr<QBuffer>> undoRecords;
    mutable TResponseHandler* responseHandler = nullptr;
    mutable int assignments = 0;
    short elements = 0;
    short dirtyElement = -1;
    Address dirtyAddress{-1, -1, -1};
    int defaultValue = 64;
    int identical = 0;
    int writeAnswer = MemAPI_Success;
};

} // namespace MemAPITest
