/*
 * Checks the proxy base and the records it streams. The proxy tests set addresses by number or by
 * name, let the fake memory API bind the proxy, and read the counters and the last operation code
 * that the recording proxy keeps. The record tests need no memory API: they write a record into a
 * byte array, read it back, and feed the reader malformed bytes. Streams that write are closed by
 * an inner scope before their bytes are examined.
 */
#include "framework/memapi/tests/support/FakeMemAPI.h"
#include "framework/memapi/tests/support/RecordingProxy.h"

#include "framework/memapi/ParamInfoRecords.h"
#include "framework/memapi/TObserverProxy.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>

using namespace MemAPITest;

namespace {

class Proxy : public testing::Test {
protected:
    FakeMemAPI api;
    // Starts with element, param and channel at -1, the unresolved address. It is declared after
    // api, so it is destroyed while the memory API still exists.
    RecordingProxy proxy{-1, -1, -1};
};

} // namespace

TEST_F(Proxy, NewProxyIsUnresolvedAndUnbound)
{
    EXPECT_FALSE(proxy.memAPIReady());
    EXPECT_FALSE(proxy.m_bound);
    EXPECT_TRUE(proxy.getAddressList().isEmpty());
    EXPECT_TRUE(proxy.namedAddress().isEmpty());
    EXPECT_EQ(1, proxy.numDefaultKind());
    EXPECT_TRUE(proxy.isUndoEnable());
}

TEST_F(Proxy, NumericAddressKeepsItsChannelForMinusOne)
{
    proxy.setMemAPIaddress(1, 1, 3);
    // A channel of -1 means leave it alone: element and param are replaced, channel stays 3.
    proxy.setMemAPIaddress(5, 7, -1);
    EXPECT_EQ(5, proxy.element);
    EXPECT_EQ(7, proxy.param);
    EXPECT_EQ(3, proxy.channel);
}

TEST_F(Proxy, DisconnectingUnregistersOnlyABoundProxy)
{
    proxy.setMemAPIaddress(1, 2, 3);
    proxy.m_memapi = &api;
    // Registers directly instead of through MAPI_assignServer, which leaves m_bound false although
    // the observer does call the proxy.
    api.MAPI_registerObserver(&proxy, proxy.observerIdOfAddress(), nullptr);
    proxy.disconnectMemAPI(); // not bound: stays connected
    api.MAPI_findObserver(proxy.observerIdOfAddress())->activate(nullptr);
    EXPECT_EQ(1, proxy.calls);

    // Set by hand, since m_bound is what disconnectMemAPI goes by; the call then unregisters the
    // proxy and clears the flag.
    proxy.m_bound = true;
    proxy.disconnectMemAPI();
    EXPECT_FALSE(proxy.m_bound);
    // The address still has an observer after the proxy has left it. Activating that observer no
    // longer reaches the proxy, so calls stays at 1.
    api.MAPI_findObserver(proxy.observerIdOfAddress())->activate(nullptr);
    EXPECT_EQ(1, proxy.calls);
}

TEST_F(Proxy, ConnectionShowsBoundWidgetsAndHidesUnboundNamedOnes)
{
    api.name("00kBlock/kParam", 4, 6);
    proxy.show();
    proxy.setNamedAddress("00kBlock/kMissing");
    // The name is not in the fake's table, so the proxy stays unbound and applyConnection hides it
    // without counting a connection.
    api.MAPI_assignServer(&proxy, 0);
    EXPECT_FALSE(proxy.isVisible());
    EXPECT_EQ(0, proxy.connections);

    RecordingProxy unnamed{-1, -1, -1};
    unnamed.show();
    // Equally unbound, but it was given no named address, so it stays visible. A plain widget must
    // not vanish because a server was assigned.
    api.MAPI_assignServer(&unnamed, 0);
    EXPECT_TRUE(unnamed.isVisible());

    proxy.setNamedAddress("00kBlock/kParam");
    // Assigning again after the name resolves has to undo the earlier hiding, not merely bind the
    // proxy.
    api.MAPI_assignServer(&proxy, 0);
    EXPECT_TRUE(proxy.isVisible());
    EXPECT_EQ(1, proxy.connections);
    ASSERT_EQ(1, proxy.getAddressList().size());
    EXPECT_EQ(4, proxy.getAddressList().front()->element);
}

TEST_F(Proxy, InformationNeedsACompleteAddressAndTruncatesTowardZero)
{
    proxy.m_memapi = &api;
    // The channel was -1 already and -1 keeps it, so the address is incomplete. Both calls then
    // return false, and value keeps the -1 it was preset to.
    proxy.setMemAPIaddress(1, 2, -1);
    double value = -1, minimum = -1, maximum = -1;
    bool valid = false;
    EXPECT_FALSE(proxy.getInformation(value, minimum, maximum, valid));
    EXPECT_EQ(-1, value);
    EXPECT_FALSE(valid);
    EXPECT_FALSE(proxy.setInformation(2.0));

    proxy.setMemAPIaddress(1, 2, 0);
    // The negative case separates truncation from rounding down: -2.9 becomes -2, where a floor
    // would give -3.
    for (auto [given, written] : {std::pair{2.9, 2}, std::pair{-2.9, -2}}) {
        EXPECT_TRUE(proxy.setInformation(given));
        EXPECT_EQ(written, api.writes.back().value);
    }
    EXPECT_TRUE(proxy.getInformation(value, minimum, maximum, valid));
    // The last value written comes back although it lies below the fake's minimum of 0:
    // setInformation converts the value but does not clip it.
    EXPECT_EQ(-2, value);
    EXPECT_EQ(127, maximum);
    EXPECT_TRUE(valid);
}

TEST_F(Proxy, CopyPasteAndResetsReachProcessWithTheirCodes)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::ReadWrite);
    // Each of the four calls ends in process, where the recording proxy stores the operation code;
    // the codes are checked after each call because the next one overwrites lastOperation.
    proxy.copyParameters(stream, 0);
    EXPECT_EQ(kProcessCopy, proxy.lastOperation);
    proxy.pasteParameters(stream, 0);
    EXPECT_EQ(kProcessPaste, proxy.lastOperation);
    proxy.reset2defaults(0);
    EXPECT_EQ(kProcessReset, proxy.lastOperation);
    proxy.reset2AltDefaults(0);
    EXPECT_EQ(kProcessAltReset, proxy.lastOperation);
}

TEST(ParamInfoRecord, StreamFormLeadsWithChannelAndReadsBack)
{
    RecordingProxy proxy{12, 9, 3};
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // The explicit param 5 takes precedence over the proxy's own 9. The writer has put its
        // bytes into the stream by the end of this scope.
        TParamInfoWriter const record(proxy, 64, &stream, 5);
    }
    // Three big-endian 16-bit numbers: channel 3, element 12, param 5. The channel comes first in
    // the stream although the proxy's constructor takes it last.
    QByteArray expected = QByteArray::fromHex("0003000C0005");
    {
        // Append keeps the six address bytes and adds the variant behind them.
        QDataStream variant(&expected, QIODevice::Append);
        variant << QVariant(64);
    }
    EXPECT_EQ(expected.toHex(), bytes.toHex());
    // Pins the variant's layout literally, apart from what QVariant writes today: type 2 for int,
    // a null flag of 0, then 64 as 40 hex.
    EXPECT_EQ(QByteArray::fromHex("00000002" "00" "00000040"), bytes.mid(6));

    QDataStream in(bytes);
    TParamInfoReader const read(&in);
    EXPECT_EQ(12, read.element);
    EXPECT_EQ(3, read.channel);
    EXPECT_EQ(5, read.param);
    EXPECT_EQ(64, read.value);
}

TEST(ParamInfoRecord, WritersFillTheirRecordFromProxyOrInfo)
{
    RecordingProxy proxy{12, 9, 3};
    struct Case {
        const char* what;
        // Holds the record part of a writer that was built without a stream, so filling the record
        // can be checked apart from writing it.
        TParamInfo written;
        int16_t param;
        QVariant data;
    };
    TParamInfo info;
    info.element = 2;
    info.channel = 1;
    info.param = 7;
    info.value = 99;
    TParamInfo texted = info;
    texted.data = QStringLiteral("Piano");
    // A param of -1 falls back on the proxy's 9, while 4 is used as given. An info without data
    // offers its value 99 as the data; one with data keeps its text and ignores the value.
    Case const cases[] = {
        {"proxy param", TParamInfoWriter(proxy, 1, nullptr, -1), 9, QVariant(1)},
        {"text data", TParamInfoWriter(proxy, QVariant(QStringLiteral("Name")), nullptr, 4), 4,
         QVariant(QStringLiteral("Name"))},
        {"info without data", TParamInfoWriter(info, nullptr), 7, QVariant(99)},
        {"info with data", TParamInfoWriter(texted, nullptr), 7, QVariant(QStringLiteral("Piano"))},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(c.param, c.written.param) << c.what;
        EXPECT_EQ(c.data, c.written.data) << c.what;
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            // A temporary, so its work on the stream is over before the bytes are read.
            TParamInfoWriter(c.written, &out);
        }
        QDataStream in(bytes);
        TParamInfoReader const read(&in);
        EXPECT_EQ(c.data, read.data) << c.what;
    }
}

TEST(ParamInfoRecord, ReaderRefusesDataOtherThanIntegersAndTextsAndTextsCutShort)
{
    struct Case {
        const char* what;
        QByteArray variant;
    };
    // A well-formed six-byte address, so a failure can come from the variant alone; fromHex skips
    // the space.
    QByteArray const address = QByteArray::fromHex("000300 0C0005");
    // The texts give their length in bytes: 100000 hex announces a mebibyte where two bytes
    // follow, and 3 cannot hold whole 16-bit characters. The list announces over two billion
    // entries and has none.
    Case const cases[] = {
        {"a double", QByteArray::fromHex("00000006" "00" "3FF8000000000000")},
        {"a list of huge count", QByteArray::fromHex("00000009" "00" "7FFFFFFF")},
        {"a text longer than the stream", QByteArray::fromHex("0000000A" "00" "00100000" "0041")},
        {"a text of odd length", QByteArray::fromHex("0000000A" "00" "00000003" "004100")},
    };
    for (Case const& c : cases) {
        QByteArray const bytes = address + c.variant;
        QDataStream in(bytes);
        TParamInfoReader const read(&in);
        // Refusal shows in two ways, a stream status other than Ok and null data, so a caller can
        // test either.
        EXPECT_NE(QDataStream::Ok, in.status()) << c.what;
        EXPECT_TRUE(read.data.isNull()) << c.what;
    }
}
