#pragma once

#include "console_export.h"

#include <QList>

#include <mutex>

class J7RIMemAPI_vst_kelta_keltb;

// The state that every memory API of the process shares.
namespace ConsoleProcess_vst_kelta_keltb {

// The recursive lock of the process's port lists and of the waiting list:
// the lock of the process's port registry, so that one lock guards both.
CONSOLE_EXPORT std::recursive_mutex& portMutex();

// The memory APIs that wait for an editor port connection, in order of
// arrival; each at most once. Every operation holds portMutex().
CONSOLE_EXPORT void addWaiting(J7RIMemAPI_vst_kelta_keltb* memapi);
CONSOLE_EXPORT void removeWaiting(J7RIMemAPI_vst_kelta_keltb* memapi);
// Takes the first waiting memory API off the list; null when none waits.
CONSOLE_EXPORT J7RIMemAPI_vst_kelta_keltb* takeFirstWaiting();
CONSOLE_EXPORT QList<J7RIMemAPI_vst_kelta_keltb*> waitingMemAPIs();

// The number of the next memory API started in this process: 1, 2, …
CONSOLE_EXPORT int nextInstanceNumber();

} // namespace ConsoleProcess_vst_kelta_keltb
