#pragma once

// What the part-common and element pages need of the main window beyond
// the page bases' port: the info line, the libraries, the Edit menu and
// the area that Copy and Paste act on. GUI thread.

#include "addons/maineditor/pages/PageWindow.h"

#include "framework/memapi/TMemProxy.h"

#include <QString>

class QWidget;

class PartPageWindow : public PageWindow {
public:
    // The areas of the window that Edit > Copy and Paste act on.
    enum CopyPasteArea { LibraryArea = 0, MixerArea = 1, TreeArea = 2, PageArea = 3, KeyboardArea = 4, NoArea = 5 };

    // The info-line text of a bound widget, keyed by its proxy; a later
    // text replaces it, remove forgets it.
    virtual void appendInfoMessageList(MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb* proxy,
                                       const QString& text) = 0;
    virtual void removeInfoMessageList(MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb* proxy) = 0;
    // Opens the arpeggio library over the edit area for a selection (0 to 5).
    virtual void arpeggioLibrary(int selection) = 0;
    // Opens the wave library over the edit area for an element (or drum
    // key).
    virtual void waveLibrary(int element) = 0;
    // Recomputes the menus' enabled entries now (true) or after 10 ms.
    virtual void updateMenuEnable(bool immediately) = 0;
    virtual void setCopyPasteArea(int area) = 0;
    // The host view that holds the window, 0 when there is none.
    virtual long foreignWindowWrapperId() const = 0;
    // The window as the widget that context menus run over; null in tests
    // without a window.
    virtual QWidget* windowWidget() = 0;
};
