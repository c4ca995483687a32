/*
 * Reads every leaf address of the model into records, and later reads the same addresses again to
 * find those that differ. The records pushed are the old ones, because an undo has to restore
 * them; so the snapshot is built before the edit writes and compared after it.
 */
#include "addons/maineditor/clipboard/ModelSnapshot.h"

#include "addons/maineditor/clipboard/UndoCommands.h"

#include "console/addresses/AddressSets.h"
#include "console/memapi/J7RIMemAPI.h"

namespace {

using MemAPI_vst_kelta_keltb::TParamInfo;

// The leaf's value now: a text leaf's text as data, else the number.
TParamInfo valueAt(const J7RIMemAPI_vst_kelta_keltb& memapi, short element, short param, short channel)
{
    TParamInfo info;
    info.element = element;
    info.param = param;
    info.channel = channel;
    // Only one of the two fields is filled and the other keeps its default, so sameValue can
    // compare both without knowing the leaf's kind.
    if (QString text; memapi.MAPI_getStringParam(element, param, channel, text) == 0)
        info.data = text;
    else
        info.value = memapi.MAPI_getIndParam(element, param, channel, false, nullptr);
    return info;
}

bool sameValue(const TParamInfo& a, const TParamInfo& b)
{
    return a.value == b.value && a.data == b.data;
}

} // namespace

ModelSnapshot::ModelSnapshot(const J7RIMemAPI_vst_kelta_keltb& memapi)
{
    const auto leaves = ConsoleAddresses_vst_kelta_keltb::leafAddressSets();
    m_values.reserve(static_cast<std::size_t>(ConsoleAddresses_vst_kelta_keltb::addressCount(leaves)));
    ConsoleAddresses_vst_kelta_keltb::forEachAddress(leaves, [&](short element, short param, short channel) {
        m_values.push_back(valueAt(memapi, element, param, channel));
    });
}

bool ModelSnapshot::pushChangesAsUndoStep(J7RIMemAPI_vst_kelta_keltb& memapi) const
{
    std::vector<TParamInfo> changed;
    // A leaf that was 64 and is now 100 is pushed with 64.
    for (const TParamInfo& then : m_values)
        if (!sameValue(then, valueAt(memapi, then.element, then.param, then.channel)))
            changed.push_back(then);
    return UndoCommands::pushUndoRecord(memapi, changed);
}
