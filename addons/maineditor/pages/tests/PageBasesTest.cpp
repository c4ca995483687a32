/*
 * Tests the page bases in two surroundings. The first tests need only a recording window and cover
 * suspended updates, edit-flag lamps with their caption and explanations, the compare mask and the
 * default hooks. The later ones add a memory API and dials whose addresses are fixed, follow the
 * part, or follow part and element, and read each dial's channel and element to see what was
 * bound. Pages report to the window, so its recorded key blocks and explanations show how often a
 * page acted.
 */
#include "addons/maineditor/pages/CEditor.h"
#include "addons/maineditor/pages/CElementEditor.h"
#include "addons/maineditor/pages/CPartEditor.h"
#include "addons/maineditor/pages/PageWindow.h"

#include "addons/common/J7R_Color.h"

#include "console/addresses/InsideAddresses.h"
#include "console/memapi/tests/MemAPIFixture.h"
#include "framework/utilities/HueConversion.h"
#include "widgets/dials/CDial.h"
#include "widgets/frames/CExpress.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The window as a page sees it: the compare kind set by the test, key
// blocking recorded.
class PageBasesWindow : public PageWindow {
public:
    int kind = NoCompareYet;
    std::vector<std::pair<QWidget*, bool>> keyBlocks;

    int compareKind() const override { return kind; }
    void disableKeyEvent(QWidget* widget, bool disable, const QRect& rect) override
    {
        // A null rect means no screen limit; the pages tested here must ask for key blocking in
        // that form.
        EXPECT_TRUE(rect.isNull());
        keyBlocks.push_back({widget, disable});
    }
    // Empty texts are kept too, so that a test can count the ends of explanations as well as their
    // starts.
    void explain(const QString& text) override { explained.push_back(text); }
    std::vector<QString> explained;
};

// A page that counts its paint events.
class PaintCountingPage : public CEditor {
public:
    using CEditor::CEditor;
    // Counted before the base paints, so each paint event that reaches the page adds one.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        CEditor::paintEvent(event);
    }
};

// Reads a single pixel of the mask, so the page has to be larger than 10 pixels each way before
// the mask is drawn.
QColor pageBasesMaskColour(const CEditor& page)
{
    return page.compareMask()->pixmap().toImage().pixelColor(10, 10);
}

// Colours equal but for the rounding of a half-transparent pixel.
testing::AssertionResult pageBasesNear(const QColor& seen, const QColor& expected)
{
    const int channels[][2] = {{seen.red(), expected.red()},
                               {seen.green(), expected.green()},
                               {seen.blue(), expected.blue()},
                               {seen.alpha(), expected.alpha()}};
    // Each channel, alpha included, may differ by 2: 128 against 130 passes, 128 against 131
    // fails.
    for (const auto& channel : channels)
        if (std::abs(channel[0] - channel[1]) > 2)
            return testing::AssertionFailure() << seen.name(QColor::HexArgb).toStdString() << " is not "
                                               << expected.name(QColor::HexArgb).toStdString();
    return testing::AssertionSuccess();
}

} // namespace

// Walks one page through a sequence of suspensions; each step starts from the depth the step
// before it left.
TEST(PageBasesSuspensionTest, NestedSuspensionsResumeAtTheLastAndAShowAlwaysResumes)
{
    PageBasesWindow window;
    PaintCountingPage page(&window);
    page.resize(100, 80);
    page.show();
    // Paints are counted from here on, and a window that isn't exposed yet may receive no paint
    // events.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    enum Op { Inc, Dec, Show };
    // Depth and updates are what must hold after the op. A Dec at depth 0 stays at 0 and still
    // asks for a repaint, and the Show takes depth 3 straight back to 0, so no matching Decs are
    // owed.
    struct Step {
        Op op;
        int depth;
        bool updates;
        bool repainted;
    } steps[] = {
        {Inc, 1, false, false}, {Inc, 2, false, false}, {Dec, 1, false, false}, {Dec, 0, true, true},
        {Dec, 0, true, true},   {Inc, 1, false, false}, {Inc, 2, false, false}, {Inc, 3, false, false},
        {Show, 0, true, false}, {Dec, 0, true, true},
    };
    int index = 0;
    for (const Step& step : steps) {
        const int paintsBefore = page.paints;
        if (step.op == Inc)
            page.incUpdatesEnabled();
        else if (step.op == Dec)
            page.decUpdatesEnabled();
        else {
            // Hiding first makes the next show() a real one; on a page already visible it would
            // send no show event.
            page.hide();
            page.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
            // Drains the paints caused by the show, so that they don't count towards the next
            // step.
            QApplication::processEvents();
        }
        EXPECT_EQ(page.updateSuspensionDepth(), step.depth) << "step " << index;
        EXPECT_EQ(page.updatesEnabled(), step.updates) << "step " << index;
        if (step.repainted) {
            // Resuming may only schedule the paint: the count stays the same until the event loop
            // runs, then grows.
            EXPECT_EQ(page.paints, paintsBefore) << "step " << index << ": painted at once, not at the next pass";
            QApplication::processEvents();
            EXPECT_GT(page.paints, paintsBefore) << "step " << index;
        }
        ++index;
    }
}

TEST(PageBasesLedTest, EachLedIsMadeOnceHiddenInItsPlace)
{
    PageBasesWindow window;
    CEditor page(&window);
    struct Led {
        std::function<CExpress*()> get;
        QRect rect;
    } leds[] = {
        {[&] { return page.voiceEditFlag(); }, QRect(465, 2, 9, 9)},
        {[&] { return page.multiEditFlag(); }, QRect(476, 2, 9, 9)},
        {[&] { return page.globalEditFlag(); }, QRect(487, 2, 9, 9)},
        {[&] { return page.fileEditFlag(); }, QRect(498, 2, 9, 9)},
    };
    for (const Led& led : leds) {
        CExpress* first = led.get();
        // A second call must return the same object, so callers can use the getter freely without
        // stacking lamps on the page.
        EXPECT_EQ(led.get(), first);
        EXPECT_EQ(first->parent(), &page);
        EXPECT_EQ(first->geometry(), led.rect);
        // isHidden() asks for the lamp's own state; isVisible() would be false here anyway,
        // because the page itself is never shown.
        EXPECT_TRUE(first->isHidden());
        EXPECT_FALSE(first->backgroundPixmap().isNull());
    }
}

// While any lamp is shown the caption stands just before the first shown
// one; while the pointer rests on a shown lamp the window explains it, and
// off it, or on a hidden lamp, the window is told once that it ended.
TEST(PageBasesLedTest, ShownLampsAreCaptionedAndExplainedUnderThePointer)
{
    PageBasesWindow window;
    CEditor page(&window);
    page.resize(510, 100);
    page.show();
    struct Lamp {
        std::function<CExpress*()> get;
        const char* name;
    } lamps[] = {
        {[&] { return page.voiceEditFlag(); }, "Voice Edit Flag"},
        {[&] { return page.multiEditFlag(); }, "Multi Edit Flag"},
        {[&] { return page.globalEditFlag(); }, "Global Edit Flag"},
        {[&] { return page.fileEditFlag(); }, "File Edit Flag"},
    };
    // Sends the move straight to the page, so the result depends neither on the real pointer nor
    // on mouse tracking.
    const auto moveTo = [&page](const QPoint& at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), page.mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&page, &move);
    };
    for (const Lamp& lamp : lamps) {
        SCOPED_TRACE(lamp.name);
        CExpress* led = lamp.get();
        const QPoint centre = led->geometry().center();
        ASSERT_NE(page.editFlagCaption(), nullptr);
        EXPECT_TRUE(page.editFlagCaption()->isHidden()) << "a caption without a lamp";

        // Drops what the previous lamp's round recorded, so the counts below start from zero.
        window.explained.clear();
        moveTo(centre);
        EXPECT_TRUE(window.explained.empty()) << "a hidden lamp is explained";

        led->show();
        EXPECT_FALSE(page.editFlagCaption()->isHidden());
        EXPECT_EQ(page.editFlagCaption()->text(), QStringLiteral("Edited"));
        // QRect::right() is the last pixel inside, so a gap of two free pixels makes a difference
        // of 3. For the voice lamp, a caption 40 wide covers x 423 to 462, and 462 + 3 is 465.
        EXPECT_EQ(page.editFlagCaption()->geometry().right() + 3, led->geometry().left());
        // A band of 13 pixels from y 0 and a lamp of 9 from y 2 both have their centre at y 6.
        EXPECT_EQ(page.editFlagCaption()->geometry().center().y(), led->geometry().center().y());
        moveTo(centre);
        // One pixel further is still on the same lamp, so this second move must add no
        // explanation.
        moveTo(centre + QPoint(1, 1));
        ASSERT_EQ(window.explained.size(), 1u);
        EXPECT_TRUE(window.explained[0].startsWith(QString::fromLatin1(lamp.name)))
            << window.explained[0].toStdString();
        moveTo(QPoint(10, 50));
        ASSERT_EQ(window.explained.size(), 2u);
        EXPECT_TRUE(window.explained[1].isEmpty()) << "leaving the lamp ends its explanation";

        moveTo(centre);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&page, &leave);
        // The four entries are the first entry, its end, the second entry and the end caused by
        // the Leave event.
        ASSERT_EQ(window.explained.size(), 4u);
        EXPECT_TRUE(window.explained[3].isEmpty()) << "leaving the page ends it";
        led->hide();
    }
    // With several lit, the caption stands before the first of them.
    page.fileEditFlag()->show();
    // Shown after the file lamp but placed left of it, at 487 against 498: the caption goes by
    // place, not by the order of showing.
    page.globalEditFlag()->show();
    EXPECT_EQ(page.editFlagCaption()->geometry().right() + 3, page.globalEditFlag()->geometry().left());
    page.globalEditFlag()->hide();
    EXPECT_EQ(page.editFlagCaption()->geometry().right() + 3, page.fileEditFlag()->geometry().left());
    page.fileEditFlag()->hide();
    EXPECT_TRUE(page.editFlagCaption()->isHidden());
}

// Follows the mask through no compare, a mixing compare, a voice compare under a turned hue, and
// back to hidden.
TEST(PageBasesCompareTest, TheMaskTakesTheCompareKindsColourTurnedByTheHue)
{
    PageBasesWindow window;
    CEditor page(&window);
    page.resize(120, 90);
    page.show();

    // A page that never compared: the mask stays hidden, keys come back.
    page.compareMode(false);
    EXPECT_FALSE(page.isCompareMaskShown());

    window.kind = PageWindow::MixingCompare;
    page.compareMode(true);
    EXPECT_TRUE(page.isCompareMaskShown());
    // The mask has to cover the whole page, at its current size.
    EXPECT_EQ(page.compareMask()->geometry(), QRect(0, 0, 120, 90));
    EXPECT_TRUE(pageBasesNear(pageBasesMaskColour(page), CEditor::MultiCompareColor));

    // The hue reaches the page through its frame base, and the mask's next
    // drawing with it.
    window.kind = PageWindow::VoiceCompare;
    // The hue is set before compareMode, whose redraw of the mask is what picks it up.
    J7R_Color::conversion(&page, 90);
    page.compareMode(true);
    const QColor turned = NS_Utilities_vst_kelta_keltb::createConversionColor(CEditor::VoiceCompareColor, 90);
    EXPECT_TRUE(pageBasesNear(pageBasesMaskColour(page), turned));

    page.compareMode(false);
    EXPECT_FALSE(page.isCompareMaskShown());
    // One entry for each compareMode call, in order. The first false is passed on although no mask
    // was shown, and the second true although keys were blocked already.
    EXPECT_EQ(window.keyBlocks, (std::vector<std::pair<QWidget*, bool>>{
                                    {&page, false}, {&page, true}, {&page, true}, {&page, false}}));
}

// Derived pages override these hooks, so the tree's copy and paste rely on the answers a plain
// page gives.
TEST(PageBasesCompareTest, DefaultHooksAnswerNoAndListNothing)
{
    PageBasesWindow window;
    CPartEditor page(&window);
    EXPECT_FALSE(page.canCopy());
    EXPECT_FALSE(page.canPaste());
    EXPECT_TRUE(page.excludeCopyParameterList().isEmpty());
    EXPECT_TRUE(page.excludeDiffModeCopyParameterList().isEmpty());
    EXPECT_TRUE(page.keepWhenReplaced());
    EXPECT_STREQ(page.metaObject()->className(), "CPartEditor");
    CElementEditor element(&window);
    // Moc reads the Q_MOC_RUN branch of the headers, so the class name has no suffix, and
    // inherits() compares these same names.
    EXPECT_STREQ(element.metaObject()->className(), "CElementEditor");
    EXPECT_TRUE(element.inherits("CPartEditor"));
}

namespace {

// Pages on the instrument's memory API, each with a dial on a part's
// volume and one on an element's filter type.
class PageBasesOnMemAPI : public testing::Test {
protected:
    // Returns the page in its own type, so a test can create and equip it in one expression. The
    // dials are the page's children, which lets dial() find them by object name and deletes them
    // with the page.
    template <class Page> Page* withDials(Page* page)
    {
        auto* volume = new CDial_vst_kelta_keltb(page);
        volume->setNamedAddress(QStringLiteral("FEkMultiPartParam8/kVolume"));
        volume->setObjectName("volume");
        auto* filter = new CDial_vst_kelta_keltb(page);
        filter->setNamedAddress(QStringLiteral("FCkVoiceElementParam8/kFilterType"));
        filter->setObjectName("filter");
        auto* fixed = new CDial_vst_kelta_keltb(page);
        fixed->setNamedAddress(QStringLiteral("03kMultiPartParam8/kVolume"));
        fixed->setObjectName("fixed");
        return page;
    }
    static CDial_vst_kelta_keltb* dial(QObject* page, const char* name)
    {
        return page->findChild<CDial_vst_kelta_keltb*>(name);
    }
    // Writes the mode into the instrument's editor state rather than into the page, so a page sees
    // it only if it follows the mode.
    void setMode(int mode)
    {
        memapi->MAPI_setIndParam(ConsoleAddresses_vst_kelta_keltb::EditorState::element,
                                 ConsoleAddresses_vst_kelta_keltb::EditorState::kMode, 0, mode, 0xFFFFFFFF,
                                 MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    }

    // The pages keep pointers to these two members; each test deletes its page in its body, while
    // both still exist.
    ConsoleMemAPITest::MemAPIHolder memapi = ConsoleMemAPITest::makeMemAPI(ConsoleMemAPITest::quietProbe());
    PageBasesWindow window;
};

} // namespace

TEST_F(PageBasesOnMemAPI, InitializeBindsFixedAddressesAndFollowsTheMode)
{
    CEditor* page = withDials(new CEditor(&window));
    page->initialize(memapi.get());
    // The "03" at the start of the address is the channel itself, so this dial needs no setPart.
    EXPECT_EQ(dial(page, "fixed")->channel, 3);
    setMode(0);
    // Polled, so the test doesn't rely on the page having the new mode when the write returns.
    // Mode 0 is voice mode, and mode 2 must end it.
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return page->voiceMode(); }));
    setMode(2);
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return !page->voiceMode(); }));
    delete page;
}

// Compares the page's part number with the dial's channel, as the two part ways when the part is
// taken without binding.
TEST_F(PageBasesOnMemAPI, PartPagesBindOnlyThroughSetPartAndRedrawAShownMask)
{
    CPartEditor* page = withDials(new CPartEditor(&window));
    page->resize(100, 100);
    page->initialize(memapi.get());
    EXPECT_EQ(page->part(), 0);

    page->setPart(5);
    EXPECT_EQ(dial(page, "volume")->channel, 5);
    EXPECT_TRUE(window.keyBlocks.empty()); // no mask, nothing of it changes

    page->setPartWithoutAssign(7);
    EXPECT_EQ(page->part(), 7);
    // The page is at part 7 while its dial still edits part 5.
    EXPECT_EQ(dial(page, "volume")->channel, 5);

    window.kind = PageWindow::VoiceCompare;
    page->compareMode(true);
    page->setPart(9);
    EXPECT_EQ(dial(page, "volume")->channel, 9);
    // One block comes from compareMode, the second from setPart redrawing the shown mask.
    EXPECT_EQ(window.keyBlocks.size(), 2u);
    EXPECT_TRUE(pageBasesNear(pageBasesMaskColour(*page), CEditor::VoiceCompareColor));

    page->setVoiceType(true);
    EXPECT_TRUE(page->drumVoice());
    delete page;
}

// setPart must pass the stored element on, so changing the part doesn't fall back to element 0.
TEST_F(PageBasesOnMemAPI, ElementPagesKeepTheirElementWhenThePartChanges)
{
    CElementEditor* page = withDials(new CElementEditor(&window));
    page->initialize(memapi.get());
    page->setPartElement(1, 6);
    CDial_vst_kelta_keltb* filter = dial(page, "filter");
    // Taken as a baseline, because the dial's element is an address number and needn't equal 6.
    const short firstElement = filter->element;
    EXPECT_EQ(filter->channel, 1);
    page->setPart(3);
    EXPECT_EQ(page->part(), 3);
    EXPECT_EQ(page->element(), 6);
    EXPECT_EQ(filter->channel, 3);
    EXPECT_EQ(filter->element, firstElement);
    page->setPartElement(3, 2);
    // Going from element 6 to 2 lowers the address by 6 - 2 = 4, since neighbouring elements lie
    // one apart.
    EXPECT_EQ(filter->element, firstElement - 4);
    delete page;
}
