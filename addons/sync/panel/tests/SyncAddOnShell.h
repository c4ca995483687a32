#pragma once

// The add-on as the shell uses it over the panel's memory API: the settings
// folder in a temporary directory, the shell window shown, and a dialog
// opened by its editor number through the add-on and its wrapper.

#include "addons/sync/addon/SyncInitAddOn.h"
#include "addons/sync/panel/tests/SyncPanelStack.h"

#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace SyncAddOnTest {

class SyncAddOnShell {
public:
    explicit SyncAddOnShell(int hostType = VstIVstConnect_vst_kelta_keltb::kStandaloneHost,
                            const MakeSyncMemAPI& make = makePlainMemAPI)
        : stack(hostType, make)
    {
        qputenv("XDG_CONFIG_HOME", settingsFolder.path().toLocal8Bit());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        addOn->GP_initialize(stack.memapi(), &stack.services);
        stack.services.shell->show();
    }
    ~SyncAddOnShell() { delete dialog; }

    // The dialog of the editor number, shown with the shell's window active.
    QWidget* open(int number)
    {
        int status = -1;
        QWidget* widget = addOn->GP_create(number, &status);
        EXPECT_EQ(status, 0);
        dialog = widget;
        if (widget == nullptr)
            return nullptr;
        addOn->GP_extension(widget, nullptr)->EX_postInitialize(stack.memapi());
        widget->show();
        stack.services.shell->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(stack.services.shell.get()));
        return widget;
    }

    struct Releaser {
        void operator()(GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface* addOn) const
        {
            addOn->Release();
        }
    };

    QTemporaryDir settingsFolder;
    SyncPanelStack stack;
    std::unique_ptr<GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface, Releaser> addOn{
        j7r_factory()};
    QPointer<QWidget> dialog;
};

} // namespace SyncAddOnTest
