#pragma once

#include "orv_syssrv_export.h"

#include <poll.h>

#include <vector>

namespace EvtSrv_vst_kelta_keltb {

// The descriptors one turn of the port manager's loop waits on, and what the
// wait found. Unlike an fd_set it takes descriptors of any number.
class ORV_SYSSRV_EXPORT PollSet {
public:
    void clear() { m_entries.clear(); }
    // Adds `fd` for the given events (readability by default); a descriptor
    // added twice waits for both sets of events.
    void add(int fd, short events = POLLIN);
    // Waits up to `milliseconds` (negative: without limit); poll()'s result.
    int wait(int milliseconds);
    // Ready for reading: data, end of file or an error to be read.
    bool isReadable(int fd) const;
    bool isWritable(int fd) const;
    bool contains(int fd) const;

private:
    std::vector<pollfd> m_entries;
};

} // namespace EvtSrv_vst_kelta_keltb
