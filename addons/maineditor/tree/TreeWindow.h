#pragma once

// What the trees and the tree-and-information panel need of the main
// window. GUI thread only.

#include "addons/maineditor/pages/PageWindow.h"

#include <QtGlobal>

class CEditor;
class QObject;
class QWidget;

namespace ConsoleJobs_vst_kelta_keltb {
class LateSyncHost;
}

namespace MainEditor_vst_kelta_keltb {

class TreePageMaker;

class TreeWindow : public PageWindow {
public:
    // The window widget the context-menu filters act for; null: none.
    virtual QWidget* filterTarget() const = 0;
    // Makes the tree pages; null: no page can be made.
    virtual TreePageMaker* pageMaker() const = 0;
    // Shows the page in the edit area in place of the current one (null:
    // none); an open library closes first unless kept open.
    virtual void edit(CEditor* page) = 0;
    virtual void setKeepLibraryOpen(bool keep) = 0;
    // Slides to the edit area.
    virtual void slideToEditArea() = 0;
    virtual bool isVoiceMode() const = 0;
    // The window has bound its panels and selected its first part.
    virtual bool isPostInitialized() const = 0;
    // Copy and paste act on the tree panel from now on; the menus follow.
    virtual void claimCopyArea() = 0;
    // Recomputes the menus' enabled states after a short delay.
    virtual void updateMenuEnable() = 0;
    // The late synchronisation of a paste; null: none (nothing is resent).
    virtual ConsoleJobs_vst_kelta_keltb::LateSyncHost* lateSyncHost() = 0;
    // Draws what is pending now (the host window's too).
    virtual void flushScreen() = 0;
    // Tells the user that no further page can be opened now.
    virtual void warnNoMorePages() = 0;
};

} // namespace MainEditor_vst_kelta_keltb
