#include "framework/utilities/InputState.h"

#include "framework/utilities/GuiThread.h"

#include <QGuiApplication>
#include <QThread>

#include <algorithm>

namespace NS_Utilities_vst_kelta_keltb {

Qt::KeyboardModifiers editorModifiers(Qt::KeyboardModifiers held)
{
    Qt::KeyboardModifiers result;
    if (held & Qt::ShiftModifier)
        result |= Qt::ShiftModifier;
    if (held & Qt::AltModifier)
        result |= Qt::AltModifier;
    if (held & (Qt::ControlModifier | Qt::MetaModifier))
        result |= Qt::ControlModifier;
    return result;
}

Qt::KeyboardModifiers modifierState()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    return editorModifiers(mainThreadRunning() ? QGuiApplication::queryKeyboardModifiers()
                                               : QGuiApplication::keyboardModifiers());
}

void milisecondDelay(int ms)
{
    QThread::msleep(static_cast<unsigned long>(std::max(ms, 0)));
}

} // namespace NS_Utilities_vst_kelta_keltb
