/*
 * Runs a call once a drain is over, polling by timer, and then works off the calls kept meanwhile
 * in their order.
 */
#include "console/bulk/AfterDrain.h"

#include <utility>

namespace ConsoleBulk_vst_kelta_keltb {

AfterDrain::AfterDrain(QObject& owner, std::function<void()> begin, std::function<bool()> processed)
    : m_begin(std::move(begin)), m_processed(std::move(processed)), m_look(&owner)
{
    m_look.setInterval(kLookMs);
    QObject::connect(&m_look, &QTimer::timeout, &m_look, [this] { look(); });
}

void AfterDrain::then(std::function<void()> call)
{
    m_begin();
    if (m_processed()) {
        call();
        return;
    }
    m_then = std::move(call);
    m_look.start();
}

bool AfterDrain::held(std::function<void()> call)
{
    if (!m_then)
        return false;
    m_held.push_back(std::move(call));
    return true;
}

void AfterDrain::look()
{
    if (!m_then || !m_processed())
        return;
    m_look.stop();
    // m_then is emptied before the call runs, so the call can itself begin another drain through
    // then().
    std::exchange(m_then, {})();
    // A kept call may await a drain of its own: the rest wait for that one.
    while (!m_then && !m_held.empty()) {
        // Taken off the queue before it runs, since it may add to the queue.
        std::function<void()> const call = std::move(m_held.front());
        m_held.pop_front();
        call();
    }
}

} // namespace ConsoleBulk_vst_kelta_keltb
