#pragma once

// The save/load add-on made by its factory and released as the shell
// releases it, and a count of the commands that have ended.

#include "addons/saveload/SaveLoadAddOn.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <memory>

namespace SaveLoadTest {

struct SaveLoadAddOnReleaser {
    void operator()(GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface* addOn) const { addOn->Release(); }
};
using SaveLoadAddOnHolder =
    std::unique_ptr<GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface, SaveLoadAddOnReleaser>;

// Counts the chosen commands that have ended, acted or not: a command
// deletes itself once it has acted, or at once when it cannot, and its
// deletion, deferred to the event loop, comes when it has returned there.
// Tests wait for that instead of a time, which a loaded machine overruns.
// GUI thread.
class SaveLoadCommandEnds : public QObject {
public:
    SaveLoadCommandEnds() { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::DeferredDelete && watched->inherits("SaveLoad_vst_kelta_keltb::SaveLoadHelper"))
            ++ended;
        return false;
    }
    int ended = 0;
};

} // namespace SaveLoadTest
