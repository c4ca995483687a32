/*
 * Turns the enabled option groups into a feature list and lets the base class run it, in the order
 * in which the list is built here.
 */
#include "console/syncmanagers/CDataSyncManager.h"

#include "console/syncmanagers/SyncPort.h"

namespace J7REditorMidi_vst_kelta_keltb {

bool CDataSyncManager::start()
{
    m_bulkStarted = false;
    if (!takeTransfer())
        return false;
    std::list<SyncFeature> features;
    if (isOptionEnabled(kGroupGlobal))
        features.insert(features.end(), {kSyncGlobalParameters, kSyncSystemBlock});
    if (isOptionEnabled(kGroupCurrent))
        features.insert(features.end(), {kSyncCurrentSelection, kSyncCurrentData});
    const std::pair<SyncOptionGroup, SyncFeature> banks[] = {
        {kGroupBank1, kSyncUserVoiceBank1}, {kGroupBank2, kSyncUserVoiceBank2},
        {kGroupBank3, kSyncUserVoiceBank3}, {kGroupDrumVoices, kSyncUserDrumVoices},
        {kGroupFavorites, kSyncFavoriteFlags},
    };
    for (const auto& [group, feature] : banks)
        if (isOptionEnabled(group))
            features.push_back(feature);
    // The transfer is already taken at this point. abandonRun gives it back without a signal,
    // since no run was begun.
    if (features.empty()) {
        abandonRun();
        return false;
    }
    beginRun(features);
    return syncNextFeature();
}

} // namespace J7REditorMidi_vst_kelta_keltb
