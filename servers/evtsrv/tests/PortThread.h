#pragma once

#include "EvtSrvTestSupport.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

namespace EvtSrvTest {

// The connection behaviour of a port thread that talks to its peers over
// threads alone.
inline constexpr unsigned int threadsOnly = ConBehave_UseNothing & ~ConBehave_DisableOtherThread;

// A thread with its own port manager and recording port, running the
// manager's loop. Test code runs on it through run(), under the manager's
// mutex, as the loop's own work would.
class PortThread {
public:
    explicit PortThread(unsigned int conBehave) : m_thread([this, conBehave] { body(conBehave); })
    {
        std::unique_lock lock(m_tasksMutex);
        m_readyChanged.wait(lock, [this] { return m_manager != nullptr; });
    }
    ~PortThread() { stop(); }

    // Ends the loop; the manager and the port go with the thread.
    void stop()
    {
        if (!m_thread.joinable())
            return;
        {
            std::lock_guard lock(m_tasksMutex);
            m_stop = true;
        }
        m_manager->exitSelect();
        m_thread.join();
    }

    // Runs f(port) on the thread and hands back its result; what f throws is
    // thrown here. The typed part stays small so that each test's many calls
    // share one queued task type.
    template <typename F> auto run(F f) -> decltype(f(std::declval<RecordingPort&>()))
    {
        using R = decltype(f(std::declval<RecordingPort&>()));
        if constexpr (std::is_void_v<R>) {
            runOnThread([&f](RecordingPort& port) { f(port); });
        } else {
            std::optional<R> result;
            runOnThread([&f, &result](RecordingPort& port) { result.emplace(f(port)); });
            return std::move(*result);
        }
    }

    // Runs `check` on the thread until it holds or ten seconds passed.
    bool waitFor(std::function<bool(RecordingPort&)> check)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            if (run(check))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    EventPortManager& manager() { return *m_manager; }

private:
    // Queues work for the loop and waits until it ran.
    void runOnThread(const std::function<void(RecordingPort&)>& work)
    {
        std::packaged_task<void()> task([this, &work] { work(*m_port); });
        std::future<void> done = task.get_future();
        {
            std::lock_guard lock(m_tasksMutex);
            m_tasks.push_back([&task] { task(); });
        }
        m_manager->exitSelect();
        done.get();
    }

    void body(unsigned int conBehave)
    {
        EventPortManager manager(conBehave);
        RecordingPort port(&manager);
        std::unique_lock loopLock(manager.getMutex());
        {
            std::lock_guard lock(m_tasksMutex);
            m_manager = &manager;
            m_port = &port;
        }
        m_readyChanged.notify_all();
        for (;;) {
            std::deque<std::function<void()>> tasks;
            {
                std::lock_guard lock(m_tasksMutex);
                if (m_stop)
                    break;
                tasks.swap(m_tasks);
            }
            for (auto& task : tasks)
                task();
            manager.receiveEvent(20);
        }
        port.finish();
    }

    std::mutex m_tasksMutex;
    std::condition_variable m_readyChanged;
    std::deque<std::function<void()>> m_tasks;
    bool m_stop = false;
    EventPortManager* m_manager = nullptr;
    RecordingPort* m_port = nullptr;
    std::thread m_thread;
};

} // namespace EvtSrvTest
