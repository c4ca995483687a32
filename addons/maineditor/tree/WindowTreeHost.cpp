/*
 * Passes what the trees ask for on to the main window and brings the window's answers back. The
 * window is held by a QPointer, which turns null by itself when the window is destroyed, so each
 * method tests it before use and then does nothing or gives a neutral answer. Whether the window
 * already has its memory API decides two further answers: that start-up is complete, and that a
 * late-sync host can be handed out.
 */
#include "addons/maineditor/tree/WindowTreeHost.h"

#include "addons/maineditor/clipboard/MemAPILateSync.h"
#include "addons/maineditor/pages/CEditor.h"
#include "addons/maineditor/tree/TreePageMaker.h"
#include "addons/maineditor/window/MainEditorWindow.h"

#include "framework/utilities/NativeView.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace MainEditor_vst_kelta_keltb {

WindowTreeHost::WindowTreeHost(MainEditorIEditorExtensions_vst_kelta_keltb* window,
                               std::unique_ptr<TreePageMaker> maker)
    : m_window(window), m_maker(std::move(maker))
{
}

WindowTreeHost::~WindowTreeHost() = default;

int WindowTreeHost::compareKind() const
{
    return m_window != nullptr ? m_window->compareKind() : NoCompareYet;
}

void WindowTreeHost::disableKeyEvent(QWidget* widget, bool disable, const QRect& rect)
{
    if (m_window != nullptr)
        m_window->disableKeyEvent(widget, disable, rect);
}

void WindowTreeHost::explain(const QString& text)
{
    if (m_window != nullptr)
        m_window->explain(text);
}

QWidget* WindowTreeHost::filterTarget() const
{
    return m_window;
}

void WindowTreeHost::edit(CEditor* page)
{
    if (m_window != nullptr)
        m_window->edit(page);
}

void WindowTreeHost::setKeepLibraryOpen(bool keep)
{
    if (m_window != nullptr)
        m_window->setKeepLibrary(keep);
}

void WindowTreeHost::slideToEditArea()
{
    if (m_window != nullptr)
        m_window->screenSlide();
}

bool WindowTreeHost::isVoiceMode() const
{
    return m_window != nullptr && m_window->isVoiceMode();
}

bool WindowTreeHost::isPostInitialized() const
{
    // A living window is not enough: until it has its memory API, the trees are told that start-up
    // is not complete.
    return m_window != nullptr && m_window->memapi() != nullptr;
}

void WindowTreeHost::claimCopyArea()
{
    if (m_window != nullptr)
        m_window->setCopyArea(MainEditorIEditorExtensions_vst_kelta_keltb::TreeArea);
}

void WindowTreeHost::updateMenuEnable()
{
    if (m_window != nullptr)
        m_window->updateMenuEnable(false);
}

ConsoleJobs_vst_kelta_keltb::LateSyncHost* WindowTreeHost::lateSyncHost()
{
    // Null is a normal answer here, so callers must test the result before using it.
    if (m_window == nullptr || m_window->memapi() == nullptr)
        return nullptr;
    // Built on the first request that finds a memory API and kept by the host; later requests get
    // the same object and must not delete it.
    if (m_lateSync == nullptr)
        m_lateSync = std::make_unique<MemAPILateSync>(*m_window->memapi());
    return m_lateSync.get();
}

void WindowTreeHost::flushScreen()
{
    if (m_window != nullptr)
        NS_Utilities_vst_kelta_keltb::flushScreen(long(m_window->getForeignWindowWrapperID()));
}

void WindowTreeHost::warnNoMorePages()
{
    QWidget* parent = m_window != nullptr ? m_window->window() : nullptr;
    // Without a window the box still opens, with no parent and an empty title, so the user gets
    // the message either way.
    QMessageBox::warning(parent, parent != nullptr ? parent->windowTitle() : QString(),
                         QCoreApplication::translate(
                             "mainEditorAddOn", "No more editor windows can be opened at this time.\nPlease "
                                                "try closing other windows, and try again."),
                         QMessageBox::Ok);
}

} // namespace MainEditor_vst_kelta_keltb
