#pragma once

// One of the main window's mixers and what the window has told it. The
// window makes a mixer that is not shown only when it is first needed; until
// then its slot keeps what the window pushed (the selection, the compare
// looks, the voice-library marks, the mode, the width and the counted notes
// of the LEDs), and a panel made late is brought to that once, so that it
// shows what a panel made with the window would show. Every call forwards
// to the panel once there is one. GUI thread only.

#include "addons/maineditor/notemonitor/NoteLeds.h"
#include "addons/maineditor/window/MainWindowPanels.h"

#include <QPointer>

#include <array>
#include <bitset>
#include <optional>
#include <vector>

namespace MainEditor_vst_kelta_keltb {

class MAIN_EDITOR_ADDON_EXPORT MixerSlot final : public NoteLeds {
public:
    static constexpr int PartCount = 16;

    // The panel once made, else null. The window owns it as a Qt child.
    MixerPanel* panel() const { return m_panel; }
    // Takes the panel just made; bringUp tells it what the slot holds.
    void attach(MixerPanel* panel) { m_panel = panel; }
    // Tells the attached panel, already initialised and hued, what was
    // pushed before it was made: selection, mode, width, compare looks,
    // library marks, then the notes that still hold its LEDs.
    void bringUp();

    void setMultiCommon();
    void setPart(int part);
    void setVoicePart();
    void multiCompareMode(bool on);
    void voiceCompareMode(bool on);
    void voiceLibraryOpen(int part, bool on);
    void voiceMode(bool on);
    void stretch(bool stretched);
    // --- NoteLeds: counted as the select buttons count them ---
    void updateNoteOn(int part, bool on) override;
    void noteStatusClear(int part) override;

private:
    enum class Select { MultiCommon, Part, VoicePart };
    struct Selection {
        Select select;
        int part;
        bool operator==(const Selection&) const = default;
    };
    static bool isPart(int part) { return unsigned(part) < unsigned(PartCount); }
    void select(Selection selection);

    QPointer<MixerPanel> m_panel;
    // Each selection told, once, in the order of its last telling: a panel
    // ignores some (a part it does not have), so the last one alone may not
    // be the one it shows.
    std::vector<Selection> m_selections;
    std::optional<bool> m_voiceMode;
    std::optional<bool> m_stretched;
    bool m_multiCompare = false;
    bool m_voiceCompare = false;
    std::bitset<PartCount> m_libraryMarks;
    // Notes held per part: a note-on adds one, a note-off takes one.
    std::array<int, PartCount> m_notes{};
};

} // namespace MainEditor_vst_kelta_keltb
