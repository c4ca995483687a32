#pragma once

#include <deque>
#include <functional>

namespace ConsoleTest {

// Calls posted to the GUI thread: they wait until run() delivers them, on
// the GUI thread (the flag is set meanwhile), as the event loop would.
class GuiQueue {
public:
    void post(std::function<void()> call) { posted.push_back(std::move(call)); }
    void run(bool& onGuiThread)
    {
        bool const was = onGuiThread;
        onGuiThread = true;
        while (!posted.empty()) {
            auto call = std::move(posted.front());
            posted.pop_front();
            call();
        }
        onGuiThread = was;
    }

    std::deque<std::function<void()>> posted;
};

} // namespace ConsoleTest
