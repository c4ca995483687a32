/*
 * Holds one voice back until its list of awaited addresses is used up, the time-out ends the wait,
 * or a cancel drops it. The waiting flag decides whether the voice can be taken.
 */
#include "vst/vstserver/UserVoiceEchoWait.h"

#include <algorithm>
#include <utility>

namespace VstServer_vst_kelta_keltb {

using J7REditorMidi_vst_kelta_keltb::Address;

UserVoiceEchoWait::UserVoiceEchoWait(std::function<void()> whenEchoed) : m_whenEchoed(std::move(whenEchoed))
{
}

void UserVoiceEchoWait::start(PendingUserVoice voice, std::vector<Address> expected)
{
    std::lock_guard lock(m_mutex);
    // An empty list matches no change, so such a wait does not end by an echo.
    m_expected = std::move(expected);
    m_voice = std::move(voice);
    m_waiting = true;
}

bool UserVoiceEchoWait::rcvParamChange(const Address& address)
{
    std::lock_guard lock(m_mutex);
    if (!m_waiting)
        return false;
    const auto awaited = std::find(m_expected.begin(), m_expected.end(), address);
    if (awaited == m_expected.end())
        return false;
    m_expected.erase(awaited);
    if (!m_expected.empty())
        return false;
    m_waiting = false;
    if (m_whenEchoed)
        m_whenEchoed();
    return true;
}

bool UserVoiceEchoWait::expire()
{
    std::lock_guard lock(m_mutex);
    const bool wasWaiting = m_waiting;
    m_waiting = false;
    // The voice stays, so takeVoice() still hands it out after a time-out.
    m_expected.clear();
    return wasWaiting;
}

void UserVoiceEchoWait::cancel()
{
    std::lock_guard lock(m_mutex);
    m_waiting = false;
    m_expected.clear();
    m_voice.reset();
}

std::optional<PendingUserVoice> UserVoiceEchoWait::takeVoice()
{
    std::lock_guard lock(m_mutex);
    if (m_waiting)
        return std::nullopt;
    // The exchange empties the member; a plain move would leave the optional engaged and a second
    // call would return a moved-from voice.
    return std::exchange(m_voice, std::nullopt);
}

bool UserVoiceEchoWait::waiting() const
{
    std::lock_guard lock(m_mutex);
    return m_waiting;
}

void UserVoiceEchoWait::detach()
{
    std::lock_guard lock(m_mutex);
    m_whenEchoed = nullptr;
}

} // namespace VstServer_vst_kelta_keltb
