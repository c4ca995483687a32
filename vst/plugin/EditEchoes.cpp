/*
 * Remembers the values sent to the host for one parameter and decides from them what a value
 * coming back means. Sends fill a bounded queue, judge compares deliveries with it, and settle
 * later collects what a refusal left open. No timer runs here: old values are dropped only when
 * judge or settle is called. The two private helpers rely on their caller holding the lock.
 */
#include "vst/plugin/EditEchoes.h"

#include <algorithm>

namespace VstPlugin_vst_kelta_keltb {

void EditEchoes::opened()
{
    std::lock_guard guard(m_lock);
    m_open = true;
}

void EditEchoes::closed(Clock::time_point now)
{
    std::lock_guard guard(m_lock);
    m_open = false;
    m_lastActivity = now;
}

void EditEchoes::sent(int value, Clock::time_point now)
{
    std::lock_guard guard(m_lock);
    if (m_sent.size() == kMostKept)
        m_sent.pop_front();
    m_sent.push_back(value);
    m_lastActivity = now;
    m_resent = false;
    m_newestBack = false;
    m_unsettled = false;
    m_superseded = false;
}

void EditEchoes::superseded()
{
    std::lock_guard guard(m_lock);
    m_superseded = true;
    m_newestBack = false;
    m_unsettled = false;
}

EditEchoes::Verdict EditEchoes::judge(int value, Clock::time_point now)
{
    std::lock_guard guard(m_lock);
    // A delivery restarts the quiet time but not m_lastActivity, so a host that keeps echoing
    // cannot prolong the wait.
    m_lastDelivery = now;
    forgetAfterWait(now);
    if (std::find(m_sent.begin(), m_sent.end(), value) != m_sent.end()) {
        if (m_superseded)
            return {};
        // With 10, 20, 30 kept, a returning 20 is refused and 30 may go again.
        if (value != m_sent.back())
            return refuse();
        m_resent = false; // the host holds the newest
        m_newestBack = true;
        return {};
    }
    m_superseded = true;
    m_newestBack = false;
    m_unsettled = false;
    return {true, std::nullopt};
}

std::optional<int> EditEchoes::settle(Clock::time_point now)
{
    std::lock_guard guard(m_lock);
    forgetAfterWait(now);
    if (m_open || !m_unsettled || m_sent.empty() || now - m_lastDelivery < kSettleQuiet)
        return std::nullopt;
    m_unsettled = false;
    return m_sent.back();
}

void EditEchoes::forgetAfterWait(Clock::time_point now)
{
    if (!m_open && now - m_lastActivity > kEchoWait) {
        m_sent.clear();
        m_newestBack = false;
        m_unsettled = false;
        m_superseded = false;
    }
}

EditEchoes::Verdict EditEchoes::refuse()
{
    Verdict verdict;
    // The flag stays set through further refusals until something clears it.
    m_unsettled = m_unsettled || m_newestBack;
    if (!m_sent.empty() && !m_resent) {
        m_resent = true;
        verdict.resend = m_sent.back();
        verdict.resendAlone = !m_open;
    }
    return verdict;
}

} // namespace VstPlugin_vst_kelta_keltb
