// The host audio-input setup as the shell opens it (editor 5) over a host
// that lists audio ports: the sorted and shortened lists, the saved choice
// found again, "Auto" and "Clear", two lists on one port, and what OK
// hands to the host and keeps while Cancel and Escape change nothing.
#include "addons/sync/vsti/SetupVSTi.h"
#include "addons/sync/panel/tests/SyncAddOnShell.h"

#include "framework/utilities/EditorSettings.h"
#include "widgets/buttons/COnOffButton.h"
#include "widgets/popups/CVPopup.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace SyncAddOnTest;
using SyncInit_vst_kelta_keltb::SetupVSTi;

// Text colour expected for a list whose port is owned by another list; the next one is for a list
// that kept its port or has none.
const QColor SetupVSTiTaken(255, 255, 51);
const QColor SetupVSTiText(255, 196, 196);

// Gives the host four ports before any dialog exists. The dialog reads ports and preferences while
// it opens, so a test changes either of them before it calls open().
class SetupVSTiFixture : public testing::Test {
protected:
    SetupVSTiFixture()
    {
        for (int port = 1; port <= 4; ++port) {
            const std::string name = "Orvane KELTA/KELTB Port" + std::to_string(port);
            host().audioPorts.push_back({name, "host|" + name});
        }
    }

    SyncVstConnect& host() { return shell.stack.instrument.host; }
    // Null when the shell hands back some other widget, hence the ASSERT_NE in each test.
    SetupVSTi* open() { return dynamic_cast<SetupVSTi*>(shell.open(5)); }
    // Splits at the separator the dialog joins with, so a position here equals the list's value
    // for that port.
    static QStringList labels(const CVPopup_vst_kelta_keltb* list)
    {
        return list->labels().split(QLatin1Char(';'));
    }
    QVariant saved(int item) const { return shell.stack.preferences.items.value(item); }

    SyncAddOnShell shell{VstIVstConnect_vst_kelta_keltb::kOtherHost};
};

TEST_F(SetupVSTiFixture, TheListsOfferTheInstrumentsPortsShortenedAndAutoTakesPorts3And4)
{
    SetupVSTi* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // Ports 3 and 4 are sorted ahead of 1 and 2, after the unassigned entry. The index is
    // therefore not the port number: value 1 is Port3 and value 3 is Port1, which the other tests
    // rely on.
    const QStringList expected{QStringLiteral("Not Assigned"), QStringLiteral("KELTA/KELTB Port3"),
                               QStringLiteral("KELTA/KELTB Port4"), QStringLiteral("KELTA/KELTB Port1"),
                               QStringLiteral("KELTA/KELTB Port2")};
    for (CVPopup_vst_kelta_keltb* list : {dialog->lstAudioInputPort1, dialog->lstAudioInputPort4}) {
        EXPECT_EQ(labels(list), expected);
        EXPECT_EQ(list->value(), 0);
    }
    ASSERT_FALSE(dialog->btnAuto->isHidden());
    // Input 3 gets a port first, so that its return to 0 below shows that "Auto" also resets the
    // inputs it proposes nothing for.
    dialog->lstAudioInputPort3->setValue(3);
    QTest::mouseClick(dialog->btnAuto, Qt::LeftButton);
    EXPECT_EQ(dialog->lstAudioInputPort1->shownText(), QStringLiteral("KELTA/KELTB Port3"));
    EXPECT_EQ(dialog->lstAudioInputPort2->shownText(), QStringLiteral("KELTA/KELTB Port4"));
    EXPECT_EQ(dialog->lstAudioInputPort3->value(), 0);
    EXPECT_EQ(dialog->lstAudioInputPort4->value(), 0);
}

TEST_F(SetupVSTiFixture, TheListTouchedLastOwnsASharedPortAndOkUnassignsTheOther)
{
    SetupVSTi* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // Both lists take Port1; the second call makes list 2 the owner, so list 1 loses the port
    // without its value changing.
    dialog->lstAudioInputPort1->setValue(3);
    dialog->lstAudioInputPort2->setValue(3);
    EXPECT_EQ(dialog->lstAudioInputPort1->property("foregroundColor").value<QColor>(), SetupVSTiTaken);
    EXPECT_EQ(dialog->lstAudioInputPort2->property("foregroundColor").value<QColor>(), SetupVSTiText);
    EXPECT_EQ(labels(dialog->lstAudioInputPort1)[3], QStringLiteral("! KELTA/KELTB Port1"));
    EXPECT_EQ(labels(dialog->lstAudioInputPort2)[3], QStringLiteral("KELTA/KELTB Port1"));
    // List 4 never chose the port, yet marks it as taken.
    EXPECT_EQ(labels(dialog->lstAudioInputPort4)[3], QStringLiteral("! KELTA/KELTB Port1"));
    // Picking the shown item again makes list 1 the owner.
    emit dialog->lstAudioInputPort1->selected(3);
    EXPECT_EQ(dialog->lstAudioInputPort1->property("foregroundColor").value<QColor>(), SetupVSTiText);
    EXPECT_EQ(dialog->lstAudioInputPort2->property("foregroundColor").value<QColor>(), SetupVSTiTaken);
    // Gives the port back to list 2 before OK, so input 1 is the one that ends up unassigned.
    emit dialog->lstAudioInputPort2->selected(3);

    QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    // The unassigned inputs reach the host as "", while the preference item of input 1 holds "Not
    // Assigned".
    EXPECT_EQ(host().connectedInputs,
              (std::vector<std::string>{"", "host|Orvane KELTA/KELTB Port1", "", ""}));
    EXPECT_EQ(saved(542).toString(), QStringLiteral("Not Assigned"));
    EXPECT_EQ(saved(543).toString(), QStringLiteral("host|Orvane KELTA/KELTB Port1"));
    // A fresh settings object shows that OK wrote the choice through to the settings, not only to
    // the preference items.
    NS_Utilities_vst_kelta_keltb::EditorSettings settings;
    EXPECT_EQ(settings.value(QStringLiteral("/preferences/enum543")).toString(),
              QStringLiteral("host|Orvane KELTA/KELTB Port1"));
}

TEST_F(SetupVSTiFixture, ASavedChoiceIsFoundExactlyOrByItsLastSectionAndAMissingOneIsNotAssigned)
{
    // Each saved item takes a different path. Item 542 matches a port exactly. Item 543 has
    // another first section and writes "Mixer In - 3" where the port has "Mixer In 3", and is
    // still found by its last section. Item 544 matches nothing and falls back to 0. Input 4 has
    // no saved item at all.
    host().audioPorts.push_back({"Mixer In", "new|Mixer In 3"});
    shell.stack.preferences.setProperty(542, QStringLiteral("host|Orvane KELTA/KELTB Port2"));
    shell.stack.preferences.setProperty(543, QStringLiteral("old|Mixer In - 3"));
    shell.stack.preferences.setProperty(544, QStringLiteral("gone|Nothing"));
    SetupVSTi* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->lstAudioInputPort1->shownText(), QStringLiteral("KELTA/KELTB Port2"));
    EXPECT_EQ(dialog->lstAudioInputPort2->shownText(), QStringLiteral("Mixer In"));
    EXPECT_EQ(dialog->lstAudioInputPort3->value(), 0);
    EXPECT_EQ(dialog->lstAudioInputPort4->value(), 0);
}

TEST_F(SetupVSTiFixture, APortNameWithASemicolonStaysOneItemSoOkSavesTheRightPort)
{
    host().audioPorts.push_back({"Bus 1;2", "host|Bus 1;2"});
    SetupVSTi* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // The unassigned entry, the four ports of the fixture and the new one; an unreplaced ";" would
    // make it seven.
    ASSERT_EQ(labels(dialog->lstAudioInputPort1).size(), 6);
    // The added port is the last entry, index 5.
    dialog->lstAudioInputPort1->setValue(5);
    EXPECT_EQ(dialog->lstAudioInputPort1->shownText(), QStringLiteral("Bus 1,2"));
    // Return takes the shortcut to accept(), the same path as the OK button. The label has a
    // comma, but the saved identifier keeps its semicolon.
    QTest::keyClick(dialog, Qt::Key_Return);
    EXPECT_EQ(saved(542).toString(), QStringLiteral("host|Bus 1;2"));
    EXPECT_EQ(host().connectedInputs.front(), "host|Bus 1;2");
}

TEST_F(SetupVSTiFixture, ClearThenOkUnassignsAllFourAndCancelOrEscapeKeepNothing)
{
    shell.stack.preferences.setProperty(542, QStringLiteral("host|Orvane KELTA/KELTB Port3"));
    // The unary plus turns each lambda into a plain function pointer; without it the two would
    // have different types and could not share one initializer list.
    for (const auto leave : {+[](SetupVSTi* d) { QTest::mouseClick(d->btnCancel, Qt::LeftButton); },
                             +[](SetupVSTi* d) { QTest::keyClick(d, Qt::Key_Escape); }}) {
        SetupVSTi* dialog = open();
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->btnClear, Qt::LeftButton);
        leave(dialog);
        EXPECT_FALSE(dialog->isVisible());
        // Clearing moved the lists only: the host was never called and the saved port is still
        // there.
        EXPECT_TRUE(host().connectedInputs.empty());
        EXPECT_EQ(saved(542).toString(), QStringLiteral("host|Orvane KELTA/KELTB Port3"));
        // Removes the dialog just left, so the next open() builds its lists from the saved choice
        // again.
        delete shell.dialog;
    }
    SetupVSTi* dialog = open();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->btnClear, Qt::LeftButton);
    QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    // This time the cleared lists are accepted, and the host gets four empty names in one call.
    EXPECT_EQ(host().connectedInputs, std::vector<std::string>(4, ""));
    for (int item = 542; item <= 545; ++item)
        EXPECT_EQ(saved(item).toString(), QStringLiteral("Not Assigned")) << item;
}

TEST_F(SetupVSTiFixture, WithoutAHostConnectionAutoIsHiddenAndOkOnlyCloses)
{
    // Leaves the dialog without ports. A list still has one item, so its maximum is 0, and
    // accept() finds more items than ports and skips both the host and the preferences.
    host().withAudioPorts = false;
    SetupVSTi* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->btnAuto->isHidden());
    EXPECT_EQ(dialog->lstAudioInputPort1->maximum(), 0);
    QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(host().connectedInputs.empty());
    EXPECT_TRUE(shell.stack.preferences.items.isEmpty());
}

} // namespace
