#pragma once

#include "addons/maineditor/compare/CompareWindow.h"

#include "main_editor_addon_export.h"

namespace MainEditor_vst_kelta_keltb {

// The main window's mixing and voice compare: at most one is on; the memory
// API swaps the edited data with the stored data. A swap the memory API
// refuses leaves the state, the looks and the check mark as they were.
// GUI thread.
class MAIN_EDITOR_ADDON_EXPORT CompareModes {
public:
    // The compare kind before the first compare.
    static constexpr int NoCompareYet = 2;

    explicit CompareModes(CompareWindow& window);

    bool isOn(CompareWindow::Kind kind) const;
    bool anyOn() const { return m_mixingOn || m_voiceOn; }
    // The kind of the last toggle that took effect, NoCompareYet before one.
    int kind() const { return m_kind; }
    int comparedPart() const { return m_comparedPart; }

    // Starts or ends a compare of the kind, ending the other kind first.
    // The check mark follows the state in every case.
    void toggle(CompareWindow::Kind kind);
    // Ends both compares.
    void cancel();
    // A part's voice changed during voice compare: it ends, keeping the
    // changed voice, without a resend to the instrument.
    void abortVoice();

private:
    bool& flag(CompareWindow::Kind kind);

    CompareWindow& m_window;
    bool m_mixingOn = false;
    bool m_voiceOn = false;
    int m_kind = NoCompareYet;
    int m_comparedPart = 0;
};

} // namespace MainEditor_vst_kelta_keltb
