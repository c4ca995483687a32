/*
 * Blocks SIGPIPE in the calling thread around one write() and takes back the signal that write
 * raised before the old mask returns.
 */
#include "servers/evtsrv/QuietWrite.h"

#include <pthread.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace EvtSrv_vst_kelta_keltb {

ssize_t writeQuietly(int fd, const void* data, std::size_t length)
{
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    // A SIGPIPE that was pending beforehand is not this call's to consume, so it is left for its
    // own receiver.
    const bool alreadyPending = sigismember(&pending, SIGPIPE) == 1;
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);

    const ssize_t written = write(fd, data, length);
    // Saved at once, since the signal calls below may change errno.
    const int error = errno;
    if (written < 0 && error == EPIPE && !alreadyPending) {
        // Take the signal this write raised, so it is never delivered.
        const timespec none{0, 0};
        while (sigtimedwait(&pipeSignal, nullptr, &none) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = error;
    return written;
}

} // namespace EvtSrv_vst_kelta_keltb
