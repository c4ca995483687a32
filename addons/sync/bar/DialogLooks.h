#pragma once

// The looks the add-on's forms give their widgets: switches, push buttons
// and the colours of the value lists.

#include "sync_addon_export.h"

#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

class COnOffButton_vst_kelta_keltb;
class CRadioButton_vst_kelta_keltb;
class CVPopup_vst_kelta_keltb;

namespace SyncInit_vst_kelta_keltb::DialogLooks {

// A new form element of class W on parent, named and placed.
template <class W> W* placed(QWidget* parent, const char* name, QRect geometry)
{
    auto* element = new W(parent);
    element->setObjectName(QString::fromLatin1(name));
    element->setGeometry(geometry);
    return element;
}

// An on/off switch pushed both ways, over the two-frame switch picture.
SYNC_ADDON_EXPORT void switchLook(COnOffButton_vst_kelta_keltb* button, QSize size);
// A button that is not checkable, over the two-frame picture.
SYNC_ADDON_EXPORT void pushLook(COnOffButton_vst_kelta_keltb* button, QSize size, const char* picture);
// A radio button pushed on, over the two-frame radio picture.
SYNC_ADDON_EXPORT void radioLook(CRadioButton_vst_kelta_keltb* button, QSize size);
// The text and list colours of a value list.
SYNC_ADDON_EXPORT void listColours(CVPopup_vst_kelta_keltb* popup);

} // namespace SyncInit_vst_kelta_keltb::DialogLooks
