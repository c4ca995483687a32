/*
 * Stands in for the editor shell with fixed answers, so that a test's fake need only override the
 * calls it cares about. It keeps no state; window, menu and add-on outputs are cleared by one
 * shared helper before the failure code is returned.
 */
#pragma once

#include "framework/memapi/IClientServices.h"
#include "framework/memapi/MemAPIResults.h"

#include <QWidget>

namespace MemAPITest {

// The editor shell's services for tests of their users: every operation
// fails and hands out nothing; a test's fake overrides those it needs.
class ClientServicesStub : public MemAPI_vst_kelta_keltb::IClientServices {
public:
    int CS_mainWidget(QWidget** widget) override { return none(widget); }
    // The path string is left as the caller passed it, so the returned code is what tells that
    // there is no path.
    int CS_modulePath(MemAPI_vst_kelta_keltb::IUnknown*, QString&) override { return failure; }
    int CS_iUnk(const QUuid&, MemAPI_vst_kelta_keltb::IUnknown** addOn) override { return none(addOn); }
    int CS_isEditorOpened(const QUuid&, int, QWidget** widget) override { return none(widget); }
    int CS_reparent(QWidget*, QWidget*, const QPoint&, bool) override { return failure; }
    int CS_openEditor(const QUuid&, int, QWidget** widget, const QRect*, bool) override
    {
        return none(widget);
    }
    int CS_closeEditor(QWidget*) override { return failure; }
    int CS_reopenDefaultEditors(bool) override { return failure; }
    int CS_menuObject(const QString&, QMenu** menu) override { return none(menu); }
    int CS_menuObjectFromID(int, QMenu** menu) override { return none(menu); }
    int CS_activeWindow(QWidget** window) override { return none(window); }
    int CS_updatePortInformation() override { return failure; }
    int CS_closeParent() override { return failure; }
    // The one status code here that reports success: asking for help passes without effect.
    int CS_showHelp(const QString&) override { return MemAPI_vst_kelta_keltb::MemAPI_Success; }
    int CS_saveViaStream(QDataStream&) override { return failure; }
    int CS_loadViaStream(QDataStream&) override { return failure; }
    // These two have no status code to return; null is their way to say that nothing was found.
    MemAPI_vst_kelta_keltb::IUnknown* CS_compInitialize() override { return nullptr; }
    void* CS_queryInterface(const QUuid&) override { return nullptr; }

protected:
    static constexpr int failure = MemAPI_vst_kelta_keltb::MemAPI_Failure;
    template <typename T> static int none(T** out)
    {
        // Clearing the output keeps a caller that skips the result code from using an
        // uninitialised pointer. A null output pointer is accepted.
        if (out != nullptr)
            *out = nullptr;
        return failure;
    }
};

} // namespace MemAPITest
