#pragma once

#include "console/memapi/J7RIMemAPI.h"
#include "console/startup/tests/RecordingProtocol.h"

#include "framework/memapi/IPrefsQuery.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QIODevice>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ConsoleMemAPITest {

using ConsoleStartupTest::RecordingProtocol;

// Start-up options whose protocol objects record into log; the last made is kept in *made.
inline J7RStartupOptions_vst_kelta_keltb recordingOptions(std::vector<std::string>& log,
                                                          RecordingProtocol** made = nullptr)
{
    J7RStartupOptions_vst_kelta_keltb options;
    options.protocol = [&log, made](J7RIMemAPI&) {
        auto protocol = std::make_unique<RecordingProtocol>(log);
        if (made != nullptr)
            *made = protocol.get();
        return protocol;
    };
    return options;
}

// Options whose active-sense probe waits longer than any test, so that
// recorded output holds only what the test caused.
inline J7RStartupOptions_vst_kelta_keltb quietProbe(J7RStartupOptions_vst_kelta_keltb options = {})
{
    options.watchdogs.activeSenseMs = 3600 * 1000;
    return options;
}

// The editor shell's preferences as a map; absent items read 0. As the
// shell's, they are read and set from any thread (the active sensing reads
// the device number on a thread of its own) under a lock of their own; a
// test may use items directly while no other thread runs.
class ItemPreferences : public MemAPI_vst_kelta_keltb::IPrefsQuery {
public:
    QVariant getProperty(int item) const override
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        auto found = items.find(item);
        return found != items.end() ? QVariant(found->second) : QVariant(0);
    }
    void setProperty(int item, const QVariant& value) override
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        items[item] = value.toInt();
    }
    int writeToStream(QDataStream&) override { return 0; }
    int readFromStream(QDataStream&) override { return 0; }
    void getDefaultPreferences(QSettings&) override {}
    void setDefaultPreferences(QSettings&) override {}

    std::map<int, int> items;

private:
    mutable std::mutex m_lock;
};

// Processes the GUI thread's events until the condition holds or the time passed.
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

// A memory API that is released when the holder goes.
struct ReleaseMemAPI {
    void operator()(J7RIMemAPI* memapi) const
    {
        if (memapi != nullptr)
            memapi->Release();
    }
};
using MemAPIHolder = std::unique_ptr<J7RIMemAPI, ReleaseMemAPI>;

inline MemAPIHolder makeMemAPI(J7RStartupOptions_vst_kelta_keltb options = {})
{
    return MemAPIHolder(new J7RIMemAPI(nullptr, MemAPI_vst_kelta_keltb::IUnknownUUID, false, std::move(options)));
}

// The state a host keeps in its project, saved into state and loaded back.
inline int saveHostState(J7RIMemAPI& memapi, QByteArray& state)
{
    QDataStream stream(&state, QIODevice::WriteOnly);
    return memapi.MAPI_saveViaStream(stream);
}
inline int loadHostState(J7RIMemAPI& memapi, const QByteArray& state)
{
    QDataStream stream(state);
    return memapi.MAPI_loadViaStream(stream);
}

} // namespace ConsoleMemAPITest
