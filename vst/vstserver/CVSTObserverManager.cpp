/*
 * Routes parameter values between the host's observers and the memory API. Observers are found by
 * parameter id, and a second table leads from a memory address back to that id. Host values go
 * through setVSTValue into the memory API, whose change notices come back through
 * valueChangedNotification; the host value stored in the observer is what tells an echo from a
 * real change. Calls into the memory API that may take its lock are made with the table lock
 * released, so the two locks are never taken in opposite orders.
 */
#include "vst/vstserver/CVSTObserverManager.h"

#include "vst/vstserver/ObserverMemory.h"

#include <mutex>

namespace VstServer_vst_kelta_keltb {

namespace {
constexpr int kMousePress = 2;
constexpr int kMouseRelease = 3;
} // namespace

CVSTObserverManager::CVSTObserverManager(ObserverMemory* memory) : m_memory(memory) {}

void CVSTObserverManager::attach(CVSTObserver* observer)
{
    if (observer == nullptr)
        return;
    std::unique_lock lock(m_lock);
    m_observers.insert(observer->getParamID(), observer);
}

void CVSTObserverManager::detach(CVSTObserver* observer)
{
    if (observer == nullptr)
        return;
    std::unique_lock lock(m_lock);
    auto found = m_observers.find(observer->getParamID());
    // The pointer is compared as well as the id: once another observer has replaced this one under
    // the same id, detaching the old one must leave the new one in place.
    if (found != m_observers.end() && found.value() == observer)
        m_observers.erase(found);
}

// Takes no lock itself, so the caller must hold m_lock until it has finished with the returned
// pointer. While the memory API is closing down every id looks unbound, which stops values and
// mouse events at this one place.
CVSTObserver* CVSTObserverManager::searchObserver(unsigned int paramId) const
{
    if (m_observers.isEmpty() || (m_memory != nullptr && m_memory->closingDown()))
        return nullptr;
    return m_observers.value(paramId, nullptr);
}

bool CVSTObserverManager::findParamId(int element, int index, int channel, unsigned int& paramId) const
{
    std::shared_lock lock(m_lock);
    if (m_observers.isEmpty() || (m_memory != nullptr && m_memory->closingDown()))
        return false;
    const auto byElement = m_addressIndex.constFind(element);
    if (byElement == m_addressIndex.cend())
        return false;
    const auto byIndex = byElement->constFind(index);
    if (byIndex == byElement->cend())
        return false;
    const auto byChannel = byIndex->constFind(channel);
    // Detaching leaves the address index as it was, so an indexed id may no longer have an
    // observer; it is answered only if one is still attached. On failure paramId is left
    // untouched.
    if (byChannel == byIndex->cend() || !m_observers.contains(*byChannel))
        return false;
    paramId = *byChannel;
    return true;
}

bool CVSTObserverManager::hasObserver(unsigned int paramId) const
{
    std::shared_lock lock(m_lock);
    return searchObserver(paramId) != nullptr;
}

void CVSTObserverManager::clearObserverData()
{
    std::unique_lock lock(m_lock);
    m_addressIndex.clear();
}

// Works in three steps: rebuild the index under the exclusive lock, read the values without the
// lock, then hand them out under the shared lock. Clearing first drops the addresses of observers
// detached since the last run.
void CVSTObserverManager::connectSimpleNotifier()
{
    {
        std::unique_lock lock(m_lock);
        m_addressIndex.clear();
        // Where two observers share an address, the one visited last keeps it.
        for (CVSTObserver* observer : std::as_const(m_observers))
            m_addressIndex[observer->getElement()][observer->getIndex()][observer->getCh()] =
                observer->getParamID();
    }
    // The values are read holding no table lock: the memory API's lock
    // comes first (its notices take the table lock under it).
    QHash<unsigned int, int> values;
    {
        std::shared_lock lock(m_lock);
        // Only the ids are copied here; the zeros are placeholders, and they remain the values
        // handed out when there is no memory API.
        for (auto it = m_observers.cbegin(); it != m_observers.cend(); ++it)
            values.insert(it.key(), 0);
    }
    if (m_memory != nullptr)
        for (auto it = values.begin(); it != values.end(); ++it)
            it.value() = m_memory->value(it.key());
    std::shared_lock lock(m_lock);
    // Each observer is looked up again, since it may have been detached or replaced while the lock
    // was free. The host value is stored before the callback, so a later notice of the same value
    // is taken as known.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (CVSTObserver* observer = m_observers.value(it.key(), nullptr)) {
            observer->setFromVSTParam(it.value());
            observer->update(it.value());
        }
}

int CVSTObserverManager::getVSTValue(unsigned int paramId) const
{
    return m_memory != nullptr ? m_memory->value(paramId) : 0;
}

int CVSTObserverManager::getParamMin(unsigned int paramId) const
{
    return m_memory != nullptr ? m_memory->minimum(paramId) : 0;
}

int CVSTObserverManager::getParamMax(unsigned int paramId) const
{
    return m_memory != nullptr ? m_memory->maximum(paramId) : 0;
}

void CVSTObserverManager::getDisplayStringForValue(unsigned int paramId, int value, std::string& text) const
{
    if (m_memory == nullptr)
        return;
    // A range of one value gives at most one text; no text at all becomes an empty string.
    std::vector<std::string> texts = m_memory->displayTexts(paramId, value, value);
    text = texts.empty() ? std::string() : std::move(texts.front());
}

std::vector<std::string> CVSTObserverManager::getDisplayStringsForValues(unsigned int paramId, int minimum,
                                                                        int maximum) const
{
    return m_memory != nullptr ? m_memory->displayTexts(paramId, minimum, maximum) : std::vector<std::string>{};
}

// Uses m_memory unchecked for the two voice modes, so callers test it for null first. A mode
// outside the three cases counts as inactive.
bool CVSTObserverManager::active(const CVSTObserver& observer) const
{
    switch (const_cast<CVSTObserver&>(observer).modeAttribute()) {
    case VstIObserver_vst_kelta_keltb::kAlways:
        return true;
    case VstIObserver_vst_kelta_keltb::kVoiceModeOnly:
        return m_memory->voiceMode();
    case VstIObserver_vst_kelta_keltb::kOutsideVoiceMode:
        return !m_memory->voiceMode();
    }
    return false;
}

bool CVSTObserverManager::canEditParameter(CVSTObserver* observer) const
{
    return observer != nullptr && m_memory != nullptr && active(*observer);
}

// A value for an unbound or inactive parameter is dropped before it reaches the memory API. For
// example, a host value of 64 is stored in the observer, then set in memory; the notice that
// follows reads 64, finds it equal and stops.
void CVSTObserverManager::setVSTValue(unsigned int paramId, int value)
{
    if (m_memory == nullptr)
        return;
    {
        std::shared_lock lock(m_lock);
        CVSTObserver* observer = searchObserver(paramId);
        if (observer == nullptr || !active(*observer))
            return;
        observer->setFromVSTParam(value);
    }
    // Outside the table lock: the memory API notifies under its own lock.
    m_memory->setValue(paramId, value);
}

void CVSTObserverManager::valueChangedNotification(unsigned int paramId)
{
    // Spares the memory API a read for parameters nobody observes. The observer is searched again
    // below because it may be gone by the time the lock is retaken.
    if (m_memory == nullptr || !hasObserver(paramId))
        return;
    // Read before the table lock: the memory API's lock comes first.
    const int value = m_memory->value(paramId);
    const bool editing = m_memory->editFlagSet();
    std::shared_lock lock(m_lock);
    CVSTObserver* observer = searchObserver(paramId);
    if (observer == nullptr || !active(*observer))
        return;
    if (value == observer->getFromVSTParam())
        return;
    // Stored before the callback, so that a further notice of the same value, even one raised
    // during the callback, ends at the comparison above.
    observer->setFromVSTParam(value);
    if (editing)
        observer->editUpdate(value);
    else
        observer->update(value);
}

void CVSTObserverManager::keyMouseEventFromEditor(int eventType, unsigned int paramId)
{
    if (eventType != kMousePress && eventType != kMouseRelease)
        return;
    // Unlike values, mouse events are not filtered by mode: a release still closes the edit if the
    // voice mode changed while the button was down.
    std::shared_lock lock(m_lock);
    if (CVSTObserver* observer = searchObserver(paramId))
        observer->setMouseState(eventType == kMousePress);
}

} // namespace VstServer_vst_kelta_keltb
