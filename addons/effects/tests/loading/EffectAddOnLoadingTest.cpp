// The six add-on libraries as the shell meets them: opened from Plugins/
// by a program that does not link them, each exporting only its factory
// and the editor-extension interface's type information, answering with
// its class id, its editor ids and the widget of each id, bound to its
// block by the memory API.

#include "genericeditor/addons/IGenericEditorPluginInterface.h"

#include "console/memapi/tests/MemAPIFixture.h"

#include "framework/memapi/CSimpleNotifier.h"
#include "framework/memapi/MemAPIResults.h"

#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QWidget>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <vector>

namespace {

using namespace GenericEditor_vst_kelta_keltb;
using MemAPI_vst_kelta_keltb::CSimpleNotifier;
using MemAPI_vst_kelta_keltb::MemAPI_Failure;

struct AddOnRow {
    const char* library;
    const char* name;
    const char* classId; // as the effect pages hold it
    int editorCount;
    std::vector<const char*> blocks; // the block prefix of each editor id
};

const std::vector<AddOnRow>& addOnRows()
{
    static const std::vector<AddOnRow> rows = {
        {"hvm_reverb_hall_addon", "HVM_Reverb_Hall", "{3f80c4b0-d3a6-0345-b7ed-5ea18b21ea4a}", 1,
         {"00kMultiReverbParam16"}},
        {"hvm_reverb_room_addon", "HVM_Reverb_Room", "{72e76dfe-6c98-8141-aec5-9773aa39ea08}", 1,
         {"00kMultiReverbParam16"}},
        {"hvm_phaser_stereo_addon", "HVM_Phaser_Stereo", "{7b3777d5-0330-bb49-b0ec-5c01694fbda7}", 3,
         {"FCkVoiceInsertionBlockParam16", "00kMultiChorusParam16", "FDkMultiInsertionBlockParam16"}},
        {"hvm_phaser_mono_addon", "HVM_Phaser_Mono", "{f764630b-0150-4b44-a9dd-8cc020e12a3b}", 3,
         {"FCkVoiceInsertionBlockParam16", "00kMultiChorusParam16", "FDkMultiInsertionBlockParam16"}},
        {"hvm_flanger_addon", "HVM_Flanger", "{76d74206-2eaa-3a4a-95d3-9f619a81186e}", 3,
         {"FCkVoiceInsertionBlockParam16", "00kMultiChorusParam16", "FDkMultiInsertionBlockParam16"}},
        {"hvm_eq501_addon", "HVM_EQ501", "{6e42f66c-074b-3c45-af0d-f36444049e2f}", 2,
         {"FCkVoiceInsertionBlockParam16", "FDkMultiInsertionBlockParam16"}},
    };
    return rows;
}

QString libraryPath(const AddOnRow& row)
{
    return QStringLiteral(EFFECT_ADDON_FOLDER "/") + QString::fromLatin1(row.library) + QStringLiteral(".so");
}

// The add-on of one library, opened as the shell opens it; the library stays loaded.
IGenericEditorPluginInterface* loadAddOn(const AddOnRow& row)
{
    void* handle = dlopen(libraryPath(row).toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return nullptr;
    auto factory = reinterpret_cast<AddOnFactoryFunction>(dlsym(handle, AddOnFactoryName));
    return factory != nullptr ? factory() : nullptr;
}

class EffectAddOnLoadingTest : public ::testing::TestWithParam<AddOnRow> {
protected:
    void SetUp() override
    {
        addOn = loadAddOn(GetParam());
        ASSERT_NE(addOn, nullptr) << dlerror();
    }
    void TearDown() override
    {
        if (addOn != nullptr)
            addOn->Release();
    }
    IGenericEditorPluginInterface* addOn = nullptr;
};

// The exports are read by nm, a child process: a suite of its own, so that
// the cases which run the memory API's threads run in a process that starts
// none (after a child started, the thread checker loses sight of the main
// thread's lock hand-overs and reports the content server's guarded queue).
class EffectAddOnExportsTest : public ::testing::TestWithParam<AddOnRow> {};

TEST_P(EffectAddOnExportsTest, TheLibraryExportsItsFactoryAndTheExtensionTypeInformationOnly)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), libraryPath(GetParam())});
    ASSERT_TRUE(nm.waitForFinished(30000));
    QStringList names;
    for (const QString& line : QString::fromLatin1(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        names << line.section(' ', -1);
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("_ZTIN29GenericEditor_vst_kelta_keltb17IEditorExtensionsE"),
                                  QStringLiteral("_ZTSN29GenericEditor_vst_kelta_keltb17IEditorExtensionsE"),
                                  QStringLiteral("j7r_factory")}));
}

TEST_P(EffectAddOnLoadingTest, EveryEditorIdDescribesTheAddOnAndOthersFail)
{
    const AddOnRow& row = GetParam();
    EXPECT_EQ(addOn->GP_editorCount(nullptr), row.editorCount);
    int status = 0;
    for (int id : {0, row.editorCount + 1}) {
        EXPECT_EQ(addOn->GP_inforamtion(id, &status), nullptr) << id;
        EXPECT_EQ(status, MemAPI_Failure);
        EXPECT_EQ(addOn->GP_create(id, &status), nullptr) << id;
        EXPECT_EQ(status, MemAPI_Failure);
    }
    for (int id = 1; id <= row.editorCount; ++id) {
        TGP_Information* record = addOn->GP_inforamtion(id, &status);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(record->classId, QUuid(QString::fromLatin1(row.classId)));
        ASSERT_NE(record->title, nullptr);
        EXPECT_EQ(*record->title, QString::fromLatin1(row.name));
        EXPECT_EQ(record->menuPath, nullptr);
        EXPECT_EQ(record->flags, EditorFlag::SingleWindow);
        EXPECT_FALSE(record->mark);
        EXPECT_EQ(record->editorSubId, 0);
        addOn->GP_releaseInformation(record);
    }
}

TEST_P(EffectAddOnLoadingTest, EachEditorIdBindsItsBlockAndTheWidgetKnowsItsAddOn)
{
    const AddOnRow& row = GetParam();
    ConsoleMemAPITest::MemAPIHolder memapi = ConsoleMemAPITest::makeMemAPI(ConsoleMemAPITest::quietProbe());
    for (int id = 1; id <= row.editorCount; ++id) {
        int status = -1;
        QPointer<QWidget> widget = addOn->GP_create(id, &status);
        ASSERT_FALSE(widget.isNull());
        EXPECT_EQ(status, 0);
        EXPECT_EQ(widget->size(), QSize(312, 166));
        IEditorExtensions* extensions = addOn->GP_extension(widget, &status);
        ASSERT_NE(extensions, nullptr);
        IGenericEditorPluginInterface* module = nullptr;
        EXPECT_EQ(extensions->EX_module(&module), 0);
        EXPECT_EQ(module, addOn);
        EXPECT_EQ(extensions->EX_postInitialize(memapi.get()), 0);
        const auto notifiers = widget->findChildren<CSimpleNotifier*>();
        ASSERT_EQ(notifiers.size(), 16);
        QStringList addresses;
        for (CSimpleNotifier* notifier : notifiers)
            addresses << notifier->namedAddress();
        for (int n = 1; n <= 16; ++n)
            EXPECT_TRUE(addresses.contains(QString::fromLatin1(row.blocks[std::size_t(id - 1)]) +
                                           QStringLiteral("/kParameter") + QString::number(n)))
                << id << " " << n;
        // Closing deletes it; the page's guarded pointer sees it go.
        widget->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(widget.isNull());
    }
}

TEST_P(EffectAddOnLoadingTest, QueryInterfaceCountsAReferenceAndTheLastReleaseDeletes)
{
    void* out = nullptr;
    EXPECT_EQ(addOn->QueryInterface(ShellId::AddOn, &out), 0);
    EXPECT_EQ(out, addOn);
    EXPECT_EQ(addOn->QueryInterface(ShellId::PageClass, &out), MemAPI_vst_kelta_keltb::MemAPI_NoInterface);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(addOn->Release(), 1u);
    QWidget plain;
    int status = 0;
    EXPECT_EQ(addOn->GP_extension(&plain, &status), nullptr);
    EXPECT_EQ(status, MemAPI_Failure);
    EXPECT_EQ(addOn->Release(), 0u);
    addOn = nullptr;
}

INSTANTIATE_TEST_SUITE_P(EffectAddOns, EffectAddOnExportsTest, ::testing::ValuesIn(addOnRows()),
                         [](const auto& info) { return std::string(info.param.library); });
INSTANTIATE_TEST_SUITE_P(EffectAddOns, EffectAddOnLoadingTest, ::testing::ValuesIn(addOnRows()),
                         [](const auto& info) { return std::string(info.param.library); });

} // namespace
