/*
 * Checks the preset container by writing three chunks, looking at bytes at fixed places, reading
 * the chunks back, and then handing the reader files with something broken. The layout relied on
 * is: mark at 0, version at 4, class id at 8, list offset at 40, chunk bytes after the header,
 * then the list. The helpers find the list through the header and overwrite 64-bit fields in
 * place, so a damage can aim at one field of an otherwise good file.
 */
#include "vst/presets/PresetContainer.h"
#include "vst/presets/LittleEndian.h"

#include <gtest/gtest.h>

#include <functional>

using namespace VstPresets_vst_kelta_keltb;

namespace {

const std::string kClass = "A1E43FCBF50A4906BCBDFED12647F23B";

// Chunks of 0, 4 and 11 bytes: an empty one, one with zero bytes inside and plain text. The
// explicit length 4 keeps the zeros, which would otherwise end the string after its first byte.
PresetContainer threeChunks()
{
    return {kClass,
            {{ChunkId::ComponentState, ""},
             {ChunkId::ControllerState, std::string("\x02\0\0\0", 4)},
             {ChunkId::MetaInfo, "<MetaInfo/>"}}};
}

// Swaps eight bytes for eight others, so the file keeps its length and later offsets stay right.
void putInt64(std::string& file, std::size_t at, std::int64_t value)
{
    std::string bytes;
    appendInt64(bytes, value);
    file.replace(at, 8, bytes);
}

// The list's offset sits at 40; its first entry at list + 8, entries of 20 bytes.
std::size_t listAt(const std::string& file)
{
    // The offset is dereferenced unchecked, so the file must still have its whole header.
    LittleEndianReader reader(std::string_view(file).substr(40));
    return static_cast<std::size_t>(*reader.int64());
}

// apply changes the file it is given in place; what names the damage in the failure trace.
struct Damage {
    const char* what;
    std::function<void(std::string&)> apply;
};

} // namespace

TEST(PresetContainerTest, ChunksComeBackInOrderAfterTheHeader)
{
    const std::string file = writePresetContainer(threeChunks());
    EXPECT_EQ(file.substr(0, 8), std::string("VST3\x01\0\0\0", 8));
    EXPECT_EQ(file.substr(8, 32), kClass);
    // The list follows the chunk bytes, whose sizes are 0, 4 and 11.
    EXPECT_EQ(listAt(file), kPresetHeaderBytes + 4 + 11);
    EXPECT_EQ(file.substr(listAt(file), 4), "List");

    const auto read = readPresetContainer(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->classId, kClass);
    ASSERT_EQ(read->chunks.size(), 3u);
    EXPECT_EQ(read->chunk(ChunkId::ComponentState)->bytes, "");
    EXPECT_EQ(read->chunk(ChunkId::ControllerState)->bytes, std::string("\x02\0\0\0", 4));
    EXPECT_EQ(read->chunk(ChunkId::MetaInfo)->bytes, "<MetaInfo/>");
}

TEST(PresetContainerTest, ChunksOfOtherKindsAreSkipped)
{
    std::string file = writePresetContainer(threeChunks());
    // Overwrites the id of the first entry, the component state's, and leaves its offset and size
    // valid, so only the unknown id is at stake.
    file.replace(listAt(file) + 8, 4, "Prog");
    const auto read = readPresetContainer(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->chunk(ChunkId::ComponentState), nullptr);
    EXPECT_NE(read->chunk(ChunkId::ControllerState), nullptr);
}

TEST(PresetContainerTest, AFileThatIsNoContainerOrPointsOutsideItselfIsRefused)
{
    // The second entry starts at list + 8 + 20; in an entry the id is at 0, the offset at 4 and
    // the size at 12. The entry count sits at list + 4 with its lowest byte first, so setting that
    // byte to 4 claims one entry more than the three present.
    const Damage damages[] = {
        {"another mark", [](std::string& f) { f[0] = 'X'; }},
        {"version 0", [](std::string& f) { f[4] = 0; }},
        {"cut inside the header", [](std::string& f) { f.resize(kPresetHeaderBytes - 1); }},
        {"cut inside the list", [](std::string& f) { f.resize(f.size() - 1); }},
        {"list beyond the end", [](std::string& f) { putInt64(f, 40, static_cast<std::int64_t>(f.size())); }},
        {"list inside the header", [](std::string& f) { putInt64(f, 40, 8); }},
        {"negative list offset", [](std::string& f) { putInt64(f, 40, -1); }},
        {"no list mark", [](std::string& f) { f[listAt(f)] = 'l'; }},
        {"chunk beyond the end", [](std::string& f) { putInt64(f, listAt(f) + 8 + 20 + 4, 1 << 30); }},
        {"chunk size wrapping the offset",
         [](std::string& f) {
             // The largest int64 added to the chunk's offset would overflow, so a bounds check
             // that simply adds the two could let it pass.
             putInt64(f, listAt(f) + 8 + 20 + 12, std::numeric_limits<std::int64_t>::max());
         }},
        {"negative chunk size", [](std::string& f) { putInt64(f, listAt(f) + 8 + 20 + 12, -4); }},
        {"chunk inside the header", [](std::string& f) { putInt64(f, listAt(f) + 8 + 4, 0); }},
        {"more entries than the list holds", [](std::string& f) { f[listAt(f) + 4] = 4; }},
        {"negative entry count", [](std::string& f) { f.replace(listAt(f) + 4, 4, "\xff\xff\xff\xff"); }},
        {"more entries than a preset has",
         [](std::string& f) {
             // Built anew instead of patched: the entries themselves are sound, and only their
             // number is one above the bound.
             PresetContainer many{kClass,
                                  std::vector<PresetChunk>(kMaxPresetChunks + 1, {ChunkId::MetaInfo, "x"})};
             f = writePresetContainer(many);
         }},
        {"above the size bound", [](std::string& f) { f.append(kMaxPresetFileBytes, '\0'); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // A fresh file for each damage, so that none hides behind an earlier one.
        std::string file = writePresetContainer(threeChunks());
        damage.apply(file);
        EXPECT_FALSE(readPresetContainer(file));
    }
}
