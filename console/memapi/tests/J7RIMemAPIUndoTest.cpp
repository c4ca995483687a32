#include "MemAPIFixture.h"

#include "console/memapi/J7RMemAPIEngine.h"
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

// What a receiver of performed undo and redo reports heard.
struct PerformedReports {
    int count = 0;
    bool undo = false;
    QList<IMemAPI::TSingleBaseAddress> addresses;

    void hear(bool direction, const QList<IMemAPI::TSingleBaseAddress>& changed)
    {
        ++count;
        undo = direction;
        addresses = changed;
    }
};

// Declares the slot with the types' qualified names, as the main window does.
class QualifiedReceiver : public QObject, public PerformedReports {
    Q_OBJECT
public slots:
    void performUndoRedo(bool undo, const QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleBaseAddress>& addresses)
    {
        hear(undo, addresses);
    }
};

// Declares the slot as the callers spell it.
class CallersSpellingReceiver : public QObject, public PerformedReports {
    Q_OBJECT
public slots:
    void performUndoRedo(bool undo, QList<IMemAPI::TSingleBaseAddress> addresses) { hear(undo, addresses); }
};

// The slot text that add-ons hand to the connection.
constexpr const char* CallersSlot = "1performUndoRedo( bool, QList<IMemAPI::TSingleBaseAddress> )";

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
    Console_vst_kelta_keltb::UndoHistory& history = memapi->engine().undoHistory();
    EXPECT_TRUE(history.startsNewKeyWheelRecord(&widget));
    memapi->qObject()->startUndoTimer();
    EXPECT_FALSE(history.startsNewKeyWheelRecord(&widget));
    // Once the interval ran out, the same widget starts a new record.
    bool started = false;
    waitFor([&] { return started = started || history.startsNewKeyWheelRecord(&widget); });
    EXPECT_TRUE(started);
}

TEST(J7RIMemAPIUndoTest, TheStringConnectionReportsUndoAndRedoToSlotsSpeltEitherWay)
{
    MemAPIHolder memapi = makeMemAPI();
    ASSERT_EQ(memapi->startupResult(), 0);
    QualifiedReceiver qualified;
    CallersSpellingReceiver callers;
    QualifiedReceiver qualifiedText;
    const struct {
        const char* name;
        QObject* receiver;
        const PerformedReports& reports;
        const char* slot;
    } rows[] = {
        {"qualified slot, callers' text", &qualified, qualified, CallersSlot},
        {"slot as the callers spell it", &callers, callers, CallersSlot},
        {"qualified slot and text", &qualifiedText, qualifiedText,
         SLOT(performUndoRedo(bool, QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleBaseAddress>))},
    };
    for (const auto& row : rows)
        ASSERT_EQ(memapi->MAPI_connectPerformedUndoRedo(row.receiver, row.slot), MemAPI_Success) << row.name;

    memapi->MAPI_setIndParam(PartElement, InsertionSwitch, 5, 0, 0xFFFFFFFF, IMemAPI::kPostDefault);
    ASSERT_EQ(memapi->MAPI_pushUndoObject(beforeImage(PartElement, InsertionSwitch, 5, 0)), MemAPI_Success);
    memapi->MAPI_setIndParam(PartElement, InsertionSwitch, 5, 1, 0xFFFFFFFF, IMemAPI::kPostDefault);
    for (bool const undo : {true, false}) {
        ASSERT_EQ(memapi->MAPI_performUndoRedo(undo), MemAPI_Success);
        for (const auto& row : rows) {
            EXPECT_EQ(row.reports.count, undo ? 1 : 2) << row.name;
            EXPECT_EQ(row.reports.undo, undo) << row.name;
            ASSERT_EQ(row.reports.addresses.size(), 1) << row.name;
            EXPECT_EQ(row.reports.addresses[0].element, PartElement) << row.name;
            EXPECT_EQ(row.reports.addresses[0].param, InsertionSwitch) << row.name;
            EXPECT_EQ(row.reports.addresses[0].channel, 5) << row.name;
        }
    }
}

TEST(J7RIMemAPIUndoTest, TheStringConnectionRefusesWhatItCannotConnect)
{
    MemAPIHolder memapi = makeMemAPI();
    QualifiedReceiver receiver;
    QObject plain;
    const struct {
        const char* name;
        const QObject* receiver;
        const char* member;
    } rows[] = {
        {"no receiver", nullptr, CallersSlot},
        {"no member", &receiver, nullptr},
        {"receiver without the slot", &plain, CallersSlot},
        {"another argument list", &receiver, SLOT(performUndoRedo(int))},
        {"the member as a signal", &receiver, "2performUndoRedo(bool,QList<IMemAPI::TSingleBaseAddress>)"},
        {"no code", &receiver, "performUndoRedo(bool,QList<IMemAPI::TSingleBaseAddress>)"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(memapi->MAPI_connectPerformedUndoRedo(row.receiver, row.member), MemAPI_Failure) << row.name;
}

#include "J7RIMemAPIUndoTest.moc"
