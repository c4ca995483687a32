#pragma once

#include "addons/maineditor/compare/CompareModes.h"
#include "addons/maineditor/compare/CompareWindow.h"

#include <memory>

class MainEditorIEditorExtensions_vst_kelta_keltb;
class MemAPILateSync;

namespace MemAPI_vst_kelta_keltb {
class IClientServices;
} // namespace MemAPI_vst_kelta_keltb

namespace MainEditor_vst_kelta_keltb {

class InstrumentFacts;
struct WindowPanels;

// The main window as the compares see it, with their state. Owned by the
// window, whose public face it reads at every call, and handed the shell's
// services, the window's panels, the instrument's facts and the late
// synchronisation (made once the window is bound). GUI thread.
class MainWindowCompare final : public CompareWindow {
public:
    MainWindowCompare(MainEditorIEditorExtensions_vst_kelta_keltb& window,
                      MemAPI_vst_kelta_keltb::IClientServices* services, WindowPanels& panels,
                      const InstrumentFacts& facts, const std::unique_ptr<MemAPILateSync>& lateSync);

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
    MemAPI_vst_kelta_keltb::IClientServices* const m_services;
    WindowPanels& m_panels;
    const InstrumentFacts& m_facts;
    const std::unique_ptr<MemAPILateSync>& m_lateSync;
    CompareModes m_modes;
};

} // namespace MainEditor_vst_kelta_keltb
