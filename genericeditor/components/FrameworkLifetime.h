#pragma once

#include "genericeditor_export.h"

namespace GenericEditor_vst_kelta_keltb {

// The shell's use of the application server (Qt inside the host). Each page
// and document holds one FrameworkUse for its life: made, it is one more
// user of the server (the first makes the Qt application); ended, one user
// fewer (the last ends it). end() is for the document's deferred path.
class GENERICEDITOR_EXPORT FrameworkUse {
public:
    FrameworkUse();
    ~FrameworkUse();
    FrameworkUse(const FrameworkUse&) = delete;
    FrameworkUse& operator=(const FrameworkUse&) = delete;

    // Gives the use back now (once); the destructor then does nothing.
    void end();
    // Hands the use to the GUI thread: it ends there once no nested event
    // loop (a modal dialog) runs, after at most two further event rounds.
    void endOnGuiThreadWhenLoopsAreDone();

private:
    // Marks the use given up (the component count falls when Qt ends);
    // false when it was already.
    bool giveUp();

    bool m_held = true;
};

// Users of the application server: its usage count, 0 without one.
GENERICEDITOR_EXPORT int InstanceCount();
// The page and document components alive in the process.
GENERICEDITOR_EXPORT int liveComponents();

} // namespace GenericEditor_vst_kelta_keltb
