// The shell's loader takes the built import/store add-on from a Plugins/ folder.
#include "genericeditor/addons/AddOnLoader.h"
#include "genericeditor/components/ShellIds.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace GenericEditor_vst_kelta_keltb;

TEST(ImportStoreAddOnLoading, TheBuiltLibraryLoadsFromPluginsAndDescribesItsEntriesByTheAddOnId)
{
    QTemporaryDir module;
    ASSERT_TRUE(QDir(module.path()).mkpath(QStringLiteral("Plugins")));
    const QString target =
        module.path() + QStringLiteral("/Plugins/libvst_kelta_keltb_import_store_addon.so");
    ASSERT_TRUE(QFile::copy(QStringLiteral(IMPORT_STORE_ADDON_FILE), target));

    AddOnScan scan = loadAddOns(module.path());
    ASSERT_EQ(scan.addOns.size(), 1u) << qPrintable(scan.refusals.join('\n'));
    IGenericEditorPluginInterface* addOn = scan.addOns.front()->addOn.get();

    void* answered = nullptr;
    ASSERT_EQ(addOn->QueryInterface(ShellId::AddOn, &answered), 0);
    EXPECT_EQ(answered, addOn);
    addOn->Release();

    int status = -1;
    EXPECT_EQ(addOn->GP_editorCount(&status), 4);
    TGP_Information* record = addOn->GP_inforamtion(1, &status);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->classId, QUuid(QStringLiteral("8D117233-1EDF-F044-94AF-C0DCE4C1CD2D")));
    EXPECT_EQ(*record->shortcut, QKeySequence(QStringLiteral("Ctrl+I")));
    addOn->GP_releaseInformation(record);
}

} // namespace
