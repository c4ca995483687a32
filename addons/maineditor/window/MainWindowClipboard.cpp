/*
 * Links the undo and copy-paste helpers to the main window. The window's undo, redo, copy and
 * paste methods hand their work to the helpers, and these get the MainWindowClipboard itself as
 * their host, through which they can ask about parts, areas, pages and libraries. The answers are
 * read from the window, its panels and the instrument facts at the time of the call, not from
 * copies kept here. Two single-shot timers take back what was shown for a while: the overlay label
 * and the undo text.
 */
#include "addons/maineditor/window/MainWindowClipboard.h"

#include "addons/maineditor/clipboard/MemAPILateSync.h"
#include "addons/maineditor/filters/ContextMenuLibrary.h"
#include "addons/maineditor/pages/CEditor.h"
#include "addons/maineditor/window/MainEditorWindow.h"
#include "addons/maineditor/window/MainWindowParts.h"
#include "addons/maineditor/window/WindowPanels.h"

#include <QLabel>

namespace MainEditor_vst_kelta_keltb {

namespace {

// The open library when it is the voice library, else null.
LibraryPanel* openVoiceLibrary(LibraryPanel* library)
{
    return library != nullptr && library->libraryKind() == LibraryKind::Voice ? library : nullptr;
}

// The voice library's own copy and paste.
ContextMenuLibrary* voiceLibraryMenu(LibraryPanel* library)
{
    // A null library stays null through the cast, and a voice library without this interface gives
    // null too, so callers need one test.
    return dynamic_cast<ContextMenuLibrary*>(openVoiceLibrary(library));
}

} // namespace

// Panels, facts and lateSync are kept as references and must outlive this object. As lateSync
// refers to the unique_ptr and not to what it holds, a later change of that pointer is seen here.
MainWindowClipboard::MainWindowClipboard(MainEditorIEditorExtensions_vst_kelta_keltb& window, WindowPanels& panels,
                                         const InstrumentFacts& facts,
                                         const std::unique_ptr<MemAPILateSync>& lateSync)
    : m_window(window), m_panels(panels), m_facts(facts), m_lateSync(lateSync), m_undo(*this), m_copyPaste(*this)
{
    m_flashHold.setSingleShot(true);
    // The window is the context object, so Qt drops the connection when the window is destroyed.
    QObject::connect(&m_flashHold, &QTimer::timeout, &m_window, [this] {
        if (m_panels.overlay != nullptr)
            m_panels.overlay->hide();
        m_window.update();
    });
    m_undoTextHold.setSingleShot(true);
    QObject::connect(&m_undoTextHold, &QTimer::timeout, &m_window, [this] { m_window.updateInfo(false); });
}

J7RIMemAPI_vst_kelta_keltb* MainWindowClipboard::memapi() const { return m_window.memapi(); }
int MainWindowClipboard::currentPart() const { return m_window.currentPart(); }
bool MainWindowClipboard::libraryShown() const { return m_window.isLibraryShown(); }
bool MainWindowClipboard::editScreenShown() const { return m_window.isEditScreenShown(); }
bool MainWindowClipboard::compareOn() const { return m_window.isCompareOn(); }

int MainWindowClipboard::colorHue() const
{
    return m_facts.colorHue();
}

// Needs an existing overlay, unlike the timer's handler, which tests for null.
QLabel& MainWindowClipboard::overlayLabel() { return *m_panels.overlay; }
void MainWindowClipboard::restartLabelTimer() { m_flashHold.start(LabelHoldMs); }
void MainWindowClipboard::restartMenuTimer() { m_window.updateMenuEnable(false); }

// A new text restarts the timer, so with several undos in a row the last text still gets the full
// UndoTextHoldMs.
void MainWindowClipboard::showUndoText(const QString& text)
{
    m_window.parts().setInfoText(text);
    m_undoTextHold.start(UndoTextHoldMs);
}

// The pointer is followed at each call and must be set by then.
ConsoleJobs_vst_kelta_keltb::LateSyncHost& MainWindowClipboard::lateSyncHost() { return *m_lateSync; }

int MainWindowClipboard::copyArea() const { return m_window.copyArea(); }

void MainWindowClipboard::setCopyArea(int area)
{
    // The number is cast without a range check, so callers have to pass a value of the window's
    // Area.
    m_window.setCopyArea(MainEditorIEditorExtensions_vst_kelta_keltb::Area(area));
}

int MainWindowClipboard::areaAt(const QPoint& globalPos) const { return m_window.getArea(globalPos); }

// Needs all three: not in voice mode, tab 1 active, and area 1 within the part tab.
bool MainWindowClipboard::partSelected() const
{
    return !m_facts.voiceMode() && m_window.activeTab() == 1 && m_window.partTabArea() == 1;
}

CEditor* MainWindowClipboard::currentPage() const { return m_panels.currentEditPage; }

bool MainWindowClipboard::voiceLibraryOpen() const { return openVoiceLibrary(m_panels.openLibrary) != nullptr; }

bool MainWindowClipboard::libraryCanCopy()
{
    ContextMenuLibrary* library = voiceLibraryMenu(m_panels.openLibrary);
    return library != nullptr && library->canCopy();
}

bool MainWindowClipboard::libraryCanPaste()
{
    ContextMenuLibrary* library = voiceLibraryMenu(m_panels.openLibrary);
    return library != nullptr && library->canPaste();
}

void MainWindowClipboard::libraryDoCopy()
{
    // The slot is called by its name as text. Renaming doCopy in a library would still compile,
    // but Qt would then find no method and nothing would be copied. The same holds for doPaste
    // below.
    if (LibraryPanel* library = openVoiceLibrary(m_panels.openLibrary))
        QMetaObject::invokeMethod(library, "doCopy");
}

void MainWindowClipboard::libraryDoPaste()
{
    if (LibraryPanel* library = openVoiceLibrary(m_panels.openLibrary))
        QMetaObject::invokeMethod(library, "doPaste");
}

// Ask this before the four tree calls below, which use the panel without a test for null.
bool MainWindowClipboard::hasTreePanel() const { return m_panels.treeAndInfo != nullptr; }
bool MainWindowClipboard::treeCanCopy() { return m_panels.treeAndInfo->canCopy(); }
bool MainWindowClipboard::treeCanPaste() { return m_panels.treeAndInfo->canPaste(); }
void MainWindowClipboard::treeDoCopy() { m_panels.treeAndInfo->doCopy(); }
void MainWindowClipboard::treeDoPaste() { m_panels.treeAndInfo->doPaste(); }

} // namespace MainEditor_vst_kelta_keltb

// --- The window's undo, redo, copy and paste ---------------------------------

using MainEditor_vst_kelta_keltb::MainWindowClipboard;

bool MainEditorIEditorExtensions_vst_kelta_keltb::canCopy() const { return m_clipboard->copyPaste().canCopy(); }
bool MainEditorIEditorExtensions_vst_kelta_keltb::canPaste() const { return m_clipboard->copyPaste().canPaste(); }

bool MainEditorIEditorExtensions_vst_kelta_keltb::canCopy(const QPoint& globalPos)
{
    // The position is in screen coordinates, as getArea converts it to the window's own when the
    // helper asks through areaAt.
    return m_clipboard->copyPaste().canCopy(globalPos);
}

bool MainEditorIEditorExtensions_vst_kelta_keltb::canPaste(const QPoint& globalPos)
{
    return m_clipboard->copyPaste().canPaste(globalPos);
}

void MainEditorIEditorExtensions_vst_kelta_keltb::doUndo() { m_clipboard->undo().doUndo(); }
void MainEditorIEditorExtensions_vst_kelta_keltb::doRedo() { m_clipboard->undo().doRedo(); }

void MainEditorIEditorExtensions_vst_kelta_keltb::performUndoRedo(
    bool undo, const QList<MemAPI_vst_kelta_keltb::IMemAPI::TSingleBaseAddress>& addresses)
{
    m_clipboard->undo().performed(undo, addresses);
}

void MainEditorIEditorExtensions_vst_kelta_keltb::doCopy() { m_clipboard->copyPaste().doCopy(); }
void MainEditorIEditorExtensions_vst_kelta_keltb::doPaste() { m_clipboard->copyPaste().doPaste(); }
