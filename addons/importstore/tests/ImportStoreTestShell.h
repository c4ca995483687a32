#pragma once

// What the import and store window tests share: an instrument memory API
// without an instrument whose calls the tests may answer or count, an
// editor document written by it with named voices, and the windows made
// and bound as the shell does.

#include "addons/importstore/ImportStoreAddOn.h"
#include "addons/importstore/ImportStoreRecords.h"
#include "addons/importstore/UserBankList.h"

#include "console/memapi/J7RMemAPIEngine.h"
#include "console/memapi/tests/MemAPIFixture.h"

#include "framework/memapi/tests/ClientServicesStub.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace ImportStoreTest {

using MemAPI_vst_kelta_keltb::MemAPI_Failure;
using MemAPI_vst_kelta_keltb::MemAPI_Success;

// The memory API, with the shell's preferences, and with hooks on the calls the windows make that change the
// instrument's memory; an empty hook lets the call through.
class HookedMemAPI : public J7RIMemAPI {
public:
    using J7RIMemAPI::J7RIMemAPI;

    int MAPI_setBankVoiceParam(const char* name, QByteArray& data, QByteArray& related, int bank,
                               int program) override
    {
        ++bankVoiceWrites;
        if (failBankVoiceWrite && failBankVoiceWrite(bankVoiceWrites))
            return MemAPI_Failure;
        return J7RIMemAPI::MAPI_setBankVoiceParam(name, data, related, bank, program);
    }
    int MAPI_getVoiceDataFromFile(QString path, unsigned int number, QByteArray& voice) override
    {
        if (unreadableVoice && unreadableVoice(number))
            return MemAPI_Failure;
        return J7RIMemAPI::MAPI_getVoiceDataFromFile(path, number, voice);
    }
    int MAPI_synchronousBulkSendStart() override
    {
        ++bulkStarts;
        return J7RIMemAPI::MAPI_synchronousBulkSendStart();
    }
    int MAPI_storeVoice(int bank, int program) override
    {
        ++voiceStores;
        return storeAnswer != MemAPI_Success ? storeAnswer : J7RIMemAPI::MAPI_storeVoice(bank, program);
    }
    int MAPI_storeMixVoice(int part, int bank, int program) override
    {
        ++voiceStores;
        return storeAnswer != MemAPI_Success ? storeAnswer : J7RIMemAPI::MAPI_storeMixVoice(part, bank, program);
    }
    void MAPI_lockMenuBar(bool lock) override
    {
        menuBarLocks += lock ? 1 : -1;
        J7RIMemAPI::MAPI_lockMenuBar(lock);
    }
    int MAPI_flushUndoBuffers() override
    {
        ++undoFlushes;
        return J7RIMemAPI::MAPI_flushUndoBuffers();
    }

    ConsoleMemAPITest::ItemPreferences preferences;
    // Called with the number of the write (from 1); true fails it.
    std::function<bool(int)> failBankVoiceWrite;
    std::function<bool(unsigned)> unreadableVoice;
    int storeAnswer = MemAPI_Success;
    int bankVoiceWrites = 0;
    int bulkStarts = 0;
    int voiceStores = 0;
    int undoFlushes = 0;
    int menuBarLocks = 0;
};

struct ReleaseHookedMemAPI {
    void operator()(HookedMemAPI* memapi) const { memapi->Release(); }
};
using HookedMemAPIHolder = std::unique_ptr<HookedMemAPI, ReleaseHookedMemAPI>;

inline HookedMemAPIHolder makeHookedMemAPI()
{
    J7RStartupOptions_vst_kelta_keltb options = ConsoleMemAPITest::quietProbe();
    HookedMemAPIHolder memapi(new HookedMemAPI(nullptr, MemAPI_vst_kelta_keltb::IUnknownUUID, false, std::move(options)));
    memapi->MAPI_associate(nullptr, &memapi->preferences, 0, nullptr);
    return memapi;
}

// Renames a user-bank voice (entry text "<code>:<name>") in the memory API.
inline void renameBankVoice(J7RIMemAPI& memapi, int bank, int program, const QByteArray& entry)
{
    QByteArray data;
    QByteArray related;
    ASSERT_EQ(memapi.MAPI_getBankVoiceParam(data, related, bank, program), MemAPI_Success);
    ASSERT_GE(memapi.MAPI_setBankVoiceParam(entry.constData(), data, related, bank, program), 0);
}

// The entry text of a user-bank voice as the memory API lists it.
inline QString bankVoiceEntry(const J7RIMemAPI& memapi, unsigned bank, unsigned program)
{
    QMap<unsigned, QMap<unsigned, QString>> voices;
    memapi.MAPI_getVoiceList(voices);
    return voices.value(bank).value(program);
}

// The memory API's editor document written to path.
inline void writeDocument(J7RIMemAPI& memapi, const QString& path)
{
    QByteArray bytes;
    ASSERT_TRUE(memapi.engine().getJ7REditorFileData(bytes));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The row of a user-bank list that stands for a place; -1 when none does.
inline int placeRow(const ImportStore_vst_kelta_keltb::UserBankList& list, unsigned bank, int number)
{
    for (int row = 0; row < list.list()->items().size(); ++row) {
        unsigned rowBank = 0;
        int rowNumber = 0;
        if (list.getVoiceBankNumber(row, &rowBank, &rowNumber) && rowBank == bank && rowNumber == number)
            return row;
    }
    return -1;
}

struct ReleaseAddOn {
    void operator()(GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface* addOn) const { addOn->Release(); }
};
using AddOnHolder = std::unique_ptr<GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface, ReleaseAddOn>;

// A window of the add-on made and bound as the shell does; T the dialog.
template <typename T> std::unique_ptr<T> openWindow(ImportStore_vst_kelta_keltb::ImportStoreAction action,
                                                    J7RIMemAPI* memapi,
                                                    MemAPI_vst_kelta_keltb::IClientServices* shell = nullptr)
{
    static MemAPITest::ClientServicesStub services;
    AddOnHolder addOn(j7r_factory());
    addOn->GP_initialize(memapi, shell != nullptr ? shell : &services);
    int status = -1;
    QWidget* window = addOn->GP_create(int(action), &status);
    EXPECT_EQ(status, MemAPI_Success);
    auto* extension = addOn->GP_extension(window, &status);
    EXPECT_NE(extension, nullptr);
    if (extension != nullptr)
        extension->EX_postInitialize(memapi);
    auto* dialog = dynamic_cast<T*>(window);
    EXPECT_NE(dialog, nullptr);
    return std::unique_ptr<T>(dialog);
}

} // namespace ImportStoreTest
