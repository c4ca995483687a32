/*
 * Ties the wait screen to the time that output is held back: the constructor may show it, and the
 * destructor drops it unless a resend is expected.
 */
#include "addons/maineditor/screens/ScreenScopes.h"

#include "addons/maineditor/screens/WindowScreens.h"

namespace MainEditor_vst_kelta_keltb {

LateSynchronizer::LateSynchronizer(WindowScreens& screens, ConsoleJobs_vst_kelta_keltb::LateSyncHost& host,
                                   bool showWait)
    : m_screens(screens), m_host(host)
{
    if (showWait)
        m_screens.waitBulk(true, true);
    m_output.emplace(m_host);
}

LateSynchronizer::~LateSynchronizer()
{
    // Decided before m_output is destroyed, because its end may start the resend.
    const bool resend = !m_aborted && m_host.isEditorReady();
    // Lets output go again and, online and armed, resends the current data.
    m_output.reset();
    if (!resend)
        m_screens.waitBulk(false, true);
}

void LateSynchronizer::abort()
{
    m_aborted = true;
    m_output->abort();
}

} // namespace MainEditor_vst_kelta_keltb
