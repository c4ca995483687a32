#include "servers/utilsrv/ThreadMutex.h"

namespace UtilSrv_vst_kelta_keltb {

ThreadMutex::ThreadMutex()
{
    pthread_mutex_init(&m_mutex, nullptr);
}

ThreadMutex::~ThreadMutex()
{
    pthread_mutex_destroy(&m_mutex);
}

bool ThreadMutex::tryLock()
{
    return pthread_mutex_trylock(&m_mutex) == 0;
}

} // namespace UtilSrv_vst_kelta_keltb
