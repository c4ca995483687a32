#pragma once

// A proxy that writes its tag into a shared log whenever it is notified,
// and notes notifications that arrive off the GUI thread.
#include "framework/memapi/TMemProxy.h"

#include <QObject>
#include <QThread>

#include <string>
#include <vector>

namespace ModelServiceTest {

class LoggingProxy : public QObject, public MemAPI_vst_kelta_keltb::TMemProxy {
    Q_OBJECT
public:
    LoggingProxy(std::vector<std::string>& log, std::string tag) : m_log(log), m_tag(std::move(tag)) {}

    void connectMemAPI() override
    {
        if (m_memapi != nullptr && memAPIReady())
            m_memapi->MAPI_registerObserver(this, observerIdOfAddress(), nullptr);
    }

    int offGuiThread = 0;

public slots:
    void process(const quint8*, int, quint32) override
    {
        if (QThread::currentThread() != thread())
            ++offGuiThread;
        m_log.push_back(m_tag);
    }

private:
    std::vector<std::string>& m_log;
    std::string m_tag;
};

} // namespace ModelServiceTest
