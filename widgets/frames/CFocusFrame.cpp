/*
 * Listens to the application's focus changes and emits hadFocus(true) when the newly focused
 * widget is this frame or a descendant.
 */
#include "widgets/frames/CFocusFrame.h"

#include <QApplication>

CFocusFrame_vst_kelta_keltb::CFocusFrame_vst_kelta_keltb(QWidget* parent, const char* name) : QFrame(parent)
{
    setObjectName(QString::fromLatin1(name));
    connect(qApp, &QApplication::focusChanged, this, &CFocusFrame_vst_kelta_keltb::focusChange);
}

CFocusFrame_vst_kelta_keltb::~CFocusFrame_vst_kelta_keltb()
{
    disconnect(qApp, &QApplication::focusChanged, this, &CFocusFrame_vst_kelta_keltb::focusChange);
}

void CFocusFrame_vst_kelta_keltb::focusChange(QWidget*, QWidget* now)
{
    // Climbs from the new focus widget to the root; a null one, when focus leaves the application,
    // skips the loop.
    for (QObject* object = now; object != nullptr; object = object->parent()) {
        if (object == this) {
            emit hadFocus(true);
            return;
        }
    }
}
