// The import/store windows as editor windows of the shell: while one is
// shown the other editor windows lose their enabled actions and their keys
// and the menu bar is locked, once however often it is shown; hiding gives
// back exactly what was taken and closes the window.
#include "addons/importstore/StoreVoice.h"

#include "ImportStoreTestShell.h"

#include <QAction>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace ImportStore_vst_kelta_keltb;
using namespace ImportStoreTest;

// Another editor window of the shell, counting the keys it gets.
class ImportStoreOtherEditor : public QWidget, public GenericEditor_vst_kelta_keltb::IEditorExtensions {
public:
    using QWidget::QWidget;
    int ppd_save(QVariant*) override { return 0; }
    int ppd_load(const QVariant*) override { return 0; }
    int EX_postInitialize(MemAPI_vst_kelta_keltb::IMemAPI*) override { return 0; }
    int EX_execute() override { return 0; }
    int EX_module(GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface**) override { return 0; }
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

class ImportStoreShell : public MemAPITest::ClientServicesStub {
public:
    ImportStoreShell()
    {
        main = new QWidget(&window);
        window.setCentralWidget(main);
        other = new ImportStoreOtherEditor(main);
        enabled = new QAction(QStringLiteral("enabled"), other);
        disabled = new QAction(QStringLiteral("disabled"), other);
        disabled->setEnabled(false);
        other->addAction(enabled);
        other->addAction(disabled);
    }
    int CS_mainWidget(QWidget** widget) override
    {
        *widget = main;
        return 0;
    }

    QMainWindow window;
    QWidget* main = nullptr;
    ImportStoreOtherEditor* other = nullptr;
    QAction* enabled = nullptr;
    QAction* disabled = nullptr;
};

TEST(ImportStoreWindow, WhileShownTheWindowWorksAloneAndHidingGivesBackWhatItTookAndCloses)
{
    HookedMemAPIHolder memapi = makeHookedMemAPI();
    ImportStoreShell shell;
    shell.window.show();
    std::unique_ptr<StoreVoice> window = openWindow<StoreVoice>(ImportStoreAction::StoreVoice, memapi.get(), &shell);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parentWidget(), &shell.window) << "the main widget's parent";

    window->show();
    EXPECT_FALSE(shell.enabled->isEnabled());
    EXPECT_EQ(memapi->menuBarLocks, 1);
    QTest::keyClick(shell.other, Qt::Key_A);
    EXPECT_EQ(shell.other->keys, 0);
    QShowEvent again;
    QApplication::sendEvent(window.get(), &again);
    EXPECT_EQ(memapi->menuBarLocks, 1) << "a second show locks nothing more";

    window->hide();
    EXPECT_TRUE(shell.enabled->isEnabled());
    EXPECT_FALSE(shell.disabled->isEnabled());
    EXPECT_EQ(memapi->menuBarLocks, 0);
    EXPECT_FALSE(window->isVisible());
    QTest::keyClick(shell.other, Qt::Key_A);
    EXPECT_EQ(shell.other->keys, 1);
}

} // namespace
