/*
 * Passes one parameter's values to the plug-in's callbacks and keeps the begin and end of an edit
 * paired. Changes enter through editUpdate, mouse presses and releases through setMouseState, and
 * checkTimeOut closes an edit that a value opened once changes stop. All three go through
 * beginEdit and endEdit, whose shared m_editOpen flag turns a second begin or a stray end into a
 * no-op answered with false.
 */
#include "vst/vstserver/CVSTObserver.h"

#include <QMutexLocker>

namespace VstServer_vst_kelta_keltb {

CVSTObserver::CVSTObserver(void* userData, unsigned int paramId, int element, int index, int channel,
                           ValueChanged valueChanged, ParamModeType mode, EditBoundary beginEdit,
                           EditBoundary endEdit, Clock clock)
    : m_userData(userData), m_paramId(paramId), m_element(element), m_index(index), m_channel(channel),
      m_mode(mode), m_valueChanged(valueChanged), m_beginEdit(beginEdit), m_endEdit(endEdit),
      m_clock(std::move(clock))
{
}

CVSTObserver::Clock CVSTObserver::steadyClock()
{
    return [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    };
}

void CVSTObserver::release()
{
    delete this;
}

void CVSTObserver::update(int value)
{
    if (m_valueChanged != nullptr && m_userData != nullptr)
        m_valueChanged(m_userData, m_paramId, value);
}

// The mouse lock is held from the test to the begin, so a press cannot slip in between. Each
// change restarts the idle clock; the value itself goes out after both locks are released.
void CVSTObserver::editUpdate(int value)
{
    {
        QMutexLocker mouse(&m_mouseLock);
        if (!m_mouseDown) {
            QMutexLocker timeOut(&m_timeOutLock);
            if (!m_valueEditOpen) {
                beginEdit();
                m_valueEditOpen = true;
            }
            m_lastValueChange = m_clock();
        }
    }
    update(value);
}

void CVSTObserver::checkTimeOut()
{
    QMutexLocker timeOut(&m_timeOutLock);
    // Strictly more than the limit: a change at 5000 ms keeps the edit open at 6999 and lets it
    // close at 7000.
    if (m_valueEditOpen && m_clock() - m_lastValueChange > kEditIdleLimit) {
        endEdit();
        m_valueEditOpen = false;
    }
}

bool CVSTObserver::beginEdit()
{
    QMutexLocker edit(&m_editLock);
    if (m_beginEdit == nullptr || m_userData == nullptr || m_editOpen)
        return false;
    m_beginEdit(m_userData, m_paramId);
    m_editOpen = true;
    return true;
}

bool CVSTObserver::endEdit()
{
    QMutexLocker edit(&m_editLock);
    if (m_endEdit == nullptr || m_userData == nullptr || !m_editOpen)
        return false;
    m_endEdit(m_userData, m_paramId);
    m_editOpen = false;
    return true;
}

void CVSTObserver::setMouseState(bool down)
{
    QMutexLocker mouse(&m_mouseLock);
    if (down) {
        // A gesture the value opened stays open and becomes the mouse's.
        QMutexLocker timeOut(&m_timeOutLock);
        // Cleared so that checkTimeOut cannot end the edit while the button is held; beginEdit
        // then does nothing if the edit is already open.
        m_valueEditOpen = false;
        beginEdit();
    } else {
        endEdit();
    }
    m_mouseDown = down;
}

void CVSTObserver::setFromVSTParam(int value)
{
    QMutexLocker lock(&m_valueLock);
    m_hostValue = value;
}

int CVSTObserver::getFromVSTParam() const
{
    QMutexLocker lock(&m_valueLock);
    return m_hostValue;
}

} // namespace VstServer_vst_kelta_keltb
