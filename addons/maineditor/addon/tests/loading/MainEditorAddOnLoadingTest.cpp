// The shell's loader takes the built add-on library from a Plugins/ folder.
#include "genericeditor/addons/AddOnLoader.h"
#include "genericeditor/components/ShellIds.h"
#include "genericeditor/tests/StagedModuleFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace GenericEditor_vst_kelta_keltb;

TEST(MainEditorAddOnLoading, TheBuiltLibraryLoadsFromPluginsAndDescribesItsEditorsByTheAddOnId)
{
    GenericEditorTest::StagedModuleFolder module(QStringLiteral(MAIN_EDITOR_ADDON_FILE));
    ASSERT_TRUE(module.isStaged());

    // The scan holds the loaded add-on, so the pointer taken from it below is good only while the
    // scan lives.
    AddOnScan scan = loadAddOns(module.path());
    ASSERT_EQ(scan.addOns.size(), 1u) << qPrintable(scan.refusals.join('\n'));
    IGenericEditorPluginInterface* addOn = scan.addOns.front()->addOn.get();

    void* answered = nullptr;
    ASSERT_EQ(addOn->QueryInterface(ShellId::AddOn, &answered), 0);
    EXPECT_EQ(answered, addOn);
    // Gives back the reference added by the query; the scan keeps its own.
    addOn->Release();

    int status = -1;
    EXPECT_EQ(addOn->GP_editorCount(&status), 9);
    TGP_Information* record = addOn->GP_inforamtion(4, &status);
    ASSERT_NE(record, nullptr);
    // The same id as the text form below, byte for byte in reading order. The length 16 is passed
    // explicitly because the array also holds the terminating zero.
    const char addOnId[] = "\x95\x30\x4B\x36\x33\xF5\x48\x03\xB8\xD7\x8D\xFF\xC9\xE2\xC2\x2B";
    EXPECT_EQ(record->classId.toRfc4122(), QByteArray(addOnId, 16));
    EXPECT_EQ(record->classId, QUuid(QStringLiteral("95304B36-33F5-4803-B8D7-8DFFC9E2C22B")));
    // Released while the library that made the record is still loaded.
    addOn->GP_releaseInformation(record);
}

} // namespace
