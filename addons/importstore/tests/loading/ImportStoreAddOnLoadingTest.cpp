// The shell's loader takes the built import/store add-on from a Plugins/ folder.
#include "genericeditor/addons/AddOnLoader.h"
#include "genericeditor/components/ShellIds.h"
#include "genericeditor/tests/StagedModuleFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace GenericEditor_vst_kelta_keltb;

TEST(ImportStoreAddOnLoading, TheBuiltLibraryLoadsFromPluginsAndDescribesItsEntriesByTheAddOnId)
{
    // Declared before the scan, so the staged folder is still there when the scan and the add-ons
    // it holds are destroyed.
    GenericEditorTest::StagedModuleFolder module(QStringLiteral(IMPORT_STORE_ADDON_FILE));
    ASSERT_TRUE(module.isStaged());

    AddOnScan scan = loadAddOns(module.path());
    ASSERT_EQ(scan.addOns.size(), 1u) << qPrintable(scan.refusals.join('\n'));
    // A borrowed pointer, valid only while the scan lives.
    IGenericEditorPluginInterface* addOn = scan.addOns.front()->addOn.get();

    void* answered = nullptr;
    ASSERT_EQ(addOn->QueryInterface(ShellId::AddOn, &answered), 0);
    EXPECT_EQ(answered, addOn);
    // Gives back the reference that a successful QueryInterface adds under the COM rules.
    addOn->Release();

    int status = -1;
    EXPECT_EQ(addOn->GP_editorCount(&status), 4);
    TGP_Information* record = addOn->GP_inforamtion(1, &status);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->classId, QUuid(QStringLiteral("8D117233-1EDF-F044-94AF-C0DCE4C1CD2D")));
    EXPECT_EQ(*record->shortcut, QKeySequence(QStringLiteral("Ctrl+I")));
    // The record goes back to the add-on that made it instead of being deleted by the test.
    addOn->GP_releaseInformation(record);
}

} // namespace
