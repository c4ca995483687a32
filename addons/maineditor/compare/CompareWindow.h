#pragma once

class J7RIMemAPI_vst_kelta_keltb;
class QString;
namespace ConsoleJobs_vst_kelta_keltb {
class LateSyncHost;
}

namespace MainEditor_vst_kelta_keltb {

// What mixing and voice compare need of the main window. GUI thread.
class CompareWindow {
public:
    // The compare kinds, numbered as the window's compare kind.
    enum Kind { MixingCompare = 0, VoiceCompare = 1 };

    virtual ~CompareWindow() = default;

    // Null before the window was bound.
    virtual J7RIMemAPI_vst_kelta_keltb* memapi() const = 0;
    // Whether a compare of the kind may start: its data edited, no library
    // shown, and the mode and selection it needs.
    virtual bool mayStart(Kind kind) const = 0;
    // The part whose voice a voice compare takes: 0 in voice mode.
    virtual int voicePart() const = 0;
    // The left mouse button is held: no compare toggles mid-gesture.
    virtual bool pointerGestureRunning() const = 0;
    virtual ConsoleJobs_vst_kelta_keltb::LateSyncHost& lateSyncHost() = 0;
    // Holds back (true) or resumes the repainting of the shell's main widget.
    virtual void suspendUpdates(bool suspend) = 0;
    // Tells the mode bar, the mixers, the trees and the keyboard to show or
    // drop the compare look of the kind.
    virtual void showCompareLook(Kind kind, bool on) = 0;
    // The information area's standing text; empty for none.
    virtual void setIdleText(const QString& text) = 0;
    // After a change: the menus at once, the keyboard focus to the window.
    virtual void compareChanged() = 0;
    // The check mark of the kind's Edit-menu entry.
    virtual void setCheckMark(Kind kind, bool on) = 0;
};

} // namespace MainEditor_vst_kelta_keltb
