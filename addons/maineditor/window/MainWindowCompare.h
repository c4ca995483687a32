#pragma once

#include "addons/maineditor/compare/CompareModes.h"
#include "addons/maineditor/compare/CompareWindow.h"


class MainEditorIEditorExtensions_vst_kelta_keltb;

namespace MainEditor_vst_kelta_keltb {

// The main window as the compares see it, with their state. Owned by the
// window, which it reads at every call. GUI thread.
class MainWindowCompare final : public CompareWindow {
public:
    explicit MainWindowCompare(MainEditorIEditorExtensions_vst_kelta_keltb& window);

    CompareModes& modes() { return m_modes; }
    const CompareModes& modes() const { return m_modes; }

    J7RIMemAPI_vst_kelta_keltb* memapi() const override;
    bool mayStart(Kind kind) const override;
    int voicePart() const override;
    bool pointerGestureRunning() const override;
    ConsoleJobs_vst_kelta_keltb::LateSyncHost& lateSyncHost() override;
    void suspendUpdates(bool suspend) override;
    void showCompareLook(Kind kind, bool on) override;
    void setIdleText(const QString& text) override;
    void compareChanged() override;
    void setCheckMark(Kind kind, bool on) override;
    // The shell's two compare entries take check marks.
    void makeEntriesCheckable();

private:
    MainEditorIEditorExtensions_vst_kelta_keltb& m_window;
    CompareModes m_modes;
};

} // namespace MainEditor_vst_kelta_keltb
