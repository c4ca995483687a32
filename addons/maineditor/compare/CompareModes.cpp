/*
 * Keeps one flag for each compare kind and has the memory API swap the edited and stored data.
 * toggle() does the work for starting and ending, and cancel() goes through it, while abortVoice()
 * drops a voice compare without swapping back. The state and the window's looks change only after
 * a successful swap.
 */
#include "addons/maineditor/compare/CompareModes.h"

#include "addons/maineditor/constants/HeaderConstants.h"

#include "console/jobs/LateSynchronizer.h"
#include "console/memapi/J7RIMemAPI.h"

#include "framework/memapi/MemAPIResults.h"

#include <QString>

namespace MainEditor_vst_kelta_keltb {

namespace {

QString idleText(CompareWindow::Kind kind)
{
    return kind == CompareWindow::MixingCompare ? MultiCompareMessage : VoiceCompareMessage;
}

CompareWindow::Kind otherKind(CompareWindow::Kind kind)
{
    return kind == CompareWindow::MixingCompare ? CompareWindow::VoiceCompare : CompareWindow::MixingCompare;
}

} // namespace

CompareModes::CompareModes(CompareWindow& window) : m_window(window) {}

bool CompareModes::isOn(CompareWindow::Kind kind) const
{
    return kind == CompareWindow::MixingCompare ? m_mixingOn : m_voiceOn;
}

bool& CompareModes::flag(CompareWindow::Kind kind)
{
    return kind == CompareWindow::MixingCompare ? m_mixingOn : m_voiceOn;
}

void CompareModes::toggle(CompareWindow::Kind kind)
{
    J7RIMemAPI_vst_kelta_keltb* const memapi = m_window.memapi();
    // mayStart() is asked only for a start, so a running compare can be ended even when a new one
    // would not be allowed.
    if (memapi != nullptr && (isOn(kind) || m_window.mayStart(kind)) && !m_window.pointerGestureRunning()) {
        // The recursion is one level deep: at most one kind is on, so the nested call finds this
        // one off.
        if (isOn(otherKind(kind)))
            toggle(otherKind(kind));
        const bool on = !isOn(kind);
        // The selection may move during a compare, so ending uses the part noted at the start:
        // begun on part 3, it ends on part 3 even with part 5 selected.
        const int part = kind == CompareWindow::VoiceCompare && on ? m_window.voicePart() : m_comparedPart;
        // Lives to the end of this block, so its destructor runs after the updates are resumed.
        ConsoleJobs_vst_kelta_keltb::LateSynchronizer synchronizer(m_window.lateSyncHost());
        m_window.suspendUpdates(true);
        const int swapped = kind == CompareWindow::MixingCompare ? memapi->MAPI_compareMultiParam(on)
                                                                 : memapi->MAPI_compareVoiceParam(part, on);
        if (swapped == MemAPI_vst_kelta_keltb::MemAPI_Success) {
            flag(kind) = on;
            m_kind = kind;
            m_comparedPart = part;
            m_window.showCompareLook(kind, on);
            m_window.setIdleText(on ? idleText(kind) : QString());
            m_window.compareChanged();
        } else {
            synchronizer.abort();
        }
        m_window.suspendUpdates(false);
    }
    // Reached on refusal as well, which puts back a check mark that the click itself changed.
    m_window.setCheckMark(kind, isOn(kind));
}

void CompareModes::cancel()
{
    if (m_mixingOn)
        toggle(CompareWindow::MixingCompare);
    if (m_voiceOn)
        toggle(CompareWindow::VoiceCompare);
}

void CompareModes::abortVoice()
{
    J7RIMemAPI_vst_kelta_keltb* const memapi = m_window.memapi();
    if (memapi == nullptr || !m_voiceOn)
        return;
    // Cleared before the window is called, so that isOn() already answers false there.
    m_voiceOn = false;
    m_window.suspendUpdates(true);
    m_window.showCompareLook(CompareWindow::VoiceCompare, false);
    memapi->MAPI_compareVoiceAbort(m_comparedPart);
    m_window.setIdleText(QString());
    m_window.compareChanged();
    m_window.suspendUpdates(false);
    m_window.setCheckMark(CompareWindow::VoiceCompare, false);
}

} // namespace MainEditor_vst_kelta_keltb
