#pragma once

// The keyboard panel's form: its 188 widgets as one table, a row per widget
// with its kind, object name, parent, geometry, picture and named address,
// built in table order (later rows lie above earlier ones). setupUi gives
// the root its name, size, font and background picture (an element below
// every widget), creates the widgets with
// the settings of their kind, then sets the captions, formats, trim labels,
// undo lists and named addresses in table order, as a designer form would,
// and finally looks up the members the panel works with. GUI thread only.

#include "main_editor_addon_export.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <array>
#include <vector>

class CExpress;
class CFader_vst_kelta_keltb;
class CKeyboard_vst_kelta_keltb;
class COnOffButton_vst_kelta_keltb;
class CPopupDial_vst_kelta_keltb;
class CTextSlider_vst_kelta_keltb;
class CVPopup_vst_kelta_keltb;
class QFrame;
class QWidget;

namespace MainEditor_vst_kelta_keltb {

enum class KeyKind {
    Frame,        // a plain QFrame holding other rows
    PictureLabel, // QLabel showing a picture
    HueButton,    // COnOffButton without picture or address, switches on press
    HueFader,     // CFader of the colour hue
    Switch,       // COnOffButton with a two-state picture, switches on press
    QuickSetup,   // COnOffButton, not checkable, two states by two categories
    Radio,        // CRadioButton with a two-state picture, taken on press
    Keyboard,     // CKeyboard, the on-screen keyboard
    Label,        // CExpress text or picture element
    Knob,         // CPopupDial of a knob cell; picture: its film strip
    ValueText,    // CTextSlider of a knob cell; text: its format
    AudioPopup,   // CVPopup of the audio connection mode
};

enum KeyOption : unsigned {
    NoKeyOption = 0,
    UndoOn = 1,         // buttons: undo recording on
    UndoOff = 2,        // buttons: undo recording off
    NoFrameShape = 4,   // Frame: no frame shape
    RaisedShadow = 8,   // Frame: raised shadow
    PlainShadow = 16,   // Frame: plain shadow
    ArpMinimumSize = 32, // Frame: minimum size 16 by 11, set after the geometry
    NoTableId = 64,     // ValueText: a typed number is the value itself
    PanOffset = 128,    // ValueText: range offset -64
    ConvertK = 256,     // ValueText: "k" multiplies a typed frequency by 1000
    PresetText = 512,   // ValueText: not editable, trimmed
};

struct KeyRow {
    KeyKind kind = KeyKind::Frame;
    QString name;
    QString parent; // empty: the root
    QRect geometry;
    QString picture;
    QString address;
    QString text; // Label: its text; ValueText: its format
    int value = 0; // Radio: onValue; Label: alignment
    unsigned options = NoKeyOption;
    QColor foreground;
    QColor background; // invalid: none
    QString replaceBefore;
    QString undoList;
};

// The whole form in creation order.
MAIN_EDITOR_ADDON_EXPORT const std::vector<KeyRow>& keyboardRows();

class MAIN_EDITOR_ADDON_EXPORT Ui_Keyboard {
public:
    void setupUi(QFrame* root);

    CExpress* labelPart = nullptr;
    QWidget* frameHueS = nullptr;
    COnOffButton_vst_kelta_keltb* hueOpenButton = nullptr;
    QWidget* frameHueL = nullptr;
    CFader_vst_kelta_keltb* hueSlider = nullptr;
    COnOffButton_vst_kelta_keltb* hueCloseButton = nullptr;
    CKeyboard_vst_kelta_keltb* keyboardInstrument = nullptr;
    QWidget* tone1Background = nullptr;
    QWidget* tone2Background = nullptr;
    QWidget* tone3Background = nullptr;
    QWidget* functionSel1ElementLevelBackground = nullptr;
    QWidget* functionSel1ElementVolumeBackground = nullptr;
    QWidget* eqBackground = nullptr;
    QWidget* effectBackground = nullptr;
    QWidget* arpBackground = nullptr;
    QWidget* functionSel2ElementLevelBackground = nullptr;
    QWidget* functionSel2ElementVolumeBackground = nullptr;
    QWidget* btnFuncSel2VolumePan = nullptr;
    CPopupDial_vst_kelta_keltb* dialDepth = nullptr;
    CTextSlider_vst_kelta_keltb* textDepth = nullptr;
    CPopupDial_vst_kelta_keltb* dialPortamento = nullptr;
    CTextSlider_vst_kelta_keltb* textPortamento = nullptr;
    COnOffButton_vst_kelta_keltb* btnPortamento = nullptr;
    CPopupDial_vst_kelta_keltb* dialSustain = nullptr;
    CTextSlider_vst_kelta_keltb* textSustain = nullptr;
    CPopupDial_vst_kelta_keltb* dialRelease = nullptr;
    CTextSlider_vst_kelta_keltb* textRelease = nullptr;
    // The captions of the four knobs only a normal voice has.
    std::array<CExpress*, 4> normalVoiceCaptions{};
    CPopupDial_vst_kelta_keltb* dialTempo = nullptr;
    CTextSlider_vst_kelta_keltb* textTempo = nullptr;
    CExpress* labelTempoExternal = nullptr;
    CPopupDial_vst_kelta_keltb* dialChorusSend = nullptr;
    CTextSlider_vst_kelta_keltb* textChorusSend = nullptr;
    CPopupDial_vst_kelta_keltb* dialReverbSend = nullptr;
    CTextSlider_vst_kelta_keltb* textReverbSend = nullptr;
    // Controller sets 1 to 6.
    std::array<CExpress*, 6> ledCtrlSet{};
    std::array<CExpress*, 6> labelCtrlSet{};
    // Quick setups 1 to 6.
    std::array<COnOffButton_vst_kelta_keltb*, 6> btnQuickSetup{};
    CVPopup_vst_kelta_keltb* usbIOMode = nullptr;
    CExpress* labelAudioConnection = nullptr;
    CExpress* labelDirectMonitor1 = nullptr;
    CExpress* labelDirectMonitor2 = nullptr;
    COnOffButton_vst_kelta_keltb* btnDirectMonitor1 = nullptr;
    COnOffButton_vst_kelta_keltb* btnDirectMonitor2 = nullptr;
    COnOffButton_vst_kelta_keltb* btnLocal = nullptr;
    CExpress* labelLocal = nullptr;
    COnOffButton_vst_kelta_keltb* midiMonitorSw = nullptr;
    CExpress* labelMidiThru = nullptr;
    COnOffButton_vst_kelta_keltb* midiThruSw = nullptr;
};

} // namespace MainEditor_vst_kelta_keltb
