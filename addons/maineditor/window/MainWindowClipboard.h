#pragma once

#include "addons/maineditor/clipboard/CopyPasteCommands.h"
#include "addons/maineditor/clipboard/CopyPasteWindow.h"
#include "addons/maineditor/clipboard/UndoCommands.h"

#include <QTimer>

#include <memory>

class MainEditorIEditorExtensions_vst_kelta_keltb;
class MemAPILateSync;

namespace MainEditor_vst_kelta_keltb {

class InstrumentFacts;
struct WindowPanels;

// How long the copy and paste flash frame and an undo report stay.
constexpr int LabelHoldMs = 500;
constexpr int UndoTextHoldMs = 3000;

// The main window as undo, redo and copy and paste see it, with the
// commands over it and the hold of their flash frame and undo report.
// Owned by the window, whose public face it reads at every call, and handed
// the window's panels, the instrument's facts and the late synchronisation
// (made once the window is bound). GUI thread.
class MainWindowClipboard final : public CopyPasteWindow {
public:
    MainWindowClipboard(MainEditorIEditorExtensions_vst_kelta_keltb& window, WindowPanels& panels,
                        const InstrumentFacts& facts, const std::unique_ptr<MemAPILateSync>& lateSync);

    UndoCommands& undo() { return m_undo; }
    CopyPasteCommands& copyPaste() { return m_copyPaste; }

    J7RIMemAPI_vst_kelta_keltb* memapi() const override;
    int currentPart() const override;
    bool libraryShown() const override;
    bool editScreenShown() const override;
    bool compareOn() const override;
    int colorHue() const override;
    QLabel& overlayLabel() override;
    void restartLabelTimer() override;
    void restartMenuTimer() override;
    void showUndoText(const QString& text) override;
    ConsoleJobs_vst_kelta_keltb::LateSyncHost& lateSyncHost() override;

    int copyArea() const override;
    void setCopyArea(int area) override;
    int areaAt(const QPoint& globalPos) const override;
    bool partSelected() const override;
    CEditor* currentPage() const override;
    bool voiceLibraryOpen() const override;
    bool libraryCanCopy() override;
    bool libraryCanPaste() override;
    void libraryDoCopy() override;
    void libraryDoPaste() override;
    bool hasTreePanel() const override;
    bool treeCanCopy() override;
    bool treeCanPaste() override;
    void treeDoCopy() override;
    void treeDoPaste() override;

private:
    MainEditorIEditorExtensions_vst_kelta_keltb& m_window;
    WindowPanels& m_panels;
    const InstrumentFacts& m_facts;
    const std::unique_ptr<MemAPILateSync>& m_lateSync;
    QTimer m_flashHold;
    QTimer m_undoTextHold;
    UndoCommands m_undo;
    CopyPasteCommands m_copyPaste;
};

} // namespace MainEditor_vst_kelta_keltb
