// The setup dialog, the bulk dialog's offline alert and the initialise and
// utility dialogs on an X server, as the shell opens them. Each screen is
// kept as sync_screens/<name>.png in the working folder.
#include "addons/sync/addon/SyncInitAddOn.h"
#include "addons/sync/bulk/BulkDialog.h"
#include "addons/sync/panel/tests/SyncPanelStack.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/binding/tests/AccessibleWalk.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace SyncAddOnTest;
using GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface;

struct OtherScreensReleaser {
    void operator()(IGenericEditorPluginInterface* addOn) const { addOn->Release(); }
};

class OtherDialogScreensTest : public testing::Test {
protected:
    OtherDialogScreensTest()
    {
        qputenv("XDG_CONFIG_HOME", settingsFolder.path().toLocal8Bit());
        stack.proxy.addInput(QStringLiteral("Orvane KELTA/KELTB Port1"));
        stack.proxy.addOutput(QStringLiteral("Orvane KELTA/KELTB Port1"));
        addOn->GP_initialize(stack.memapi(), &stack.services);
        stack.services.shell->resize(1014, 655);
        stack.services.shell->show();
    }
    ~OtherDialogScreensTest() override { delete widget; }

    void open(int number)
    {
        widget = addOn->GP_create(number, nullptr);
        ASSERT_NE(widget, nullptr);
        addOn->GP_extension(widget, nullptr)->EX_postInitialize(stack.memapi());
        widget->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(stack.services.shell.get()));
    }

    QImage keep(const QString& name)
    {
        QTest::qWait(50);
        const QImage screen = widget->grab().toImage();
        QDir().mkpath(QStringLiteral("sync_screens"));
        EXPECT_TRUE(screen.save(QStringLiteral("sync_screens/%1.png").arg(name)));
        // What a screen reader finds on it.
        const QStringList unnamed = AccessibleWalk::unnamedControls(*widget);
        EXPECT_TRUE(unnamed.isEmpty()) << "unnamed: " << unnamed.join(QStringLiteral(", ")).toStdString();
        const QStringList wrong = AccessibleWalk::valuesNotFollowing(*widget);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QStringLiteral("\n")).toStdString();
        return screen;
    }

    QTemporaryDir settingsFolder;
    SyncPanelStack stack;
    std::unique_ptr<IGenericEditorPluginInterface, OtherScreensReleaser> addOn{j7r_factory()};
    QPointer<QWidget> widget;
};

TEST_F(OtherDialogScreensTest, TheSetupDialogShowsItsButtonsOverThePanel)
{
    open(3);
    const QImage screen = keep(QStringLiteral("setup"));
    EXPECT_EQ(screen.size(), QSize(1014, 655));
    const QWidget* ok = widget->findChild<QWidget*>(QStringLiteral("btnOK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_NE(screen.pixelColor(ok->mapTo(widget.data(), ok->rect().center())), screen.pixelColor(10, 10));
}

TEST_F(OtherDialogScreensTest, TheBulkDialogOfflineShowsTheConnectionAlertWithoutStart)
{
    stack.setOnline(0);
    open(6);
    auto* bulk = dynamic_cast<SyncInit_vst_kelta_keltb::BulkDialog*>(widget.data());
    ASSERT_NE(bulk, nullptr);
    const QImage screen = keep(QStringLiteral("bulk-offline"));
    // The alert line's stand-in lies over the background where the alert goes.
    EXPECT_NE(screen.pixelColor(303 + 200, 101 + 8), screen.pixelColor(10, 10));
    EXPECT_TRUE(bulk->btnStart->isHidden());
}

TEST_F(OtherDialogScreensTest, TheInitialiseAndUtilityDialogsShowTheirCloseButtonOverTheirBackground)
{
    struct Screen {
        int editor;
        const char* name;
        const char* close;
        const char* why;
    };
    const Screen screens[] = {
        {1, "init-mixing", "closeButton", "Edit, Initialize Current Mixing..."},
        {2, "init-part", "closeButton", "Edit, Initialize Current Part Voice..."},
        {4, "hardware-utility", "btnClose",
         "File, Hardware Utility..., which stays open only while the editor is ready"},
    };
    stack.setOnline(2);
    for (const Screen& shown : screens) {
        SCOPED_TRACE(shown.why);
        open(shown.editor);
        const QImage screen = keep(QString::fromLatin1(shown.name));
        EXPECT_EQ(screen.size(), QSize(1014, 655));
        ASSERT_FALSE(widget.isNull());
        EXPECT_TRUE(widget->isVisible());
        const QWidget* close = widget->findChild<QWidget*>(QString::fromLatin1(shown.close));
        ASSERT_NE(close, nullptr);
        EXPECT_NE(screen.pixelColor(close->mapTo(widget.data(), close->rect().center())), screen.pixelColor(10, 10));
        delete widget;
    }
}

} // namespace
