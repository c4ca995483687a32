#pragma once

#include "genericeditor/marshal/MarshalledCall.h"

#include "framework/utilities/GuiThread.h"

#include <functional>
#include <memory>
#include <optional>

namespace VstServer_vst_kelta_keltb {

// How long a host call that returns data waits for the GUI thread.
inline constexpr int kHostCallTimeoutMs = 20000;

// Runs the call on the GUI thread: at once on it, else posted there (in
// posting order) and waited for, up to timeoutMs. The answer is the call's,
// or `failed` when it did not run in time; the call still runs later, so it
// must own what it uses (capture by value) and leave the caller's variables
// alone. From any thread but the audio thread.
template <typename Result>
Result callOnGuiThread(std::function<Result()> call, Result failed, int timeoutMs = kHostCallTimeoutMs)
{
    if (NS_Utilities_vst_kelta_keltb::mainThreadRunning())
        return call();
    auto box = std::make_shared<std::optional<Result>>();
    auto completion = GenericEditor_vst_kelta_keltb::postCall(nullptr, [box, call = std::move(call)] {
        *box = call();
        return 0;
    });
    if (completion->wait(timeoutMs) != 0 || !completion->done())
        return failed;
    return box->value_or(failed);
}

// The same for a call that answers nothing: true when it ran in time.
inline bool runOnGuiThread(std::function<void()> call, int timeoutMs = kHostCallTimeoutMs)
{
    return callOnGuiThread<bool>(
        [call = std::move(call)] {
            call();
            return true;
        },
        false, timeoutMs);
}

// Posts the call to the GUI thread without waiting (at once on it).
inline void postToGuiThread(std::function<void()> call)
{
    if (NS_Utilities_vst_kelta_keltb::mainThreadRunning()) {
        call();
        return;
    }
    GenericEditor_vst_kelta_keltb::postCall(nullptr, [call = std::move(call)] {
        call();
        return 0;
    });
}

} // namespace VstServer_vst_kelta_keltb
