#pragma once

// The main window's selection: the active tab, the area each tab has
// selected (multi common, a part, an audio-input part), the part and the
// audio-input part, the copy area, and the moves between them that the
// strips, the tree, the keyboard, an open voice library and the editor
// state follow. GUI thread.

#include "addons/maineditor/clipboard/CopyPasteWindow.h"
#include "addons/maineditor/filters/ContextMenuWindow.h"

#include "main_editor_addon_export.h"

#include <QObject>
#include <QScopedValueRollback>

class J7RIMemAPI_vst_kelta_keltb;

namespace MainEditor_vst_kelta_keltb {

class InstrumentFacts;
class SelectionHost;
struct WindowPanels;

class MAIN_EDITOR_ADDON_EXPORT PartSelection : public QObject {
    Q_OBJECT
public:
    PartSelection(SelectionHost& host, WindowPanels& panels, InstrumentFacts& facts);

    // The memory API the selection is written to and read from; null: none.
    void bind(J7RIMemAPI_vst_kelta_keltb* memapi) { m_memapi = memapi; }

    // ContextMenuWindow's areas and tabs.
    int area() const { return m_currentArea; }
    int activeTab() const { return m_activeTab; }
    int partTabArea() const { return m_partTabArea; }
    int audioInputTabArea() const { return m_audioInputTabArea; }
    int part() const { return m_currentPart; }
    int audioInputPart() const { return m_currentAudioInputPart; }
    // The part as the instrument told it, before anything follows it.
    void setPart(int part) { m_currentPart = part; }
    // CopyPasteWindow's areas.
    int copyArea() const { return m_copyArea; }
    void setCopyArea(int area) { m_copyArea = area; }
    bool contextSelection() const { return m_contextSelection; }
    void setContextSelection(bool on) { m_contextSelection = on; }
    // While it lives, the part the instrument reports again is no move.
    [[nodiscard]] QScopedValueRollback<bool> holdFollowedPart()
    {
        return QScopedValueRollback(m_writingFollowedPart, true);
    }

    // The moves; force: the panels follow even when the selection stays.
    void selectPartTab(bool force);
    void selectADFenlinkTab(bool force);
    void selectMultiCommon(bool force);
    // silent: an open voice library takes the part without rebuilding its list.
    void selectMultiPart(int part, bool force, bool silent);
    void selectVoicePart(bool force);
    void selectADFenlink(int part, bool force);
    // The instrument's current part, read again (not while a voice compare
    // runs or a library is open; with checkSubWindow not while another
    // editor window is in front).
    void updateSelectPart(bool checkSubWindow);
    // Ctrl+Up and Ctrl+Down: the strip above or below, focus on the bar.
    void partUp();
    void partDown();
    // Writes one of the editor state's selection parameters.
    void setEditorState(short param, int value);

signals:
    // The instrument selected another part in mixing mode: the panels follow.
    void instrumentSelectedPart(int part);

private:
    void setFocusBarSelect();

    SelectionHost& m_host;
    WindowPanels& m_panels;
    InstrumentFacts& m_facts;
    J7RIMemAPI_vst_kelta_keltb* m_memapi = nullptr;
    int m_currentArea = ContextMenuWindow::NoSelectionArea;
    int m_partTabArea = ContextMenuWindow::PartArea;
    int m_audioInputTabArea = ContextMenuWindow::AudioInputPartArea;
    int m_activeTab = ContextMenuWindow::PartTab;
    int m_currentPart = 0;
    int m_currentAudioInputPart = 0;
    int m_copyArea = CopyPasteWindow::NoArea;
    bool m_contextSelection = false;
    // While selectMultiPart writes the part it has just made every panel
    // follow, and while the start-up notifiers report their first values:
    // the selected part seen again changes nothing.
    bool m_writingFollowedPart = false;
};

} // namespace MainEditor_vst_kelta_keltb
