/*
 * Wraps a recursive pthread mutex and counts how many times its holder has locked it. The
 * constructor allocates the platform handle, and the other operations test that handle first, so a
 * failed allocation shows up as a result code. Successful calls change the count while the calling
 * thread owns the mutex.
 */
#include "foundation/wstd/WThreadMutex.h"

#include "foundation/wstd/WDebug.h"

#include <cerrno>
#include <new>
#include <pthread.h>

namespace WSTD_vst_kelta_keltb {

struct WThreadMutex::Handle {
    pthread_mutex_t mutex;
};

namespace {
const char kSourcePath[] = "src/WThreadMutex/WThreadMutex";
}

WThreadMutex::WThreadMutex(bool flag) : m_handle(nullptr), m_count(0), m_flag(flag)
{
    m_handle = new (std::nothrow) Handle;
    if (m_handle == nullptr) {
        WDebug::dumpError("%s:%d [%s] ", kSourcePath, __LINE__, "");
        WDebug::dumpError("NEW - Failed!\n");
        return;
    }
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    if (pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE) != 0) {
        WDebug::dumpError("%s:%d [%s] ", kSourcePath, __LINE__, "");
        WDebug::dumpError("This platform doesn't support [RECURSIVE MUTEX].\n"
                          "Please note that behavior of this mutex is different from windows' mutex!\n");
    }
    // The mutex keeps no link to the attributes, so they can be destroyed straight after this
    // call.
    pthread_mutex_init(&m_handle->mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
}

WThreadMutex::WThreadMutex(bool flag, NoHandle) : m_handle(nullptr), m_count(0), m_flag(flag) {}

WThreadMutex::~WThreadMutex()
{
    if (m_handle != nullptr) {
        pthread_mutex_destroy(&m_handle->mutex);
        delete m_handle;
        m_handle = nullptr;
    }
}

uint32_t WThreadMutex::lock()
{
    if (m_handle == nullptr)
        return WSTD_InvalidState;
    if (pthread_mutex_lock(&m_handle->mutex) != 0)
        return WSTD_InvalidState;
    ++m_count;
    return WSTD_Success;
}

uint32_t WThreadMutex::unlock()
{
    if (m_handle == nullptr)
        return WSTD_InvalidState;
    // Lowered before the release: afterwards another thread could already have raised the count,
    // and one holder would briefly read as 2. A refused release restores it.
    --m_count;
    if (pthread_mutex_unlock(&m_handle->mutex) != 0) {
        ++m_count;
        return WSTD_InvalidState;
    }
    return WSTD_Success;
}

uint32_t WThreadMutex::tryLock()
{
    if (m_handle == nullptr)
        return WSTD_InvalidState;
    const int result = pthread_mutex_trylock(&m_handle->mutex);
    // The holder itself does not get this answer: its nested tryLock succeeds and raises the count
    // from 1 to 2.
    if (result == EBUSY)
        return WSTD_MutexBusy;
    if (result != 0)
        return WSTD_InvalidState;
    ++m_count;
    return WSTD_Success;
}

} // namespace WSTD_vst_kelta_keltb
