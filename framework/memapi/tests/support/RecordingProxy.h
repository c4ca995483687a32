/*
 * Gives tests a memory API observer at a fixed address that registers itself on connect and keeps
 * counters a test can read afterwards.
 */
#pragma once

// A proxy that counts the process() calls it gets and on which thread they run.
#include "framework/memapi/MemAPIResults.h"
#include "framework/memapi/TMemProxy.h"

#include <QObject>
#include <QThread>
#include <QWidget>

#include <atomic>

namespace MemAPITest {

using namespace MemAPI_vst_kelta_keltb;

class RecordingProxy : public QWidget, public TMemProxy {
    Q_OBJECT
public:
    explicit RecordingProxy(short e = 1, short p = 2, short c = 3)
    {
        element = e;
        param = p;
        channel = c;
    }

    void connectMemAPI() override
    {
        // Counted before the null check, so a connect without a memory API shows too.
        ++connections;
        if (m_memapi != nullptr)
            m_memapi->MAPI_registerObserver(this, observerIdOfAddress(), nullptr);
    }

    std::atomic<int> calls{0};
    std::atomic<int> callsOffGuiThread{0};
    int connections = 0;
    int lastOperation = -1;

public slots:
    void process(const quint8*, int operation, quint32) override
    {
        ++calls;
        lastOperation = operation;
        // A widget lives in the thread that made it, so thread() is the GUI thread here.
        if (QThread::currentThread() != thread())
            ++callsOffGuiThread;
    }
};

} // namespace MemAPITest
