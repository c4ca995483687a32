#pragma once

class J7RIMemAPI_vst_kelta_keltb;
class QLabel;
class QString;
namespace ConsoleJobs_vst_kelta_keltb {
class LateSyncHost;
}

// What undo, redo and the mixer's part copy and paste need of the main
// window. GUI thread.
class ClipboardWindow {
public:
    virtual ~ClipboardWindow() = default;

    // Null before the window was bound.
    virtual J7RIMemAPI_vst_kelta_keltb* memapi() const = 0;
    virtual int currentPart() const = 0;
    virtual bool libraryShown() const = 0;
    virtual bool editScreenShown() const = 0;
    // Mixing or voice compare on.
    virtual bool compareOn() const = 0;
    // The editor's colour hue in degrees.
    virtual int colorHue() const = 0;

    // The window's label for the copy and paste flash frame.
    virtual QLabel& overlayLabel() = 0;
    // (Re)starts the 500 ms timer that hides the overlay label.
    virtual void restartLabelTimer() = 0;
    // (Re)starts the 10 ms timer of the menu enablement.
    virtual void restartMenuTimer() = 0;
    // Shows an undo or redo report in the information area for 3000 ms.
    virtual void showUndoText(const QString& text) = 0;
    // The memory API's side of the late synchronisation of a paste.
    virtual ConsoleJobs_vst_kelta_keltb::LateSyncHost& lateSyncHost() = 0;
};
