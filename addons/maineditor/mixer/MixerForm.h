#pragma once

// The mixers' forms as tables: one row per widget with its kind, object
// name, parent, geometry, picture and named address. buildForm creates the
// widgets in table order (later rows lie above earlier ones), gives every
// widget the settings of its kind, then sets the named addresses, undo lists
// and formats in table order, as a designer form would.

#include "main_editor_addon_export.h"

#include <QFrame>
#include <QRect>
#include <QSize>

#include <span>

namespace MainEditor_vst_kelta_keltb {

enum class FormKind {
    Frame,       // a plain QFrame holding other rows
    Image,       // CExpress with a background picture
    Text,        // CExpress text element, left and vertically centred, white
    Knob,        // CPopupDial with the popup knob; picture: its film strip
    Fader,       // CFader level fader
    LevelText,   // CTextSlider level text, "%.0f"
    TypePopup,   // CVPopup effect type list; extra: its undo list
    ValuePopup,  // CVPopup small value list; layout: its rectangles
    Switch,      // COnOffButton, two pictures
    ValueLabel,  // CLabelDisplay without settings
    MuteAll,     // COnOffButton that mutes every part
    MuteColumn,  // CPluralButtons of the sixteen mute switches
    PlainButton, // COnOffButton without picture or address, not checkable
};

// Row options beyond the kind.
enum FormOption : unsigned {
    NoOption = 0,
    NoLoop = 1,         // TypePopup: does not wrap round
    ReleaseTrigger = 2, // Switch: switches on release, the button's default
    WholeSlider = 4,    // Fader: keeps the fader's own slider extent
};

// The rectangles of a small value popup.
struct ValuePopupLayout {
    QRect selectRect;
    QRect spinRect;
    QPoint textOffset;
    QRect popupGeometry;
    const char* background;
    const char* itemUp;
    const char* itemDown;
};

struct FormRow {
    FormKind kind;
    const char* name;
    const char* parent; // null: the form itself
    QRect geometry;
    const char* picture = nullptr;
    const char* address = nullptr;
    // TypePopup: the undo list; Knob: the replaceBefore pattern.
    const char* extra = nullptr;
    unsigned options = NoOption;
    const ValuePopupLayout* popup = nullptr;
};

struct FormSpec {
    const char* name;
    QSize size;
    bool clickFocus; // strips take click focus
    std::span<const FormRow> rows;
};

MAIN_EDITOR_ADDON_EXPORT void buildForm(QFrame* form, const FormSpec& spec);

// The sixteen mute switches, part 0 first, joined by ";".
MAIN_EDITOR_ADDON_EXPORT QString muteAddressList();

// A form widget by object name (searched below form); null when missing.
template <class T> T* formWidget(const QObject* form, const char* name)
{
    return form->findChild<T*>(QLatin1String(name));
}

} // namespace MainEditor_vst_kelta_keltb
