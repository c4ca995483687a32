// The all-elements page as the part tree drives it: where its rows lie,
// the rows' addresses renamed to their elements and bound to the part, the
// pan rule, the wave texts and the wave-library marker.
#include "addons/maineditor/element/scaleall/ElementAll.h"
#include "addons/maineditor/element/scaleall/ElementAllParam.h"
#include "addons/maineditor/partcommon/PagePictures.h"
#include "addons/maineditor/partcommon/tests/RecordingPartPageWindow.h"

#include "framework/memapi/CSimpleNotifier.h"
#include "widgets/buttonrows/CPluralButtons.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/frames/CExpress.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/pictures/tests/CaptionPlacement.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string_view>

namespace {

using namespace ElementScaleAll_vst_kelta_keltb;
using MemAPI_vst_kelta_keltb::CSimpleNotifier;
using MemAPI_vst_kelta_keltb::TMemProxy;
using PartCommon_vst_kelta_keltb::pageControl;
using PartCommonTest::PartPageInstrument;

constexpr short allMode = ConsoleAddresses_vst_kelta_keltb::EditorState::kMode;

// One instrument serves the whole suite, so parameter values written by one test are still there
// in the next. SetUp resets only the mode; a test that depends on another value has to write it
// first.
class ElementAllPage : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sharedInstrument = std::make_unique<PartPageInstrument>(); }
    static void TearDownTestSuite() { sharedInstrument.reset(); }

    // Mode 1 is the state outside voice mode, in which the voice pan switch decides about the pan
    // controls; mode 0 is voice mode.
    void SetUp() override { instrument.setEditorState(allMode, 1); }

    // Brings a page up in the order it needs: initialize makes the notifiers and renames the rows'
    // addresses, and only then does setPart bind them. The zero wait runs the event loop once, so
    // that pending notifications and paints are done before a test looks.
    void openPage(int part, bool show = true)
    {
        page = std::make_unique<ElementAll>(&window);
        page->initialize(instrument.memapi.get());
        page->setPart(part);
        page->setVoiceType(false);
        if (show) {
            page->show();
            QTest::qWait(0);
        }
    }
    // Finds a control by name within one row, since the eight rows use the same object names.
    // ASSERT macros need a function returning void, so a missing control is reported with EXPECT
    // and null is returned.
    template <class T> T* rowControl(int element, const char* name) const
    {
        T* found = pageControl<T>(page->row(element), name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The object must be a TMemProxy that is already bound: the cast is not tested, and at(0)
    // needs a list with at least one address.
    static const MemAPI_vst_kelta_keltb::IMemAPI::TSingleAddress& boundAddress(QObject* object)
    {
        return *dynamic_cast<TMemProxy*>(object)->getAddressList().at(0);
    }
    // Writes through the instrument, not the control, so the new value has to come back by
    // notification; the wait lets it arrive.
    void setBound(QObject* object, int value)
    {
        const auto& address = boundAddress(object);
        instrument.set(address.element, address.param, address.channel, value);
        QTest::qWait(0);
    }
    // Counts from 0 to 16, two controls in each of eight rows. isHidden asks about the control
    // itself, so the count does not depend on the page being on screen.
    int shownPanControls() const
    {
        int shown = 0;
        for (int element = 0; element < ElementAll::RowCount; ++element)
            for (const char* name : {"dialPan", "textPan"})
                shown += rowControl<QWidget>(element, name)->isHidden() ? 0 : 1;
        return shown;
    }
    // Searches the page's direct children only, which leaves out the notifiers that belong to the
    // rows. Gives null when none has the address, so callers check first.
    CSimpleNotifier* voicePan() const
    {
        for (auto* notifier : page->findChildren<CSimpleNotifier*>(Qt::FindDirectChildrenOnly))
            if (notifier->namedAddress() == QLatin1String("FEkMultiPartParam8/kVoicePanOnOff"))
                return notifier;
        return nullptr;
    }

    static inline std::unique_ptr<PartPageInstrument> sharedInstrument;
    // Bound when a fixture is constructed, which comes after SetUpTestSuite, so the pointer is
    // already set.
    PartPageInstrument& instrument = *sharedInstrument;
    // Declared before page and so destroyed after it: a row's destructor still calls the window to
    // remove its information text.
    PartCommonTest::RecordingPartPageWindow window;
    std::unique_ptr<ElementAll> page;
};

TEST_F(ElementAllPage, RowsLieBesideTheirElementSwitches)
{
    openPage(0);
    EXPECT_EQ(page->size(), QSize(515, 540));
    for (int element = 0; element < ElementAll::RowCount; ++element) {
        SCOPED_TRACE(element);
        // Row 7 starts at 42 + 7 * 62 = 476 and ends at 533, inside the page's height of 540.
        EXPECT_EQ(page->row(element)->geometry(), QRect(30, 42 + 62 * element, 479, 57));
        EXPECT_EQ(page->row(element)->element(), element);
    }
    auto* switches = pageControl<CPluralButtons_vst_kelta_keltb>(page.get(), "btnsElementSw");
    ASSERT_NE(switches, nullptr);
    EXPECT_EQ(switches->geometry(), QRect(7, 60, 15, 449));
    EXPECT_TRUE(switches->vertical());
    // A button is 9 high, so an interval of 53 gives the same step of 62 as the rows.
    EXPECT_EQ(switches->buttonInterval(), 53);
}

TEST_F(ElementAllPage, EveryRowNamesItsElementAndLeavesOtherAddressesAlone)
{
    openPage(0);
    for (int element = 0; element < ElementAll::RowCount; ++element) {
        SCOPED_TRACE(element);
        const QString prefix = QStringLiteral("FE0%1").arg(element);
        int renamed = 0;
        // The search is recursive, so it also reaches controls nested inside others, as
        // resetNamedAddress does.
        for (QObject* object : page->row(element)->findChildren<QObject*>()) {
            auto* proxy = dynamic_cast<TMemProxy*>(object);
            // Objects without an address, such as the wave field, have nothing to rename.
            if (proxy == nullptr || proxy->namedAddress().isEmpty())
                continue;
            EXPECT_TRUE(proxy->namedAddress().startsWith(prefix)) << qPrintable(proxy->namedAddress());
            ++renamed;
        }
        // A lower bound that keeps the loop from passing on nothing: the form's table has 18
        // controls with an address and the row adds two notifiers, which already makes 20.
        EXPECT_GE(renamed, 20) << "the controls, the twin sliders' inner sliders and the two wave notifiers";
    }
    EXPECT_EQ(rowControl<QObject>(3, "dialPan")->property("namedAddress").toString(),
              QLatin1String("FE03kVoiceElementParam8/kPan"));
    EXPECT_TRUE(rowControl<QObject>(3, "labelWaveLibrary")->property("namedAddress").toString().isEmpty());

    struct Case {
        const char* address;
        const char* after;
    };
    // The edges of the rule: an address that names an element outright or has another prefix
    // stays, "FC" alone is too short, "FCX" is the shortest that changes, and the prefix is
    // case-sensitive.
    const Case cases[] = {
        {"FCkVoiceElementParam8/kPan", "FE03kVoiceElementParam8/kPan"},
        {"FE05kVoiceElementParam8/kPan", "FE05kVoiceElementParam8/kPan"},
        {"00kSystemParam8/kAudioConnectionMode", "00kSystemParam8/kAudioConnectionMode"},
        {"FC", "FC"},
        {"FCX", "FE03X"},
        {"fckVoiceElementParam8/kPan", "fckVoiceElementParam8/kPan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // The notifier is no child of the row: resetNamedAddress works on the object it is given
        // and takes only the element number, here 3, from the row.
        CSimpleNotifier notifier(nullptr, nullptr);
        notifier.setNamedAddress(QLatin1String(c.address));
        page->row(3)->resetNamedAddress(&notifier);
        EXPECT_EQ(notifier.namedAddress(), QLatin1String(c.after));
    }
}

TEST_F(ElementAllPage, ARowFollowsItsOwnElementOfThePagesPart)
{
    openPage(3);
    auto* level5 = rowControl<CPopupDial_vst_kelta_keltb>(5, "dialLevel");
    auto* level4 = rowControl<CPopupDial_vst_kelta_keltb>(4, "dialLevel");
    // The channel of a bound address carries the part; the element field tells the rows apart.
    EXPECT_EQ(boundAddress(level5).channel, 3);
    EXPECT_NE(boundAddress(level5).element, boundAddress(level4).element);
    const int before4 = level4->value();
    // Two different values, so at least one write is a real change even if the level was already
    // 99.
    setBound(level5, 17);
    setBound(level5, 99);
    EXPECT_EQ(level5->value(), 99);
    EXPECT_EQ(level4->value(), before4);

    // Switch 5 shows element 5 of part 3, beside row 5.
    auto* switches = pageControl<CPluralButtons_vst_kelta_keltb>(page.get(), "btnsElementSw");
    // The column stands at (7, 60) and button 5 at (3, 3 + 5 * 62) within it, which gives (10,
    // 373) on the page.
    EXPECT_EQ(switches->buttonRect(5).translated(switches->pos()), QRect(10, 63 + 62 * 5, 9, 9));
    const auto assign5 = instrument.address(QStringLiteral("FE05kVoiceElementParam8/kElementAssign"));
    const bool on4 = switches->isOn(4);
    // On, off and on again, so both directions are seen whatever state the switch began in; switch
    // 4 must keep its state throughout.
    for (const int on : {1, 0, 1}) {
        instrument.set(assign5.element, assign5.param, 3, on);
        QTest::qWait(0);
        EXPECT_EQ(switches->isOn(5), on == 1);
        EXPECT_EQ(switches->isOn(4), on4);
    }

    // The same controls are bound anew, so level5 stays valid and only its channel moves from 3 to
    // 6.
    page->setPart(6);
    EXPECT_EQ(boundAddress(level5).channel, 6);
    EXPECT_EQ(page->row(5)->part(), 6);
}

TEST_F(ElementAllPage, PanControlsShowInVoiceModeOrWhileTheVoicePanSwitchIsOn)
{
    struct Case {
        bool voiceMode;
        int voicePan;
        bool shown;
    };
    // Voice mode shows the controls whatever the switch says. Outside it, values other than 0 and
    // NoValue count as on, which 127 stands for here.
    const Case cases[] = {
        {true, 0, true},           {true, 1, true},   {true, CSimpleNotifier::NoValue, true},
        {false, 0, false},         {false, 1, true},  {false, 127, true},
        {false, CSimpleNotifier::NoValue, false}, // not read yet: off
    };
    for (const Case& c : cases)
        EXPECT_EQ(ElementAll::panControlsShown(c.voiceMode, c.voicePan), c.shown) << c.voiceMode << " " << c.voicePan;

    openPage(2);
    CSimpleNotifier* pan = voicePan();
    ASSERT_NE(pan, nullptr);
    // Written first because the shared instrument may still hold a value from an earlier test.
    setBound(pan, 0);
    EXPECT_EQ(shownPanControls(), 0);
    setBound(pan, 1);
    EXPECT_EQ(shownPanControls(), 16) << "switching it on shows all sixteen";
    setBound(pan, 0);
    EXPECT_EQ(shownPanControls(), 0);
    // The switch is still 0 here, so the mode alone must bring the controls back.
    instrument.setEditorState(allMode, 0);
    QTest::qWait(0);
    EXPECT_EQ(shownPanControls(), 16) << "voice mode shows them whatever the switch";
    instrument.setEditorState(allMode, 1);
    QTest::qWait(0);
    EXPECT_EQ(shownPanControls(), 0);
}

TEST_F(ElementAllPage, APageNotYetInitialisedHidesThePanControlsOutsideVoiceMode)
{
    // Neither initialize nor setPart is called, so this page has no notifiers and its rows have no
    // memory API.
    ElementAll fresh(&window);
    fresh.setVoiceType(false);
    // The page is never shown, so isVisible would be false throughout; isVisibleTo tells whether a
    // control would appear if the page did.
    for (int element = 0; element < ElementAll::RowCount; ++element)
        EXPECT_TRUE(pageControl<QWidget>(fresh.row(element), "dialPan")->isVisibleTo(&fresh));
    // Calls the slot by its name through the meta-object, so the string must match the slot's
    // name; a wrong name fails only at run time.
    QMetaObject::invokeMethod(&fresh, "widgetShowHide");
    for (int element = 0; element < ElementAll::RowCount; ++element)
        EXPECT_FALSE(pageControl<QWidget>(fresh.row(element), "textPan")->isVisibleTo(&fresh));
    // updateWave returns before it reaches the window when there is no memory API, so no row
    // registers a text.
    fresh.refresh(); // no memory API: the rows read nothing
    EXPECT_TRUE(window.info.isEmpty());
}

TEST_F(ElementAllPage, TheWaveLibraryMarkerShowsOnTheRowItWasOpenedFor)
{
    openPage(0);
    struct Step {
        int element;
        bool open;
        std::vector<int> shown;
    };
    // Opening twice or closing twice changes nothing, opening row 5 leaves the marker on row 2,
    // and the elements 8 and -1, just outside the rows, are ignored.
    const Step steps[] = {
        {2, true, {2}},  {2, true, {2}}, {5, true, {2, 5}}, {2, false, {5}},
        {2, false, {5}}, {8, true, {5}}, {-1, true, {5}},   {5, false, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.element << " " << step.open);
        page->openWaveLibrary(step.element, step.open);
        std::vector<int> shown;
        for (int element = 0; element < ElementAll::RowCount; ++element)
            if (page->row(element)->waveLibraryMarkShown())
                shown.push_back(element);
        EXPECT_EQ(shown, step.shown);
    }

    // The point lies inside the wave field, which is 123 by 11. Comparing the whole filtered list
    // also proves that one click makes exactly one call.
    QTest::mouseClick(rowControl<QWidget>(4, "labelWaveLibrary"), Qt::LeftButton, {}, QPoint(50, 5));
    EXPECT_EQ(window.calls.filter(QStringLiteral("waveLibrary")), QStringList{"waveLibrary 4"});
}

TEST_F(ElementAllPage, EachRowRegistersItsWaveTextAndForgetsItWhenDestroyed)
{
    openPage(1);
    auto* field = rowControl<CLabelDisplay_vst_kelta_keltb>(5, "labelWaveLibrary");
    // The window's texts are keyed by TMemProxy pointer. The conversion matters: with several base
    // classes the TMemProxy part of the field can have another address than the field itself.
    TMemProxy* key = field;
    ASSERT_TRUE(window.info.contains(key));
    // The test instrument names its preset waves "Wave-" and the number.
    CSimpleNotifier* number = nullptr;
    // Both wave notifiers are direct children of the row; the end of the address tells the number
    // from the selection.
    for (auto* notifier : page->row(5)->findChildren<CSimpleNotifier*>(Qt::FindDirectChildrenOnly))
        if (notifier->namedAddress().endsWith(QLatin1String("kWaveNumber")))
            number = notifier;
    ASSERT_NE(number, nullptr);
    setBound(number, 123);
    // Part 1 and element 5 count from 0 and read as 2 and 6. The test's wave name has no colon and
    // so no code, which gives "--" as category.
    EXPECT_TRUE(window.info.value(key).startsWith(QLatin1String("Part2 - Element6\n  --\n")))
        << qPrintable(window.info.value(key));
    EXPECT_TRUE(window.info.value(key).endsWith(QLatin1String("Preset : 123\n  Wave-0123\n")))
        << qPrintable(window.info.value(key));
    EXPECT_EQ(pageControl<CExpress>(page->row(5), "labelWaveName")->text(), QLatin1String("Wave-0123"));

    // Emptied first, so the eight entries counted below can only come from refresh.
    window.info.clear();
    page->refresh();
    EXPECT_EQ(window.info.size(), ElementAll::RowCount) << "refresh rewrites all eight";

    // Each row's destructor removes its own entry, so the list empties without the page doing it
    // in one go.
    page.reset();
    EXPECT_TRUE(window.info.isEmpty());
}

// The columns of the grabbed page where a caption's words show ink, from
// its first to its last.
std::pair<int, int> inkColumns(const QImage& grabbed, const QRect& place)
{
    // Starts outside the place on both sides, so a place without ink gives a first column beyond
    // its last. With ink, the scan from left to right leaves the last inked column in last.
    int first = place.right() + 1;
    int last = place.left() - 1;
    for (int x = place.left(); x <= place.right(); ++x)
        if (CaptionPlacement::showsWords(grabbed, QRect(x, place.top(), 1, place.height()))) {
            first = std::min(first, x);
            last = x;
        }
    return {first, last};
}

// The captions over the first row name their lists and the switches'
// column, those on each row's line of values its velocity and note limits, each over its own control, and the words of neighbours stand
// apart far enough to read as separate captions.
TEST_F(ElementAllPage, EachCaptionLiesOverTheControlItNamesApartFromItsNeighbours)
{
    using CaptionPlacement::Named;
    // Pairs each control's object name with the caption that must lie over it.
    constexpr Named captions[] = {
        {"btnsElementSw", "Sw"},
        {"saMode", "Tessel Control"},
        {"elmGroup", "Element Group Number"},
        {"velocityLimit", "Vel Limit"},
        {"noteLimit", "Note Limit"},
    };
    openPage(0);
    const char* const path = ":/img/editor/srdn_bak_efc_elementall.png";
    std::span<const Pictures_vst_kelta_keltb::PictureLabel> labels;
    // Looks up the labels drawn on this page's background. The span stays empty if the path has no
    // row, which the assertion below catches before the captions are compared.
    for (const Pictures_vst_kelta_keltb::PictureRow& row : PartCommon_vst_kelta_keltb::PagePictures::pictureRows())
        if (std::string_view(row.path) == path)
            labels = row.labels;
    ASSERT_FALSE(labels.empty());
    const QImage grabbed = page->grab().toImage();
    // Brought to the format of the grabbed image, so that the two pictures can be compared pixel
    // by pixel.
    const QImage background =
        PartCommon_vst_kelta_keltb::PagePictures::picture(QLatin1String(path)).toImage().convertToFormat(grabbed.format());
    CaptionPlacement::expectCaptionsBelong(*page, grabbed, background, labels, captions,
                                           CaptionPlacement::Checked::NamedLabels);

    // A person reads two captions on one line as one where less than a
    // letter's width lies between their words.
    constexpr int WordsApart = 6;
    for (const Named& left : captions)
        for (const Named& right : captions) {
            const auto a = CaptionPlacement::labelOf(labels, left.caption);
            const auto b = CaptionPlacement::labelOf(labels, right.caption);
            ASSERT_TRUE(a && b);
            // Two captions share a line when their vertical extents overlap; places that merely
            // touch do not count.
            const bool sameLine = a->place.top() < b->place.bottom() && b->place.top() < a->place.bottom();
            // Keeps only pairs in which the first caption starts further left, so each pair is
            // measured once and no caption is compared with itself.
            if (!sameLine || a->place.left() >= b->place.left())
                continue;
            // Counts the blank columns between the words: ink ending at column 40 and starting
            // again at 47 leaves 47 - 40 - 1 = 6, which just passes.
            EXPECT_GE(inkColumns(grabbed, b->place).first - inkColumns(grabbed, a->place).second - 1, WordsApart)
                << left.caption << " runs into " << right.caption;
        }
}

} // namespace
