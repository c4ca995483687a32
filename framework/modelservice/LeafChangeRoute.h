#pragma once

#include "framework/memapi/IMemAPI.h"

namespace ModelService_vst_kelta_keltb {

// Where a model service sends the changes of its model leaves when a
// memory API routes them itself (the instrument's edit flags, host notices
// and voice-mode storage) rather than have the model service deliver them
// to the observers. Called with the memory API's lock held, on the thread
// that changed the model; every call may re-enter the memory API.
class LeafChangeRoute {
public:
    // A model leaf changed.
    virtual void updateLeaf(void* part, int index) = 0;
    // A model part was set up anew as a whole.
    virtual void initializeLeaves(void* part) = 0;

protected:
    ~LeafChangeRoute() = default;
};

} // namespace ModelService_vst_kelta_keltb
