/*
 * Drives CVPopup with calls, keys and presses and checks what it shows, signals and writes to the
 * fake memory API. UnboundPopup tests work from labels alone. ValuePopup tests call bind first,
 * which stores the model's values and connects the popup; some then change api.values and call
 * notify to play a change of the model. The list is opened through openConfirm or a press and
 * looked at through list().
 */
#include "widgets/popups/tests/PopupFixture.h"

#include "framework/memapi/ParamInfoRecords.h"

#include <QBuffer>
#include <QSignalSpy>

#include <vector>

using namespace PopupTest;
using MemAPI_vst_kelta_keltb::TParamInfoReader;

namespace {

using ValuePopup = PopupFixture;

// A popup without a memory API, so its range comes from its labels. The page is declared before
// the popup because it is passed to the popup's constructor, and as the parent it deletes the
// popup.
class UnboundPopup : public testing::Test {
protected:
    QWidget page;
    CVPopup* popup = new CVPopup(&page);
};

} // namespace

TEST_F(UnboundPopup, WorksFromItsLabelsAloneAndSignalsNoText)
{
    // One empty label still gives the range 0..0 with a value to stand on.
    popup->setLabels(QString());
    EXPECT_EQ(0, popup->minimum());
    EXPECT_EQ(0, popup->maximum());
    EXPECT_EQ(QStringList({""}), popup->labelList());

    QSignalSpy texts(popup, qOverload<const QString&>(&CVPopup::valueChanged));
    QSignalSpy categories(popup, &CVPopup::categoryChanged);
    // Three labels, the middle one empty: the maximum is 3 - 1 = 2, and value 1 is a valid value
    // that shows an empty text.
    popup->setLabels(QStringLiteral("Off;;Poly"));
    EXPECT_EQ(2, popup->maximum());
    popup->setValue(2);
    EXPECT_EQ(QStringLiteral("Poly"), popup->shownText());
    EXPECT_EQ(2, popup->spin()->value());
    popup->setValue(1);
    EXPECT_EQ(QString(), popup->shownText());
    // The spies were set before the labels and both values changed, so neither kind of change may
    // signal without a binding.
    EXPECT_EQ(0, texts.count());
    EXPECT_EQ(0, categories.count());
}

TEST_F(UnboundPopup, TheSpinAndThePopupKeepEachOthersValue)
{
    popup->setLabels(QStringLiteral("a;b;c;d"));
    popup->spin()->stepBy(2);
    EXPECT_EQ(2, popup->value());
    EXPECT_EQ(QStringLiteral("c"), popup->shownText());
    // Down lowers the value. It must start from the 2 the spin left, so a result of 1 shows that
    // both work on one value.
    QTest::keyClick(popup, Qt::Key_Down);
    EXPECT_EQ(1, popup->value());
}

TEST_F(UnboundPopup, TrimmingCutsATooWideTextAtTheEnd)
{
    popup->setProperty("trim", true);
    popup->setProperty("selectRect", QRect(0, 0, 40, 16));
    popup->setLabels(QStringLiteral("A very long effect name indeed;x"));
    EXPECT_TRUE(popup->shownText().endsWith(QStringLiteral("..."))) << popup->shownText().toStdString();
    // The dots count towards the width: text and dots together must fit the 40 pixels of the
    // select rectangle.
    EXPECT_LE(popup->fontMetrics().horizontalAdvance(popup->shownText()), 40);
}

// The text is trimmed when drawn, to the rectangle of then: one widened
// after the text came shows all of it.
TEST_F(UnboundPopup, TrimmingFollowsTheRectangleTheTextIsDrawnIn)
{
    popup->setProperty("trim", true);
    popup->setProperty("selectRect", QRect(0, 0, 40, 16));
    popup->setLabels(QStringLiteral("A very long effect name indeed;x"));
    popup->setProperty("selectRect", QRect(0, 0, 600, 16));
    EXPECT_EQ(QStringLiteral("A very long effect name indeed"), popup->shownText());
}

TEST_F(ValuePopup, ShowsTheLabelOfTheModelsValueOrTheDisplayStringWhenTheLabelsDoNotCoverTheRange)
{
    // The fake's own text for a value, distinct from the labels so that the source of a shown text
    // can be told.
    api.display = [](int v) { return QStringLiteral("value %1").arg(v); };
    bind(1, 0, 0);
    EXPECT_EQ(QStringLiteral("Mono"), popup->shownText());
    // The spy starts after bind, so it counts only the change from "Mono" to "value 1".
    QSignalSpy texts(popup, qOverload<const QString&>(&CVPopup::valueChanged));
    // Three labels for the four values 0..3 leave value 3 without one. The popup then takes the
    // display string for all values, also for value 1, which has a label.
    popup->setLabels(QStringLiteral("Off;Mono;Poly"));
    EXPECT_EQ(3, popup->maximum()) << "the range is the model's";
    EXPECT_EQ(QStringLiteral("value 1"), popup->shownText());
    ASSERT_EQ(1, texts.count());
    EXPECT_EQ(QStringLiteral("value 1"), texts.at(0).at(0).toString());
    QMetaObject::invokeMethod(popup, "openConfirm");
    EXPECT_EQ(QStringList({"value 0", "value 1", "value 2", "value 3"}), list().items());
}

TEST_F(ValuePopup, ACategoryIsSignalledBesideTheTextItPrecedes)
{
    popup->setProperty("categorySplit", QStringLiteral(":"));
    popup->setLabels(QStringLiteral("Reverb:Hall;Reverb:Room;Delay:Echo;Thru"));
    bind(2, 0, 0);
    QSignalSpy categories(popup, &CVPopup::categoryChanged);
    // The model still holds the 2 that bind stored, yet this notice signals "Delay": the first of
    // the two signals counted below.
    notify();
    EXPECT_EQ(QStringLiteral("Echo"), popup->shownText());
    api.values[{kElement, kTypeParam, 0}] = 3;
    notify();
    EXPECT_EQ(QStringLiteral("Thru"), popup->shownText());
    ASSERT_EQ(2, categories.count());
    EXPECT_EQ(QStringLiteral("Delay"), categories.at(0).at(0).toString());
    // "Thru" has no separator, so an empty category is signalled; the "Delay" before it must not
    // stay.
    EXPECT_EQ(QString(), categories.at(1).at(0).toString());
}

TEST_F(ValuePopup, ARefreshNeverWritesWhileResetAndPasteDo)
{
    bind(1, 0, 0);
    notify();
    // Binding and a model notice only read. A write from here would send the model's own value
    // back to it.
    EXPECT_TRUE(api.writes.empty());
    api.defaultValue = 3;
    popup->reset2defaults(0);
    EXPECT_EQ(std::vector<int>({3}), WidgetTest::writtenValues(api));
}

TEST_F(ValuePopup, APressOpensTheListWithThePointerHighlightOnlyWhenItLiesInTheSelectRectangle)
{
    bind(1, 0, 0);
    // The point (110, 10) lies between the select rectangle, which ends before x = 102, and the
    // spin, which starts at x = 120.
    WidgetTest::press(*popup, outsideSelect());
    ASSERT_TRUE(popup->isListOpen());
    EXPECT_EQ(CVPopupPrivatePopup_vst_kelta_keltb::kNone, list().hoverIndex());
    // The list has to be closed here, or the next press would not be an opening one.
    list().hide();
    EXPECT_FALSE(popup->isListOpen());

    WidgetTest::press(*popup, inSelect());
    ASSERT_TRUE(popup->isListOpen());
    // The highlight is counted in rows: the pointer lies over the selection row, which has
    // rows().above rows over it.
    EXPECT_EQ(list().rows().above, list().hoverIndex());
    WidgetTest::press(*popup, outsideSelect());
    EXPECT_EQ(list().rows().above, list().hoverIndex()) << "a press on an open list does not open it again";
}

TEST_F(ValuePopup, TheSelectionRowLiesOverTheSelectRectangleAndTheSpinKeepsItsScreenPlace)
{
    bind(1, 0, 0);
    // Taken before opening, as the spin then moves to the list window and its position is relative
    // to another parent. (120, 2) is the corner of spinRect.
    const QPoint spinOnScreen = popup->mapToGlobal(QPoint(120, 2));
    QMetaObject::invokeMethod(popup, "openConfirm");
    ASSERT_TRUE(popup->isListOpen());
    // (2, 2) is the corner of selectRect, so the current item does not jump on the screen when the
    // list opens.
    EXPECT_EQ(popup->mapToGlobal(QPoint(2, 2)),
              list().mapToGlobal(list().rowRect(list().rows().above).topLeft()));
    EXPECT_EQ(&list(), popup->spin()->parentWidget());
    EXPECT_EQ(spinOnScreen, popup->spin()->mapToGlobal(QPoint()));
    list().hide();
    // Closing gives the spin back to the popup at its old place; otherwise it would stay hidden
    // with the list.
    EXPECT_EQ(popup, popup->spin()->parentWidget());
    EXPECT_EQ(QRect(120, 2, 16, kRowHeight), popup->spin()->geometry());
}

// Escape writes back what the popup and its undo list held at opening, by
// address: replacing the undo list while the list is open (which deletes
// the notifiers) leaves nothing dangling.
TEST_F(ValuePopup, EscapeWritesBackEveryValueSavedAtOpeningAndCloses)
{
    bind(1, 10, 20);
    QMetaObject::invokeMethod(popup, "openConfirm");
    EXPECT_EQ(3, popup->savedValueCount()) << "the popup and the two addresses of its undo list";
    // Both rounds expect the same result; the second one also replaces the undo list while the
    // list is open.
    for (const bool replaceList : {false, true}) {
        // Up moves the type from 1 to 2, and the next lines change A and B in the model, so Escape
        // has three values to bring back.
        QTest::keyClick(&list(), Qt::Key_Up);
        api.values[{kElement, kParamA, 0}] = 11;
        api.values[{kElement, kParamB, 0}] = 21;
        EXPECT_EQ(2, valueOf(kTypeParam));
        // The new undo list names A alone, yet B must still return to 20, because the values were
        // saved at opening.
        if (replaceList)
            popup->setUndoNamedAddressList(QStringLiteral("00Part/A"));
        QTest::keyClick(&list(), Qt::Key_Escape);
        EXPECT_FALSE(popup->isListOpen()) << replaceList;
        EXPECT_EQ(1, valueOf(kTypeParam)) << replaceList;
        EXPECT_EQ(10, valueOf(kParamA)) << replaceList;
        EXPECT_EQ(20, valueOf(kParamB)) << replaceList;
        // Lets the popup take over the restored 1; the new opening then saves the values for the
        // next round.
        notify();
        QMetaObject::invokeMethod(popup, "openConfirm");
    }
}

TEST_F(ValuePopup, ClosingOtherwiseKeepsTheValueReachedAndALaterEscapeWritesNothing)
{
    bind(1, 10, 20);
    QMetaObject::invokeMethod(popup, "openConfirm");
    QTest::keyClick(&list(), Qt::Key_Up);
    list().hide(); // as an outside click closes a popup window
    // Hiding the list drops the saved values, which is why the Escape below finds nothing to write
    // back.
    EXPECT_EQ(0, popup->savedValueCount());
    // Counted after the write of the Up key, so an equal count later means Escape added none.
    const auto writes = api.writes.size();
    popup->setFocus();
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_EQ(writes, api.writes.size());
    EXPECT_EQ(2, valueOf(kTypeParam));
}

TEST_F(ValuePopup, ReturnConfirmsTheValueWithSelected)
{
    bind(1, 0, 0);
    QSignalSpy selected(popup, &CVPopup::selected);
    QMetaObject::invokeMethod(popup, "openConfirm");
    QTest::keyClick(&list(), Qt::Key_Return);
    // The value was 1 before and after: Return signals selected even when nothing was changed.
    ASSERT_EQ(1, selected.count());
    EXPECT_EQ(1, selected.at(0).at(0).toInt());
    EXPECT_FALSE(popup->isListOpen()) << "the release of Return hides the list";
}

TEST_F(ValuePopup, ACopyThroughTheSpinOrTheListCarriesThePopupsValueAndItsUndoList)
{
    bind(1, 10, 20);
    QMetaObject::invokeMethod(popup, "openConfirm");
    // The casts give both pointers one type, which the braced list of the loop needs.
    for (MemAPI_vst_kelta_keltb::TMemProxy* proxy :
         {static_cast<MemAPI_vst_kelta_keltb::TMemProxy*>(popup->spin()),
          static_cast<MemAPI_vst_kelta_keltb::TMemProxy*>(&list())}) {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        QDataStream out(&buffer);
        proxy->copyParameters(out, 0);
        // Writing left the buffer's position at the end; the reader has to begin at the start.
        buffer.seek(0);
        QDataStream in(&buffer);
        std::vector<std::pair<short, int>> records;
        // Reading to the end of the stream also proves that no fourth record follows. The popup's
        // own value comes first, then the undo list in its order.
        while (!in.atEnd()) {
            const TParamInfoReader record(&in);
            records.emplace_back(record.param, static_cast<int>(record.value));
        }
        EXPECT_EQ((std::vector<std::pair<short, int>>{{kTypeParam, 1}, {kParamA, 10}, {kParamB, 20}}),
                  records);
    }
}

TEST_F(ValuePopup, NewLabelsAppearAtTheNextOpeningNotInTheOpenList)
{
    bind(1, 0, 0);
    QMetaObject::invokeMethod(popup, "openConfirm");
    popup->setLabels(QStringLiteral("A;B;C;D"));
    // The open list keeps the fixture's labels, while the popup itself shows the new label of
    // value 1 at once.
    EXPECT_EQ(QStringList({"Off", "Mono", "Poly", "Legato"}), list().items());
    EXPECT_EQ(QStringLiteral("B"), popup->shownText());
    list().hide();
    QMetaObject::invokeMethod(popup, "openConfirm");
    EXPECT_EQ(QStringList({"A", "B", "C", "D"}), list().items());
}

// A page's lists wait for their pictures (background and item arrows) until
// a list first opens: a list never opened draws none, an opened one draws
// them, and a picture set directly wins over the awaited ones.
TEST_F(ValuePopup, TheListsPicturesAreMadeWhenTheListFirstOpensOrTheyAreAskedFor)
{
    enum Step { Paint, Open, Ask, SetGreen };
    // The steps run in order. made is how often the callback must have run after them, and
    // background the colour expected at each Open and Ask; a case with Paint alone does not use
    // it.
    struct Case {
        std::vector<Step> steps;
        int made;
        QColor background;
        const char* reason;
    };
    const Case cases[] = {
        {{Paint}, 0, {}, "a list never opened makes none"},
        {{Paint, Open}, 1, QColor(Qt::red), "made when the list first opens"},
        {{Open, Open}, 1, QColor(Qt::red), "made once however often the list opens"},
        {{Ask}, 1, QColor(Qt::red), "made when asked for"},
        {{SetGreen, Open}, 1, QColor(Qt::green), "a picture set directly replaces the awaited one"},
    };
    for (const Case& c : cases) {
        int made = 0;
        // The callback sets the picture through the same setter a direct picture uses, and counts
        // its runs in made.
        popup->setListPicturesAtOpen([this, &made] {
            ++made;
            QPixmap red(140, 260);
            red.fill(Qt::red);
            popup->setPopupBackgroundPixmap(red);
        });
        for (Step step : c.steps) {
            switch (step) {
            // Draws the page and the popup on it without opening the list.
            case Paint: page.grab(); break;
            case Open:
                QMetaObject::invokeMethod(popup, "openConfirm");
                ASSERT_TRUE(popup->isListOpen()) << c.reason;
                EXPECT_EQ(c.background, list().grab().toImage().pixelColor(0, 0)) << c.reason;
                list().hide();
                break;
            // The getter itself is the asking: it must run the callback before it returns the
            // picture.
            case Ask: EXPECT_EQ(c.background, popup->popupBackgroundPixmap().toImage().pixelColor(0, 0)) << c.reason; break;
            case SetGreen: {
                QPixmap green(140, 260);
                green.fill(Qt::green);
                popup->setPopupBackgroundPixmap(green);
                break;
            }
            }
        }
        EXPECT_EQ(c.made, made) << c.reason;
        // The callback refers to made, which ends with this round, so it is removed first.
        // Clearing the picture lets the next case start without one.
        popup->setListPicturesAtOpen(nullptr);
        popup->setPopupBackgroundPixmap(QPixmap());
    }
}
