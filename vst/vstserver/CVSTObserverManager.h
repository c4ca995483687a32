#pragma once

#include "vst/vstserver/CVSTObserver.h"

#include "vstserver_export.h"

#include <QHash>

#include <shared_mutex>
#include <string>
#include <vector>

namespace VstServer_vst_kelta_keltb {

class ObserverMemory;

// The host parameters' observers of one bridge, by parameter id and (once
// connectSimpleNotifier has run) by memory-API address, and the roads of a
// value between host and editor:
//  - host to editor (setVSTValue): the observer takes the value as its host
//    value first, then the memory API is set, so the change notice that
//    follows for the same value goes no further;
//  - editor to host (valueChangedNotification): a value other than the
//    host value goes to the controller, inside an edit gesture while the
//    host edit flag is set;
//  - mouse press and release on a bound control open and close the gesture.
// An observer of mode 2 is always active, of mode 1 only in voice mode, of
// mode 0 only outside it; inactive observers pass nothing either way.
//
// Threads and locks: observers are attached and detached on the host's
// threads, notices come on whatever thread changed the value. The tables
// are guarded by a reader-writer lock; a notice holds it shared while it
// calls its observer back, so an observer is never detached (and then
// released by the controller) during its callback. Callbacks must not wait
// for a thread that attaches or detaches. The memory API is not owned and
// may be absent.
class VSTSERVER_EXPORT CVSTObserverManager {
public:
    explicit CVSTObserverManager(ObserverMemory* memory);

    // Null is ignored; an observer with the id of one attached replaces it.
    void attach(CVSTObserver* observer);
    void detach(CVSTObserver* observer);

    // The parameter id of the observer at the address, or false: none is
    // attached, the memory API is closing down, or the address is not
    // indexed (connectSimpleNotifier has not run since clearObserverData).
    bool findParamId(int element, int index, int channel, unsigned int& paramId) const;
    bool hasObserver(unsigned int paramId) const;
    // Empties the address index; the observers stay attached.
    void clearObserverData();
    // Indexes every observer by address and hands each its editor value
    // (without a gesture).
    void connectSimpleNotifier();

    int getVSTValue(unsigned int paramId) const;
    int getParamMin(unsigned int paramId) const;
    int getParamMax(unsigned int paramId) const;
    // Left alone without a memory API.
    void getDisplayStringForValue(unsigned int paramId, int value, std::string& text) const;
    // The texts of the values minimum..maximum in order, as the call above
    // gives each; empty without a memory API.
    std::vector<std::string> getDisplayStringsForValues(unsigned int paramId, int minimum, int maximum) const;

    void setVSTValue(unsigned int paramId, int value);
    void valueChangedNotification(unsigned int paramId);
    // 2: mouse press; 3: release; other types are ignored.
    void keyMouseEventFromEditor(int eventType, unsigned int paramId);
    bool canEditParameter(CVSTObserver* observer) const;

private:
    // Under the lock (shared): the observer, or null.
    CVSTObserver* searchObserver(unsigned int paramId) const;
    bool active(const CVSTObserver& observer) const;

    ObserverMemory* const m_memory;
    mutable std::shared_mutex m_lock;
    QHash<unsigned int, CVSTObserver*> m_observers;
    QHash<int, QHash<int, QHash<int, unsigned int>>> m_addressIndex;
};

} // namespace VstServer_vst_kelta_keltb
