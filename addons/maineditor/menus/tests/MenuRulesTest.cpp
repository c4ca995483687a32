// The enablement rules of the shell's entries, as sentences over states.
#include "addons/maineditor/menus/MenuRules.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace MainEditor_vst_kelta_keltb;

// An idle, online editor in multi mode with a part selected and something edited.
MenuWindowState idle()
{
    // The fields not set here keep their defaults. Of these, activeTab 1 and partTabArea 1 are
    // what select a part, while voiceMode false gives multi mode.
    MenuWindowState s;
    s.hasMemAPI = true;
    s.online = true;
    s.mixingEdited = true;
    s.voiceEdited = true;
    s.undoAvailable = true;
    s.redoAvailable = true;
    return s;
}

// A change applied to a fresh idle() state. As each one alters a single aspect, a refusal in the
// table can be traced to that aspect alone.
struct Situation {
    const char* name;
    std::function<void(MenuWindowState&)> apply;
};

const Situation idleEditor{"idle", [](MenuWindowState&) {}};
const Situation libraryShown{"library shown", [](MenuWindowState& s) { s.libraryShown = true; }};
const Situation mixingCompare{"mixing compare", [](MenuWindowState& s) { s.multiCompareOn = true; }};
const Situation voiceCompare{"voice compare", [](MenuWindowState& s) { s.voiceCompareOn = true; }};
// Leaves the tab and the part area as they were, so the voice rules still hold, while those for
// the multi refuse.
const Situation voiceMode{"voice mode", [](MenuWindowState& s) { s.voiceMode = true; }};
const Situation offline{"offline", [](MenuWindowState& s) { s.online = false; }};
// With voiceMode still false, area 0 means that no part's voice is selected, which is what the
// voice rules refuse on.
const Situation commonSelected{"multi common", [](MenuWindowState& s) { s.partTabArea = 0; }};
const Situation audioInputTab{"audio-input tab", [](MenuWindowState& s) { s.activeTab = 2; }};
// Clears both flags together, so one situation serves the rows of both compares.
const Situation nothingEdited{"nothing edited", [](MenuWindowState& s) { s.mixingEdited = s.voiceEdited = false; }};
const Situation noHistory{"no history", [](MenuWindowState& s) { s.undoAvailable = s.redoAvailable = false; }};
const Situation noMemAPI{"no memory API", [](MenuWindowState& s) { s.hasMemAPI = false; }};

// The rows hold pointers to the situations above, which are namespace constants and so outlive any
// row.
struct RuleRow {
    MenuRule rule;
    const char* ruleName;
    std::vector<const Situation*> allowed;
    std::vector<const Situation*> refused;
};

TEST(MenuRulesTable, EveryRuleAllowsAndRefusesInTheSituationsOfItsRow)
{
    // A situation is listed as allowed also where the rule ignores the flag it changes. Undo stays
    // allowed offline because it needs the memory API but not the connection, whereas Store Global
    // needs both and refuses. Initialize Mixing stays allowed during a mixing compare, as it never
    // asks noCompare().
    const RuleRow rows[] = {
        {MenuRule::File, "File", {&idleEditor, &mixingCompare, &offline}, {&libraryShown}},
        {MenuRule::Edit, "Edit", {&idleEditor, &voiceCompare, &voiceMode}, {&libraryShown}},
        {MenuRule::Bulk, "Bulk", {&idleEditor, &offline, &voiceMode}, {&libraryShown, &mixingCompare, &voiceCompare}},
        {MenuRule::Undo, "Undo", {&idleEditor, &offline}, {&libraryShown, &mixingCompare, &voiceCompare, &noHistory, &noMemAPI}},
        {MenuRule::Redo, "Redo", {&idleEditor}, {&libraryShown, &mixingCompare, &voiceCompare, &noHistory, &noMemAPI}},
        {MenuRule::MultiInitialize, "Initialize Mixing", {&idleEditor, &mixingCompare, &offline}, {&libraryShown, &voiceMode}},
        {MenuRule::VoiceInitialize, "Initialize Voice", {&idleEditor, &voiceMode, &mixingCompare}, {&libraryShown, &commonSelected, &audioInputTab}},
        {MenuRule::GlobalStore, "Store Global", {&idleEditor, &voiceMode}, {&libraryShown, &mixingCompare, &voiceCompare, &offline, &noMemAPI}},
        {MenuRule::MultiStore, "Store Mixing", {&idleEditor}, {&libraryShown, &mixingCompare, &voiceCompare, &offline, &voiceMode}},
        {MenuRule::VoiceStore, "Store Voice", {&idleEditor, &offline, &voiceMode}, {&libraryShown, &mixingCompare, &voiceCompare, &commonSelected, &audioInputTab}},
        {MenuRule::MultiCompare, "Mixing Compare", {&idleEditor, &mixingCompare}, {&libraryShown, &voiceMode, &nothingEdited}},
        {MenuRule::VoiceCompare, "Voice Compare", {&idleEditor, &voiceCompare, &voiceMode}, {&libraryShown, &nothingEdited, &commonSelected, &audioInputTab}},
        {MenuRule::Online, "Hardware Utility", {&idleEditor}, {&offline}},
    };
    for (const RuleRow& row : rows) {
        for (const Situation* situation : row.allowed) {
            // Built anew for each situation, so that no change carries over into the next one.
            MenuWindowState s = idle();
            situation->apply(s);
            // EXPECT rather than ASSERT lets the loop go on, so one run reports each failing pair,
            // named by rule and situation.
            EXPECT_TRUE(menuRuleAllows(row.rule, s)) << row.ruleName << " when " << situation->name;
        }
        for (const Situation* situation : row.refused) {
            MenuWindowState s = idle();
            situation->apply(s);
            EXPECT_FALSE(menuRuleAllows(row.rule, s)) << row.ruleName << " when " << situation->name;
        }
    }
}

TEST(MenuRulesTable, ARunningCompareKeepsItsOwnEntryEvenWithNothingEditedOrALibraryShown)
{
    MenuWindowState s = idle();
    // Takes away what starting a compare would need, so only the flag of the running compare can
    // make the rule true.
    s.mixingEdited = s.voiceEdited = false;
    s.libraryShown = true;
    s.multiCompareOn = true;
    EXPECT_TRUE(menuRuleAllows(MenuRule::MultiCompare, s));
    // The mixing compare is ended first, so the voice rule is judged with its own flag alone.
    s.multiCompareOn = false;
    s.voiceCompareOn = true;
    EXPECT_TRUE(menuRuleAllows(MenuRule::VoiceCompare, s));
}

TEST(MenuEntryTable, GovernedEntriesNameTheirMenusPositionsAndTexts)
{
    // The list is compared as a whole, so the test pins the order of the entries as well as their
    // contents; adding or moving an entry means changing the expected list too.
    const MenuEntryTable entries = governedMenuEntries();
    QStringList found;
    // The star stands for the null text of the voice-initialise entry, whose two wordings are
    // checked separately at the end.
    for (const MenuEntry* entry = entries.begin; entry != entries.end; ++entry)
        found << QStringLiteral("%1 %2 %3").arg(entry->menu).arg(entry->position).arg(entry->text ? entry->text : "*");
    EXPECT_EQ(found, (QStringList{"&File 8 &Hardware Utility...", "&Edit 0 &Undo", "&Edit 1 &Redo", "&Edit 3 &Copy",
                                  "&Edit 4 &Paste", "&Edit 6 &Initialize Current Mixing...", "&Edit 7 *",
                                  "&Edit 9 Store Global", "&Edit 10 Store Mixing", "&Edit 11 &Store Voice...",
                                  "&Edit 13 &Mixing Compare", "&Edit 14 &Voice Compare"}));
    // The test installs no translator, so translate() returns the source text, with the ampersand
    // of the shortcut still in it.
    EXPECT_EQ(voiceInitializeText(true), QStringLiteral("I&nitialize Current Voice..."));
    EXPECT_EQ(voiceInitializeText(false), QStringLiteral("I&nitialize Current Part Voice..."));
}

} // namespace
