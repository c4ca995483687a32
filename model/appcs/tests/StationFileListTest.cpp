/*
 * Lists files of older kinds by their extensions, first without a table and then with one, and
 * reads the kind from the encoded reply. An extension matches whatever its case, and what the
 * content server lists by itself keeps its own kind.
 */
#include "model/appcs/tests/StationFixture.h"

#include <fstream>

namespace StationTest {

using StationFileListTest = StationFixture;

namespace {

// Spellings are indexed by the enum value. Upper and lower case are mixed on purpose, since the
// files below use the opposite case in places.
LegacyExtensions testExtensions()
{
    LegacyExtensions::Spellings spellings;
    spellings[static_cast<size_t>(LegacyFile::VJAll)] = ".ab1";
    spellings[static_cast<size_t>(LegacyFile::Q57Voice)] = ".AB2";
    spellings[static_cast<size_t>(LegacyFile::VJArpeggio)] = ".AB4";
    spellings[static_cast<size_t>(LegacyFile::RackVJVoiceEditor)] = ".AB7";
    spellings[static_cast<size_t>(LegacyFile::QzSong)] = ".AB8";
    return LegacyExtensions(spellings);
}

} // namespace

TEST_F(StationFileListTest, OlderFilesAreListedByTheirExtensionsKind)
{
    const std::string directory = server->storageDirectoryPath();
    // Names are appended directly, so the directory path has to end with a separator.
    for (const char* name : {"OLD.AB1", "old.ab2", "x.Ab4", "e.ab7", "song.ab8", "unknown.zzz"})
        std::ofstream(directory + name) << "data";
    std::filesystem::create_directory(directory + "dir.ab1");
    std::filesystem::create_symlink(directory + "OLD.AB1", directory + "link.ab1");

    struct Case {
        const char* name;
        uint32_t kind;     // 0: nothing listed
        uint32_t baseKind; // what the content server lists itself
    };
    const Case cases[] = {{"OLD.AB1", 1, 0},  {"old.ab2", 2, 0},  {"x.Ab4", 4, 0},       {"e.ab7", 7, 0},
                          {"song.ab8", 0, 0}, {"dir.ab1", 0, 12}, {"link.ab1", 0, 13}, {"unknown.zzz", 0, 0},
                          {"ab1", 0, 0}};
    // The pass without the table must come first, because the table stays set on the server.
    for (bool withTable : {false, true}) {
        if (withTable)
            server->setLegacyExtensions(testExtensions());
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (withTable ? " with the table" : " by default"));
            MemoryHolder reply(256);
            const uint32_t result = server->encodeFileListElement(reply, directory, c.name);
            // A directory or link keeps its own kind even with a known extension: dir.ab1 is 12 in
            // both passes, never 1.
            const uint32_t kind = c.baseKind ? c.baseKind : withTable ? c.kind : 0;
            EXPECT_EQ(result, std::string(c.name) == "ab1" ? ContRes_FileNotFound : ContRes_Success);
            // A file of unknown kind is still a success; it merely leaves the reply with nothing
            // after its header.
            ASSERT_EQ(reply.getUsedSize() > MemoryHolder::Header_Size, kind != 0);
            if (kind) {
                reply.rewind();
                EXPECT_EQ(ServerTest::readU32(reply), kind);
            }
        }
    }
}

} // namespace StationTest
