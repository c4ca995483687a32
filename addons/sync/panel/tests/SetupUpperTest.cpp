// The port and sync-direction panel as a user meets it: its first-start
// look, a saved port that is missing, choosing ports and saving them (a new
// port 4 takes the editor offline, port 1 does not), direction toggles, and
// port names that carry the popups' label separator.
#include "addons/sync/panel/SetupUpper.h"
#include "addons/sync/panel/tests/SyncPanelStack.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/buttons/CRadioButton.h"
#include "widgets/frames/CBgFrame.h"
#include "widgets/frames/CExpress.h"
#include "widgets/labels/CLabelDisplay.h"
#include "widgets/pictures/tests/TextInk.h"
#include "widgets/popups/CVPopup.h"

#include "console/qobject/J7RQObject.h"
#include "framework/transport/MidiServiceChoice.h"

#include <QFontMetrics>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace SyncAddOnTest;
using SyncInit_vst_kelta_keltb::SetupUpper;

const QString NotAssigned = QStringLiteral("Not Assigned");
const QColor MissingPortColour(255, 255, 51);
const QColor PortColour(255, 196, 196);
const QString ToInstrument = QStringLiteral("PC > KELTA/KELTB");
const QString ToComputer = QStringLiteral("KELTA/KELTB > PC");

QString setupUpperPopupText(const CVPopup_vst_kelta_keltb* popup)
{
    return popup->labelList().value(popup->value());
}

class SetupUpperFixture : public testing::Test {
protected:
    // The instrument's two ports, another device and the panel built over them.
    SetupUpperFixture()
    {
        for (const char* name : {"Orvane KELTA/KELTB Port1", "Orvane KELTA/KELTB Port4", "Synth"}) {
            inputs.append(stack.proxy.addInput(QString::fromUtf8(name)));
            outputs.append(stack.proxy.addOutput(QString::fromUtf8(name)));
        }
    }
    void makePanel()
    {
        panel = std::make_unique<SetupUpper>(nullptr, stack.memapi());
        panel->loadPrefsFromMemAPI();
    }

    SyncPanelStack stack;
    QList<QUuid> inputs;
    QList<QUuid> outputs;
    std::unique_ptr<SetupUpper> panel;
};

TEST_F(SetupUpperFixture, AFirstStartShowsTheDefaultsAndAsksForAPort)
{
    makePanel();
    EXPECT_FALSE(panel->btnUsbDetail->isChecked());
    EXPECT_EQ(panel->stackPortTypeBackground->currentIndex(), 0);
    EXPECT_EQ(setupUpperPopupText(panel->lstUSBPort), NotAssigned);
    EXPECT_EQ(panel->lstUSBPort->labelList(), (QStringList{NotAssigned, QStringLiteral("KELTA/KELTB")}));
    EXPECT_EQ(setupUpperPopupText(panel->lstDeviceNumber), QStringLiteral("1"));
    struct Item {
        COnOffButton_vst_kelta_keltb* onOff;
        CLabelDisplay_vst_kelta_keltb* text;
        bool on;
        QString direction;
    };
    for (const Item& item : {Item{panel->btnMaster, panel->textMasterDirection, true, ToInstrument},
                             Item{panel->btnCurrent, panel->textCurrentDirection, true, ToInstrument},
                             Item{panel->btnVoice, panel->textVoiceDirection, false, ToComputer}}) {
        SCOPED_TRACE(item.onOff->objectName().toStdString());
        EXPECT_EQ(item.onOff->isChecked(), item.on);
        EXPECT_EQ(item.text->text(), item.direction);
    }
    EXPECT_TRUE(panel->btnAutoStart->isChecked());
    EXPECT_FALSE(panel->lblMessage1->isHidden() == false);
    EXPECT_TRUE(panel->lblMessage2->isHidden() == false);
    EXPECT_FALSE(panel->portReady);
}

TEST_F(SetupUpperFixture, AMissingSavedPortIsListedInItsAlertColourAndBlocksTheStart)
{
    stack.preferences.setProperty(578, QStringLiteral("KELTA/KELTB 9"));
    makePanel();
    EXPECT_EQ(setupUpperPopupText(panel->lstUSBPort), QStringLiteral("! KELTA/KELTB 9"));
    EXPECT_EQ(panel->lstUSBPort->property("foregroundColor").value<QColor>(), MissingPortColour);
    EXPECT_TRUE(panel->lblMessage1->isHidden() == false);
    EXPECT_FALSE(panel->lblMessage2->isHidden() == false);
    EXPECT_FALSE(panel->portReady);

    // Saving then writes the choices but no port.
    stack.preferences.setProperty(574, QStringLiteral("kept"));
    EXPECT_TRUE(panel->savePrefsToMemAPI());
    EXPECT_EQ(stack.preferences.getProperty(574).toString(), QStringLiteral("kept"));
    EXPECT_EQ(stack.preferences.getProperty(578).toString(), QStringLiteral("KELTA/KELTB 9"));
}

// Without a MIDI service no port can be there: instead of "The chosen port
// is missing." the alert line says why and what brings the service up, in
// letters one can read on the dialog; once the service runs (a notice from
// the proxy) the line goes and the port alert is back.
TEST_F(SetupUpperFixture, WithoutAMidiServiceTheAlertLineSaysWhyAndWhatToDoUntilItRuns)
{
    stack.preferences.setProperty(578, QStringLiteral("KELTA/KELTB 9"));
    stack.proxy.problem = QStringLiteral("there is no ALSA sequencer (/dev/snd/seq) and JACK is not in use");
    makePanel();
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    const QLabel* line = panel->lblServiceProblem;
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), QStringLiteral("Offline: there is no ALSA sequencer (/dev/snd/seq) and JACK is not in "
                                           "use.\nLoad the ALSA sequencer (modprobe snd-seq), then connect the "
                                           "instrument.\nMIDI service ALSA (automatic); Setup's MIDI Service "
                                           "chooses another at the next start."));
    EXPECT_TRUE(panel->lblMessage1->isHidden());
    EXPECT_TRUE(panel->lblMessage2->isHidden());
    // Every line is drawn whole, in letters of a readable size, inside the panel.
    const QFontMetrics metrics(line->font());
    EXPECT_GE(metrics.height(), 11);
    EXPECT_LE(line->heightForWidth(line->width()), line->height());
    EXPECT_TRUE(panel->rect().contains(line->geometry()));
    const QImage drawn = panel->grab(line->geometry()).toImage();
    const TextInk::Ink ink = TextInk::inkOnItsGround(drawn, drawn.rect());
    EXPECT_GE(ink.contrast, 4.5) << "the letters are drawn";
    EXPECT_GE(ink.rows, 16) << "both lines are drawn";
    drawn.save(QStringLiteral("setup-service-problem.png"));

    stack.proxy.problem.clear();
    emit stack.memapi()->qObject()->midiServiceChanged();
    EXPECT_FALSE(line->isVisible());
    EXPECT_FALSE(panel->lblMessage1->isHidden()) << "the saved port is still missing";
}

// A panel shown while the service was gone (a JACK server restarted with
// the instrument) lists the chosen ports anew once the service is back:
// the instrument's device is chosen and the panel ready, no port alert.
TEST_F(SetupUpperFixture, APanelShownWhileTheServiceWasGoneListsThePortsAnewOnceItIsBack)
{
    stack.preferences.setProperty(578, QStringLiteral("KELTA/KELTB"));
    stack.proxy.clear();
    stack.proxy.problem = QStringLiteral("no JACK server \"default\" runs");
    makePanel();
    ASSERT_EQ(setupUpperPopupText(panel->lstUSBPort).toStdString(), "! KELTA/KELTB");
    ASSERT_FALSE(panel->portReady);

    for (const char* name : {"Orvane KELTA/KELTB Port1", "Orvane KELTA/KELTB Port4"}) {
        stack.proxy.addInput(QString::fromUtf8(name));
        stack.proxy.addOutput(QString::fromUtf8(name));
    }
    stack.proxy.problem.clear();
    emit stack.memapi()->qObject()->midiServiceChanged();
    EXPECT_EQ(setupUpperPopupText(panel->lstUSBPort).toStdString(), "KELTA/KELTB");
    EXPECT_TRUE(panel->lblMessage1->isHidden()) << "no port is missing";
    EXPECT_TRUE(panel->portReady);
}

TEST_F(SetupUpperFixture, ChoosingTheMergedPortMakesThePanelReadyAndSavesBothPortsOfTheDevice)
{
    makePanel();
    QSignalSpy enabled(panel.get(), &SetupUpper::updatePortEnable);
    panel->lstUSBPort->setValue(1);
    EXPECT_TRUE(panel->portReady);
    EXPECT_EQ(enabled.count(), 1);
    EXPECT_EQ(panel->lstUSBPort->property("foregroundColor").value<QColor>(), PortColour);
    EXPECT_FALSE(panel->lblMessage2->isHidden() == false);

    stack.setOnline(1);
    ASSERT_TRUE(panel->savePrefsToMemAPI());
    const SyncPreferences& saved = stack.preferences;
    EXPECT_EQ(saved.getProperty(578).toString(), QStringLiteral("KELTA/KELTB"));
    EXPECT_EQ(QUuid::fromString(saved.getProperty(569).toString()), inputs[0]);
    EXPECT_EQ(QUuid::fromString(saved.getProperty(574).toString()), inputs[1]);
    EXPECT_EQ(QUuid::fromString(saved.getProperty(570).toString()), outputs[0]);
    EXPECT_EQ(QUuid::fromString(saved.getProperty(575).toString()), outputs[1]);
    EXPECT_EQ(saved.getProperty(576).toString(), QStringLiteral("Orvane KELTA/KELTB Port4"));
    EXPECT_EQ(saved.getProperty(573).toInt(), 0);
    // A new port 4: the editor goes offline.
    EXPECT_EQ(stack.online(), 0);
}

TEST_F(SetupUpperFixture, OnlyANewPort4TakesTheEditorOffline)
{
    stack.preferences.setProperty(573, 1);
    stack.preferences.setProperty(574, inputs[1].toString());
    stack.preferences.setProperty(575, outputs[1].toString());
    makePanel();
    ASSERT_TRUE(panel->btnUsbDetail->isChecked());
    EXPECT_EQ(panel->stackPortTypeBackground->currentIndex(), 1);
    EXPECT_TRUE(panel->portReady);

    struct Change {
        CVPopup_vst_kelta_keltb* popup;
        int value;
        int onlineAfter;
    };
    // Sorted for the instrument's driver: Port1, Port4, then the rest.
    for (const Change& change : {Change{panel->lstOutPort1, 3, 1}, Change{panel->lstInpPort1, 3, 1},
                                 Change{panel->lstOutPort4, 3, 0}}) {
        SCOPED_TRACE(change.popup->objectName().toStdString());
        stack.setOnline(1);
        change.popup->setValue(change.value);
        ASSERT_TRUE(panel->savePrefsToMemAPI());
        EXPECT_EQ(stack.online(), change.onlineAfter);
    }
    EXPECT_EQ(QUuid::fromString(stack.preferences.getProperty(575).toString()), outputs[2]);
}

TEST_F(SetupUpperFixture, AMissingPort4RaisesTheAlertInTheDetailViewAMissingPort1OnlyItsColour)
{
    stack.preferences.setProperty(573, 1);
    stack.preferences.setProperty(569, QUuid::createUuid().toString());
    stack.preferences.setProperty(571, QStringLiteral("Gone Port1"));
    stack.preferences.setProperty(574, inputs[1].toString());
    stack.preferences.setProperty(575, outputs[1].toString());
    makePanel();
    EXPECT_EQ(setupUpperPopupText(panel->lstInpPort1), QStringLiteral("! Gone Port1"));
    EXPECT_EQ(panel->lstInpPort1->property("foregroundColor").value<QColor>(), MissingPortColour);
    EXPECT_FALSE(panel->lblMessage1->isHidden() == false);
    EXPECT_TRUE(panel->portReady);

    stack.preferences.setProperty(575, QUuid::createUuid().toString());
    stack.preferences.setProperty(577, QStringLiteral("Gone Port4"));
    panel->loadPrefsFromMemAPI();
    EXPECT_EQ(setupUpperPopupText(panel->lstOutPort4), QStringLiteral("! Gone Port4"));
    EXPECT_TRUE(panel->lblMessage1->isHidden() == false);
    EXPECT_FALSE(panel->portReady);
}

TEST_F(SetupUpperFixture, AStoredDetailFlagOutsideZeroAndOneLoadsNothing)
{
    stack.preferences.setProperty(573, 2);
    stack.preferences.setProperty(0, 5);
    makePanel();
    EXPECT_EQ(panel->lstDeviceNumber->value(), 0);
    EXPECT_EQ(panel->lstUSBPort->labelList(), QStringList{QStringLiteral("No Assign")});
}

// JACK lists the instrument's ports after the name of their client: the
// device list still offers the instrument, and its long port names, cut to
// fit the detail view, are cut with three full stops, a mark every font
// draws.
TEST(SetupUpperJackTest, AJackInstrumentIsOfferedAndItsLongPortNamesAreCutWithFullStops)
{
    SyncPanelStack stack;
    QList<QUuid> inputs;
    for (const char* name : {"synth out Orvane KELTA/KELTB Port1", "synth out Orvane KELTA/KELTB Port4"}) {
        inputs.append(stack.proxy.addInput(QString::fromUtf8(name)));
        stack.proxy.addOutput(QString::fromUtf8(name));
    }
    SetupUpper panel(nullptr, stack.memapi());
    panel.loadPrefsFromMemAPI();
    EXPECT_EQ(panel.lstUSBPort->labelList(), (QStringList{NotAssigned, QStringLiteral("KELTA/KELTB")}));
    panel.lstUSBPort->setValue(1);
    EXPECT_TRUE(panel.portReady);
    ASSERT_TRUE(panel.savePrefsToMemAPI());
    EXPECT_EQ(QUuid::fromString(stack.preferences.getProperty(574).toString()), inputs[1]);

    stack.preferences.setProperty(573, 1);
    panel.loadPrefsFromMemAPI();
    for (CVPopup_vst_kelta_keltb* popup : {panel.lstInpPort1, panel.lstInpPort4, panel.lstOutPort1, panel.lstOutPort4}) {
        SCOPED_TRACE(popup->objectName().toStdString());
        // Cut in the middle: both ends of the name stay in sight.
        const QString shown = popup->shownText();
        EXPECT_TRUE(shown.startsWith(QStringLiteral("synth"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("..."))) << shown.toStdString();
        EXPECT_FALSE(shown.contains(QChar(0xFB02))) << shown.toStdString();
    }
}

TEST(SetupUpperHostTest, AHostOutputNamedWithTheLabelSeparatorKeepsEveryEntryInItsPlace)
{
    SyncPanelStack stack(VstIVstConnect_vst_kelta_keltb::kOtherHost);
    stack.instrument.host.hostOuts = {{"Desk;Left", "daw:1"}, {"Zeta", "daw:2"}};
    stack.preferences.setProperty(521, 1);
    stack.preferences.setProperty(558, QStringLiteral("daw:2"));
    stack.preferences.setProperty(12, QStringLiteral("Zeta"));
    SetupUpper panel(nullptr, stack.memapi());
    panel.loadPrefsFromMemAPI();
    EXPECT_EQ(setupUpperPopupText(panel.lstOutPort1), QStringLiteral("Zeta"));

    panel.lstOutPort1->setValue(int(panel.lstOutPort1->labelList().indexOf(QStringLiteral("Desk,Left"))));
    ASSERT_TRUE(panel.savePrefsToMemAPI());
    EXPECT_EQ(stack.preferences.getProperty(558).toString(), QStringLiteral("daw:1"));
    EXPECT_EQ(stack.preferences.getProperty(12).toString(), QStringLiteral("Desk;Left"));
}

TEST_F(SetupUpperFixture, ADirectionToggleFlipsItsOwnItemOnly)
{
    makePanel();
    panel->show();
    QTest::mouseClick(panel->btnMasterToggle, Qt::LeftButton);
    EXPECT_TRUE(panel->btnMasterPC->isChecked());
    EXPECT_FALSE(panel->btnMasterVJ->isChecked());
    EXPECT_EQ(panel->textMasterDirection->text(), ToComputer);
    EXPECT_EQ(panel->textCurrentDirection->text(), ToInstrument);
    QTest::mouseClick(panel->btnMasterToggle, Qt::LeftButton);
    EXPECT_TRUE(panel->btnMasterVJ->isChecked());
    EXPECT_EQ(panel->textMasterDirection->text(), ToInstrument);
}

} // namespace

namespace {

// The MIDI service list under its caption shows the stored choice; saving
// the panel stores the one shown, for the editor's next start.
TEST_F(SetupUpperFixture, TheMidiServiceListShowsTheStoredChoiceAndSavingStoresTheOneShown)
{
    using Transport_vst_kelta_keltb::MidiService;
    ASSERT_TRUE(Transport_vst_kelta_keltb::storeMidiService(MidiService::Alsa));
    makePanel();
    EXPECT_EQ(setupUpperPopupText(panel->lstMidiService), QStringLiteral("ALSA"));
    EXPECT_EQ(panel->lstMidiService->labelList(),
              (QStringList{QStringLiteral("Auto"), QStringLiteral("JACK"), QStringLiteral("ALSA")}));
    // Its caption is drawn in the background just over the list.
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    const QRect list = panel->lstMidiService->geometry().translated(panel->setupUpperBackground->pos());
    const QImage caption = panel->grab(QRect(list.x() - 15, list.y() - 14, 84, 11)).toImage();
    int light = 0;
    for (int y = 0; y < caption.height(); ++y)
        for (int x = 0; x < caption.width(); ++x)
            light += qGray(caption.pixel(x, y)) > 160;
    EXPECT_GT(light, 40) << "the caption's letters";

    for (const MidiService shown : {MidiService::Jack, MidiService::Automatic}) {
        panel->lstMidiService->setValue(int(shown));
        panel->savePrefsToMemAPI();
        EXPECT_EQ(Transport_vst_kelta_keltb::storedMidiService(), shown);
    }
    panel->lstMidiService->setValue(int(MidiService::Alsa));
    makePanel(); // a panel closed without saving stores nothing
    EXPECT_EQ(setupUpperPopupText(panel->lstMidiService), QStringLiteral("Auto"));
}

} // namespace
