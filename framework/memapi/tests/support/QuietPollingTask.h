#pragma once

// Ends a memory API's polling task for a test that counts the lock's takes.
#include "framework/memapi/IMemAPI.h"
#include "framework/memapi/MemAPITask.h"

namespace MemAPITest {

// The polling task's thread takes the lock when it starts (the memory API
// starts it on first use, for instance inside a commit's first delivery,
// and the thread's first take then falls wherever the scheduler lets it
// run) and whenever it wakes; those takes would count with the ones of the
// step a test measures. Ending it leaves every notice to the GUI thread's
// delivery, which needs no task thread. True once the thread has ended.
inline bool endPollingTask(MemAPI_vst_kelta_keltb::IMemAPI& memapi)
{
    MemAPI_vst_kelta_keltb::MemAPITask* task = memapi.MAPI_memApiTaskObject(nullptr);
    if (task == nullptr)
        return false;
    task->requestTermination();
    return task->wait(10000);
}

} // namespace MemAPITest
