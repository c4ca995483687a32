// The window-state stream read back: whole, cut short, or holding a value
// whose reading would take memory the stream does not hold.
#include "genericeditor/windowstate/WindowStateRecords.h"

#include <QBuffer>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

using namespace GenericEditor_vst_kelta_keltb;

const QUuid addOn{0x11111111, 0x2222, 0x3333, 0x44, 0x44, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55};

QByteArray written(const std::vector<WindowStateRecord>& records)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    writeWindowState(out, records);
    return bytes;
}

// Keeps just the keys, in reading order, which is enough to tell how many records came through and
// where reading stopped.
std::vector<QString> keysRead(const QByteArray& bytes)
{
    QDataStream in(bytes);
    std::vector<QString> keys;
    for (const WindowStateRecord& record : readWindowState(in))
        keys.push_back(record.key);
    return keys;
}

TEST(WindowState, IsReadUpToItsEndOrUpToWhereItStopsMakingSense)
{
    const WindowStateRecord first{makeUniqueEdKey(addOn, 1), QRect(10, 20, 300, 200), QVariant("state"), 2};
    const WindowStateRecord second{makeUniqueEdKey(addOn, 2), QRect(0, 0, 100, 100), QVariant(), 0};
    // Pins the form of a key: the editor's number, a semicolon, then the add-on's id in braces.
    EXPECT_EQ(first.key, QStringLiteral("1;{11111111-2222-3333-4444-555555555555}"));

    const QByteArray whole = written({first, second});
    QByteArray hugeList;
    {
        // Writes the start of a record by hand: key, geometry, then the head of a QVariant holding
        // a string list (type, null flag) and a count of over 1.6 billion strings, with none
        // following. Reading has to stop there without making room for them.
        QDataStream out(&hugeList, QIODevice::WriteOnly);
        out << QVariant(second.key) << QVariant(second.geometry) << quint32(QMetaType::QStringList)
            << quint8(0) << quint32(0x60000003);
    }
    struct Case {
        const char* name;
        QByteArray bytes;
        std::vector<QString> keys;
    };
    // In each damaged case the first record is whole, so its key must survive whatever follows it.
    const Case cases[] = {
        {"whole", whole, {first.key, second.key}},
        {"nothing", QByteArray(), {}},
        {"cut in the second record", whole.left(whole.size() - 40), {first.key}},
        {"a list claiming more than the stream holds", written({first}).chopped(20) + hugeList, {first.key}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keysRead(c.bytes), c.keys);
    }

    // The cases above compare keys alone, so the other fields are checked on a second reading. The
    // size is asserted before the records are indexed.
    QDataStream in(whole);
    const std::vector<WindowStateRecord> records = readWindowState(in);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].geometry, first.geometry);
    EXPECT_EQ(records[0].privateState, first.privateState);
    EXPECT_EQ(records[0].windowState, 2);
}

} // namespace
