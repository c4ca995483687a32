// Notifiers and the name observer bound through the model service.
#include "framework/memapi/tests/support/EventLoop.h"
#include "framework/modelservice/tests/support/ServedModel.h"

#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/CValueRangeProxy.h"
#include "framework/memapi/TNameObserver.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <thread>

using namespace ModelServiceTest;
using MemAPITest::runEventsUntil;
using MemAPITest::runPendingEvents;

namespace {

// Records every value it is sent, so that a test can check how often a notifier fired as well as
// with what. SLOT(onValue(int)) is looked up by name at run time, which needs Q_OBJECT and the
// .moc include at the end.
class Page : public QObject {
    Q_OBJECT
public:
    std::vector<int> values;
public slots:
    void onValue(int v) { values.push_back(v); }
};

class BoundNotifiers : public testing::Test {
protected:
    // Members are destroyed in reverse order, so page goes while the api still exists.
    ServedFixture served;
    ServedMemAPI& api = served.api;
    Page page;
};

} // namespace

TEST_F(BoundNotifiers, NotifierFollowsItsPartAndWritesTheModel)
{
    CSimpleNotifier* notifier =
        CSimpleNotifier::Create(api, &page, "FEkMultiPartParam8/kVolume", -1, SLOT(onValue(int)));
    // Created with channel -1, the notifier has no part to follow until the page is assigned one
    // below.
    EXPECT_FALSE(notifier->m_bound);
    api.MAPI_assignServer(&page, 5);
    EXPECT_TRUE(notifier->m_bound);
    EXPECT_EQ(5, notifier->channel);
    EXPECT_EQ((std::vector<int>{0}), page.values); // the assignment shows the value once

    served.root.volumes.set(77, 5, false);
    EXPECT_EQ((std::vector<int>{0, 77}), page.values);
    notifier->setValue(90);
    // Reads the model itself, since the page alone could not show that setValue got that far.
    unsigned char stored = 0;
    served.root.volumes.get(stored, 5, false);
    EXPECT_EQ(90, stored);

    // The thread is joined first, yet the value reaches the page only when the GUI thread runs its
    // events, hence the wait.
    std::thread([&] { served.root.volumes.set(12, 5, false); }).join();
    ASSERT_TRUE(runEventsUntil([&] { return page.values.back() == 12; }));
}

TEST_F(BoundNotifiers, NameObserverWritesItsNameAsOneChange)
{
    QLineEdit line;
    TNameObserver* observer = TNameObserver::CreateAndConnect(&line, "00kName/kName0", true);
    api.MAPI_assignServer(observer, 0);
    runPendingEvents();
    EXPECT_EQ(QStringLiteral("                "), observer->getName());

    CSimpleNotifier* firstParam = CSimpleNotifier::Create(api, &page, "00kName/kName0", 0, SLOT(onValue(int)));
    // Drops what creating the notifier delivered, so that only the effect of setName is counted.
    page.values.clear();
    observer->setName(false, "Piano");
    // Each parameter packs four characters, the first in the highest byte: "Pian" is 50 69 61 6E,
    // then "o" is 6F followed by three blanks (20). Four parameters make up the 16 characters.
    int const expected[] = {0x5069616E, 0x6F202020, 0x20202020, 0x20202020};
    for (short p = 0; p < 4; ++p)
        EXPECT_EQ(expected[p], api.MAPI_getIndParam(kName, p, 0, false)) << p;
    EXPECT_EQ((std::vector<int>{0x5069616E}), page.values); // heard once, after the suspension
    EXPECT_EQ(0x5069616E, firstParam->getValue());
    // The model holds the name padded with blanks to its 16 characters; that is what reads back.
    ASSERT_TRUE(runEventsUntil([&] { return line.text().size() == 16; }));
    EXPECT_EQ(QStringLiteral("Piano           "), line.text());
    EXPECT_EQ(line.text(), observer->getName());
}

TEST_F(BoundNotifiers, ValueRangeIsReadFromTheModelUntilOneIsSet)
{
    auto* fromModel = new CValueRangeProxy(&page, nullptr);
    CSimpleNotifier::Create(api, &page, "00kMultiPartParam8/kMode", 0, SLOT(onValue(int)), fromModel);
    EXPECT_EQ(0, fromModel->minimum());
    EXPECT_EQ(3, fromModel->maximum()); // the positions of an index-used parameter

    auto* ownRange = new CValueRangeProxy(&page, nullptr);
    ownRange->setRange(10, 20);
    CSimpleNotifier::Create(api, &page, "00kMultiPartParam8/kWave", 0, SLOT(onValue(int)), ownRange);
    // The upper end given to setRange is exclusive: 10 and 20 give a maximum of 19.
    EXPECT_EQ(10, ownRange->minimum());
    EXPECT_EQ(19, ownRange->maximum());
    // The model's 0 is shown clipped to the range, and not written back.
    EXPECT_EQ(10, page.values.back());
    EXPECT_EQ(0, api.MAPI_getIndParam(kMultiPartParam8, kWave, 0, false));
}

#include "BoundNotifierTest.moc"
