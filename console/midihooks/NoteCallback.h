#pragma once

#include "console_export.h"

#include <QObject>
#include <QPointer>

#include <mutex>

// A function that hears the notes the instrument plays, with the object it
// is meant for. Set and cleared on the GUI thread, called on the receive
// thread; a callback may clear itself. It is not called once its receiver
// is destroyed.
class CONSOLE_EXPORT NoteCallback_vst_kelta_keltb {
public:
    using Function = void (*)(QObject* receiver, int channel, int key, int velocity);

    // MemAPI_Failure, changing nothing, for a null function or receiver.
    int set(Function function, QObject* receiver);
    void clear();
    void call(int channel, int key, int velocity) const;

private:
    mutable std::recursive_mutex m_lock;
    Function m_function = nullptr;
    QPointer<QObject> m_receiver;
};
