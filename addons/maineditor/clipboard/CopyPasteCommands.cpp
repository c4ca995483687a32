/*
 * Decides whether copy and paste are possible and sends them to the voice library, the current
 * page, the tree or the mixer's selected part. The window keeps the copy area, which is the state
 * that links the calls: the checks with a mouse position can record the area under the pointer,
 * and the checks without one use the recorded area. doCopy and doPaste both go through run, which
 * repeats the check without a position before it acts.
 */
#include "addons/maineditor/clipboard/CopyPasteCommands.h"

#include "addons/maineditor/clipboard/CopyPasteWindow.h"
#include "addons/maineditor/pages/CEditor.h"

CopyPasteCommands::CopyPasteCommands(CopyPasteWindow& window) : m_window(window), m_part(window) {}

bool CopyPasteCommands::canCopy()
{
    if (m_window.compareOn())
        return false;
    if (m_window.libraryShown()) {
        if (!m_window.voiceLibraryOpen())
            return false;
        // Asking the question changes state: with the voice library open the area becomes the
        // library, whatever was used before. run depends on this when it reaches its switch.
        m_window.setCopyArea(CopyPasteWindow::LibraryArea);
        return m_window.libraryCanCopy();
    }
    switch (m_window.copyArea()) {
    case CopyPasteWindow::EditorArea:
        // The page is tested first because there may be none; the tree panel below is guarded the
        // same way.
        return m_window.currentPage() != nullptr && m_window.currentPage()->canCopy();
    case CopyPasteWindow::TreeArea:
        return m_window.hasTreePanel() && m_window.treeCanCopy();
    case CopyPasteWindow::MixerArea:
        return m_window.partSelected();
    default:
        return false;
    }
}

bool CopyPasteCommands::canPaste()
{
    if (m_window.compareOn())
        return false;
    if (m_window.voiceLibraryOpen()) {
        m_window.setCopyArea(CopyPasteWindow::LibraryArea);
        return m_window.libraryCanPaste();
    }
    // Reached only when the voice library is not open, so another library on screen blocks
    // pasting.
    if (m_window.libraryShown())
        return false;
    switch (m_window.copyArea()) {
    case CopyPasteWindow::EditorArea:
        return m_window.currentPage() != nullptr && m_window.currentPage()->canPaste();
    case CopyPasteWindow::TreeArea:
        return m_window.hasTreePanel() && m_window.treeCanPaste();
    case CopyPasteWindow::MixerArea:
        // Pasting needs a target as well as a source: a selected part and a part on the clipboard.
        return m_window.partSelected() && PartClipboard::clipboardHasPart();
    default:
        return false;
    }
}

bool CopyPasteCommands::canCopy(const QPoint& globalPos)
{
    if (m_window.compareOn())
        return false;
    const int area = m_window.areaAt(globalPos);
    const bool besideLibrary = m_window.libraryShown();
    switch (area) {
    case CopyPasteWindow::LibraryArea:
        if (!m_window.voiceLibraryOpen())
            return false;
        // The area is recorded before the library is asked, so it changes even when the answer is
        // false. A following doCopy then works on the place that was pointed at.
        m_window.setCopyArea(area);
        return m_window.libraryCanCopy();
    case CopyPasteWindow::MixerArea:
        // The mixer, the tree and the pages are refused while a library is shown, and the recorded
        // area is then left as it was.
        if (besideLibrary || !m_window.partSelected())
            return false;
        m_window.setCopyArea(area);
        return true;
    case CopyPasteWindow::TreeArea:
        if (besideLibrary || !m_window.hasTreePanel())
            return false;
        m_window.setCopyArea(area);
        return m_window.treeCanCopy();
    case CopyPasteWindow::EditorArea:
        if (besideLibrary || m_window.currentPage() == nullptr)
            return false;
        m_window.setCopyArea(area);
        return m_window.currentPage()->canCopy();
    default:
        return false;
    }
}

bool CopyPasteCommands::canPaste(const QPoint& globalPos)
{
    if (m_window.compareOn())
        return false;
    const int area = m_window.areaAt(globalPos);
    const bool besideLibrary = m_window.libraryShown();
    switch (area) {
    case CopyPasteWindow::LibraryArea:
        // Nothing needs recording here, since canPaste without a position selects the library area
        // itself while the voice library is open.
        return m_window.voiceLibraryOpen() && m_window.libraryCanPaste();
    case CopyPasteWindow::MixerArea:
        return !besideLibrary && m_window.partSelected() && PartClipboard::clipboardHasPart();
    case CopyPasteWindow::TreeArea:
        if (besideLibrary || !m_window.hasTreePanel())
            return false;
        m_window.setCopyArea(area);
        return m_window.treeCanPaste();
    case CopyPasteWindow::EditorArea:
        if (besideLibrary || m_window.currentPage() == nullptr)
            return false;
        m_window.setCopyArea(area);
        return m_window.currentPage()->canPaste();
    default:
        return false;
    }
}

void CopyPasteCommands::doCopy()
{
    run(false);
}

void CopyPasteCommands::doPaste()
{
    run(true);
}

void CopyPasteCommands::run(bool paste)
{
    // The check is more than a guard: it may also move the copy area to the library, so it has to
    // run before the area is read below.
    if (!(paste ? canPaste() : canCopy()))
        return;
    // After a library copy or paste the area is LibraryArea, which the switch leaves to its
    // default, so no second target is touched.
    if (m_window.libraryShown() && m_window.voiceLibraryOpen())
        paste ? m_window.libraryDoPaste() : m_window.libraryDoCopy();
    switch (m_window.copyArea()) {
    case CopyPasteWindow::EditorArea:
        if (CEditor* page = m_window.currentPage())
            paste ? page->doPaste() : page->doCopy();
        break;
    case CopyPasteWindow::TreeArea:
        paste ? m_window.treeDoPaste() : m_window.treeDoCopy();
        break;
    case CopyPasteWindow::MixerArea:
        // The memory API is null until the window is bound, and the part commands are not started
        // without it.
        if (m_window.memapi() == nullptr || !m_window.partSelected())
            break;
        if (!paste)
            m_part.copyPart();
        else if (!m_window.libraryShown())
            m_part.pastePart();
        break;
    default:
        break;
    }
}
