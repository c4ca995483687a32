#include "console/undo/UndoHistory.h"

#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/ParamInfoRecords.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

using namespace Console_vst_kelta_keltb;
using namespace MemAPI_vst_kelta_keltb;

namespace {

using Key = std::tuple<short, short, short>; // element, param, channel

// A model of plain values by address; addresses with param 99 have no name.
class FakeUndoPort : public UndoPort {
public:
    void lock() override { ++depth; }
    void unlock() override { --depth; }
    void getParamInfo(TParamInfo& info) override
    {
        info.value = values[{info.element, info.param, info.channel}];
        info.data = info.value;
    }
    void setParamInfo(const TParamInfo& info) override
    {
        values[{info.element, info.param, info.channel}] = info.data.toInt();
    }
    bool isNamedParam(short, short param, short) override { return param != 99; }
    bool hasQtObject() const override { return qtObject; }
    void emitUpdateUndoRedoStatus() override { ++statusReports; }
    void emitPerformedUndoRedo(bool undo, const Addresses& addresses) override
    {
        performed.push_back({undo, addresses});
    }

    int value(short element, short param, short channel) { return values[{element, param, channel}]; }

    std::map<Key, int> values;
    bool qtObject = true;
    int depth = 0;
    int statusReports = 0;
    std::vector<std::pair<bool, Addresses>> performed;
};

std::unique_ptr<QBuffer> record(std::initializer_list<std::pair<Key, int>> entries)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->open(QIODevice::WriteOnly);
    QDataStream stream(buffer.get());
    for (const auto& [key, value] : entries) {
        TParamInfo info;
        std::tie(info.element, info.param, info.channel) = key;
        info.value = value;
        TParamInfoWriter(info, &stream);
    }
    buffer->close();
    return buffer;
}

std::unique_ptr<QBuffer> numbered(int n) { return record({{{37, 1, 0}, n}}); }

class UndoHistoryTest : public testing::Test {
protected:
    FakeUndoPort port;
    UndoHistory history{port};
};

} // namespace

TEST_F(UndoHistoryTest, PushesReportTheStatusOnlyWhenItChanges)
{
    for (int n = 0; n < 3; ++n)
        EXPECT_TRUE(history.pushUserRecord(numbered(n)));
    EXPECT_EQ(history.canUndoRedo(true), MemAPI_Success);
    EXPECT_EQ(history.canUndoRedo(false), MemAPI_Failure);
    EXPECT_EQ(port.statusReports, 1);
    EXPECT_EQ(port.depth, 0);
}

TEST_F(UndoHistoryTest, AnEmptyRecordIsRefusedWithoutAReport)
{
    EXPECT_FALSE(history.pushUserRecord(std::make_unique<QBuffer>()));
    EXPECT_FALSE(history.pushUserRecord(nullptr));
    EXPECT_EQ(history.undoCount(), 0u);
    EXPECT_EQ(port.statusReports, 0);
}

TEST_F(UndoHistoryTest, AByteEqualRecordReplacesTheTop)
{
    history.pushUserRecord(numbered(1));
    auto again = numbered(1);
    const QBuffer* newest = again.get();
    EXPECT_FALSE(history.pushUserRecord(std::move(again)));
    EXPECT_EQ(history.undoCount(), 1u);
    EXPECT_EQ(history.top(true), newest);
}

TEST_F(UndoHistoryTest, AFullStackDropsItsOldestRecord)
{
    history.pushUserRecord(numbered(0));
    for (int n = 1; n <= static_cast<int>(UndoHistory::Capacity); ++n)
        history.pushUserRecord(numbered(n));
    EXPECT_EQ(history.undoCount(), UndoHistory::Capacity);
    for (int n = 0; n < static_cast<int>(UndoHistory::Capacity); ++n)
        history.performUndoRedo(true);
    // The last record performed is the second one pushed: the first is gone.
    EXPECT_EQ(port.value(37, 1, 0), 1);
    EXPECT_EQ(history.canUndoRedo(true), MemAPI_Failure);
}

TEST_F(UndoHistoryTest, UndoRestoresTheValueAndRedoTheLaterOne)
{
    port.values[{37, 1, 0}] = 10;
    port.values[{37, 99, 0}] = 5;
    history.pushUserRecord(record({{{37, 1, 0}, 3}, {{37, 99, 0}, 4}}));
    port.values[{37, 1, 0}] = 11;

    ASSERT_EQ(history.performUndoRedo(true), MemAPI_Success);
    EXPECT_EQ(port.value(37, 1, 0), 3);
    EXPECT_EQ(port.value(37, 99, 0), 4);
    EXPECT_EQ(history.undoCount(), 0u);
    EXPECT_EQ(history.redoCount(), 1u);
    ASSERT_EQ(port.performed.size(), 1u);
    EXPECT_TRUE(port.performed[0].first);
    ASSERT_EQ(port.performed[0].second.size(), 1);
    EXPECT_EQ(port.performed[0].second[0].param, 1);
    EXPECT_TRUE(history.beforeImageAtNextMove());

    ASSERT_EQ(history.performUndoRedo(false), MemAPI_Success);
    EXPECT_EQ(port.value(37, 1, 0), 11);
    EXPECT_EQ(port.value(37, 99, 0), 5);
    EXPECT_EQ(history.undoCount(), 1u);
    EXPECT_EQ(history.redoCount(), 0u);
}

TEST_F(UndoHistoryTest, OnlyAUserPushClearsTheRedoStack)
{
    history.pushUserRecord(numbered(1));
    history.pushUserRecord(numbered(2));
    history.performUndoRedo(true);
    EXPECT_EQ(history.redoCount(), 1u);
    history.performUndoRedo(true);
    EXPECT_EQ(history.redoCount(), 2u);
    history.performUndoRedo(false);
    EXPECT_EQ(history.redoCount(), 1u);
    history.pushUserRecord(numbered(3));
    EXPECT_EQ(history.redoCount(), 0u);
}

TEST_F(UndoHistoryTest, PerformingAnEmptyStackFailsAndOnlyAsksForABeforeImage)
{
    EXPECT_EQ(history.performUndoRedo(false), MemAPI_Failure);
    EXPECT_EQ(history.performUndoRedo(true), MemAPI_Failure);
    EXPECT_TRUE(history.beforeImageAtNextMove());
    EXPECT_EQ(port.statusReports, 0);
    EXPECT_TRUE(port.performed.empty());
}

TEST_F(UndoHistoryTest, FlushEmptiesBothStacksAndReports)
{
    history.pushUserRecord(numbered(1));
    history.pushUserRecord(numbered(2));
    history.performUndoRedo(true);
    const int before = port.statusReports;
    history.flush();
    EXPECT_EQ(history.undoCount() + history.redoCount(), 0u);
    EXPECT_EQ(port.statusReports, before + 1);
}

TEST_F(UndoHistoryTest, WithoutAQtObjectNothingIsEmitted)
{
    port.qtObject = false;
    history.pushUserRecord(numbered(1));
    history.performUndoRedo(true);
    EXPECT_EQ(port.statusReports, 0);
    EXPECT_TRUE(port.performed.empty());
}

TEST_F(UndoHistoryTest, KeyAndWheelEventsGroupPerObjectUntilANewAction)
{
    QObject first;
    QObject second;
    EXPECT_TRUE(history.startsNewKeyWheelRecord(&first));
    EXPECT_FALSE(history.startsNewKeyWheelRecord(&first));
    EXPECT_TRUE(history.startsNewKeyWheelRecord(&second));
    history.newUndoAction();
    EXPECT_TRUE(history.startsNewKeyWheelRecord(&second));
}
