/*
 * Checks the main window's filters by sending right clicks to a fake window and its children. The
 * first tests compare the rows offered and greyed; the later ones compare the window's call log,
 * in which a selection must come before the menu and "contextSelection off" after it. That closing
 * entry appears for each menu, even when nothing was selected, so it also serves to count menus.
 */
#include "addons/maineditor/filters/CBarEventFilter.h"
#include "addons/maineditor/filters/CMainEditorEventFilter.h"
#include "addons/maineditor/filters/tests/FakeContextMenuWindow.h"

#include "addons/common/tests/MenuProbe.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using FiltersTest::FakeContextMenuWindow;
using FiltersTest::FakePartStrip;
using Lines = std::vector<std::string>;

namespace {

MenuProbe::Opened mainEditorRightClick(QWidget* widget, const QString& trigger = {})
{
    return MenuProbe::rightClick(widget, QPoint(3, 3), trigger);
}

// The menu's lines without their shortcuts.
Lines mainEditorMenuTexts(const MenuProbe::Opened& menu)
{
    // A line reads text, tab, shortcut, then an optional mark: "&Undo\tCtrl+Z (off)" becomes
    // "&Undo (off)". Where there is no tab, find() gives npos and substr() keeps the whole line.
    Lines texts;
    for (const std::string& line : menu.lines) {
        const std::size_t tab = line.find('\t');
        const std::size_t off = line.find(" (off)");
        texts.push_back(line.substr(0, tab) + (off != std::string::npos ? " (off)" : ""));
    }
    return texts;
}

using MakeMainEditorFilter = std::function<std::unique_ptr<CMainEditorEventFilter>(QWidget*)>;
// Wraps each filter type in the same function type, so one table can hold them all. The filter is
// made later, once the case has its own window to target.
template <class Filter> MakeMainEditorFilter mainEditorFilterMaker()
{
    return [](QWidget* target) { return std::make_unique<Filter>(target, nullptr); };
}

// Both tails start with a separator, so they can be appended directly to the rows above them. The
// second lacks Store Voice, as in places where no voice can be stored.
const Lines storeAndSlideRows = {"-", "Store Global", "Store Mixing", "&Store Voice...", "-", "&Mixer", "&Edit"};
const Lines storeAndSlideWithoutVoice = {"-", "Store Global", "Store Mixing", "-", "&Mixer", "&Edit"};

Lines mainEditorJoined(Lines head, const Lines& tail)
{
    // The head is taken by value, so the shared tails stay unchanged between cases.
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

} // namespace

TEST(MainEditorFiltersTest, EachPlaceOffersItsRowsForTheAreaAndMode)
{
    constexpr int part = ContextMenuWindow::PartArea;
    constexpr int common = ContextMenuWindow::MultiCommonArea;
    constexpr int none = ContextMenuWindow::NoSelectionArea;
    // Each case gives a filter, the area and mode to put the window in, and the texts expected.
    // For the part page, area 1 in multi mode hides Copy, Paste, the mixing row and the voice-mode
    // wording. For the tree panel in the common area the whole initialise group is hidden, and the
    // two separators around it appear as one.
    struct Case {
        const char* place;
        MakeMainEditorFilter make;
        int area;
        bool voice;
        Lines rows;
    } cases[] = {
        {"part strip", mainEditorFilterMaker<CPartBarEventFilter>(), part, false,
         mainEditorJoined({"&Undo", "&Redo", "&Copy", "&Paste", "-", "&Initialize Current Mixing...",
                           "I&nitialize Current Part Voice..."},
                          storeAndSlideRows)},
        {"voice strip", mainEditorFilterMaker<CVoiceBarEventFilter>(), part, true,
         mainEditorJoined({"&Undo", "&Redo", "&Copy", "&Paste", "-", "I&nitialize Current Voice..."},
                          storeAndSlideRows)},
        {"common strip", mainEditorFilterMaker<CMultiBarEventFilter>(), common, false,
         mainEditorJoined({"&Undo", "&Redo", "-", "&Initialize Current Mixing..."}, storeAndSlideWithoutVoice)},
        {"part page", mainEditorFilterMaker<CEditEventFilter>(), part, false,
         mainEditorJoined({"&Undo", "&Redo", "-", "I&nitialize Current Part Voice..."}, storeAndSlideRows)},
        {"common page", mainEditorFilterMaker<CEditEventFilter>(), common, false,
         mainEditorJoined({"&Undo", "&Redo"}, storeAndSlideWithoutVoice)},
        {"tree panel", mainEditorFilterMaker<CTreeOtherEventFilter>(), common, true,
         mainEditorJoined({"&Undo", "&Redo"}, storeAndSlideWithoutVoice)},
        {"arpeggiator page", mainEditorFilterMaker<CEditCopyableEventFilter>(), part, false,
         mainEditorJoined({"&Undo", "&Redo", "&Copy", "&Paste", "-", "I&nitialize Current Part Voice..."},
                          storeAndSlideRows)},
        {"window in multi mode", mainEditorFilterMaker<CMixerOtherEventFilter>(), part, false,
         mainEditorJoined({"&Undo", "&Redo", "-", "&Initialize Current Mixing..."}, storeAndSlideWithoutVoice)},
        {"window in voice mode", mainEditorFilterMaker<CMixerOtherEventFilter>(), part, true,
         mainEditorJoined({"&Undo", "&Redo"}, storeAndSlideWithoutVoice)},
        {"tree radio, part", mainEditorFilterMaker<CTreeRadioEventFilter>(), part, true,
         mainEditorJoined({"&Undo", "&Redo", "&Copy", "&Paste", "-", "I&nitialize Current Voice..."},
                          storeAndSlideRows)},
        {"tree radio, common", mainEditorFilterMaker<CTreeRadioEventFilter>(), common, false,
         mainEditorJoined({"&Undo", "&Redo"}, storeAndSlideWithoutVoice)},
        {"tree radio, nothing selected", mainEditorFilterMaker<CTreeRadioEventFilter>(), none, false,
         mainEditorJoined({"&Undo", "&Redo", "&Copy", "&Paste"}, storeAndSlideWithoutVoice)},
        {"part-select button, common", mainEditorFilterMaker<CMixerRadioEventFilter>(), common, true,
         mainEditorJoined({"&Undo", "&Redo"}, storeAndSlideWithoutVoice)},
        {"anywhere", mainEditorFilterMaker<CMainEditorEventFilter>(), none, true,
         mainEditorJoined({"&Undo", "&Redo", "&Copy", "&Paste", "-", "&Initialize Current Mixing...",
                           "I&nitialize Current Part Voice...", "I&nitialize Current Voice..."},
                          storeAndSlideRows)},
    };
    for (const Case& c : cases) {
        // A fresh window for each case keeps area, mode and installed filter from leaking into the
        // next. The filter is declared after it and so is destroyed before its target.
        FakeContextMenuWindow window;
        window.area = c.area;
        window.voice = c.voice;
        window.show();
        const std::unique_ptr<CMainEditorEventFilter> filter = c.make(&window);
        window.installEventFilter(filter.get());
        // The place name is printed on failure, since all cases share this line.
        EXPECT_EQ(mainEditorMenuTexts(mainEditorRightClick(&window)), c.rows) << c.place;
    }
}

TEST(MainEditorFiltersTest, RowsTheWindowRefusesAreGreyAndDeleteReadsBackspace)
{
    FakeContextMenuWindow window;
    // Five refusals spread over the row groups. Voice initialise is not among them, so it has to
    // stay enabled right beside the greyed mixing row.
    window.refused = {"undo", "paste", "multiInitialize", "voiceStore", "slideEdit"};
    window.show();
    CPartBarEventFilter filter(&window, nullptr);
    window.installEventFilter(&filter);
    // The shortcut follows a tab and the mark comes last. The table says Ctrl+Delete and Delete,
    // but the menu is expected to show Ctrl+Backspace and Backspace.
    EXPECT_EQ(mainEditorRightClick(&window).lines,
              (Lines{"&Undo\tCtrl+Z (off)", "&Redo\tCtrl+Y", "&Copy\tCtrl+C", "&Paste\tCtrl+V (off)", "-",
                     "&Initialize Current Mixing...\tCtrl+Backspace (off)",
                     "I&nitialize Current Part Voice...\tBackspace", "-", "Store Global", "Store Mixing",
                     "&Store Voice... (off)", "-", "&Mixer\tCtrl+Right", "&Edit\tCtrl+Left (off)"}));

    // A foreign target gets every row of the plain filter, all enabled.
    QWidget foreign;
    foreign.show();
    CMainEditorEventFilter plain(&foreign, nullptr);
    foreign.installEventFilter(&plain);
    const MenuProbe::Opened menu = mainEditorRightClick(&foreign);
    // This equals RowCount: twelve commands and three separators, with both voice wordings present
    // at once.
    EXPECT_EQ(menu.lines.size(), 15u);
    for (const std::string& line : menu.lines)
        EXPECT_EQ(line.find("(off)"), std::string::npos) << line;
}

TEST(MainEditorFiltersTest, AChosenRowRunsTheWindowsSlot)
{
    FakeContextMenuWindow window;
    window.show();
    CMixerOtherEventFilter filter(&window, nullptr);
    window.installEventFilter(&filter);
    // Choosing the row by its text must reach mixerMode() through the slot name in the table.
    mainEditorRightClick(&window, "&Mixer");
    window.area = ContextMenuWindow::PartArea;
    CEditEventFilter page(&window, nullptr);
    // The first filter goes before the second is installed, so that one click opens one menu.
    window.removeEventFilter(&filter);
    window.installEventFilter(&page);
    // The part wording is the one to look for because the fake starts in multi mode.
    mainEditorRightClick(&window, "I&nitialize Current Part Voice...");
    // The slot's entry precedes the "off" of the same menu, so the context selection is still in
    // force while the command runs.
    EXPECT_EQ(window.calls, (Lines{"mixerMode", "contextSelection off", "doVoiceInitialize", "contextSelection off"}));
}

TEST(MainEditorFiltersTest, ARightClickOnStripNineSelectsItsPartFirst)
{
    FakeContextMenuWindow window;
    // Strip nine has part 8, counted from zero.
    FakePartStrip* strip = new FakePartStrip(&window, PartStrip::MixingPartStrip, 8);
    strip->setGeometry(0, 0, 50, 200);
    // The label knows no part itself. The click lands on it, and the part has to come from the
    // strip around it.
    QLabel* inside = new QLabel("Vol", strip);
    FakePartStrip* audio = new FakePartStrip(&window, PartStrip::AudioInputPartStrip, 0);
    // Placed from x 60, clear of the first strip, which ends at 50.
    audio->setGeometry(60, 0, 50, 200);
    window.show();
    CPartBarEventFilter partFilter(&window, nullptr);
    CADFenlinkBarEventFilter audioFilter(&window, nullptr);
    strip->installEventFilter(&partFilter);
    // An event filter sees only the objects it is installed on, so the label needs it as well as
    // the strip.
    inside->installEventFilter(&partFilter);
    audio->installEventFilter(&audioFilter);

    const MenuProbe::Opened menu = mainEditorRightClick(inside);
    EXPECT_TRUE(menu.shown);
    // No "contextSelection on" appears: selecting through a strip is a direct call and does not
    // raise the flag.
    EXPECT_EQ(window.calls, (Lines{"selectMultiPart 8", "contextSelection off"}));

    // Strips of the other tab are passed over; the audio strip selects on its tab.
    window.calls.clear();
    window.tab = ContextMenuWindow::AudioInputTab;
    mainEditorRightClick(inside);
    mainEditorRightClick(audio);
    // The first entry is from the click on the label, whose menu still opens though its part is
    // not selected. The other two belong to the audio strip.
    EXPECT_EQ(window.calls, (Lines{"contextSelection off", "selectADFenlink 0", "contextSelection off"}));
}

TEST(MainEditorFiltersTest, CommonAndVoiceStripsSelectOnlyInsideTheirFrame)
{
    FakeContextMenuWindow window;
    QFrame* frame = new QFrame(&window);
    frame->setGeometry(0, 0, 100, 100);
    QLabel* inside = new QLabel("Common", frame);
    QLabel* outside = new QLabel("Elsewhere", &window);
    outside->setGeometry(200, 0, 80, 20);
    window.show();
    CMultiBarEventFilter common(&window, nullptr);
    CVoiceBarEventFilter voice(&window, nullptr);
    // The voice filter gets no frame yet; that case is tried on its own further down.
    common.setStripFrame(frame);
    inside->installEventFilter(&common);
    // The outside label has the filter too, so what keeps it from selecting is its place outside
    // the frame and not a lack of events.
    outside->installEventFilter(&common);
    mainEditorRightClick(inside);
    mainEditorRightClick(outside);
    // The label changes over to the voice filter, so that the common one cannot add a selection to
    // the remaining clicks.
    inside->removeEventFilter(&common);
    inside->installEventFilter(&voice);
    mainEditorRightClick(inside); // no frame set: nothing selected
    voice.setStripFrame(frame);
    mainEditorRightClick(inside);
    // Five clicks give seven possible entries less the one selection not made for the label
    // outside and the frame not set: two for the common strip, one for the outside label, one for
    // the voice filter without a frame and two once it has one.
    EXPECT_EQ(window.calls, (Lines{"selectMultiCommon", "contextSelection off", "contextSelection off",
                                   "contextSelection off", "selectVoicePart", "contextSelection off"}));
}

TEST(MainEditorFiltersTest, SelectButtonsAreClickedBeforeTheirMenu)
{
    FakeContextMenuWindow window;
    auto* radio = new CRadioButton_vst_kelta_keltb(&window);
    auto* onOff = new COnOffButton_vst_kelta_keltb(&window);
    onOff->setCheckable(true);
    // Moved down so that the two buttons do not share a position.
    onOff->move(0, 40);
    window.show();
    int radioClicks = 0, onOffClicks = 0;
    QObject::connect(radio, &QAbstractButton::clicked, [&] {
        ++radioClicks;
        // Checked inside the handler because the flag is up only from the click until the menu
        // closes; afterwards it would read false.
        EXPECT_TRUE(window.contextSelection);
    });
    QObject::connect(onOff, &QAbstractButton::clicked, [&] { ++onOffClicks; });

    CMixerRadioEventFilter mixerRadio(&window, nullptr);
    radio->installEventFilter(&mixerRadio);
    onOff->installEventFilter(&mixerRadio);
    mainEditorRightClick(radio);
    mainEditorRightClick(onOff);
    EXPECT_EQ(radioClicks, 1);
    EXPECT_EQ(onOffClicks, 1);
    // Closing the menu has cleared the flag again.
    EXPECT_FALSE(window.contextSelection);

    // The copyable page clicks radio buttons only, and not as a context selection.
    radio->removeEventFilter(&mixerRadio);
    // Both buttons drop the old filter, or its clicks would be added to those of the copyable
    // page.
    onOff->removeEventFilter(&mixerRadio);
    CEditCopyableEventFilter copyable(&window, nullptr);
    radio->installEventFilter(&copyable);
    onOff->installEventFilter(&copyable);
    // Drops the entries of the first half, so the last check covers the copyable page alone.
    window.calls.clear();
    // The first handler expects the context flag to be on, which does not hold for this page, so a
    // plain counter takes its place.
    QObject::disconnect(radio, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(radio, &QAbstractButton::clicked, [&] { ++radioClicks; });
    mainEditorRightClick(radio);
    mainEditorRightClick(onOff);
    EXPECT_EQ(radioClicks, 2);
    // Still 1: the right click on the on/off button opened its menu without clicking it.
    EXPECT_EQ(onOffClicks, 1);
    // One entry for each of the two menus and no "on" before them.
    EXPECT_EQ(window.calls, (Lines{"contextSelection off", "contextSelection off"}));
}
