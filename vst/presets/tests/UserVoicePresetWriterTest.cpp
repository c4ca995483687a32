/*
 * Runs the writer against a real temporary folder with a fake voice source, and reads the files
 * back through the preset reader. The fixture gives each test its own root, one good voice at bank
 * 9 number 5 and a list that collects log lines; tests change the voices and store again. The
 * write failure is provoked in a child process with a file size limit, so that the limit does not
 * stay with the test program.
 */
#include "vst/presets/UserVoicePresetWriter.h"
#include "vst/presets/PresetContainer.h"
#include "vst/presets/PresetFiles.h"
#include "vst/presets/PresetReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/resource.h>

using namespace VstPresets_vst_kelta_keltb;
namespace fs = std::filesystem;

namespace {

// The editor's voices as the writer asks for them: texts and data by slot,
// the instrument's names of category 1.
class FakeVoices : public PresetVoiceSource {
public:
    std::optional<std::string> voiceText(int bank, int number) override
    {
        // A slot that was never filled gives none, which is how the tests ask for an unknown
        // voice.
        return find(texts, {bank, number});
    }
    std::optional<std::string> categoryName(unsigned int category) override
    {
        return category == 1 ? std::optional<std::string>("Keyboard") : std::nullopt;
    }
    std::optional<std::string> subCategoryName(unsigned int category, unsigned int subCategory) override
    {
        return category == 1 && subCategory == 1 ? std::optional<std::string>("FM Piano") : std::nullopt;
    }
    std::optional<std::vector<char>> voiceData(int bank, int number) override
    {
        return find(data, {bank, number});
    }

    std::map<std::pair<int, int>, std::string> texts;
    std::map<std::pair<int, int>, std::vector<char>> data;

private:
    // Answers with a copy, so the writer can move the bytes out and a second store still finds the
    // voice in the map.
    template <typename Map>
    static std::optional<typename Map::mapped_type> find(const Map& map, std::pair<int, int> slot)
    {
        const auto found = map.find(slot);
        return found == map.end() ? std::nullopt : std::optional(found->second);
    }
};

class UserVoicePresetWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X in this very string, which therefore has to be writable and
        // afterwards holds the folder's real name.
        std::string pattern = (fs::temp_directory_path() / "voice-presets-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // Needs an absolute root, since userPresetFolder gives none otherwise. The folder itself
        // is not created, so the first store has to make it with its parents.
        folder = *userPresetFolder(root.string());
        // Code 17 is category 1 and sub-category 1, the only pair FakeVoices has names for.
        voices.texts[{9, 5}] = "17:Big Pad";
        // 4096 bytes, well above the 512 that the failing write is limited to.
        voices.data[{9, 5}] = std::vector<char>(4096, 'v');
    }
    void TearDown() override { fs::remove_all(root); }

    UserVoicePresetWriter writer(const std::string& where)
    {
        // The log refers to the fixture, so a writer must not outlive it. Each call makes a new
        // writer, so nothing carries over between stores except the voices, the log lines and the
        // files.
        return UserVoicePresetWriter(voices, where,
                                     [this](const std::string& line) { logged.push_back(line); });
    }

    // Stores voice 9/5 with files unable to grow past 512 bytes; exits 7
    // when that failed and was logged naming the file.
    [[noreturn]] void storeWithFilesLimitedTo512Bytes()
    {
        // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // lets the write fail with an error that the writer can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit alike; an ordinary process cannot raise the hard one again, hence
        // the child process.
        const rlimit small{512, 512};
        ::setrlimit(RLIMIT_FSIZE, &small);
        const bool failed = writer(folder).store(9, 5) == UserVoicePresetWriter::Result::WriteFailed;
        // The reason from replaceFile has to name the file, and exactly one line may be logged.
        const bool reported = logged.size() == 1 && logged[0].find("Big Pad.vstpreset") != std::string::npos;
        // Leaves without destructors, teardown or exit handlers, so the child does not remove the
        // folder the parent still checks. Code 7 sets the expected failure apart from 1 and from a
        // normal exit.
        std::_Exit(failed && reported ? 7 : 1);
    }

    // Throws when the folder does not exist. The order of entries is unspecified, so a test with
    // several files has to sort them.
    std::vector<std::string> filesInFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path root;
    std::string folder;
    FakeVoices voices;
    std::vector<std::string> logged;
};

} // namespace

TEST_F(UserVoicePresetWriterTest, AStoredUserVoiceBecomesAPresetFileNamedAfterItThatReadsBack)
{
    EXPECT_EQ(writer(folder).store(9, 5), UserVoicePresetWriter::Result::Written);
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"Big Pad.vstpreset"});
    // A rename keeps the temporary file's permissions, so that file must already be readable by
    // others for the preset to be.
    EXPECT_EQ(fs::status(folder + "/Big Pad.vstpreset").permissions() & fs::perms::others_read,
              fs::perms::others_read);

    const auto file = readWholeFile(folder + "/Big Pad.vstpreset", kMaxPresetFileBytes);
    ASSERT_TRUE(file);
    const auto preset = readVoicePresetFile(*file);
    ASSERT_TRUE(preset);
    EXPECT_EQ(*preset, (VoicePreset{9, 5, std::vector<char>(4096, 'v')}));
    // Holds because the component state, written first, is empty.
    EXPECT_EQ(file->substr(kPresetHeaderBytes + 0, 4), std::string("\x02\0\0\0", 4))
        << "kind 2 right after the header";

    // Used without a check: readVoicePresetFile has already accepted the same bytes as a
    // container.
    const auto container = readPresetContainer(*file);
    const std::string& meta = container->chunk(ChunkId::MetaInfo)->bytes;
    // Each attribute line starts with the one tab it has, so the tabs count the attributes.
    EXPECT_EQ(std::count(meta.begin(), meta.end(), '\t'), 11);
    // Category "Keyboard" with "FM Piano" maps to these words without the help of the voice's
    // name.
    EXPECT_NE(meta.find("id=\"MusicalInstrument\" value=\"Keyboard|E. Piano\""), std::string::npos);
    EXPECT_NE(meta.find("id=\"MusicalCharacter\" value=\"Electric\""), std::string::npos);
    EXPECT_TRUE(container->chunk(ChunkId::ComponentState)->bytes.empty());
    EXPECT_TRUE(logged.empty());
}

TEST_F(UserVoicePresetWriterTest, ANewVersionOfAVoiceReplacesItsFile)
{
    ASSERT_EQ(writer(folder).store(9, 5), UserVoicePresetWriter::Result::Written);
    // Three bytes after 4096: the shorter voice must come back alone, with nothing of the longer
    // one.
    voices.data[{9, 5}] = {'n', 'e', 'w'};
    ASSERT_EQ(writer(folder).store(9, 5), UserVoicePresetWriter::Result::Written);
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"Big Pad.vstpreset"});
    const auto preset =
        readVoicePresetFile(*readWholeFile(folder + "/Big Pad.vstpreset", kMaxPresetFileBytes));
    EXPECT_EQ(preset->userVoice, (std::vector<char>{'n', 'e', 'w'}));
}

TEST_F(UserVoicePresetWriterTest, VoicesThatCannotBeWrittenLeaveNoFileAndAreLogged)
{
    using Result = UserVoicePresetWriter::Result;
    // Bank 0 gets a complete text, so its refusal can only come from the bank.
    voices.texts[{0, 1}] = "17:Preset Pad";
    voices.texts[{10, 1}] = "Pad Without Code";
    // 999 splits into category 62 and sub-category 7, for which the fake has no names.
    voices.texts[{10, 2}] = "999:Unknown Category";
    voices.texts[{10, 3}] = "17:Empty";
    voices.data[{10, 3}] = {};
    voices.texts[{10, 4}] = "17:Huge";
    // One byte above the bound, the smallest size that must be refused.
    voices.data[{10, 4}] = std::vector<char>(kMaxUserVoiceBytes + 1, 'v');
    // Slot 10/0 has no text at all. The banks that are no user banks, 0 and 16, are expected to
    // stay silent; the other cases log one line each.
    const struct {
        int bank, number;
        Result result;
        bool logs;
    } cases[] = {
        {0, 1, Result::NotUserBank, false},  {16, 1, Result::NotUserBank, false},
        {10, 0, Result::UnknownVoice, true}, {10, 1, Result::UnknownVoice, true},
        {10, 2, Result::UnknownVoice, true}, {10, 3, Result::NoVoiceData, true},
        {10, 4, Result::NoVoiceData, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "bank " << c.bank << " voice " << c.number);
        // The list lives as long as the fixture, so lines of the case before would be counted
        // again.
        logged.clear();
        EXPECT_EQ(writer(folder).store(c.bank, c.number), c.result);
        EXPECT_EQ(logged.size(), c.logs ? 1u : 0u);
    }
    // Each case is refused before the writer makes its folder, so not even an empty one may be
    // left.
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(UserVoicePresetWriterTest, VoiceNamesThatLookLikePathsStayInThePresetFolder)
{
    // Only the slashes are replaced and the dots stay: "../../../escaped" becomes
    // ".._.._.._escaped", a plain name without a path.
    voices.texts[{9, 5}] = "17:../../../escaped";
    // The length 11 takes in the zero byte and the "y" after it; without it the text would end at
    // "x".
    voices.texts[{9, 6}] = std::string("17:/tmp/x\0y", 11);
    voices.data[{9, 6}] = {'v'};
    EXPECT_EQ(writer(folder).store(9, 5), UserVoicePresetWriter::Result::Written);
    EXPECT_EQ(writer(folder).store(9, 6), UserVoicePresetWriter::Result::Written);
    auto files = filesInFolder();
    std::sort(files.begin(), files.end());
    // '.' sorts before '_', which gives this order.
    EXPECT_EQ(files, (std::vector<std::string>{".._.._.._escaped.vstpreset", "_tmp_x_y.vstpreset"}));
}

TEST_F(UserVoicePresetWriterTest, AFolderThatCannotBeMadeFailsAndIsLogged)
{
    fs::create_directories(root / "plain");
    {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the writer runs.
        std::ofstream(root / "plain" / "file") << "not a folder";
    }
    // The folder's parent is a plain file, so it cannot be made whatever rights the test runs
    // with; missing permissions would not stop a privileged user.
    EXPECT_EQ(writer((root / "plain" / "file" / "presets").string()).store(9, 5),
              UserVoicePresetWriter::Result::WriteFailed);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("folder"), std::string::npos);
}

TEST_F(UserVoicePresetWriterTest, AWriteThatFailsKeepsTheOldFileWholeAndIsLogged)
{
    // The old version is stored without the limit and differs from the new one in bytes and
    // length, so a half-replaced file could not pass for it.
    voices.data[{9, 5}] = {'o', 'l', 'd'};
    ASSERT_EQ(writer(folder).store(9, 5), UserVoicePresetWriter::Result::Written);
    const auto old = readWholeFile(folder + "/Big Pad.vstpreset", kMaxPresetFileBytes);

    // A child whose files may not grow past 512 bytes writes a bigger voice.
    voices.data[{9, 5}] = std::vector<char>(4096, 'n');
    // The statement runs in a child process: its limit, ignored signal and log lines never reach
    // this one. The result comes back only as the exit code, while the files in the folder are
    // shared.
    EXPECT_EXIT(storeWithFilesLimitedTo512Bytes(), ::testing::ExitedWithCode(7), "");

    // Compares the whole file, not just the voice, so any byte the failed store had changed would
    // show.
    EXPECT_EQ(readWholeFile(folder + "/Big Pad.vstpreset", kMaxPresetFileBytes), old);
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"Big Pad.vstpreset"}) << "no temporary file left";
}
