#pragma once

// A page form as a table: one row per control with its preset, object name,
// parent, geometry and texts. buildPageForm creates the controls in table
// order (later rows lie above earlier ones), gives each its geometry, font
// and preset, then runs the text pass in table order (named addresses,
// formats, rules, undo lists, label texts), every text translated with the
// form's name as context, as a designer form would.

#include "addons/maineditor/partcommon/PageStyles.h"

#include <QColor>
#include <QObject>
#include <QRect>
#include <QString>

#include <span>

namespace PartCommon_vst_kelta_keltb {

enum PageRowOption : unsigned {
    NoRowOption = 0,
    OwnUndoList = 1,   // CVPopup: the undo list holds the popup's own address
    UndoNoFocus = 2,   // switches: undo on, no focus
    ClickFocus = 4,    // labels: click focus
    TrimCategory = 8,  // CVPopup: trimmed with the cut mark
};

struct PageFormRow {
    Preset preset;
    const char* name;
    const char* parent = nullptr; // null: the page itself
    QRect geometry;
    const char* address = nullptr;
    const char* format = nullptr; // value texts: the format label
    const char* replaceBefore = nullptr; // value texts and knobs: the unit cut from the text
    unsigned options = NoRowOption;
    int onValue = -1;             // radio buttons
    int popupItems = 0;           // popups: rows of the open list (0: not set)
    const char* picture = nullptr; // frames and images: the background
    const char* text = nullptr;    // labels: their text
    const char* lowAddress = nullptr;  // range sliders
    const char* highAddress = nullptr; // range sliders
    int alignment = 0;             // a deviation from the preset (0: none)
    QRgb foreground = 0;           // a deviation from the preset (0: none)
};

struct PageFormSpec {
    const char* name; // object name of the page and translation context
    const char* background;
    std::span<const PageFormRow> rows;
};

// The page frame is sized 515 x 540, gets the page font, click focus and,
// at its first paint, the background; then the rows.
void buildPageForm(QWidget* page, const PageFormSpec& spec);

// A form control or picture element by object name (searched below form);
// null when missing.
template <class T> T* pageControl(const QObject* form, const char* name)
{
    return form->findChild<T*>(QLatin1String(name));
}

// A control the form is known to hold.
template <class T> T* formControl(const QObject* form, const char* name)
{
    T* control = pageControl<T>(form, name);
    Q_ASSERT(control != nullptr);
    return control;
}
template <class T> T* formControl(const QObject* form, const QByteArray& name)
{
    return formControl<T>(form, name.constData());
}

// The text of the cut mark of trimmed popups.
QString trimMark();

} // namespace PartCommon_vst_kelta_keltb
