#include "MemAPIFixture.h"

#include "console/qobject/J7RQObject.h"
#include "console/undo/UndoHistory.h"
#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/ParamInfoRecords.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

using namespace ConsoleMemAPITest;
using MemAPI_vst_kelta_keltb::IMemAPI;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

namespace {

// A part's insertion switch: element 37, param 55, channel = part.
constexpr short PartElement = 37;
constexpr short InsertionSwitch = 55;

QBuffer* beforeImage(short element, short param, short channel, int value)
{
    auto* record = new QBuffer;
    record->open(QIODevice::WriteOnly);
    QDataStream stream(record);
    MemAPI_vst_kelta_keltb::TParamInfo info;
    info.element = element;
    info.param = param;
    info.channel = channel;
    info.value = value;
    MemAPI_vst_kelta_keltb::TParamInfoWriter(info, &stream);
    record->close();
    return record;
}

} // namespace

TEST(J7RIMemAPIUndoTest, UndoAndRedoMoveAModelValueAndReportThroughTheQtObject)
{
    MemAPIHolder memapi = makeMemAPI();
    ASSERT_EQ(memapi->startupResult(), 0);
    int statusReports = 0;
    QList<IMemAPI::TSingleBaseAddress> performed;
    QObject::connect(memapi->qObject(), &J7RQObject::updateUndoRedoStatus, [&] { ++statusReports; });
    QObject::connect(memapi->qObject(), &J7RQObject::performedUndoRedo,
                     [&](bool, const QList<IMemAPI::TSingleBaseAddress>& addresses) { performed = addresses; });

    const auto value = [&] { return memapi->MAPI_getIndParam(PartElement, InsertionSwitch, 3, false); };
    memapi->MAPI_setIndParam(PartElement, InsertionSwitch, 3, 0, 0xFFFFFFFF, IMemAPI::kPostDefault);
    EXPECT_EQ(memapi->MAPI_pushUndoObject(beforeImage(PartElement, InsertionSwitch, 3, 0)), MemAPI_Success);
    memapi->MAPI_setIndParam(PartElement, InsertionSwitch, 3, 1, 0xFFFFFFFF, IMemAPI::kPostDefault);
    ASSERT_EQ(value(), 1);
    EXPECT_EQ(statusReports, 1);

    ASSERT_EQ(memapi->MAPI_performUndoRedo(true), MemAPI_Success);
    EXPECT_EQ(value(), 0);
    EXPECT_EQ(memapi->MAPI_canUndoRedo(true), MemAPI_Failure);
    EXPECT_EQ(memapi->MAPI_canUndoRedo(false), MemAPI_Success);
    ASSERT_EQ(performed.size(), 1);
    EXPECT_EQ(performed[0].element, PartElement);
    EXPECT_EQ(performed[0].param, InsertionSwitch);
    EXPECT_EQ(performed[0].channel, 3);

    ASSERT_EQ(memapi->MAPI_performUndoRedo(false), MemAPI_Success);
    EXPECT_EQ(value(), 1);
    EXPECT_EQ(memapi->MAPI_performUndoRedo(false), MemAPI_Failure);
    EXPECT_EQ(memapi->MAPI_flushUndoBuffers(), MemAPI_Success);
    EXPECT_EQ(memapi->MAPI_canUndoRedo(true), MemAPI_Failure);
}

TEST(J7RIMemAPIUndoTest, SaveForUndoNeedsAProxyAndDisconnectNeedsARegistration)
{
    MemAPIHolder memapi = makeMemAPI();
    EXPECT_EQ(memapi->MAPI_save4undo(nullptr), MemAPI_Failure);
    EXPECT_EQ(memapi->MAPI_disconnectBeforeTypeChange(nullptr), MemAPI_Failure);
    EXPECT_EQ(memapi->MAPI_pushUndoObject(new QBuffer), MemAPI_Success);
    EXPECT_EQ(memapi->MAPI_canUndoRedo(true), MemAPI_Failure);
}

TEST(J7RIMemAPIUndoTest, KeyAndWheelEditsOfOneObjectGroupUntilTheGroupingIntervalRunsOut)
{
    MemAPIHolder memapi = makeMemAPI();
    QObject widget;
    Console_vst_kelta_keltb::UndoHistory& history = memapi->undoHistory();
    EXPECT_TRUE(history.startsNewKeyWheelRecord(&widget));
    memapi->qObject()->startUndoTimer();
    EXPECT_FALSE(history.startsNewKeyWheelRecord(&widget));
    // Once the interval ran out, the same widget starts a new record.
    bool started = false;
    waitFor([&] { return started = started || history.startsNewKeyWheelRecord(&widget); });
    EXPECT_TRUE(started);
}
