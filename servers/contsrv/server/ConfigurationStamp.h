#pragma once

#include "orv_contsrv_export.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ModelSrv_vst_kelta_keltb {
class ModelRoot;
} // namespace ModelSrv_vst_kelta_keltb

namespace ContSrv_vst_kelta_keltb {

// What the contents model was last reloaded from: the bytes of the files the
// reload read, as they were before it read them (none for a missing file),
// and the model's change count once the reload had written it. A reload that
// starts again from that model and those files leaves the model as it is (it
// empties the tables and fills them again from the same records; the slots
// that keep their number when emptied keep it either way), so it can be left
// out. A write to the model from any thread raises its change count; a file
// rewritten since holds other bytes.
//
// Not thread-safe: the content server guards it with its model mutex. The
// file store is read under the store's own lock.
class ORV_CONTSRV_EXPORT ConfigurationStamp {
public:
    using Sources = std::vector<std::pair<std::string, std::optional<std::vector<unsigned char>>>>;

    // The bytes each of `paths` holds now, for the reload about to read them.
    static Sources readSources(const std::vector<std::string>& paths);

    // A reload from `sources` has left `model` at `changeCount`.
    void note(const ModelSrv_vst_kelta_keltb::ModelRoot& model, uint64_t changeCount, Sources sources);
    // Whether `model` is unchanged since the last noted reload and `paths`
    // (the files of that reload, in the same order) still hold its bytes.
    bool isCurrent(const ModelSrv_vst_kelta_keltb::ModelRoot& model,
                   const std::vector<std::string>& paths) const;

private:
    const ModelSrv_vst_kelta_keltb::ModelRoot* m_model = nullptr;
    uint64_t m_changeCount = 0;
    Sources m_sources;
};

} // namespace ContSrv_vst_kelta_keltb
