/*
 * Pins down the byte layouts of the project state and the preset chunk, both made of int32 values
 * followed by raw bytes. Input builds such a stream from numbers and text, and the tests run good
 * and damaged ones through the readers. Damage has to show in the result: as an outcome with a
 * reason for a project, as a missing preset with a refused flag for a chunk.
 */
#include "vst/abi/MemoryStream.h"
#include "vst/abi/Ref.h"
#include "vst/abi/StreamIo.h"
#include "vst/plugin/PresetChunk.h"
#include "vst/plugin/ProjectState.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace VstPlugin_vst_kelta_keltb;
using VstAbi_vst_kelta_keltb::MemoryStream;
using VstAbi_vst_kelta_keltb::Ref;
using VstAbi_vst_kelta_keltb::StreamTable;

namespace {

// A stream over the given int32 values followed by the given bytes.
struct Input {
    // The numbers go in with the machine's own byte order, so {0, 3} with "abc" gives 4 + 4 + 3 =
    // 11 bytes. The text is copied, so a temporary string may be passed.
    Input(std::initializer_list<std::int32_t> numbers, std::string_view bytes = {})
    {
        std::vector<std::uint8_t> data;
        for (std::int32_t const n : numbers) {
            std::uint8_t raw[4];
            std::memcpy(raw, &n, 4);
            data.insert(data.end(), raw, raw + 4);
        }
        data.insert(data.end(), bytes.begin(), bytes.end());
        memory = MemoryStream::create(std::move(data));
        // Takes over the stream's reference; memory is a plain pointer that relies on ref staying
        // alive.
        ref = Ref<StreamTable>::adopt(memory->stream());
    }
    v3_bstream** stream() const { return memory->stream(); }
    MemoryStream* memory;
    Ref<StreamTable> ref;
};

TEST(ProjectState, ReadsWholeDocumentsOfVersionZeroOnly)
{
    using Outcome = ProjectState::Outcome;
    struct Case {
        const char* what;
        Input input;
        Outcome outcome;
        std::string document;
    };
    // Ignored is for a version other than 0, Refused for damage within version 0 or a stream too
    // short to tell. With {0, 2} and "abc" just ab is loaded, as the length decides and not the
    // stream's end.
    const Case cases[] = {
        {"a document", Input({0, 3}, "abc"), Outcome::Loaded, "abc"},
        {"bytes beyond the document stay unread", Input({0, 2}, "abc"), Outcome::Loaded, "ab"},
        {"another version", Input({1, 3}, "abc"), Outcome::Ignored, ""},
        {"an empty document", Input({0, 0}), Outcome::Refused, ""},
        {"a negative length", Input({0, -1}), Outcome::Refused, ""},
        {"a length beyond the limit", Input({0, ProjectState::kMaxDocumentSize + 1}), Outcome::Refused, ""},
        {"fewer bytes than the length", Input({0, 4}, "abc"), Outcome::Refused, ""},
        {"no length", Input({0}), Outcome::Refused, ""},
        {"nothing", Input({}), Outcome::Refused, ""},
    };
    for (Case const& c : cases) {
        ProjectState::Read const read = ProjectState::read(c.input.stream());
        EXPECT_EQ(read.outcome, c.outcome) << c.what;
        // Loaded goes with an empty reason; the other two outcomes must give one.
        EXPECT_EQ(read.reason.empty(), c.outcome == Outcome::Loaded) << c.what << ": " << read.reason;
        EXPECT_EQ(std::string(read.document.begin(), read.document.end()), c.document) << c.what;
    }
}

TEST(ProjectState, WritesVersionLengthAndBytes)
{
    // An empty document is written as version 0 and length 0, hence eight zero bytes, though read
    // refuses such a state.
    Input empty({});
    ASSERT_TRUE(ProjectState::write(empty.stream(), {}));
    EXPECT_EQ(empty.memory->bytes(), std::vector<std::uint8_t>(8, 0));

    Input out({});
    ASSERT_TRUE(ProjectState::write(out.stream(), {'x', 'y'}));
    // Writing leaves the position at the end, so read would find nothing without going back.
    out.memory->seek(0, V3_SEEK_SET, nullptr);
    ProjectState::Read const back = ProjectState::read(out.stream());
    EXPECT_EQ(back.outcome, ProjectState::Outcome::Loaded);
    EXPECT_EQ(back.document, (std::vector<char>{'x', 'y'}));

    // Two bytes of document need 4 + 4 + 2 = 10 bytes, one more than the 9 this stream takes.
    auto* const small = MemoryStream::create({}, 9);
    auto const ref = Ref<StreamTable>::adopt(small->stream());
    EXPECT_FALSE(ProjectState::write(small->stream(), {'x', 'y'})) << "a stream that refuses the bytes";
}

TEST(PresetChunk, TakesVoiceSelectionsAndUserVoicesThatCheckOut)
{
    // Kind 1 holds a bank and a number; kind 2 adds a size and that many bytes of a user voice.
    auto const select = PresetChunk::read(Input({1, 9, 17}).stream());
    ASSERT_TRUE(select.preset);
    EXPECT_EQ(*select.preset, (PresetChunk::VoicePreset{9, 17, {}}));

    auto const voice = PresetChunk::read(Input({2, 9, 4, 3}, "abc").stream());
    ASSERT_TRUE(voice.preset);
    EXPECT_EQ(*voice.preset, (PresetChunk::VoicePreset{9, 4, {'a', 'b', 'c'}}));

    // The greatest accepted values are tried together: bank 15, number 127 and the full voice
    // size. The table below goes one step past them with 16, 128 and size + 1.
    std::string const largest(VstPresets_vst_kelta_keltb::kMaxUserVoiceBytes, 'v');
    auto const large = PresetChunk::read(Input({2, 15, 127, std::int32_t(largest.size())}, largest).stream());
    ASSERT_TRUE(large.preset) << "the largest user voice";
    EXPECT_EQ(large.preset->userVoice.size(), largest.size());

    struct Refused {
        const char* what;
        Input input;
        bool aPreset; // of a preset's kind, so its refusal is told
    };
    // A chunk of another kind, or an empty one, is passed over quietly; once the kind is 1 or 2,
    // damage sets refused.
    const Refused refused[] = {
        {"another kind", Input({3, 9, 4}), false},
        {"the controller's own empty state", Input({}), false},
        {"a bank above 15", Input({1, 16, 4}), true},
        {"a negative bank", Input({1, -1, 4}), true},
        {"a number above 127", Input({1, 9, 128}), true},
        {"a cut-off selection", Input({1, 9}), true},
        {"an empty voice", Input({2, 9, 4, 0}), true},
        {"a user voice in a preset bank", Input({2, 3, 4, 3}, "abc"), true},
        {"a voice beyond the limit", Input({2, 9, 4, std::int32_t(largest.size() + 1)}, largest + "v"), true},
        {"a voice shorter than its size", Input({2, 9, 4, 4}, "abc"), true},
    };
    for (Refused const& r : refused) {
        auto const read = PresetChunk::read(r.input.stream());
        EXPECT_FALSE(read.preset) << r.what;
        EXPECT_EQ(read.refused, r.aPreset) << r.what;
    }
}

} // namespace
