/*
 * Builds three payloads from a new window's model and compares them byte for byte with the files
 * in the fuzz corpus, or writes those files when an environment variable is set. A change in the
 * payload format or in the model's initial values makes the comparison fail until the seeds are
 * written again.
 */
#include "addons/maineditor/clipboard/PartClipboard.h"
#include "addons/maineditor/clipboard/tests/ClipboardTestWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <map>

namespace {

// The fuzz target's seeds, as the writer makes them from the instrument's
// model: part 0 as built, part 3 edited, and part 3 without its voice.
std::map<QString, QByteArray> partPayloadSeeds(J7RIMemAPI_vst_kelta_keltb& memapi)
{
    // The keys double as file names. Part 3 is serialized once before its voice is cleared and
    // once after, so the last two seeds differ only in the voice block.
    std::map<QString, QByteArray> seeds;
    seeds["part0"] = writePartPayload(PartClipboard::readPart(memapi, 0));
    memapi.MAPI_setIndParam(37, 12, 3, 17, 0xFFFFFFFF, MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    memapi.MAPI_setIndParam(37, 22, 3, 99, 0xFFFFFFFF, MemAPI_vst_kelta_keltb::IMemAPI::kPostDefault);
    PartPayload edited = PartClipboard::readPart(memapi, 3);
    seeds["part3"] = writePartPayload(edited);
    edited.voice.clear();
    seeds["part3-without-voice"] = writePartPayload(edited);
    return seeds;
}

QDir partPayloadCorpus()
{
    // Four levels up from this source's folder is the root that holds both addons and fuzz. The
    // path is fixed at compile time, so the source tree must still be there when the test runs.
    return QDir(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../../../../fuzz/corpus/fuzz_part_payload");
}

} // namespace

// KELTA_WRITE_PART_SEEDS=1 writes the seeds into the corpus folder.
TEST(PartPayloadSeedsTest, TheCorpusSeedsAreTheWritersOutputAndFitTheModel)
{
    ClipboardTest::ClipboardTestWindow window;
    J7RIMemAPI_vst_kelta_keltb& memapi = *window.memapiHolder;
    // The sizes of part 0 also serve for the part 3 seeds.
    const PartPayloadSizes sizes = PartClipboard::modelSizes(memapi, 0);
    const QDir corpus = partPayloadCorpus();
    // Only the presence of the variable counts, so a value of 0 writes as well.
    const bool writing = qEnvironmentVariableIsSet("KELTA_WRITE_PART_SEEDS");
    for (const auto& [name, seed] : partPayloadSeeds(memapi)) {
        QFile file(corpus.filePath(name));
        if (writing) {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
            file.write(seed);
            // A writing run skips the comparison and the reader; a second run without the variable
            // checks the new files.
            continue;
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(file.readAll(), seed) << name.toStdString();
        PartPayloadReader reader(sizes);
        EXPECT_TRUE(reader.read(seed)) << name.toStdString();
    }
    // The fuzz target reads with the model's sizes.
    EXPECT_EQ(sizes.multiPart, 72);
    EXPECT_EQ(sizes.arpeggioPart, 52);
    EXPECT_EQ(sizes.arpeggioFlags, 4);
    EXPECT_EQ(sizes.voice, 10812);
}
