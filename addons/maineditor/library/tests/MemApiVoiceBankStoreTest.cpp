/*
 * Copies voices from one user bank to another through the real store and the memory API fixture,
 * and checks that names and data arrive unchanged.
 */
#include "addons/maineditor/library/VoiceBankStore.h"
#include "addons/maineditor/library/VoiceTransfer.h"

#include "console/buffers/VoiceBank.h"
#include "console/memapi/tests/MemAPIFixture.h"

#include <gtest/gtest.h>

namespace {

using VoiceBank_vst_kelta_keltb::US1;
using VoiceBank_vst_kelta_keltb::US2;

// A user voice stored from part 0 into US1 at each of the numbers.
ConsoleMemAPITest::MemAPIHolder memApiWithUserVoices(const QList<int>& numbers)
{
    ConsoleMemAPITest::MemAPIHolder memapi = ConsoleMemAPITest::makeMemAPI(ConsoleMemAPITest::quietProbe());
    for (int number : numbers)
        memapi->MAPI_storeMixVoice(0, US1, number);
    return memapi;
}

} // namespace

TEST(MemApiVoiceBankStoreTest, VoicesCopiedThroughTheMemoryApiArriveWithTheirNamesAndData)
{
    ConsoleMemAPITest::MemAPIHolder memapi = memApiWithUserVoices({4, 5, 6});
    MemApiVoiceBankStore store(*memapi);
    VoicePayload payload;
    for (int number : {4, 5, 6}) {
        VoiceBankStore::StoredVoice voice;
        ASSERT_TRUE(store.read(US1, number, voice));
        // Without this, empty voices would compare equal below and the test would prove nothing.
        ASSERT_FALSE(voice.data.isEmpty());
        payload.records.append({US1, number, voice.name, true, voice.data, voice.related});
    }
    VoiceTransfer transfer(store);
    // The target starts at place 10 of US2, so the voices from 4, 5 and 6 are expected at 10, 11
    // and 12.
    EXPECT_EQ(transfer.apply(payload, {US2, 10, 128}, false, false).written, 3);
    for (int k = 0; k < 3; ++k) {
        VoiceBankStore::StoredVoice copied;
        ASSERT_TRUE(store.read(US2, 10 + k, copied));
        EXPECT_EQ(copied.data, payload.records[k].voiceData);
        EXPECT_EQ(copied.name, payload.records[k].name);
    }
}
