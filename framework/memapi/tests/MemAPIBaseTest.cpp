/*
 * Tests the memory API's shared base through a fake: the observer registry, suspension and closing
 * state, associations, connections to its Qt object, the blink timer and the fixed answers.
 * Several queries use result codes as yes and no, so MemAPI_Success from MAPI_suspended() means
 * suspended and MemAPI_Failure means not. Each test starts with a fresh API and two unregistered
 * proxies. The classes with Q_OBJECT live in this source file, which is why it includes its own
 * moc output at the end.
 */
#include "framework/memapi/tests/support/EventLoop.h"
#include "framework/memapi/tests/support/FakeMemAPI.h"
#include "framework/memapi/tests/support/RecordingProxy.h"

#include "framework/memapi/TObserverProxy.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QTimer>

#include <thread>

using namespace MemAPITest;

namespace {

class MemAPIBase : public testing::Test {
protected:
    // Declared first, so it outlives both proxies that tests register with it.
    FakeMemAPI api;
    RecordingProxy first;
    RecordingProxy second;
};

// A Qt object with a signal, a slot and the blink timer's slot.
class QtSide : public QObject {
    Q_OBJECT
public:
    explicit QtSide(StdIMemAPI& api) : m_api(api) {}
    int heard = 0;
signals:
    void changed(int);
public slots:
    void hear(int) { ++heard; }
    // The blink test relies on this slot: the timer's tick has to come back to the API through its
    // Qt object.
    void toggleBlinkOnOffState() { m_api.toggleBlinkState(); }

private:
    StdIMemAPI& m_api;
};

// A proxy of another shape than RecordingProxy: a plain Qt object whose
// process slot follows a slot of its own, so it sits at another method
// index of its class.
class NotifierShapedProxy : public QObject, public TMemProxy {
    Q_OBJECT
public:
    // Nothing to do, because the tests register the proxy themselves.
    void connectMemAPI() override {}
    int calls = 0;
    int otherSlotCalls = 0;

public slots:
    // Has to stay ahead of process(), since moc numbers slots in the order of declaration. A count
    // above 0 would show that a connection used a method index taken from another class.
    void otherSlot() { ++otherSlotCalls; }
    void process(const quint8*, int, quint32) override { ++calls; }
};

} // namespace

TEST(ObserverId, PacksElementParamAndChannel)
{
    // Ten bits of element, eleven of param and eleven of channel: 3 << 22 is 0xC00000, 5 << 11 is
    // 0x2800, and adding 2 gives 0xC02802. The second case fills every field and so sets all 32
    // bits.
    EXPECT_EQ(0x00C02802u, observerId(3, 5, 2));
    EXPECT_EQ(0xFFFFFFFFu, observerId(1023, 2047, 2047));
}

TEST_F(MemAPIBase, ErrorCodesReadAsLowerCaseHexadecimal)
{
    struct Case {
        unsigned int code;
        const char* text;
    };
    // The first two codes are negative as int and must still print as unsigned. The others show
    // that no leading zeros are added: 1460 is 5 * 256 + 11 * 16 + 4, hence 5b4.
    for (Case const c : {Case{0x80000008u, "error code:0x80000008"}, Case{0x8000FFFFu, "error code:0x8000ffff"},
                         Case{0u, "error code:0x0"}, Case{1460u, "error code:0x5b4"}}) {
        QString text;
        EXPECT_EQ(MemAPI_Success, api.MAPI_translateErrorCode(static_cast<int>(c.code), &text));
        EXPECT_EQ(QString::fromLatin1(c.text), text);
    }
    EXPECT_EQ(MemAPI_Failure, api.MAPI_translateErrorCode(0, nullptr));
}

TEST_F(MemAPIBase, SuspensionCountsNestAndNeverGoBelowZero)
{
    EXPECT_EQ(MemAPI_Failure, api.MAPI_suspended());
    api.MAPI_suspendNotifications(true);
    api.MAPI_suspendNotifications(true);
    api.MAPI_suspendNotifications(false);
    // Two suspensions less one resumption leave a count of 1, which still suspends.
    EXPECT_EQ(MemAPI_Success, api.MAPI_suspended());
    EXPECT_EQ(MemAPI_Success, api.MAPI_blocked());
    api.MAPI_suspendNotifications(false);
    EXPECT_EQ(MemAPI_Failure, api.MAPI_blocked());

    // Resuming more often than suspending leaves no debt behind.
    api.MAPI_suspendNotifications(false);
    // From 0 this raises the count to 1. Had the surplus resumption taken it to -1, it would now
    // be 0 and the check below would fail.
    api.MAPI_suspendNotifications(true);
    EXPECT_EQ(MemAPI_Success, api.MAPI_suspended());
}

TEST_F(MemAPIBase, ClosingDownIsForGoodAndStopsRegistration)
{
    // Passing false only asks. After true has been passed once, asking again still answers
    // MemAPI_Success.
    EXPECT_EQ(MemAPI_Failure, api.MAPI_closingDown(false));
    EXPECT_EQ(MemAPI_Success, api.MAPI_closingDown(true));
    EXPECT_EQ(MemAPI_Success, api.MAPI_closingDown(false));

    // The call reports success although nothing is entered, so the lookup is what shows the
    // refusal.
    EXPECT_EQ(MemAPI_Success, api.MAPI_registerObserver(&first, 77, nullptr));
    EXPECT_EQ(nullptr, api.MAPI_findObserver(77));
}

TEST_F(MemAPIBase, OneEntryPerIdServesEveryProxyOfTheId)
{
    // Proxies of two classes whose process slots sit at different method
    // indices, registered in turn: each reaches its own slot.
    NotifierShapedProxy notifier;
    api.MAPI_registerObserver(&first, 77, nullptr);
    api.MAPI_registerObserver(&notifier, 77, nullptr);
    api.MAPI_registerObserver(&second, 77, nullptr);
    TObserverProxy* entry = api.MAPI_findObserver(77);
    ASSERT_NE(nullptr, entry);
    entry->activate(nullptr);
    EXPECT_EQ(1, first.calls);
    EXPECT_EQ(1, notifier.calls);
    // The notifier was registered between two proxies of the other class, so a method index
    // remembered from the first would show up here.
    EXPECT_EQ(0, notifier.otherSlotCalls);
    EXPECT_EQ(1, second.calls);

    api.MAPI_unregisterObserver(&first, 77);
    api.MAPI_unregisterObserver(&notifier, 77);
    // The entry outlives the two removals because the second proxy still uses it; activating it
    // then raises that proxy's count alone.
    EXPECT_EQ(entry, api.MAPI_findObserver(77));
    entry->activate(nullptr);
    EXPECT_EQ(1, first.calls);
    EXPECT_EQ(1, notifier.calls);
    EXPECT_EQ(2, second.calls);
}

TEST_F(MemAPIBase, GivenObserverProxyIsTakenOnlyForANewId)
{
    // Made with new and not deleted here, because the registry owns the observer proxy it takes.
    auto* given = new TObserverProxy;
    api.MAPI_registerObserver(&first, 5, given);
    EXPECT_EQ(given, api.MAPI_findObserver(5));
    // On the stack on purpose: the id already has its entry, so the registry must not take this
    // one and later delete it.
    TObserverProxy ignored;
    api.MAPI_registerObserver(&second, 5, &ignored);
    EXPECT_EQ(given, api.MAPI_findObserver(5));
}

TEST_F(MemAPIBase, ReservedIdIsDroppedWithoutDeletingItsObserverProxy)
{
    // Also on the stack, so a registry that deleted it when dropping the id would break the test.
    TObserverProxy kept;
    api.MAPI_registerObserver(&first, ReservedObserverId, &kept);
    api.MAPI_unregisterObserver(&first, ReservedObserverId);
    EXPECT_EQ(nullptr, api.MAPI_findObserver(ReservedObserverId));
    kept.activate(nullptr); // still alive and no longer connected
    EXPECT_EQ(0, first.calls);
}

TEST_F(MemAPIBase, AssociationKeepsPortZeroOnly)
{
    // The casts merely yield two distinct addresses to compare; neither pointer may be used as the
    // type it claims.
    auto* proxy = reinterpret_cast<TMIDIProxyInOut*>(&first);
    auto* prefs = reinterpret_cast<IPrefsQuery*>(&second);
    // A refused port must leave the preferences unset too, as the next check shows.
    EXPECT_EQ(MemAPI_BadArgument, api.MAPI_associate(proxy, prefs, 1, nullptr));
    EXPECT_EQ(nullptr, api.MAPI_prefs());
    EXPECT_EQ(MemAPI_Success, api.MAPI_associate(proxy, prefs, 0, nullptr));
    EXPECT_EQ(proxy, api.MAPI_ioProxy(0));
    EXPECT_EQ(nullptr, api.MAPI_ioProxy(1));
    EXPECT_EQ(prefs, api.MAPI_prefs());
}

TEST_F(MemAPIBase, EditorAssociationsAreKeptPerAddressAndKind)
{
    QUuid const editor = QUuid::createUuid();
    api.MAPI_associateEditor(1, 2, 3, 4, editor, 9);
    QUuid found;
    // Differs from both expected results, 9 and 0, so each check proves that the output was
    // written.
    int value = -1;
    EXPECT_EQ(MemAPI_Success, api.MAPI_getAssociatedEditor(1, 2, 3, 4, found, value));
    EXPECT_EQ(editor, found);
    EXPECT_EQ(9, value);
    // Only the last key number differs, 5 instead of 4. An unknown key still answers
    // MemAPI_Success, with a null id and 0 in place of the earlier results.
    EXPECT_EQ(MemAPI_Success, api.MAPI_getAssociatedEditor(1, 2, 3, 5, found, value));
    EXPECT_TRUE(found.isNull());
    EXPECT_EQ(0, value);
}

TEST_F(MemAPIBase, SignalsAndSlotsOfTheQtObjectConnectByTheirEncodedNames)
{
    auto* side = new QtSide(api);
    api.setQtObjectForTest(side);
    QtSide other(api);
    // Here the API's Qt object sends and the other object receives; the next call joins them the
    // other way round. The digits 2 and 1 are the marks that Qt's SIGNAL and SLOT macros put in
    // front of a signature.
    EXPECT_EQ(MemAPI_Success, api.MAPI_signalSlot("2changed(int)", &other, "1hear(int)", true));
    EXPECT_EQ(MemAPI_Success, api.MAPI_slotSignal("1hear(int)", &other, "2changed(int)", true));
    emit side->changed(1);
    emit other.changed(1);
    EXPECT_EQ(1, other.heard);
    EXPECT_EQ(1, side->heard);
    // With false the same arguments disconnect, so the next emission leaves the count at 1.
    EXPECT_EQ(MemAPI_Success, api.MAPI_signalSlot("2changed(int)", &other, "1hear(int)", false));
    emit side->changed(1);
    EXPECT_EQ(1, other.heard);
    EXPECT_EQ(MemAPI_Failure, api.MAPI_signalSlot("2missing()", &other, "1hear(int)", true));
    EXPECT_EQ(MemAPI_Failure, api.MAPI_slotSignal("1hear(int)", nullptr, "2changed(int)", true));
}

TEST_F(MemAPIBase, BlinkTimerIsMadeOnceAndTogglesTheBlinkState)
{
    api.setQtObjectForTest(new QtSide(api));
    // Starts as true so that the false reported for a new timer is seen to be written.
    bool state = true;
    QTimer* timer = api.MAPI_blinkingTimer(&state);
    ASSERT_NE(nullptr, timer);
    EXPECT_FALSE(state);
    EXPECT_EQ(512, timer->interval());
    EXPECT_TRUE(timer->isActive());
    // A second request returns the same timer, and a null state pointer is accepted.
    EXPECT_EQ(timer, api.MAPI_blinkingTimer(nullptr));
    // The state flips only when the timer fires, so the event loop must run for at least one
    // interval of 512 ms.
    EXPECT_TRUE(runEventsUntil([&] {
        api.MAPI_blinkingTimer(&state);
        return state;
    }));
}

TEST_F(MemAPIBase, FixedAnswersOfWhatTheBaseDoesNotServe)
{
    QMdiArea* none = nullptr;
    int status = 0;
    EXPECT_EQ(none, api.MAPI_workspace(&status));
    EXPECT_EQ(MemAPI_Failure, status);
    bool visible = false;
    bool enabled = false;
    EXPECT_EQ(MemAPI_Failure, api.MAPI_getIndParamEditState(1, 2, 3, visible, enabled));
    // Both outputs turn true although the call fails, so a caller that ignores the code treats the
    // parameter as visible and enabled.
    EXPECT_TRUE(visible && enabled);
    EXPECT_EQ(MemAPI_NotImplemented, api.MAPI_performUndoRedo(true));
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    EXPECT_EQ(MemAPI_Failure, api.MAPI_saveViaStream(stream));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(nullptr, api.MAPI_fsNotifier(&status));
    EXPECT_EQ(MemAPI_NotImplemented, status);
    EXPECT_EQ(MemAPI_Failure, api.MAPI_readMIDIFromPort(1, "x", 1, false, false));
    EXPECT_EQ(1, api.MAPI_proxiesNeeded());
}

TEST_F(MemAPIBase, OnlineStateAndIgnoreFlagMayBeWrittenFromSeveralThreads)
{
    std::vector<std::thread> writers;
    for (unsigned int t = 0; t < 4; ++t)
        writers.emplace_back([this, t] {
            for (int i = 0; i < 1000; ++i) {
                // The four threads write 0, 1, 2 and 0, so whichever write comes last, the state
                // is at most 2.
                api.MAPI_setOnline(t % 3);
                api.MAPI_setIgnoreIntermediateChanges(i % 2 == 0);
                (void)api.MAPI_online();
                (void)api.MAPI_ignoreIntermediateChanges();
            }
        });
    for (std::thread& writer : writers)
        writer.join();
    EXPECT_LE(api.MAPI_online(), 2u);
    // Set again with no other thread running, because the order in which the writers finished
    // leaves the flag's value open.
    api.MAPI_setIgnoreIntermediateChanges(true);
    EXPECT_EQ(MemAPI_Success, api.MAPI_ignoreIntermediateChanges());
}

#include "MemAPIBaseTest.moc"
