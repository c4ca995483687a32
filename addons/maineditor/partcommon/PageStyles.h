#pragma once

// The looks that the part-common and element page forms share: the two
// fonts, the named style presets of their controls and the rules by which
// the size-dependent properties of popups, faders and range sliders follow
// a control's size. A preset sets exactly its own values; the form adds
// geometry, texts and deviations. GUI thread only.

#include <QFont>
#include <QRect>

class QWidget;

namespace PartCommon_vst_kelta_keltb {

enum class Preset {
    // Value texts (CTextSlider)
    ValueText,
    ValueTextK,
    StringText,
    // Knobs (CPopupDial)
    DialLCentre,
    DialLLeft,
    DialLIndicator,
    DialSLeft,
    DialSCentre,
    // Drop-down popups (CVPopup)
    PopupS,
    PopupS5,
    PopupSM,
    PopupSM5,
    PopupM,
    PopupM5,
    PopupL,
    // Switches
    SwitchS,
    SwitchL,
    Radio,
    ElementSwitchRow,
    // Sliders
    RangeSlider,
    Fader,
    FaderCentreStop,
    SliderS,
    // Labels and captions
    Caption,
    LabelLeft,
    LabelCentre,
    LabelRight,
    LabelRed,
    LabelPlain,
    // Graphs and frames
    DepthGraph,
    FollowGraph,
    CurveSelector,
    SectionFrame,
    BareFrame,
    BgFrame,
    // A CExpress showing a picture, no text
    Image,
    // Controls that their form sets up itself
    NameEditor,
    ThreeBandEq,
    VelocitySense,
    LfoGraph,
    StepEditor,
    EnvelopeGraph,
    TwoBandEq,
    // LFO page kinds: wave buttons, momentary template buttons, a value
    // text that is not edited
    WaveButton,
    TemplateButton,
    HoldText,
};

QFont pageFont();
QFont knobFont();

// Makes the control of a preset's kind below parent.
QWidget* createControl(Preset preset, QWidget* parent);
// Gives a control made by createControl the preset's values; size-dependent
// values follow the geometry, so set it first.
void applyPreset(Preset preset, QWidget* control);

// Size rules of a drop-down popup of width W (height 17).
QRect popupSelectRect(int width);
QRect popupSpinRect(int width);
QRect popupListGeometry(int width, bool shortList);
// Size rules of a fader: vertical (width 17, height H) or horizontal
// (height 17, width W).
QRect verticalFaderTrack(int height);
QRect verticalFaderTravel(int height);
QRect horizontalFaderTrack(int width);
QRect horizontalFaderTravel(int width);

} // namespace PartCommon_vst_kelta_keltb
