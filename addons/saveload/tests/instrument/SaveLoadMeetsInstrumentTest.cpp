// The save/load add-on's commands end to end, carried out on the editor
// document of an editor joined to the simulated instrument over the
// in-process MIDI service through the shell's own MIDI proxies and
// preferences, on an X server of its own: Save As writes a .V4E, a save
// into a folder made read-only keeps the old file whole and the document
// dirty, New, and Open restores the model exactly and opens the
// synchronisation dialog; a failed Open and a failed dialog warn, each of
// itself; while a command waits, other threads can take the memory API.
#include "console/tests/instrument/tests/EditorAndInstrument.h"

#include "addons/saveload/SaveLoadAddOn.h"
#include "addons/saveload/SaveLoadHelper.h"
#include "addons/saveload/tests/SaveLoadAddOnHolder.h"

#include "console/project/EditorContentTypes.h"
#include "console/project/ProjectModel.h"
#include "console/startup/J7RAssistant.h"
#include "servers/modelsrv/ModelConstants.h"
#include "servers/modelsrv/ModelPart.h"
#include "widgets/binding/tests/XcbAppServerEnvironment.h"

#include "framework/utilities/DialogHooks.h"

#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace {

using NS_Utilities_vst_kelta_keltb::DialogHooks;
using NS_Utilities_vst_kelta_keltb::FileDialogAnswer;
using NS_Utilities_vst_kelta_keltb::FileDialogRequest;
using SaveLoadTest::SaveLoadAddOnHolder;
using SaveLoadTest::SaveLoadCommandEnds;
using namespace SaveLoad_vst_kelta_keltb;

[[maybe_unused]] testing::Environment* const saveLoadInstrumentEnvironment =
    testing::AddGlobalTestEnvironment(new WidgetTest::XcbAppServerEnvironment);

// A memory API whose synchronisation dialog, opened as after a load (no
// option set), answers as told and is counted; `opening` runs first, before
// the dialog's synchronisation run writes what it takes from the instrument
// into the model.
class SaveLoadSyncAnswer : public J7RIMemAPI {
public:
    using J7RIMemAPI::J7RIMemAPI;
    int MAPI_openSyncDialog(bool automatic, bool force, bool ignorePrevention) override
    {
        if (automatic || force || ignorePrevention)
            return J7RIMemAPI::MAPI_openSyncDialog(automatic, force, ignorePrevention);
        ++syncDialogs;
        if (opening)
            opening();
        return syncAnswer != 0 ? syncAnswer : J7RIMemAPI::MAPI_openSyncDialog(automatic, force, ignorePrevention);
    }
    int syncAnswer = 0;
    int syncDialogs = 0;
    std::function<void()> opening;
};

// Folder permissions for the calling thread, as for a user: a process run
// by root loses the capability to pass them while this lives.
class SaveLoadFolderPermissions {
public:
    SaveLoadFolderPermissions()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        ::syscall(SYS_capget, &m_header, m_kept);
        __user_cap_data_struct reduced[2] = {m_kept[0], m_kept[1]};
        reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        reduced[0].effective &= ~(1u << CAP_DAC_READ_SEARCH);
        ::syscall(SYS_capset, &m_header, reduced);
    }
    ~SaveLoadFolderPermissions() { ::syscall(SYS_capset, &m_header, m_kept); }

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_kept[2]{};
};

bool saveLoadWriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An editor on the simulated instrument, the add-on in its shell, file
// dialogs that choose `chosen` (empty: cancelled) and message boxes that
// are recorded.
class SaveLoadAddOnOnInstrument : public testing::Test {
protected:
    SaveLoadAddOnOnInstrument()
        : joined(InstrumentSimTest::scaledPeriods(), [](J7RStartupOptions_vst_kelta_keltb options) {
              return ConsoleMemAPITest::MemAPIHolder(
                  new SaveLoadSyncAnswer(nullptr, MemAPI_vst_kelta_keltb::IUnknownUUID, false, std::move(options)));
          })
    {
        addOn->GP_initialize(joined.memapi.get(), &joined.shell);
        DialogHooks::setFileDialogRunner([this](const FileDialogRequest&) { return FileDialogAnswer{chosen, {}}; });
        // Overwriting a file is allowed, changes are not saved on the way;
        // warnings are recorded.
        DialogHooks::setMessageBoxRunner([this](QMessageBox& box) {
            if (box.icon() == QMessageBox::Warning || box.icon() == QMessageBox::Critical)
                messages.append(box.text());
            return int(box.text().contains("overwrite") ? QMessageBox::Yes : QMessageBox::No);
        });
    }
    ~SaveLoadAddOnOnInstrument() override
    {
        DialogHooks::setFileDialogRunner({});
        DialogHooks::setMessageBoxRunner({});
    }

    SaveLoadSyncAnswer& memapi() { return static_cast<SaveLoadSyncAnswer&>(*joined.memapi); }
    J7RQObject& document() { return *joined.memapi->qObject(); }
    // Chooses the command as the shell does and waits until it has acted.
    void choose(SaveLoadAction action)
    {
        const int ended = commandEnds.ended;
        int status = -1;
        EXPECT_EQ(addOn->GP_create(int(action), &status), nullptr);
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return commandEnds.ended > ended; }, kCommandEndsWithinMs))
            << "command " << int(action);
    }
    // Every part of the model that a document carries, as its bytes.
    std::map<std::pair<uint32_t, uint32_t>, QByteArray> model()
    {
        std::map<std::pair<uint32_t, uint32_t>, QByteArray> images;
        Console_vst_kelta_keltb::HubProjectModel project(*joined.memapi->MAPI_getJ7RAssistant()->hub());
        for (const Console_vst_kelta_keltb::EditorContentType& row : Console_vst_kelta_keltb::editorContentTypes()) {
            for (uint32_t number = 0; number < row.entries; ++number) {
                ModelSrv_vst_kelta_keltb::ModelPart* part = project.modelPart(row.type, number);
                if (part == nullptr)
                    continue;
                QByteArray image(part->getMemorySize(ModelSrv_vst_kelta_keltb::ModelPartIndex_All), 0);
                part->serialize(image.data(), ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
                images[{row.type, number}] = image;
            }
        }
        return images;
    }
    // A part of the mixing changed to another value: the document turns dirty.
    void edit(short part)
    {
        const int value = joined.memapi->MAPI_getIndParam(37, 12, part, false);
        const int other = value < joined.memapi->MAPI_getIndParamMax(37, 12, part) ? value + 1 : value - 1;
        joined.memapi->MAPI_setIndParam(37, 12, part, other, 0xFFFFFFFF, MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
        EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return document().DSL_documentDirty(); })) << "part " << part;
    }

    InstrumentSimTest::EditorAndInstrument joined;
    // A command's end, on two loaded cores under the sanitizers.
    static constexpr int kCommandEndsWithinMs = 30 * 1000;
    SaveLoadCommandEnds commandEnds;
    SaveLoadAddOnHolder addOn{j7r_factory()};
    QString chosen;
    QStringList messages;
};

TEST_F(SaveLoadAddOnOnInstrument, AFailedSaveKeepsTheOldFileWholeAndSaveAsNewAndOpenCarryTheDocument)
{
    QTemporaryDir folder;
    const QString old = folder.filePath("old.V4E");
    ASSERT_TRUE(saveLoadWriteFile(old, "the old file"));
    QFile file(old);

    edit(3);
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    chosen = old;
    {
        SaveLoadFolderPermissions asAUser;
        choose(SaveLoadAction::SaveAs);
    }
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(messages.size(), 1) << "the document's own warning";
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("the old file"));
    file.close();
    EXPECT_TRUE(document().DSL_documentDirty());

    const QString path = folder.filePath("session.V4E");
    chosen = path;
    choose(SaveLoadAction::SaveAs);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(document().DSL_documentDirty());
    const auto saved = model();

    messages.clear();
    choose(SaveLoadAction::New);
    EXPECT_NE(model(), saved);

    // The model as the Open left it, read as it opens the synchronisation
    // dialog: the run the dialog starts goes on after the command's end.
    const int syncDialogs = memapi().syncDialogs;
    std::optional<std::map<std::pair<uint32_t, uint32_t>, QByteArray>> opened;
    memapi().opening = [&] { opened = model(); };
    choose(SaveLoadAction::Open);
    memapi().opening = {};
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(*opened, saved);
    EXPECT_GT(memapi().syncDialogs, syncDialogs);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}

TEST_F(SaveLoadAddOnOnInstrument, ACancelledOpenIsQuietAFailedOneWarnsAndAFailedSyncDialogWarnsOfItself)
{
    QTemporaryDir folder;
    const QString bad = folder.filePath("bad.V4E");
    ASSERT_TRUE(saveLoadWriteFile(bad, "no document"));
    const QString good = folder.filePath("good.V4E");
    chosen = good;
    choose(SaveLoadAction::SaveAs);

    struct Case {
        const char* what;
        QString chosen;
        int syncAnswer;
        const char* warning; // null: none
        int syncDialogs;
    };
    const Case cases[] = {
        {"cancelled", QString(), 0, nullptr, 0},
        {"not a document: one message names the file and why", bad, 0,
         "\"bad.V4E\" was not opened: it is not an editor document.\n\nThe open document stays as it was.", 0},
        {"sync dialog fails", good, int(0x80000008), SyncWarningText, 1},
        {"sync dialog held back", good, 1, nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        memapi().syncDialogs = 0;
        memapi().syncAnswer = c.syncAnswer;
        chosen = c.chosen;
        choose(SaveLoadAction::Open);
        EXPECT_EQ(memapi().syncDialogs, c.syncDialogs);
        if (c.warning == nullptr) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
            continue;
        }
        QString reason;
        memapi().MAPI_translateErrorCode(int(0x80000008), &reason);
        ASSERT_EQ(messages.size(), 1) << messages.join("|").toStdString();
        const QString warning = QString::fromLatin1(c.warning);
        EXPECT_EQ(messages.front(), warning.contains(QLatin1String("%1")) ? warning.arg(reason) : warning);
    }
}

TEST_F(SaveLoadAddOnOnInstrument, WhileACommandWaitsOtherThreadsCanTakeTheMemoryApisLock)
{
    chosen.clear();
    const int ended = commandEnds.ended;
    int status = -1;
    addOn->GP_create(int(SaveLoadAction::Open), &status);
    ASSERT_EQ(status, 0);
    int taken = -1;
    std::thread audio([&] {
        taken = joined.memapi->MAPI_tryLock();
        if (taken == 0)
            joined.memapi->MAPI_lock(false);
    });
    audio.join();
    EXPECT_EQ(taken, 0);
    EXPECT_TRUE(ConsoleMemAPITest::waitFor([&] { return commandEnds.ended > ended; }, kCommandEndsWithinMs));
}

} // namespace
