/*
 * Walks the voice-mode pairs once to report their leaves and to collect the type blocks, then
 * walks the collected blocks to initialise them.
 */
#include "console/memapi/VoiceModePairs.h"

#include "console/addresses/InstrumentAddressTables.h"

#include <utility>
#include <vector>

namespace ConsoleModes_vst_kelta_keltb {

void renotifyVoiceModePairs(ModelService_vst_kelta_keltb::ModelServiceIMemAPI& api,
                            const ConsoleAddresses_vst_kelta_keltb::InstrumentAddressTables& tables)
{
    // The blocks wait here until the loop is done, so that no block is initialised before the
    // leaves of every pair have been reported.
    std::vector<std::pair<void*, void*>> typeBlocks;
    for (const auto& [multi, voice] : tables.voiceModePairs()) {
        api.updateLeaf(multi.part, static_cast<int>(multi.index));
        api.updateLeaf(voice.part, static_cast<int>(voice.index));
        if (tables.isTypeIndex(multi))
            typeBlocks.emplace_back(multi.part, voice.part);
    }
    for (const auto& [multiBlock, voiceBlock] : typeBlocks) {
        api.initializeLeaves(multiBlock);
        api.initializeLeaves(voiceBlock);
    }
}

} // namespace ConsoleModes_vst_kelta_keltb
