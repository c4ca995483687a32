/*
 * Checks how an address text becomes a bound address and how an assignment walks a widget tree. A
 * text is parsed into entries that share out the server indices; an assignment picks an entry for
 * its index, works out the channel or param from it, then binds, connects and refreshes the proxy.
 * BoundWidget counts the connections and refreshes it gets, so the tests can tell one binding from
 * a repeated one.
 */
#include "framework/modelservice/tests/support/ServedModel.h"

#include "framework/memapi/CSimpleNotifier.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

#include <utility>

using namespace ModelServiceTest;

namespace {

// A widget bound to a named or numeric address.
class BoundWidget : public QWidget, public TMemProxy {
    Q_OBJECT
public:
    void connectMemAPI() override
    {
        ++connections;
        m_memapi->MAPI_registerObserver(this, observerIdOfAddress(), nullptr);
    }
    int connections = 0;
    int refreshes = 0;
public slots:
    void process(const quint8*, int, quint32) override
    {
        ++refreshes;
        // Records whether the refresh arrived while the widget's signals were still blocked by the
        // assignment.
        blockedAtRefresh = signalsBlocked();
        // The member is cleared before the object goes, so a second refresh deletes nothing.
        delete std::exchange(victim, nullptr);
    }

public:
    bool blockedAtRefresh = false;
    QObject* victim = nullptr; // deleted by the first refresh
};

class NamedAddress : public testing::Test {
protected:
    // The entries a text parses to, as (element, channel, param, serverFirst, serverCount).
    std::vector<std::array<int, 5>> parse(const QString& text, int* result = nullptr)
    {
        IMemAPI::TCompleteAddress out;
        int const answer = api.MAPI_parse(out, &text);
        if (result != nullptr)
            *result = answer;
        // The entries are copied as plain numbers because out is released before the method
        // returns.
        std::vector<std::array<int, 5>> entries;
        for (int i = 0; i < out.count; ++i) {
            IMemAPI::TSingleAddress const& e = out.address[i];
            entries.push_back({e.element, e.channel, e.param, e.serverFirst, e.serverCount});
        }
        out.release();
        return entries;
    }

    ServedFixture served;
    ServedMemAPI& api = served.api;
};

using Entries = std::vector<std::array<int, 5>>;

} // namespace

TEST_F(NamedAddress, TextsParseIntoEntriesThatDivideTheServerIndices)
{
    struct Case {
        const char* text;
        Entries entries;
    };
    // An address starts with its channel as two hex digits, read as a signed byte: FE is -2 and FD
    // is -3. A later address has two more digits in front for the number of server indices it
    // covers. So "04FD" after the first address means 4 indices with channel -3, starting at 16,
    // where the 16 indices of the FE address end. A first address with channel 00 covers one
    // index.
    Case const cases[] = {
        {"00kEditorState/kColorHue", {{kEditorState, 0, 0, 0, 1}}},
        {"FEkMultiPartParam8/kVolume", {{kMultiPartParam8, -2, kVolume, 0, 16}}},
        {"feKMultiPartParam8/kVolume", {}}, // names are case-sensitive
        {"fekMultiPartParam8/kVolume", {{kMultiPartParam8, -2, kVolume, 0, 16}}},
        {"FEkMultiPartParam8/kVolume;;04FDkCommon/kLevel",
         {{kMultiPartParam8, -2, kVolume, 0, 16}, {kCommon, -3, kLevel, 16, 4}}},
        {"00kCommon/kLevel/extra", {{kCommon, 0, kLevel, 0, 1}}},
        {"00kCommon/kMissing", {}},
        {"00kCommon", {}},
        {"G0kCommon/kLevel", {}},
        {"", {}},
        {";;", {}},
        // a second address with its own channel code: "FC" is read as the
        // server count and "kV" is no channel code
        {"00kCommon/kLevel;FCkVoiceElementParam8/kFilterResonance", {}},
    };
    for (Case const& c : cases) {
        int result = 0;
        EXPECT_EQ(c.entries, parse(QString::fromLatin1(c.text), &result)) << c.text;
        // A text without entries must answer failure. The last case shows that a bad second
        // address also discards the good one before it.
        EXPECT_EQ(c.entries.empty() ? MemAPI_Failure : MemAPI_Success, result) << c.text;
    }
}

TEST_F(NamedAddress, OnlyTheFirstSixteenPartsAreRead)
{
    QString text = "00kCommon/kLevel";
    // Each added part covers one index (01) on channel 0 (00).
    for (int part = 1; part < 16; ++part)
        text += ";0100kCommon/kLevel";
    EXPECT_EQ(16u, parse(text).size());
    EXPECT_EQ(16u, parse(text + ";0100kCommon/kLevel").size());
    // The seventeenth part is not looked at, so its bad text does not spoil the sixteen before it.
    EXPECT_EQ(16u, parse(text + ";not an address").size());
}

TEST_F(NamedAddress, ServerIndexResolvesThePartPlaceholder)
{
    QWidget page;
    auto* widget = new BoundWidget;
    widget->setParent(&page);
    widget->setNamedAddress("FEkMultiPartParam8/kVolume");
    // isVisible is true only while the parents are shown too, so the visibility checks below need
    // the page on screen.
    page.show();

    EXPECT_EQ(MemAPI_Success, api.MAPI_assignServer(&page, 5));
    EXPECT_TRUE(widget->m_bound);
    // Channel code -2 takes the server index as it is.
    EXPECT_EQ(5, widget->channel);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_EQ(1, widget->connections);
    EXPECT_EQ(1, widget->refreshes);

    // The address covers the indices 0 to 15. For 16 there is no entry, so the widget loses its
    // binding and is hidden.
    api.MAPI_assignServer(&page, 16);
    EXPECT_FALSE(widget->m_bound);
    EXPECT_FALSE(widget->isVisible());
    EXPECT_EQ(MemAPI_Failure, api.MAPI_assignServerChannel(widget, -1));
}

TEST_F(NamedAddress, FixedChannelBindsWhateverTheServerIndex)
{
    BoundWidget widget;
    widget.setNamedAddress("00kEditorState/kColorHue");
    // The parsed entry covers one index only, yet 3 and 40 bind as well: a fixed channel does not
    // depend on the index.
    for (int serverIndex : {0, 3, 40}) {
        api.MAPI_assignServer(&widget, serverIndex);
        EXPECT_TRUE(widget.m_bound) << serverIndex;
        EXPECT_EQ(0, widget.channel) << serverIndex;
    }
}

TEST_F(NamedAddress, LaterPartsServeTheirOwnRangeFromItsStart)
{
    BoundWidget widget;
    widget.setNamedAddress("FEkMultiPartParam8/kVolume;04FDkCommon/kLevel");
    // Index 17 lies past the first address's 0 to 15 and in the second one's 16 to 19. Channel
    // code -3 counts from the start of its own range, beginning at 1.
    api.MAPI_assignServer(&widget, 17);
    EXPECT_TRUE(widget.m_bound);
    EXPECT_EQ(kCommon, widget.element);
    EXPECT_EQ(2, widget.channel); // 17 - 16 + 1
}

TEST_F(NamedAddress, NumericAddressKeepsItsAddressThroughEveryAssignment)
{
    BoundWidget widget;
    widget.setMemAPIaddress(kCommon, kLevel, 0);
    // The indices go up and down again, so an address altered by one assignment would show in the
    // next.
    for (int serverIndex : {0, 7, 2}) {
        api.MAPI_assignServer(&widget, serverIndex);
        EXPECT_TRUE(widget.m_bound) << serverIndex;
        EXPECT_EQ(kLevel, widget.param) << serverIndex;
        EXPECT_EQ(0, widget.channel) << serverIndex;
    }
}

TEST_F(NamedAddress, NegativeParamsCountFromTheServerIndex)
{
    IMemAPI::TSingleAddress entry;
    entry.element = kMultiPartParam8;
    entry.channel = 0;
    entry.serverCount = 16;
    struct Case {
        short param;
        int serverIndex;
        short resolved;
    };
    // -1 gives the index itself and -2 the index plus one: 3 becomes 3 or 4. -1001 and -1002 count
    // the same way but ignore that the entry covers only 16 indices, so 40 still binds and gives
    // 41.
    for (Case const c : {Case{-1, 3, 3}, Case{-2, 3, 4}, Case{-1001, 3, 3}, Case{-1002, 9, 10}, Case{-1002, 40, 41}}) {
        BoundWidget widget;
        entry.param = c.param;
        widget.m_completeAddress.count = 1;
        widget.m_completeAddress.address = new IMemAPI::TSingleAddress[1]{entry};
        api.MAPI_assignServerChannel(&widget, c.serverIndex);
        // in range, or below -1000: matching every server index
        EXPECT_TRUE(widget.m_bound) << c.param;
        EXPECT_EQ(c.resolved, widget.param) << c.param;
    }
}

// An assignment reaches every proxy of the tree at any depth, binds and
// refreshes each once with its signals let through again, and skips a proxy
// that the refresh of one before it deleted.
TEST_F(NamedAddress, AnAssignmentBindsAndRefreshesEachProxyOfTheTreeOnce)
{
    struct Case {
        const char* why;
        bool deleteLater; // the first refresh deletes the proxy refreshed after it
    };
    Case const cases[] = {
        {"proxies beside each other and below each other", false},
        {"a refresh deletes a proxy the walk has not reached", true},
    };
    for (Case const& c : cases) {
        // The page owns the whole tree and deletes it at the end of each round. A proxy deleted
        // earlier has left its parent by then, so it is not deleted twice.
        QWidget page;
        auto* holder = new BoundWidget;
        holder->setParent(&page);
        auto* inner = new BoundWidget;
        inner->setParent(holder);
        auto* deepest = new BoundWidget;
        deepest->setParent(inner);
        auto* beside = new BoundWidget;
        beside->setParent(&page);
        for (BoundWidget* widget : {holder, inner, deepest, beside})
            widget->setNamedAddress("FEkMultiPartParam8/kVolume");
        // Children come first: the deepest proxy is refreshed first, the
        // proxy beside the holder last.
        QPointer<QObject> const victim(beside);
        if (c.deleteLater)
            deepest->victim = beside;

        EXPECT_EQ(MemAPI_Success, api.MAPI_assignServer(&page, 4)) << c.why;
        // A QPointer turns null when its object is destroyed, so this proves that the deletion
        // took place, and only in the case that asks for it.
        EXPECT_EQ(c.deleteLater, victim.isNull()) << c.why;
        // The deleted proxy is replaced by null here, because its plain pointer no longer points
        // to a widget.
        for (BoundWidget* widget : {holder, inner, deepest, c.deleteLater ? nullptr : beside}) {
            if (widget == nullptr)
                continue;
            EXPECT_TRUE(widget->m_bound) << c.why;
            EXPECT_EQ(4, widget->channel) << c.why;
            EXPECT_EQ(1, widget->refreshes) << c.why;
            EXPECT_FALSE(widget->blockedAtRefresh) << c.why;
            EXPECT_FALSE(widget->signalsBlocked()) << c.why;
        }
    }
}

TEST_F(NamedAddress, NothingIsBoundWhileClosingDown)
{
    BoundWidget widget;
    widget.setNamedAddress("00kEditorState/kColorHue");
    api.MAPI_closingDown(true);
    // Success does not mean bound: while closing down, the assignment answers success and leaves
    // the widget as it was.
    EXPECT_EQ(MemAPI_Success, api.MAPI_assignServer(&widget, 0));
    EXPECT_FALSE(widget.m_bound);
}

#include "NamedAddressTest.moc"
