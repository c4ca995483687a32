#pragma once

#include "framework/memapi/ParamInfoRecords.h"

#include <vector>

class J7RIMemAPI_vst_kelta_keltb;

// The value of every model leaf at one moment. An edit that writes whole
// blocks rather than single parameters (a part paste) takes one before it
// writes and hands the history what it changed, so that the edit is undone
// in one step like any other. GUI thread.
class ModelSnapshot {
public:
    explicit ModelSnapshot(const J7RIMemAPI_vst_kelta_keltb& memapi);

    // Pushes the snapshot's values of the leaves that differ now as one undo
    // step; false, and no step, when nothing changed.
    bool pushChangesAsUndoStep(J7RIMemAPI_vst_kelta_keltb& memapi) const;

private:
    std::vector<MemAPI_vst_kelta_keltb::TParamInfo> m_values;
};
