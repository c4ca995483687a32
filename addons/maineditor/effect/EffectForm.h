#pragma once

// The effect pages' forms as tables: one row per widget with its style,
// object name, parent, geometry, picture, named address and undo list.
// buildEffectForm gives the root its name (when it has none), size, font,
// focus policy and background, creates the rows in table order (a later
// sibling lies above an earlier one), each through the builder of its
// style, then sets the translated texts (named addresses, undo lists,
// formats, trim labels) in table order with the form's name as context, and
// runs Qt's connection by slot names. GUI thread only.

#include "main_editor_addon_export.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

class QWidget;

namespace MainEditor_vst_kelta_keltb {

enum class EffectStyle {
    Frame,         // QFrame holding other rows
    PictureFrame,  // CBgFrame; picture: its background
    Stack,         // empty QStackedWidget
    FocusFrame,    // CFocusFrame, click focus
    Picture,       // CExpress with a background picture
    Switch,        // COnOffButton toggling on press; picture: its strip
    Selector,      // COnOffButton selecting a block: no focus, not checkable, two categories
    LevelDial,     // CPopupDial on the level strip
    LargeDial,     // CPopupDial on the large level strip
    PanDial,       // CPopupDial on the centre strip
    ValueText,     // CTextSlider "%.0f"
    TrimmedValueText, // ValueText cut short with the trim label
    PanText,       // CTextSlider "%.0f" reading 0..127 as -64..63
    CategoryLabel, // CLabelDisplay of an effect category
    TypeList,      // CVPopup of effect types, "category:type" items
    PresetList,    // CVPopup of presets
    ModeList,      // CVPopup of a short value list (mono or stereo)
    VocoderList,   // CVPopup of vocoder types
    ConnectList,   // CVPopup of insertion connection types
    ParamTitle,    // CExpress title of an effect parameter
    ParamDial,     // CPopupDial of an effect parameter, units cut from its popup
    ParamText,     // CTextSlider of an effect (or vocoder) parameter, not editable
    ElementSwitches, // CPluralButtons of the eight element switches
    ElementSwitch, // COnOffButton of one element's switch; picture: its strip
    OutputButton,  // CRadioButton choosing an element's output; value: its on-value
    DrumKeyText,   // CTextSlider of the drum key, typed as a note name
    BandText,      // CTextSlider of a vocoder band gain, "dB" cut
    BandSliders,   // CPluralSliders of the ten vocoder band gains
    ResetButton,   // COnOffButton without focus or address; picture: its strip
    PaletteFrame,  // QFrame whose palette background is the picture
    MasterSwitch,  // COnOffButton toggling on press with undo; picture: its strip
    LargePanDial,  // CPopupDial on the large centre strip
    ShapeButton,   // CRadioButton of an EQ band's shape with undo; value: its on-value
    EqCurve,       // CMasterEqCurve of the five master EQ bands
    FrequencyText, // CTextSlider of a frequency, "k" accepted, "Hz" cut
    GainText,      // CTextSlider of a gain, "dB" cut
    QText,         // CTextSlider of a Q, one decimal
};

struct EffectFormRow {
    EffectStyle style;
    QString name;
    QString parent; // empty: the root
    QRect geometry;
    QString picture = {};
    QString address = {};
    QString undoList = {};
    bool checked = false; // Selector: checked before it stops being checkable
    int value = 0;        // OutputButton: the value it writes
};

struct EffectFormSpec {
    const char* name;
    QSize size;
    const char* background; // null: none
    bool clickFocus;
    std::vector<EffectFormRow> rows;
};

MAIN_EDITOR_ADDON_EXPORT void buildEffectForm(QWidget* root, const EffectFormSpec& spec);

// "kParameter1" … "kParameter16" of the block prefix, joined by ";".
MAIN_EDITOR_ADDON_EXPORT QString effectParameterList(const QString& block);

// The two-digit upper-case hexadecimal prefix of a part ("00" … "0F").
MAIN_EDITOR_ADDON_EXPORT QString partPrefix(int part);

} // namespace MainEditor_vst_kelta_keltb
