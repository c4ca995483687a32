#pragma once

// The looks the add-on's forms give their widgets: switches, push buttons
// and the colours of the value lists.

#include "sync_addon_export.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

class COnOffButton_vst_kelta_keltb;
class CPluralButtons_vst_kelta_keltb;
class CRadioButton_vst_kelta_keltb;
class CVPopup_vst_kelta_keltb;

namespace SyncInit_vst_kelta_keltb::DialogLooks {

// The colour of the values the dialogs show (lists, value fields, the
// tune's frequency): light enough that their smoothed strokes stand 4.5:1
// on the dialogs' dark grey.
inline const QColor ValueTextColor(255, 196, 196);
// The text colour of a port list, and that of a list whose port is missing
// or was taken by a list of higher priority.
inline const QColor PortListTextColor = ValueTextColor;
inline const QColor LostPortTextColor(255, 255, 51);

// A new form element of class W on parent, named and placed.
template <class W> W* placed(QWidget* parent, const char* name, QRect geometry)
{
    auto* element = new W(parent);
    element->setObjectName(QString::fromLatin1(name));
    element->setGeometry(geometry);
    return element;
}

// An on/off switch pushed both ways, over the two-frame switch picture.
SYNC_ADDON_EXPORT void switchLook(COnOffButton_vst_kelta_keltb* button);
// A button that is not checkable, over the two-frame picture.
SYNC_ADDON_EXPORT void pushLook(COnOffButton_vst_kelta_keltb* button, const char* picture);
// A check box: checkable, pushed both ways, over the two-frame box picture.
SYNC_ADDON_EXPORT void checkLook(COnOffButton_vst_kelta_keltb* button);

// Placed buttons: a push button over picture, a check box without focus,
// and a horizontal row of count check boxes interval pixels apart.
SYNC_ADDON_EXPORT COnOffButton_vst_kelta_keltb* pushButton(QWidget* parent, const char* name, QRect geometry,
                                                           const char* picture);
SYNC_ADDON_EXPORT COnOffButton_vst_kelta_keltb* checkBox(QWidget* parent, const char* name, QRect geometry);
SYNC_ADDON_EXPORT CPluralButtons_vst_kelta_keltb* checkRow(QWidget* parent, const char* name, QRect geometry,
                                                           int count, int interval);
// A radio button pushed on, over the two-frame radio picture.
SYNC_ADDON_EXPORT void radioLook(CRadioButton_vst_kelta_keltb* button);
// The text and list colours of a value list.
SYNC_ADDON_EXPORT void listColours(CVPopup_vst_kelta_keltb* popup);

// The looks of a value list: the picture suffixes of its popup and arrows,
// the popup's top and height, its visible items (0: the widget's default)
// and where the text sits.
struct ListLook {
    const char* suffix;
    const char* arrows;
    int popupTop;
    int popupHeight;
    int popupItems;
    QPoint textOffset;
};
inline constexpr ListLook LookL{"l", "l", -78, 173, 0, QPoint(8, 1)};
inline constexpr ListLook LookL5{"l5", "l", -30, 77, 5, QPoint(8, 1)};
inline constexpr ListLook LookM{"m", "m", -78, 173, 0, QPoint(8, 1)};
inline constexpr ListLook LookM5{"m5", "m", -30, 77, 0, QPoint(8, 1)};

// A value list with click focus, the spin buttons at its right end and a
// popup of its width plus 5.
SYNC_ADDON_EXPORT CVPopup_vst_kelta_keltb* valueList(QWidget* parent, const char* name, QRect geometry,
                                                     const ListLook& look);

// A name as a popup label: ";" would split it in two entries, so entry i of
// a list stays label i.
SYNC_ADDON_EXPORT QString labelSafe(QString name);
SYNC_ADDON_EXPORT QStringList labelSafe(QStringList names);

} // namespace SyncInit_vst_kelta_keltb::DialogLooks
