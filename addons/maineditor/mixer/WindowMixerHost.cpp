#include "addons/maineditor/mixer/WindowMixerHost.h"

#include "addons/maineditor/window/MainEditorWindow.h"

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

} // namespace MainEditor_vst_kelta_keltb
