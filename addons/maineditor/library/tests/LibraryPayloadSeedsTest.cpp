/*
 * Builds a fixed set of page records and voice payloads and compares them with the seed files in
 * the fuzz corpus. With the environment variable set, the same loops write the files instead of
 * checking them. A change in either writer's format thus fails here until the seeds are written
 * again.
 */
#include "addons/maineditor/library/PageRecord.h"
#include "addons/maineditor/library/VoicePayload.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <map>

namespace {

QDir libraryPayloadCorpus(const char* target)
{
    // Starts from this source file's folder, not the working directory; four levels up leads out
    // of tests, library, maineditor and addons, to where fuzz lies beside addons.
    return QDir(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../../../../fuzz/corpus/" + target);
}

// The result depends on the arguments alone, so each run gives the same bytes: 40 bytes of data
// count from 0 to 39, and longer data starts again at 0 after 127.
VoiceRecord libraryPayloadSeedVoice(int bank, int number, const QByteArray& name, int dataSize)
{
    VoiceRecord record;
    record.bank = bank;
    record.number = number;
    record.name = name;
    for (int i = 0; i < dataSize; ++i)
        record.voiceData.append(static_cast<char>(i % 128));
    // An empty related-files list as the memory API writes it.
    record.relatedData = QByteArray("\0\0\0\0", 4);
    return record;
}

std::map<QString, PageRecord> pageRecordSeeds()
{
    // The keys are also the file names in the corpus folder.
    std::map<QString, PageRecord> seeds;
    PageRecord general;
    general.parameters = {{"FEkMultiPartParam8/kDetune", 64}, {"FEkVoiceCommon/kName", "Warm Pad 1"}};
    seeds["general-mixing-mode"] = general;
    PageRecord drumElement;
    drumElement.voiceMode = true;
    drumElement.voiceType = 1;
    drumElement.parameters = {{"FCkVoiceElementParam8/kLevel", 100},
                              {"FCkVoiceElementParam8/kPan", -12},
                              {"FCkVoiceElementParam8/kOutputSelect", 3}};
    seeds["drum-element-voice-mode"] = drumElement;
    return seeds;
}

std::map<QString, VoicePayload> voicePayloadSeeds()
{
    std::map<QString, VoicePayload> seeds;
    VoicePayload single;
    single.windowId = 0x3C00007;
    single.records = {libraryPayloadSeedVoice(9, 4, "35:Bright Organ", 40)};
    seeds["single-voice"] = single;
    // Copied from the single voice, so it keeps that window id and first record and adds one from
    // another bank.
    VoicePayload mixed = single;
    mixed.mixedBanks = true;
    mixed.records.append(libraryPayloadSeedVoice(10, 127, "Strings", 40));
    seeds["voices-of-two-banks"] = mixed;
    VoicePayload bank;
    bank.windowId = 0x3C00007;
    bank.wholeBank = true;
    bank.drum = true;
    for (int number = 0; number < 3; ++number)
        bank.records.append(libraryPayloadSeedVoice(15, number, "Kit " + QByteArray::number(number), 24));
    // The fourth place of the bank has neither name nor data, which puts an empty place into the
    // seed after the three kits.
    VoiceRecord nameless = libraryPayloadSeedVoice(15, 3, {}, 0);
    nameless.named = false;
    bank.records.append(nameless);
    seeds["drum-bank"] = bank;
    return seeds;
}

} // namespace

// KELTA_WRITE_LIBRARY_SEEDS=1 writes the seeds into the corpus folders. Page
// records follow the order of a hash, so they are compared by what they hold.
TEST(LibraryPayloadSeedsTest, TheCorpusSeedsAreTheWritersOutput)
{
    // Only the presence of the variable counts, so a value of 0 writes the seeds too.
    const bool writing = qEnvironmentVariableIsSet("KELTA_WRITE_LIBRARY_SEEDS");
    const QDir pageCorpus = libraryPayloadCorpus("fuzz_page_record");
    for (const auto& [name, record] : pageRecordSeeds()) {
        QFile file(pageCorpus.filePath(name));
        // Reading fails when a seed file is absent, so a newly added seed has to be written once
        // first. Writing creates the file but not its folder.
        ASSERT_TRUE(file.open(writing ? QIODevice::WriteOnly : QIODevice::ReadOnly)) << name.toStdString();
        if (writing) {
            file.write(writePageRecord(record));
            continue;
        }
        const std::optional<PageRecord> read = readPageRecord(file.readAll());
        ASSERT_TRUE(read) << name.toStdString();
        EXPECT_EQ(read->parameters, record.parameters) << name.toStdString();
        EXPECT_EQ(read->voiceType, record.voiceType) << name.toStdString();
    }
    const QDir voiceCorpus = libraryPayloadCorpus("fuzz_voice_payload");
    for (const auto& [name, payload] : voicePayloadSeeds()) {
        QFile file(voiceCorpus.filePath(name));
        ASSERT_TRUE(file.open(writing ? QIODevice::WriteOnly : QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray seed = writeVoicePayload(payload);
        if (writing) {
            file.write(seed);
            continue;
        }
        // Compared byte for byte, unlike the page records, because the payload's records are in a
        // list and keep their order.
        EXPECT_EQ(file.readAll(), seed) << name.toStdString();
        VoicePayloadReader reader;
        EXPECT_TRUE(reader.read(seed)) << name.toStdString();
    }
}
