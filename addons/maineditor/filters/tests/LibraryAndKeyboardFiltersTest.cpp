/*
 * Opens real menus on fake panels and compares their lines, where "-" is a separator and "(off)"
 * marks a greyed row. It covers the view greying of the wave filter, the host-dependent table of
 * the voice filter and the drum key rows of the keyboard filter.
 */
#include "addons/maineditor/filters/CKeyboardEventFilter.h"
#include "addons/maineditor/filters/CLibraryEventFilter.h"
#include "addons/maineditor/filters/tests/FakeContextMenuWindow.h"

#include "addons/common/tests/MenuProbe.h"

#include "console/host/tests/RecordingVstConnect.h"
#include "console/memapi/tests/MemAPIFixture.h"


#include <gtest/gtest.h>

using FiltersTest::FakeContextMenuLibrary;
using FiltersTest::FakeContextMenuWindow;
using Lines = std::vector<std::string>;

namespace {

// The point (4, 6) matters: the wave test expects this same position, made global, in selectedAt.
// A trigger is the text of the row to choose.
MenuProbe::Opened libraryRightClick(QWidget* widget, const QString& trigger = {})
{
    return MenuProbe::rightClick(widget, QPoint(4, 6), trigger);
}

} // namespace

TEST(LibraryFiltersTest, WaveAndArpeggioLibrariesGreyTheViewTheyShow)
{
    FakeContextMenuLibrary wave(ContextMenuLibrary::WaveLibrary);
    wave.show();
    // A null memory API selects the 14-row table, yet five lines remain: the hidden rows leave no
    // trailing separators behind.
    CWaveARPLibraryEventFilter filter(nullptr, &wave, nullptr);
    wave.installEventFilter(&filter);
    EXPECT_EQ(libraryRightClick(&wave).lines,
              (Lines{"All &Open", "All C&lose", "-", "C&ategory (off)", "&Bank"}));
    // The same filter serves both menus, which shows that the view is read for each menu and not
    // stored.
    wave.view = ContextMenuLibrary::BankView;
    EXPECT_EQ(libraryRightClick(&wave).lines,
              (Lines{"All &Open", "All C&lose", "-", "C&ategory", "&Bank (off)"}));
    // The item under the mouse became the current one before each menu.
    EXPECT_EQ(wave.selectedAt, (std::vector<QPoint>(2, wave.mapToGlobal(QPoint(4, 6)))));
}

TEST(LibraryFiltersTest, TheVoiceLibraryOffersPresetsOnlyInAPluginHost)
{
    ConsoleMemAPITest::MemAPIHolder memapi = ConsoleMemAPITest::makeMemAPI(ConsoleMemAPITest::quietProbe());
    RecordingVstConnect host;
    memapi->MAPI_setVSTConnectInterface(&host);
    FakeContextMenuLibrary voices(ContextMenuLibrary::VoiceLibrary);
    voices.view = ContextMenuLibrary::BankView;
    voices.pasteable = false;
    voices.presetSaveable = false;
    voices.show();

    // The host type must be set before the filter is built, since the constructor reads it once.
    // That is why the second host below needs a filter of its own.
    host.hostType = VstIVstConnect_vst_kelta_keltb::kStandaloneHost;
    CVoiceLibraryEventFilter standalone(memapi.get(), &voices, nullptr);
    voices.installEventFilter(&standalone);
    const Lines standaloneRows = {"All &Open",     "All C&lose",  "-", "C&ategory", "&Bank (off)", "-",
                                  "&Copy",         "&Paste (off)", "-", "&Rename",   "-",
                                  "Clear All &Favorites"};
    EXPECT_EQ(libraryRightClick(&voices, "&Rename").lines, standaloneRows);
    EXPECT_EQ(voices.renames, 1);

    // Two installed filters would both see the click.
    voices.removeEventFilter(&standalone);
    host.hostType = VstIVstConnect_vst_kelta_keltb::kOtherHost;
    CVoiceLibraryEventFilter daw(memapi.get(), &voices, nullptr);
    voices.installEventFilter(&daw);
    Lines dawRows = standaloneRows;
    // Twelve standalone rows plus these two make 14. The cleared presetSaveable flag shows up only
    // here, where the row exists.
    dawRows.insert(dawRows.end(), {"-", "&Save VST Preset (off)"});
    EXPECT_EQ(libraryRightClick(&voices).lines, dawRows);
    // The host is declared after memapi and so is destroyed first; without this line memapi would
    // outlive the host it points to.
    memapi->MAPI_setVSTConnectInterface(nullptr);

    // Without a memory API the plug-in host's table is taken; a target that
    // is no library gets every row enabled.
    QWidget foreign;
    foreign.show();
    CVoiceLibraryEventFilter noHost(nullptr, &foreign, nullptr);
    foreign.installEventFilter(&noHost);
    // Nine commands and five separators.
    EXPECT_EQ(libraryRightClick(&foreign).lines.size(), 14u);
}

TEST(KeyboardFilterTest, DrumKeyRowsFollowTheWindowsAnswerAndRunItsSlot)
{
    FakeContextMenuWindow window;
    window.show();
    CKeyboardEventFilter filter(&window, nullptr);
    window.installEventFilter(&filter);
    // One refusal greys both rows.
    window.refused = {"drumInitialize"};
    EXPECT_EQ(libraryRightClick(&window).lines,
              (Lines{"Initialize key (off)", "Initialize key(with Wave) (off)"}));
    window.refused.clear();
    EXPECT_EQ(libraryRightClick(&window, "Initialize key(with Wave)").lines,
              (Lines{"Initialize key", "Initialize key(with Wave)"}));
    // No "contextSelection off" follows, because this filter does not derive from the main editor
    // filter that sends it.
    EXPECT_EQ(window.calls, Lines{"doDrumInitializeKeyWithWav"});

    QWidget foreign;
    foreign.show();
    CKeyboardEventFilter foreignFilter(&foreign, nullptr);
    foreign.installEventFilter(&foreignFilter);
    // On a foreign target these rows are greyed, whereas the library filters leave theirs enabled.
    EXPECT_EQ(libraryRightClick(&foreign).lines,
              (Lines{"Initialize key (off)", "Initialize key(with Wave) (off)"}));
}
