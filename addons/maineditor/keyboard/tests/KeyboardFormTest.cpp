// The keyboard panel's form: every widget of the table where the panel
// looks for it, with the settings the user sees.
#include "addons/maineditor/keyboard/KeyboardForm.h"
#include "addons/maineditor/keyboard/tests/RecordingKeyboardHost.h"

#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CExpress.h"
#include "widgets/keyboards/CKeyboard.h"
#include "widgets/popups/CVPopup.h"

#include <QSet>

namespace {

using namespace MainEditor_vst_kelta_keltb;

// The host is declared before the panel because the panel is given its address. Members are built
// in this order and destroyed in the reverse one, so the host outlives the panel.
class KeyboardFormFixture : public ::testing::Test {
protected:
    KeyboardPanelTest::RecordingKeyboardHost host;
    Keyboard panel{nullptr, &host};

    // Geometry is relative to the widget's parent, so an x or y of 0 is the corner of its frame,
    // not of the panel. CExpress is asked first through its own geometry(). Whatever else carries
    // the name is cast to QWidget without a check, so this is only for names that belong to one of
    // the two kinds.
    QRect geometryOf(const QString& name) const
    {
        QObject* object = panel.findChild<QObject*>(name);
        if (auto* element = qobject_cast<CExpress*>(object))
            return element->geometry();
        // An unknown name gives a null QRect, which equals none of the expected rectangles, so a
        // missing widget fails the comparison instead of crashing.
        return object != nullptr ? static_cast<QWidget*>(object)->geometry() : QRect();
    }
};

TEST_F(KeyboardFormFixture, EveryOneOfTheTableRowsIsMadeOnceUnderItsName)
{
    const std::vector<KeyRow>& rows = keyboardRows();
    // The form's rows and the captions of the audio connection and Local switch.
    EXPECT_EQ(rows.size(), 190u);
    QSet<QString> names;
    for (const KeyRow& row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        // findChild returns one match even when several children share a name, so a duplicate row
        // would go unnoticed further down. It has to be caught here, before the name joins the
        // set.
        EXPECT_FALSE(names.contains(row.name));
        names.insert(row.name);
        QObject* made = panel.findChild<QObject*>(row.name);
        // This has to stop the test, since the next line dereferences the object.
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->property("namedAddress").toString(), row.address);
    }
    EXPECT_EQ(panel.objectName(), "Keyboard");
    EXPECT_EQ(panel.size(), QSize(1014, 109));
}

TEST_F(KeyboardFormFixture, WidgetsLieWhereTheFormPutsThem)
{
    const struct {
        const char* name;
        QRect geometry;
    } cases[] = {
        {"labelPart", {4, 14, 33, 14}},          {"hueSlider", {2, 2, 23, 62}},
        {"hueCloseButton", {0, 64, 27, 10}},     {"arpSelectBackground", {848, 33, 136, 11}},
        {"btnArp6", {115, 0, 21, 9}},            {"keyboardInstrument", {312, 47, 677, 59}},
        {"btnFuncSel1VolumePan", {0, 39, 48, 12}}, {"btnFuncSel2VolumePan", {0, 26, 48, 12}},
        {"tone1Background", {313, 4, 238, 38}},  {"eqBackground", {605, 4, 238, 38}},
        {"labelEQMidF", {59, 0, 58, 13}},        {"dialEQMidF", {60, 14, 23, 23}},
        {"textEQMidF", {81, 14, 34, 10}},        {"btnPortamento", {210, 27, 21, 9}},
        {"labelTempoExternal", {201, 14, 34, 10}}, {"ledCtrlSet2", {96, 25, 6, 6}},
        {"labelCtrlSet6", {209, 9, 26, 13}},     {"btnQuickSetup5", {94, 67, 48, 11}},
        {"usbIOMode", {102, 84, 94, 17}},        {"btnLocal", {244, 88, 9, 9}},
        {"btnAFunc2", {281, 87, 28, 11}},        {"midiMonitorSw", {994, 19, 17, 16}},
        {"midiThruSw", {996, 63, 9, 9}},
    };
    // EXPECT keeps the loop going, so a single run reports every misplaced widget by its name.
    for (const auto& c : cases)
        EXPECT_EQ(geometryOf(QString::fromLatin1(c.name)), c.geometry) << c.name;
}

TEST_F(KeyboardFormFixture, CellsCarryTheirTextSettingsAndUndoLists)
{
    auto* pan = panel.findChild<CTextSlider_vst_kelta_keltb*>("textPan");
    EXPECT_FALSE(pan->property("useTableId").toBool());
    EXPECT_EQ(pan->property("rangeOffset").toInt(), -64);
    auto* frequency = panel.findChild<CTextSlider_vst_kelta_keltb*>("textEQMidF");
    EXPECT_EQ(frequency->property("formatLabel").toString(), "%g");
    EXPECT_EQ(frequency->property("replaceBefore").toString(), "Hz$");
    EXPECT_TRUE(frequency->property("convertK").toBool());

    auto* preset = panel.findChild<CTextSlider_vst_kelta_keltb*>("textReverbPreset");
    EXPECT_FALSE(preset->property("editable").toBool());
    EXPECT_EQ(preset->property("trimLabel").toString(), QString(QChar(0x2026)));
    const QStringList undo = preset->property("undoNamedAddressList").toString().split(';');
    // first() and last() need a list that is not empty, so the size is asserted before they are
    // called.
    ASSERT_EQ(undo.size(), 16);
    EXPECT_EQ(undo.first(), "00kMultiReverbParam16/kParameter1");
    EXPECT_EQ(undo.last(), "00kMultiReverbParam16/kParameter16");
    // The dial and the text field of one preset are two ways to change the same value, so both
    // must carry the same undo list.
    EXPECT_EQ(panel.findChild<CPopupDial_vst_kelta_keltb*>("dialChorusPreset")->property("undoNamedAddressList"),
              panel.findChild<CTextSlider_vst_kelta_keltb*>("textChorusPreset")->property("undoNamedAddressList"));

    EXPECT_EQ(panel.findChild<CExpress*>("labelEQLow")->text(), "EQ Low(dB)");
    EXPECT_EQ(panel.findChild<CExpress*>("labelMidiThru")->text(), "Thru");
    // The on value counts from 0 while the button's name counts from 1: btnArp4 stands for 3.
    EXPECT_EQ(panel.findChild<CRadioButton_vst_kelta_keltb*>("btnArp4")->onValue(), 3);
    EXPECT_EQ(panel.findChild<CVPopup_vst_kelta_keltb*>("usbIOMode")->property("popupGeometry").toRect(),
              QRect(-2, -30, 99, 77));
    EXPECT_EQ(panel.keyboardInstrument->elementNamedAddress(), "00kEditorState/kSelectElement");
}

TEST_F(KeyboardFormFixture, TheLargeHueFrameAndTheVolumeRowsStartHidden)
{
    // The fixture never shows the panel, so isVisible() would be false for every child. isHidden()
    // is true just for children that were hidden explicitly, which tells these frames apart from
    // frameHueS below.
    for (const char* name : {"frameHueL", "functionSel1ElementLevelBackground", "functionSel1ElementVolumeBackground",
                             "functionSel2ElementLevelBackground", "functionSel2ElementVolumeBackground",
                             "btnFuncSel2VolumePan"})
        EXPECT_TRUE(panel.findChild<QWidget*>(name)->isHidden()) << name;
    EXPECT_FALSE(panel.frameHueS->isHidden());
    EXPECT_TRUE(panel.midiMonitorSw->isChecked());
}

} // namespace
