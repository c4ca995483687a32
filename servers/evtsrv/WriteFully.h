#pragma once

#include "servers/evtsrv/EvtResult.h"

#include <sys/types.h>

#include <cerrno>
#include <cstddef>

namespace EvtSrv_vst_kelta_keltb {

// How writing a whole buffer ended.
enum class WriteEnd { Written, WaitFailed, Failed };

// Writes all `length` bytes through `writeSome(bytes, count)`, a write(2)-like
// call answering the count written or -1 with errno set. A call interrupted
// by a signal is made again; one that would block waits for `waitWritable()`
// and is made again while that answers EvtRes_Success. On WaitFailed
// `waited` holds what `waitWritable` answered; on Failed errno still holds
// the failed call's error.
template <typename WriteSome, typename WaitWritable>
WriteEnd writeFully(const unsigned char* bytes, std::size_t length, WriteSome writeSome,
                    WaitWritable waitWritable, unsigned int& waited)
{
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = writeSome(bytes + done, length - done);
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            waited = waitWritable();
            if (waited != EvtRes_Success)
                return WriteEnd::WaitFailed;
            continue;
        }
        return WriteEnd::Failed;
    }
    return WriteEnd::Written;
}

} // namespace EvtSrv_vst_kelta_keltb
