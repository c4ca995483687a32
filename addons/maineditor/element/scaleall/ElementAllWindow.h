#pragma once

// What the all-elements page and its rows need of the main window beyond
// the part pages' port: opening the wave library for one element of the
// current part. GUI thread.

#include "addons/maineditor/partcommon/PartPageWindow.h"

class ElementAllWindow : public PartPageWindow {
public:
    // Opens the wave library over the edit area for element (0 to 7).
    virtual void waveLibrary(int element) = 0;
};
