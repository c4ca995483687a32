/*
 * Passes the keyboard panel's requests on to the main window and its parts. The window is held
 * through a QPointer, which turns null when the window is destroyed, so each method checks it at
 * the moment of the call and otherwise does nothing or returns a fixed answer.
 */
#include "addons/maineditor/keyboard/WindowKeyboardHost.h"

#include "addons/maineditor/infoarea/InformationArea.h"
#include "addons/maineditor/screens/KeyBlocking.h"
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/MainWindowParts.h"

namespace MainEditor_vst_kelta_keltb {

WindowKeyboardHost::WindowKeyboardHost(MainEditorIEditorExtensions_vst_kelta_keltb* window) : m_window(window) {}

void WindowKeyboardHost::appendInfoMessageList(TMemProxy* key, const QString& text)
{
    // A null key stops here as well and never reaches the information area.
    if (m_window != nullptr && key != nullptr)
        m_window->parts().infoArea().appendInfoMessageList(key, text);
}

void WindowKeyboardHost::removeInfoMessageList(TMemProxy* key)
{
    if (m_window != nullptr && key != nullptr)
        m_window->parts().infoArea().removeInfoMessageList(key);
}

void WindowKeyboardHost::setNoteMonitor(bool on)
{
    if (m_window != nullptr)
        m_window->parts().noteMonitor().setNoteMonitor(on);
}

bool WindowKeyboardHost::canVoiceInitialize() const
{
    return m_window != nullptr && m_window->canVoiceInitialize();
}

void WindowKeyboardHost::disableKeyEvent(QWidget* widget, bool disable, const QRect& rect)
{
    if (m_window != nullptr)
        m_window->disableKeyEvent(widget, disable, rect);
}

void WindowKeyboardHost::eventFilterInstall(QWidget* widget, QObject* filter)
{
    if (m_window != nullptr)
        MainEditor_vst_kelta_keltb::eventFilterInstall(widget, filter);
}

int WindowKeyboardHost::compareKind() const
{
    return m_window != nullptr ? m_window->compareKind() : 2;
}

int WindowKeyboardHost::colorHue() const
{
    return m_window != nullptr ? m_window->colorHue() : 0;
}

} // namespace MainEditor_vst_kelta_keltb
