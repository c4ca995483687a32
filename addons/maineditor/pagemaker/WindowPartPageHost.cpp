/*
 * Passes the calls of the part pages' port on to the main window. The guarded pointer is looked at
 * anew in each call, because the window can be destroyed between two of them. Queries then answer
 * with a neutral value: NoCompareYet, 0 or a null widget. The info message list is reached through
 * the window's parts, the other calls go to the window itself.
 */
#include "addons/maineditor/pagemaker/WindowPartPageHost.h"

#include "addons/maineditor/infoarea/InformationArea.h"
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/MainWindowParts.h"

namespace MainEditor_vst_kelta_keltb {

using Window = MainEditorIEditorExtensions_vst_kelta_keltb;

// The page port's copy areas are the window's, value for value.
static_assert(int(PartPageWindow::LibraryArea) == int(Window::LibraryArea) &&
              int(PartPageWindow::MixerArea) == int(Window::MixerArea) &&
              int(PartPageWindow::TreeArea) == int(Window::TreeArea) &&
              int(PartPageWindow::PageArea) == int(Window::EditorArea) &&
              int(PartPageWindow::KeyboardArea) == int(Window::KeyboardArea) &&
              int(PartPageWindow::NoArea) == int(Window::NoArea));

WindowPartPageHost::WindowPartPageHost(Window* window) : m_window(window) {}

int WindowPartPageHost::compareKind() const
{
    return m_window != nullptr ? m_window->compareKind() : NoCompareYet;
}

void WindowPartPageHost::disableKeyEvent(QWidget* widget, bool disable, const QRect& rect)
{
    if (m_window != nullptr)
        m_window->disableKeyEvent(widget, disable, rect);
}

void WindowPartPageHost::explain(const QString& text)
{
    if (m_window != nullptr)
        m_window->explain(text);
}

void WindowPartPageHost::appendInfoMessageList(MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb* proxy,
                                               const QString& text)
{
    // Entries are added and removed by proxy, so a null one is dropped here and in
    // removeInfoMessageList alike.
    if (m_window != nullptr && proxy != nullptr)
        m_window->parts().infoArea().appendInfoMessageList(proxy, text);
}

void WindowPartPageHost::removeInfoMessageList(MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb* proxy)
{
    if (m_window != nullptr && proxy != nullptr)
        m_window->parts().infoArea().removeInfoMessageList(proxy);
}

void WindowPartPageHost::arpeggioLibrary(int selection)
{
    if (m_window != nullptr)
        m_window->arpeggioLibrary(selection);
}

void WindowPartPageHost::waveLibrary(int element)
{
    if (m_window != nullptr)
        m_window->waveLibrary(element);
}

void WindowPartPageHost::updateMenuEnable(bool immediately)
{
    if (m_window != nullptr)
        m_window->updateMenuEnable(immediately);
}

void WindowPartPageHost::setCopyPasteArea(int area)
{
    // The range test comes before the cast, so no integer without an enumerator behind it reaches
    // the window. It counts on LibraryArea being the lowest value and NoArea the highest; NoArea
    // itself is passed on.
    if (m_window != nullptr && area >= LibraryArea && area <= NoArea)
        m_window->setCopyArea(Window::Area(area));
}

long WindowPartPageHost::foreignWindowWrapperId() const
{
    return m_window != nullptr ? long(m_window->getForeignWindowWrapperID()) : 0;
}

QWidget* WindowPartPageHost::windowWidget()
{
    // The QPointer turns into a plain pointer, null once the window is destroyed, so a caller has
    // to test the result.
    return m_window;
}

} // namespace MainEditor_vst_kelta_keltb
