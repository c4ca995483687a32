#pragma once

// The handle targets of an element page as a table: each row names a knob,
// its value text and the graph handle both of them move. Registered in
// table order, the knob before its text.

#include <QObject>

#include <span>

namespace PartCommon_vst_kelta_keltb {
class HandleTargets;
}

namespace ElementPages_vst_kelta_keltb {

struct HandleTargetRow {
    const char* dial;
    const char* text;
    int handle;
};

// Registers the rows' controls of form (found by object name) with set.
void appendHandleTargets(PartCommon_vst_kelta_keltb::HandleTargets& set, const QObject* form,
                         std::span<const HandleTargetRow> rows);

} // namespace ElementPages_vst_kelta_keltb
