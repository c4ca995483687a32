/*
 * Passes the mixer panels' requests on to the main window, one call for one call. The window is
 * held through a QPointer, which turns null when the window is destroyed, so each use of it is
 * preceded by a null test and a late request simply ends here. Filling the effect type list is the
 * exception: it goes through a static function of the window's class and works without a window.
 */
#include "addons/maineditor/mixer/WindowMixerHost.h"

#include "addons/maineditor/infoarea/InformationArea.h"
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/MainWindowParts.h"

namespace MainEditor_vst_kelta_keltb {

WindowMixerHost::WindowMixerHost(MainEditorIEditorExtensions_vst_kelta_keltb* window) : m_window(window) {}

void WindowMixerHost::selectMultiCommon(bool force)
{
    if (m_window != nullptr)
        m_window->selectMultiCommon(force);
}

void WindowMixerHost::selectMultiPart(int part, bool force, bool silent)
{
    if (m_window != nullptr)
        m_window->selectMultiPart(part, force, silent);
}

void WindowMixerHost::selectVoicePart(bool force)
{
    if (m_window != nullptr)
        m_window->selectVoicePart(force);
}

void WindowMixerHost::selectADFenlink(int part, bool force)
{
    if (m_window != nullptr)
        m_window->selectADFenlink(part, force);
}

void WindowMixerHost::voiceLibrary()
{
    if (m_window != nullptr)
        m_window->voiceLibrary();
}

void WindowMixerHost::disableKeyEvent(QWidget* widget, bool disable, const QRect& rect)
{
    if (m_window != nullptr)
        m_window->disableKeyEvent(widget, disable, rect);
}

void WindowMixerHost::appendInfoMessageList(MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb* key,
                                            const QString& text)
{
    // A null key ends here too, before the information area is reached.
    if (m_window != nullptr && key != nullptr)
        m_window->parts().infoArea().appendInfoMessageList(key, text);
}

void WindowMixerHost::soloChange(int part, bool on)
{
    if (m_window != nullptr)
        m_window->soloChange(part, on);
}

void WindowMixerHost::setEffectCategoryTypeList(CVPopup_vst_kelta_keltb* popup, J7RIMemAPI_vst_kelta_keltb* memapi,
                                                int part)
{
    MainEditorIEditorExtensions_vst_kelta_keltb::setEffectCategoryTypeList(popup, memapi, part);
}

qint64 WindowMixerHost::voicePayloadWindowId() const
{
    // 0 stands for "no window". Asking for winId() can make Qt create the native window if it has
    // none yet.
    return m_window != nullptr ? qint64(m_window->winId()) : 0;
}

void WindowMixerHost::selectVoice(int part, int bank, int number)
{
    if (m_window != nullptr)
        m_window->selectVoice(part, bank, number);
}

} // namespace MainEditor_vst_kelta_keltb
