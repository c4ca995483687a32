#pragma once

#include "orv_contsrv_export.h"

#include "servers/contsrv/clients/ContentsServiceModel.h"
#include "servers/contsrv/files/FileStore.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

// The elements of a preset table as an index file gives them, in the file's
// order: number, favourite flag, content and file name (each cut to 31
// characters).
using PresetTableImage = std::vector<_PresetContentInfo>;

// Preset table images read from fixed (read-only) index files, shared by
// the content servers of a process: each instance registers the same preset
// bytes below a root of its own, so the bytes are read once for all. An
// image is found by the registration of the bytes it was read from (address,
// size and the store's registration), never by path: every path that holds
// the same bytes finds it, and bytes registered anew at an old address are
// read anew. A kept image never changes; a server copies what it takes into
// its own table, so no instance's change reaches another.
//
// Thread-safe. One lock guards the kept images; it is never held while a
// file is read or a model is touched, so it nests in no other lock.
class ORV_CONTSRV_EXPORT PresetIndexImages {
public:
    // Images kept at most; the oldest makes room for a new one (an image
    // still in use stays valid for its holders).
    static constexpr size_t KeptSum = 16;

    // The images every server of the process shares.
    static PresetIndexImages& process();

    // The image of the index file at `path`. For a fixed file that reads as
    // an index file, the kept image of its bytes (read now when none is
    // kept). Any other file is read for this call alone: a writable one may
    // change, and one that does not read (its failure logged as an index
    // read logs it) yields an empty image.
    std::shared_ptr<const PresetTableImage> image(const std::string& path);

private:
    struct Kept {
        FixedFile file;
        std::shared_ptr<const PresetTableImage> image;
    };

    // The kept image read from that registration, or null; called under m_mutex.
    std::shared_ptr<const PresetTableImage> findKept(const FixedFile& file) const;

    std::mutex m_mutex;
    std::deque<Kept> m_kept;
};

} // namespace ContSrv_vst_kelta_keltb
