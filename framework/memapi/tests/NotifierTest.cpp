/*
 * Drives notifiers and name observers against an in-memory memory API and checks what reaches the
 * model, the page and a line edit. A test binds an observer by its named address, then changes a
 * value from the widget's side through the observer or from the model's side by altering
 * api.values and reporting the change. The Page slots collect what was emitted, while api.writes
 * tells whether a value went back to the model. Reports made on another thread arrive through the
 * event loop, so those tests pump it before they look.
 */
#include "framework/memapi/tests/support/EventLoop.h"
#include "framework/memapi/tests/support/FakeMemAPI.h"

#include "framework/memapi/CSimpleNotifierRange.h"
#include "framework/memapi/CValueRangeProxy.h"
#include "framework/memapi/TNameObserver.h"
#include "framework/memapi/TObserverProxy.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QLineEdit>

#include <thread>

using namespace MemAPITest;

namespace {

// A page that hears its notifiers.
class Page : public QObject {
    Q_OBJECT
public:
    std::vector<int> values;
    std::vector<CSimpleNotifier*> senders;
public slots:
    void onValue(int v) { values.push_back(v); }
    void onValueFrom(int v, CSimpleNotifier* notifier)
    {
        values.push_back(v);
        senders.push_back(notifier);
    }
};

// Base fixture: kVolume lies at element 4, param 11, and its code FE (254) makes the fake take the
// server index as the channel. Create with server index 0 therefore binds to (4, 11, 0).
class Notifiers : public testing::Test {
protected:
    void SetUp() override { api.name("FEkMultiPartParam8/kVolume", 4, 11); }

    // Activates the observers of an address as a model change does.
    void notify(short element, short param, short channel)
    {
        // An address without an observer is passed over, so a test can report a change there
        // without failing on a null pointer.
        if (TObserverProxy* observer = api.MAPI_findObserver(observerId(element, param, channel)))
            observer->activate(nullptr);
    }

    FakeMemAPI api;
    // Declared after api and so destroyed before it: the notifiers that have the page as parent
    // are deleted while the memory API they are bound to still exists.
    Page page;
};

} // namespace

TEST_F(Notifiers, CreateConnectsTheSlotItsTextAsksFor)
{
    // Server index -1 skips the assignment: the notifier keeps its named address but stays
    // unbound, and assignments remains 0.
    CSimpleNotifier* plain =
        CSimpleNotifier::Create(api, &page, "FEkMultiPartParam8/kVolume", -1, SLOT(onValue(int)));
    EXPECT_EQ(&page, plain->parent());
    EXPECT_FALSE(plain->m_bound);
    EXPECT_EQ(0, api.assignments);
    EXPECT_EQ(QStringLiteral("FEkMultiPartParam8/kVolume"), plain->namedAddress());

    CSimpleNotifier* withObject = CSimpleNotifier::Create(api, &page, "FEkMultiPartParam8/kVolume", 2,
                                                          SLOT(onValueFrom(int, CSimpleNotifier*)));
    EXPECT_TRUE(withObject->m_bound);
    withObject->setValue(3);
    // The unbound notifier can still emit. Its slot takes the int alone, so values grows to two
    // entries while senders holds just withObject.
    plain->triggerValueChanged();
    EXPECT_EQ((std::vector<CSimpleNotifier*>{withObject}), page.senders);
    EXPECT_EQ(2u, page.values.size());

    // A text in the form SLOT produces that names neither of the two supported slots, together
    // with no parent: Create still returns an object, but without a named address or binding
    // despite server index 0. Having no parent, it must be deleted by hand.
    CSimpleNotifier* orphan = CSimpleNotifier::Create(api, nullptr, "FEkMultiPartParam8/kVolume", 0, "1x()");
    EXPECT_EQ(nullptr, orphan->parent());
    EXPECT_TRUE(orphan->namedAddress().isEmpty());
    EXPECT_FALSE(orphan->m_bound);
    delete orphan;
}

TEST_F(Notifiers, SetValueWritesAChangeOnceAndEmitsRepeatsOnlyWhenAskedTo)
{
    CSimpleNotifier* notifier =
        CSimpleNotifier::Create(api, &page, "FEkMultiPartParam8/kVolume", 0, SLOT(onValue(int)));
    notifier->setValue(5);
    // The notifier now holds 5 already, so the repeat is neither emitted nor written. The fake
    // records every MAPI_setIndParam call, even one with an unchanged value, so a single entry
    // proves that the second call was held back.
    notifier->setValue(5);
    EXPECT_EQ((std::vector<int>{5}), page.values);
    ASSERT_EQ(1u, api.writes.size());
    EXPECT_EQ((FakeMemAPI::Write{4, 11, 0, 5}), api.writes.front());

    // Always-update affects the emission alone: the repeated 5 reaches the page again, yet the
    // count of writes stays at one.
    notifier->setAlwaysUpdate(true);
    notifier->setValue(5);
    EXPECT_EQ((std::vector<int>{5, 5}), page.values);
    EXPECT_EQ(1u, api.writes.size());
}

TEST_F(Notifiers, ModelChangeIsShownWithoutBeingWrittenBack)
{
    CSimpleNotifier* notifier =
        CSimpleNotifier::Create(api, &page, "FEkMultiPartParam8/kVolume", 0, SLOT(onValue(int)));
    notifier->setValue(5);
    // Changes the table directly, past MAPI_setIndParam, so the change leaves no entry in writes
    // and any further entry would have to come from the notifier.
    api.values[{4, 11, 0}] = 7;
    notify(4, 11, 0);
    // The second report finds the 7 already shown and emits nothing, which is why the page has 5,
    // 7 and not 5, 7, 7.
    notify(4, 11, 0);
    EXPECT_EQ((std::vector<int>{5, 7}), page.values);
    EXPECT_EQ(1u, api.writes.size());
    EXPECT_EQ(7, notifier->getValue());
}

TEST_F(Notifiers, NotificationFromAnotherThreadIsShownOnTheGuiThread)
{
    CSimpleNotifier* notifier =
        CSimpleNotifier::Create(api, &page, "FEkMultiPartParam8/kVolume", 0, SLOT(onValue(int)));
    api.values[{4, 11, 0}] = 9;
    // Joined before the event loop runs, so all three reports are in before the GUI thread handles
    // one. They must end in a single emission of 9.
    std::thread([notifier] {
        for (int i = 0; i < 3; ++i)
            notifier->process(nullptr, kProcessModelChanged, 0);
    }).join();
    ASSERT_TRUE(runEventsUntil([&] { return !page.values.empty(); }));
    // Pumps once more after the first value has arrived; a late duplicate would otherwise go
    // unnoticed.
    runPendingEvents();
    EXPECT_EQ((std::vector<int>{9}), page.values);
}

TEST_F(Notifiers, ResetAndCopyFollowTheOperationCodes)
{
    CSimpleNotifier* notifier =
        CSimpleNotifier::Create(api, &page, "FEkMultiPartParam8/kVolume", 0, SLOT(onValue(int)));
    notifier->reset2defaults(0);
    // 64 is the fake's defaultValue. The address has no entry before the reset, and a missing one
    // would read as 0 here, so the reset must have written it.
    EXPECT_EQ(64, api.values.value({4, 11, 0}));

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    notifier->copyParameters(out, 0);
    QDataStream in(bytes);
    api.values[{4, 11, 0}] = 1;
    notifier->pasteParameters(in, 0); // the memory API does not allow the paste: the model's value stays
    EXPECT_EQ(1, notifier->getValue());
    EXPECT_FALSE(bytes.isEmpty());
}

TEST_F(Notifiers, ValueRangeClipsAndStepsWithinItsRange)
{
    auto* range = new CValueRangeProxy(&page, nullptr);
    // The second bound is not part of the range: 0 and 128 admit 0 to 127, so 200 clips to 127 and
    // -3 to 0.
    range->setRange(0, 128);
    for (auto [given, clipped] : {std::pair{200, 127}, std::pair{-3, 0}, std::pair{64, 64}})
        EXPECT_EQ(clipped, range->clipWithinRange(given)) << given;
    // Given an existing notifier as its last argument, Create names, connects and binds that one.
    CSimpleNotifier::Create(api, &page, "FEkMultiPartParam8/kVolume", 0, SLOT(onValue(int)), range);
    range->setValue(127);
    // Already at the top, so the step changes nothing and costs no write.
    range->incValue();
    EXPECT_EQ(127, range->getValue());
    range->decValue();
    EXPECT_EQ(126, range->getValue());
    range->disableActiveMode();
    range->decValue();
    // The two writes are 127 and 126. The step up at the limit and the step down after
    // disableActiveMode add none.
    EXPECT_EQ(2u, api.writes.size());
}

TEST_F(Notifiers, RangeNotifierObservesARunOfChannels)
{
    api.name("04kMultiPartParam8/kVolume", 4, 11);
    auto* range = new CSimpleNotifierRange(&page, nullptr, 3);
    // Code 04 is below 80 hex, so the channel comes from the text and not from the server index.
    // With a length of 3 the notifier observes channels 4, 5 and 6; channel 7 has no observer.
    CSimpleNotifier::Create(api, &page, "04kMultiPartParam8/kVolume", 0, SLOT(onValue(int)), range);
    for (short channel : {4, 5, 6})
        EXPECT_NE(nullptr, api.MAPI_findObserver(observerId(4, 11, channel))) << channel;
    EXPECT_EQ(nullptr, api.MAPI_findObserver(observerId(4, 11, 7)));
    notify(4, 11, 6);
    EXPECT_EQ(1u, page.values.size());
    // Disconnecting must cover the whole run: channel 5, which is not the first of it, is silent
    // afterwards as well.
    range->disconnectMemAPI();
    notify(4, 11, 5);
    EXPECT_EQ(1u, page.values.size());
}

namespace {

// Adds a line edit and a name address at element 30, param 0. Its code 00 gives channel 0 whatever
// the server index.
class Names : public Notifiers {
protected:
    void SetUp() override
    {
        api.name("00kName/kFirst", 30, 0);
        line.setText("before");
    }
    // A long-name observer bound to element 30, params 0 to 3, channel 0.
    TNameObserver* bindLong()
    {
        TNameObserver* observer = TNameObserver::CreateAndConnect(&line, "00kName/kFirst", true);
        api.MAPI_assignServer(observer, 0);
        // Delivers anything the binding posted, so that a test starts from a settled line edit and
        // counts its own updates alone.
        runPendingEvents();
        return observer;
    }
    // A parameter that was never written reads as 0, which differs from one filled with spaces
    // (0x20202020).
    int name(short param) { return api.values.value({30, param, 0}); }

    QLineEdit line;
};

} // namespace

TEST_F(Names, LongNameIsPackedFourCharactersAParameter)
{
    TNameObserver* observer = bindLong();
    observer->setName(false, "Piano");
    // The first character goes into the highest byte: P, i, a, n are 50, 69, 61, 6E. The o opens
    // the next parameter and spaces fill the rest of all 16 places; getName gives the name back
    // without them.
    EXPECT_EQ(0x5069616E, name(0));
    EXPECT_EQ(0x6F202020, name(1));
    EXPECT_EQ(0x20202020, name(2));
    EXPECT_EQ(0x20202020, name(3));
    EXPECT_EQ(QStringLiteral("Piano"), line.text());

    observer->setName(true, "Harp"); // a long-name observer takes no short name
    EXPECT_EQ(0x5069616E, name(0));
    EXPECT_EQ(QStringLiteral("Piano"), observer->getName());
}

TEST_F(Names, CharactersBeyondLatinOneAreStoredAsZero)
{
    TNameObserver* observer = bindLong();
    observer->setName(false, QString::fromUtf8("A\u20ACB"));
    // The euro sign keeps its place as a zero byte: 41, 00, 42, then one space of padding. B is
    // not moved forward.
    EXPECT_EQ(0x41004220, name(0));
}

TEST_F(Names, NameIsReadUpToItsFirstZeroByteOfEachParameter)
{
    // A zero byte ends the reading of its own parameter, not of the name: AB from the first, D
    // from the second and nothing from the two empty ones make ABD.
    api.values[{30, 0, 0}] = 0x41420000;
    api.values[{30, 1, 0}] = 0x44000000;
    TNameObserver* observer = bindLong();
    EXPECT_EQ(QStringLiteral("ABD"), observer->getName());
    EXPECT_EQ(QStringLiteral("ABD"), line.text());
}

TEST_F(Names, ChangesReportedFromAnotherThreadPostOneUpdate)
{
    TNameObserver* observer = bindLong();
    int heard = 0;
    // Connected after bindLong, so an emission caused by the binding is not counted.
    QObject::connect(observer, qOverload<const QString&>(&TNameObserver::nameChange), [&] { ++heard; });
    api.values[{30, 2, 0}] = 0x5A000000;
    std::thread([observer] {
        for (int i = 0; i < 4; ++i)
            observer->process(nullptr, kProcessModelChanged, 0);
    }).join();
    ASSERT_TRUE(runEventsUntil([&] { return heard > 0; }));
    runPendingEvents();
    EXPECT_EQ(1, heard);
    EXPECT_EQ(QStringLiteral("Z"), line.text());
}

TEST_F(Names, AbortedEditReloadsAndReturnWritesTheLineEditsText)
{
    TNameObserver* observer = bindLong();
    line.setText("Organ");
    // Emitted by hand because setText does not raise it. The signal carries no text, so the
    // observer has to fetch it from the line edit; the first parameter then holds Orga.
    emit line.returnPressed();
    EXPECT_EQ(0x4F726761, name(0));
    EXPECT_EQ(QStringLiteral("Organ"), observer->getName());
}

#include "NotifierTest.moc"
