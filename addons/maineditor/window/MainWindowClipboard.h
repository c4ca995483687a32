#pragma once

#include "addons/maineditor/clipboard/CopyPasteCommands.h"
#include "addons/maineditor/clipboard/CopyPasteWindow.h"
#include "addons/maineditor/clipboard/UndoCommands.h"


class MainEditorIEditorExtensions_vst_kelta_keltb;

namespace MainEditor_vst_kelta_keltb {

// How long the copy and paste flash frame and an undo report stay.
constexpr int LabelHoldMs = 500;
constexpr int UndoTextHoldMs = 3000;

// The main window as undo, redo and copy and paste see it, with the
// commands over it. Owned by the window, which it reads at every call.
// GUI thread.
class MainWindowClipboard final : public CopyPasteWindow {
public:
    explicit MainWindowClipboard(MainEditorIEditorExtensions_vst_kelta_keltb& window);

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
    UndoCommands m_undo;
    CopyPasteCommands m_copyPaste;
};

} // namespace MainEditor_vst_kelta_keltb
