#pragma once

#include <chrono>
#include <thread>

// Waits until the condition holds, for at most two seconds: for what the
// plug-in's own threads hand on.
template <class Condition>
bool eventually(Condition&& condition)
{
    auto const until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
