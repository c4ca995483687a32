/*
 * Checks how an assignment walk binds the proxies of an object tree to addresses, using real
 * instrument tables and proxies that count their own connects and notifications. A test builds
 * proxies as children of a page, runs one or more assignments with a part and an element or block
 * offset, then compares the bound element, param and channel. Many tests run several walks on the
 * same proxies, so the order of the steps matters: a later step starts from what an earlier one
 * bound. Changes made through the tables are followed by processEvents before the notification
 * counts are read.
 */
#include "console/addresses/ServerAssignment.h"
#include "console/addresses/tests/InstrumentTables.h"
#include "console/addresses/tests/PageProxy.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

using namespace AddressTableTest;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

namespace {

using Bound = std::tuple<short, short, short>;

// A proxy whose first refresh deletes another.
class DeletingProxy : public PageProxy {
public:
    using PageProxy::PageProxy;
    // Counts the notification in the base class first, so the deletion does not hide that this
    // proxy was itself refreshed.
    void process(const quint8* data, int kind, quint32 extra) override
    {
        PageProxy::process(data, kind, extra);
        // The exchange clears the pointer before the delete runs, so a second notification deletes
        // nullptr, which does nothing.
        delete std::exchange(victim, nullptr);
    }
    QObject* victim = nullptr;
};

Bound boundTo(const PageProxy& proxy)
{
    return {proxy.element, proxy.param, proxy.channel};
}

// Member order matters: the assignment is built from tables.api, so the tables come first. The
// page is destroyed first of the three, and its child proxies go with it while the tables still
// exist.
class ServerAssignmentTest : public testing::Test {
protected:
    InstrumentTables tables;
    ServerAssignment assignment{tables.api};
    QObject page;
};

// The third argument of assignServer serves both as the element offset of the voice element
// address and as the block of the quick setup address, so one number moves both proxies.
TEST_F(ServerAssignmentTest, PlaceholdersFollowPartBlockAndElement)
{
    auto* filter = new PageProxy(&page, "FCkVoiceElementParam8/kFilterType");
    auto* quickSetup = new PageProxy(&page, "FDkSystemQuickSetup/kName");
    auto* volume = new PageProxy(&page, "FEkMultiPartParam8/kVolume");
    auto* fixed = new PageProxy(&page, "03kMultiPartParam8/kVolume");
    struct Step {
        const char* what;
        int part, elementOffset;
        Bound filter, quickSetup, volume;
    };
    // With offset 5 the filter's element is 54 + 5 = 59 and the quick setup's 5 + 5 = 10; with
    // offset 2 they are 56 and 7. An offset of -1 keeps the element, so the second and fourth
    // steps expect the elements of the step before them and cannot be reordered.
    const Step steps[] = {
        {"part 4, element 6", 3, 5, {59, 85, 3}, {10, 1, 0}, {37, 12, 3}},
        {"part 8, element kept", 7, -1, {59, 85, 7}, {10, 1, 0}, {37, 12, 7}},
        {"block 3", 0, 2, {56, 85, 0}, {7, 1, 0}, {37, 12, 0}},
        {"part 16", 15, -1, {56, 85, 15}, {7, 1, 0}, {37, 12, 15}},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(assignment.assignServer(&page, step.part, step.elementOffset, -1), MemAPI_Success) << step.what;
        EXPECT_EQ(boundTo(*filter), step.filter) << step.what;
        EXPECT_EQ(boundTo(*quickSetup), step.quickSetup) << step.what;
        EXPECT_EQ(boundTo(*volume), step.volume) << step.what;
        // The address that starts with 03 names its channel itself, so it stays on channel 3
        // whatever part is assigned.
        EXPECT_EQ(boundTo(*fixed), Bound(37, 12, 3)) << step.what;
        EXPECT_TRUE(filter->m_bound && quickSetup->m_bound && volume->m_bound && fixed->m_bound) << step.what;
    }
}

// Each form is checked through the proxy that its argument moves. The calls build on each other:
// the part-only form keeps element 59, which the part and element form set just before.
TEST_F(ServerAssignmentTest, TheConvenienceFormsPassTheirOffsets)
{
    auto* filter = new PageProxy(&page, "FCkVoiceElementParam8/kFilterType");
    auto* quickSetup = new PageProxy(&page, "FDkSystemQuickSetup/kName");
    assignment.assignServerPartElement(&page, 3, 5);
    EXPECT_EQ(boundTo(*filter), Bound(59, 85, 3));
    assignment.assignServerPart(&page, 7);
    EXPECT_EQ(boundTo(*filter), Bound(59, 85, 7));
    // The block is added to the quick setup's first element: 5 + 2 = 7 here, and 5 + 4 = 9 for the
    // next call.
    assignment.assignServerBlock(&page, 2);
    EXPECT_EQ(boundTo(*quickSetup), Bound(7, 1, 0));
    assignment.assignServerPartBlock(&page, 1, 4);
    EXPECT_EQ(boundTo(*quickSetup), Bound(9, 1, 0));
}

TEST_F(ServerAssignmentTest, ANegativePartBindsNothingNew)
{
    auto* volume = new PageProxy(&page, "FEkMultiPartParam8/kVolume");
    // assignServerAddress binds this single proxy instead of walking a tree, and it takes the
    // channel as its last argument, where assignServer takes the part first.
    MemAPI_vst_kelta_keltb::TMemProxy* proxy = volume;
    assignment.assignServerPart(&page, 5);
    // -2 is refused, unlike -1, and the binding to part 5 made before it must survive: address and
    // bound flag are both unchanged.
    EXPECT_EQ(assignment.assignServerAddress(proxy, -1, -1, -2), MemAPI_Failure);
    EXPECT_EQ(boundTo(*volume), Bound(37, 12, 5));
    EXPECT_TRUE(volume->m_bound);
    // -1 keeps the proxy's channel.
    EXPECT_EQ(assignment.assignServerAddress(proxy, -1, -1, -1), MemAPI_Success);
    EXPECT_EQ(boundTo(*volume), Bound(37, 12, 5));
}

// The walk's root can be a proxy itself. This one has no named address, only numbers set by hand,
// so assigning part 9 must leave its channel at 4.
TEST_F(ServerAssignmentTest, ANumericRootProxyKeepsItsAddressAndIsNotified)
{
    PageProxy root(nullptr);
    root.element = 37;
    root.param = 12;
    root.channel = 4;
    EXPECT_EQ(assignment.assignServerPart(&root, 9), MemAPI_Success);
    EXPECT_EQ(boundTo(root), Bound(37, 12, 4));
    ASSERT_EQ(root.m_completeAddress.count, 1);
    EXPECT_EQ(root.m_completeAddress.address[0].serverCount, 16);
    // The walk may already have notified the proxy, so the check compares with the count taken
    // just before the change instead of with zero.
    int const before = root.notified;
    tables.api.MAPI_setIndParam(37, 12, 4, 21, 0, IMemAPI::kPostDefault);
    QCoreApplication::processEvents();
    EXPECT_GT(root.notified, before);
}

// A proxy rebound by a walk is notified of each change of its address once,
// whether the walk moved it or left it where it was. The walk refreshes the
// proxies it bound anew, once each; one it left bound shows its address's
// value already and is not asked again.
TEST_F(ServerAssignmentTest, AWalkRegistersAProxyAnewOnlyWhenItsAddressOrAProxyBelowItMoves)
{
    // Four roles: volume follows the part, fixed never moves, and holder never moves either but
    // has a child, below, that follows the part.
    auto* volume = new PageProxy(&page, "FEkMultiPartParam8/kVolume");
    auto* fixed = new PageProxy(&page, "03kMultiPartParam8/kVolume");
    auto* holder = new PageProxy(&page, "03kMultiPartParam8/kPan");
    auto* below = new PageProxy(holder, "FEkMultiPartParam8/kPan");
    // The connect counts are running totals since the proxy was made, while the refresh counts
    // cover one walk only.
    struct Step {
        const char* why;
        int part;
        int volumeConnects, fixedConnects, holderConnects;
        int volumeRefreshes, fixedRefreshes, holderRefreshes, belowRefreshes; // by this walk
    };
    // In the third step part 5 becomes 9: volume goes from 1 to 2 connects, and so does holder
    // because below moved, though holder's own address is the same. The fixed proxy has no child
    // that moved and stays at 1 with no refresh.
    const Step steps[] = {
        {"the first walk binds every proxy", 5, 1, 1, 1, 1, 1, 1, 1},
        {"the same part leaves every proxy bound as it was", 5, 1, 1, 1, 0, 0, 0, 0},
        {"another part moves the part's proxies and the fixed one holding a moved one", 9, 2, 1, 2, 1, 0, 1, 1},
        {"-1 keeps each proxy's channel", -1, 2, 1, 2, 0, 0, 0, 0},
    };
    for (const Step& step : steps) {
        // Taken before the walk, so that subtracting these counts leaves the refreshes of this
        // walk alone.
        const int refreshed[] = {volume->notified, fixed->notified, holder->notified, below->notified};
        assignment.assignServer(&page, step.part, -1, -1);
        EXPECT_EQ(volume->connects, step.volumeConnects) << step.why;
        EXPECT_EQ(fixed->connects, step.fixedConnects) << step.why;
        EXPECT_EQ(holder->connects, step.holderConnects) << step.why;
        EXPECT_TRUE(volume->m_bound && fixed->m_bound && holder->m_bound && below->m_bound) << step.why;
        EXPECT_EQ(volume->notified - refreshed[0], step.volumeRefreshes) << step.why;
        EXPECT_EQ(fixed->notified - refreshed[1], step.fixedRefreshes) << step.why;
        EXPECT_EQ(holder->notified - refreshed[2], step.holderRefreshes) << step.why;
        EXPECT_EQ(below->notified - refreshed[3], step.belowRefreshes) << step.why;
    }
    EXPECT_EQ(boundTo(*volume), Bound(37, 12, 9));
    EXPECT_EQ(std::get<2>(boundTo(*below)), 9);

    // The exact counts matter here. A second registration at part 9 would add 2 instead of 1, and
    // a registration left at part 5 would raise the count on the second change.
    const int before = volume->notified;
    tables.api.MAPI_setIndParam(37, 12, 9, 33, 0, IMemAPI::kPostDefault);
    QCoreApplication::processEvents();
    EXPECT_EQ(volume->notified, before + 1) << "one registration at the new part";
    tables.api.MAPI_setIndParam(37, 12, 5, 34, 0, IMemAPI::kPostDefault);
    QCoreApplication::processEvents();
    EXPECT_EQ(volume->notified, before + 1) << "none left at the old part";
}

// A fixed proxy binds anew when a proxy anywhere in its own tree moved, and
// stays bound when the only proxy that moved came before its tree in the walk.
TEST_F(ServerAssignmentTest, AHolderBindsAnewOnlyForAMovedProxyInItsOwnTree)
{
    struct Case {
        const char* why;
        const char* deepest;
        int outerConnects, innerConnects; // after the second walk
    };
    // In the first case the deepest proxy moves from channel 5 to 9, so inner and outer both
    // connect again. In the second it is fixed on channel 3, so both holders keep their one
    // connect although the proxy before them moved.
    const Case cases[] = {
        {"a moved proxy two levels down moves both holders above it", "FEkMultiPartParam8/kPan", 2, 2},
        {"a moved proxy before the holders leaves them", "03kMultiPartParam8/kPan", 1, 1},
    };
    for (const Case& c : cases) {
        // A tree for each case starts the connect counts at zero and deletes its proxies when the
        // case ends.
        QObject tree;
        // Created before outer, so it comes first among the tree's children. This is what makes it
        // the moved proxy that lies before the holders in the walk.
        auto* moved = new PageProxy(&tree, "FEkMultiPartParam8/kVolume");
        auto* outer = new PageProxy(&tree, "03kMultiPartParam8/kVolume");
        auto* inner = new PageProxy(outer, "03kMultiPartParam8/kPan");
        new PageProxy(inner, c.deepest);
        assignment.assignServerPart(&tree, 5);
        assignment.assignServerPart(&tree, 9);
        EXPECT_EQ(moved->connects, 2) << c.why;
        EXPECT_EQ(outer->connects, c.outerConnects) << c.why;
        EXPECT_EQ(inner->connects, c.innerConnects) << c.why;
    }
}

// A proxy deleted by the refresh of one bound before it in the walk is
// neither refreshed nor unblocked.
TEST_F(ServerAssignmentTest, AProxyDeletedByAnEarlierRefreshIsLeftAlone)
{
    // Created before its victim, so it stands earlier among the page's children and its refresh
    // runs while the victim still waits for its own.
    auto* deleting = new DeletingProxy(&page, "FEkMultiPartParam8/kVolume");
    deleting->victim = new PageProxy(&page, "FEkMultiPartParam8/kPan");
    // A QPointer becomes null when its object is destroyed, so the deletion can be checked without
    // touching the dead proxy.
    QPointer<QObject> const victim(deleting->victim);
    EXPECT_EQ(assignment.assignServer(&page, 3, -1, -1), MemAPI_Success);
    EXPECT_TRUE(victim.isNull());
    EXPECT_EQ(deleting->notified, 1);
}

// Rebinding a parsed address gives what a first binding of the same named
// address gives, for each placeholder.
TEST_F(ServerAssignmentTest, AnAddressParsedOnceResolvesLikeAFreshOneForEachPlaceholder)
{
    struct Case {
        const char* why;
        const char* named;
    };
    const Case cases[] = {
        {"FE follows the part", "FEkMultiPartParam8/kVolume"},
        {"FD takes the block on its first channel", "FDkSystemQuickSetup/kName"},
        {"FC takes the part and the element offset", "FCkVoiceElementParam8/kFilterType"},
        {"a fixed channel stays", "03kMultiPartParam8/kVolume"},
    };
    // For the voice element address these give elements 59, 59, 56, 54 and 54: the -1 keeps 59,
    // and the other offsets are added to 54. The last pair is repeated to cover a rebinding in
    // which nothing changes.
    const std::tuple<int, int> bindings[] = {{3, 5}, {7, -1}, {0, 2}, {15, 0}, {15, 0}};
    for (const Case& c : cases) {
        QObject rebound;
        auto* kept = new PageProxy(&rebound, c.named);
        for (const auto& [part, offset] : bindings) {
            // Made anew for every binding, so once is always bound for the first time, while kept
            // carries its parsed address through all five.
            QObject fresh;
            auto* once = new PageProxy(&fresh, c.named);
            // Must come before the two assignments, since the first of them can change the element
            // of kept.
            once->element = kept->element; // an offset below 0 keeps the element it had
            assignment.assignServer(&rebound, part, offset, -1);
            assignment.assignServer(&fresh, part, offset, -1);
            EXPECT_EQ(boundTo(*kept), boundTo(*once)) << c.why << ", part " << part << ", offset " << offset;
        }
    }
}

// The walk of a tree is kept between assignments; what was added to,
// moved into, deleted from or renamed in the tree since is bound as a first
// walk binds it. After each step every live proxy is bound at the new part,
// refreshed once and notified of changes there, and of none at the part
// before.
TEST_F(ServerAssignmentTest, AKeptWalkBindsWhatTheTreeHoldsNowAtEachPart)
{
    // A plain object and not a proxy, so the proxies below it are reached only if the walk passes
    // through objects that bind nothing.
    auto* holder = new QObject(&page);
    // The pointers turn null when a step deletes a proxy, and the entry stays in place, so the
    // indexes used by later steps remain valid.
    std::vector<QPointer<PageProxy>> proxies{new PageProxy(&page, "FEkMultiPartParam8/kVolume"),
                                             new PageProxy(holder, "FEkMultiPartParam8/kPan")};
    QObject outside;
    struct Step {
        const char* why;
        std::function<void()> change;
        int part;
    };
    // The changes add up from step to step. Every step uses a part other than the one before it,
    // so each live proxy moves and must be refreshed exactly once.
    const Step steps[] = {
        {"the first walk binds the tree", [] {}, 3},
        {"a switch moves every proxy to the new part", [] {}, 5},
        {"a proxy added below a walked object", [&] { proxies.push_back(new PageProxy(holder, "FEkMultiPartParam8/kVolume")); }, 7},
        {"a proxy moved into the tree", [&] {
             auto* moved = new PageProxy(&outside, "FEkMultiPartParam8/kPan");
             moved->setParent(holder);
             proxies.push_back(moved);
         }, 9},
        {"a proxy deleted from the tree", [&] { delete proxies[0].data(); }, 11},
        {"a proxy given another named address", [&] { proxies[1]->setNamedAddress(QStringLiteral("FEkMultiPartParam8/kVolume")); }, 12},
        {"a subtree walked on its own in between", [&] { assignment.assignServerPart(holder, 2); }, 15},
        {"back to the first part", [] {}, 3},
    };
    // Raised before each write, so that no value is written twice in the test.
    int value = 10;
    // -1 means that no part has been bound yet, which skips the check of the old part in the first
    // step.
    int previous = -1;
    for (const Step& step : steps) {
        step.change();
        // Counted after the change, because one step walks the holder's subtree itself and the
        // refreshes of that walk must not be counted for the page's.
        std::vector<int> notifiedBefore;
        for (const auto& proxy : proxies)
            notifiedBefore.push_back(proxy ? proxy->notified : 0);
        assignment.assignServerPart(&page, step.part);
        // All refresh counts are checked before any value is written. Several proxies share the
        // volume address, so a write made for one of them also notifies the others and would spoil
        // their counts.
        for (std::size_t i = 0; i < proxies.size(); ++i) {
            if (proxies[i] != nullptr)
                EXPECT_EQ(proxies[i]->notified - notifiedBefore[i], 1) << step.why << ", proxy " << i << ": one refresh";
        }
        for (std::size_t i = 0; i < proxies.size(); ++i) {
            PageProxy* proxy = proxies[i];
            if (proxy == nullptr)
                continue;
            SCOPED_TRACE(testing::Message() << step.why << ", proxy " << i);
            EXPECT_TRUE(proxy->m_bound);
            EXPECT_EQ(proxy->channel, step.part);
            int const refreshed = proxy->notified;
            // Written at the proxy's own element and param, so the check also holds for the proxy
            // that was given another named address.
            tables.api.MAPI_setIndParam(proxy->element, proxy->param, short(step.part), ++value, 0, IMemAPI::kPostDefault);
            QCoreApplication::processEvents();
            EXPECT_GT(proxy->notified, refreshed) << "a change at the new part";
            if (previous >= 0) {
                int const notified = proxy->notified;
                tables.api.MAPI_setIndParam(proxy->element, proxy->param, short(previous), ++value, 0, IMemAPI::kPostDefault);
                QCoreApplication::processEvents();
                EXPECT_EQ(proxy->notified, notified) << "no change at the part before";
            }
        }
        previous = step.part;
    }
    // This proxy began as a pan address and was renamed on the way, so it must now show the
    // volume's element and param at the last part.
    EXPECT_EQ(boundTo(*proxies[1]), Bound(37, 12, 3)) << "the new named address";
}

// A bound widget of a page.
class PageWidget : public QWidget, public MemAPI_vst_kelta_keltb::TMemProxy {
public:
    PageWidget(QWidget* parent, const char* namedAddress) : QWidget(parent)
    {
        m_namedAddress = QString::fromLatin1(namedAddress);
    }
    // Registers no observer: these tests look only at the bound flag and at whether the widget is
    // hidden.
    void connectMemAPI() override {}
    void process(const quint8*, int, quint32) override {}
};

class ServerAssignmentWidgetTest : public ServerAssignmentTest {
protected:
    // Widgets need a QApplication. It is made once, before the first test of this suite, and kept
    // until the program ends.
    static void SetUpTestSuite()
    {
        if (QApplication::instance() == nullptr) {
            // QApplication keeps referring to argc and argv for its whole life, so they are static
            // as well and are set up before it.
            static int argc = 1;
            static char name[] = "server_assignment_tests";
            static char* argv[] = {name, nullptr};
            static QApplication application(argc, argv);
        }
    }
};

// The walk shows the widget of a proxy it binds from unbound; one that stays
// bound, moved to another part or left where it was, keeps what its page
// made of it (a page hides a send its part has no use for, and a switch
// must not show it only for the page to hide it again).
TEST_F(ServerAssignmentWidgetTest, AWidgetKeepsTheVisibilityItsPageGaveItWhileItStaysBound)
{
    struct Case {
        const char* why;
        const char* named;
        bool hiddenByPage;
        bool renamed; // given another named address before the switch
        bool hiddenAfter;
    };
    const Case cases[] = {
        {"a part's control hidden by its page stays hidden across a switch", "FEkMultiPartParam8/kVolume", true, false, true},
        {"a fixed control hidden by its page stays hidden", "03kMultiPartParam8/kVolume", true, false, true},
        {"a shown control stays shown", "FEkMultiPartParam8/kVolume", false, false, false},
        {"a control given another address is bound anew and shown", "FEkMultiPartParam8/kVolume", true, true, false},
    };
    // Each case binds at part 4, lets the page hide or rename the control, then switches to part
    // 9. The hiding has to follow the first walk, which shows the control it binds.
    for (const Case& c : cases) {
        QWidget form;
        auto* control = new PageWidget(&form, c.named);
        assignment.assignServerPart(&form, 4);
        // The form is never shown, so the checks use isHidden, the control's own state. isVisible
        // would be false for any child of a form that is not shown.
        EXPECT_FALSE(control->isHidden()) << c.why << ": a first binding shows it";
        if (c.hiddenByPage)
            control->hide();
        if (c.renamed)
            control->setNamedAddress(QStringLiteral("FEkMultiPartParam8/kPan"));
        assignment.assignServerPart(&form, 9);
        EXPECT_TRUE(control->m_bound) << c.why;
        EXPECT_EQ(control->isHidden(), c.hiddenAfter) << c.why;
    }
}

} // namespace
