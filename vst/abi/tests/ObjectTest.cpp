#include "vst/abi/MemoryStream.h"
#include "vst/abi/Object.h"
#include "vst/abi/Ref.h"
#include "vst/abi/Results.h"
#include "vst/abi/StreamIo.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace VstAbi_vst_kelta_keltb;

namespace {

// An object with two interfaces that counts its destructions.
class TwoFaced final : public Object {
public:
    explicit TwoFaced(int& destroyed) : m_destroyed(destroyed) {}
    ~TwoFaced() override { ++m_destroyed; }

    Face first = makeFace(&kFirst);
    Face second = makeFace(&kSecond);

private:
    static inline const v3_message_cpp kFirst{Object::kUnknown, {}};
    static inline const v3_connection_point_cpp kSecond{Object::kUnknown, {}};
    Face* faceFor(const v3_tuid iid) override
    {
        return find({{v3_message_iid, &first}, {v3_funknown_iid, &first}, {v3_connection_point_iid, &second}}, iid);
    }
    int& m_destroyed;
};

TEST(Object, AnswersItsInterfacesWithAReferenceAndRefusesOthers)
{
    int destroyed = 0;
    auto* object = new TwoFaced(destroyed);
    auto ref = Ref<v3_message_cpp>::adopt(&object->first);

    auto point = ref.query<v3_connection_point_cpp>(v3_connection_point_iid);
    ASSERT_TRUE(point);
    EXPECT_EQ(point.get(), &object->second);
    auto same = point.query<v3_funknown>(v3_funknown_iid);
    EXPECT_EQ(same.get(), &object->first);

    void* out = &destroyed;
    EXPECT_EQ(object->queryInterface(v3_bstream_iid, &out), Result::kNoInterface);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(object->queryInterface(v3_bstream_iid, nullptr), Result::kInvalidArgument);
    EXPECT_FALSE(ref.query<StreamTable>(v3_bstream_iid));

    ref.reset();
    point.reset();
    EXPECT_EQ(destroyed, 0);
    same.reset();
    EXPECT_EQ(destroyed, 1);
}

TEST(Object, CopiedReferencesCountAndMovedOnesDoNot)
{
    int destroyed = 0;
    auto* object = new TwoFaced(destroyed);
    auto ref = Ref<v3_message_cpp>::adopt(&object->first);
    {
        Ref<v3_message_cpp> copy = ref;
        Ref<v3_message_cpp> moved = std::move(copy);
        EXPECT_FALSE(copy);
        EXPECT_EQ(object->addRef(), 3u);
        EXPECT_EQ(object->release(), 2u);
    }
    EXPECT_EQ(destroyed, 0);
    ref = Ref<v3_message_cpp>{};
    EXPECT_EQ(destroyed, 1);
}

TEST(MemoryStream, ReadsWritesAndSeeksWithinItsBytes)
{
    auto stream = Ref<StreamTable>::adopt(MemoryStream::create()->stream());
    auto* const s = static_cast<v3_bstream**>(stream.get());
    EXPECT_TRUE(StreamIo::writeInt32(s, 0));
    EXPECT_TRUE(StreamIo::writeInt32(s, 3));
    EXPECT_TRUE(StreamIo::writeAll(s, "abc", 3));
    EXPECT_EQ(StreamIo::remaining(s), 0);

    std::int64_t at = -1;
    EXPECT_EQ(stream->stream.seek(s, 4, V3_SEEK_SET, &at), Result::kOk);
    EXPECT_EQ(at, 4);
    EXPECT_EQ(StreamIo::remaining(s), 7);
    EXPECT_EQ(StreamIo::readInt32(s), 3);
    char text[4] = {};
    std::int32_t done = -1;
    EXPECT_EQ(stream->stream.read(s, text, 4, &done), Result::kOk);
    EXPECT_EQ(done, 3) << "a read stops at the end";
    EXPECT_STREQ(text, "abc");
    EXPECT_FALSE(StreamIo::readInt32(s).has_value());
}

TEST(MemoryStream, RefusesWhatLiesOutsideItsBytesOrLimit)
{
    auto* const memory = MemoryStream::create({1, 2, 3, 4}, 6);
    auto stream = Ref<StreamTable>::adopt(memory->stream());
    auto* const s = memory->stream();
    struct Seek {
        std::int64_t offset;
        std::int32_t mode;
        bool accepted;
    };
    const Seek seeks[] = {
        {0, V3_SEEK_SET, true},          {4, V3_SEEK_SET, true},  {5, V3_SEEK_SET, false},
        {-1, V3_SEEK_SET, false},        {-4, V3_SEEK_END, true}, {-5, V3_SEEK_END, false},
        {INT64_MIN, V3_SEEK_END, false}, {INT64_MAX, V3_SEEK_CUR, false}, {0, 7, false},
    };
    for (Seek const& seek : seeks) {
        memory->seek(2, V3_SEEK_SET, nullptr);
        EXPECT_EQ(stream->stream.seek(s, seek.offset, seek.mode, nullptr) == Result::kOk, seek.accepted)
            << seek.offset << " from " << seek.mode;
    }

    memory->seek(4, V3_SEEK_SET, nullptr);
    EXPECT_FALSE(StreamIo::writeInt32(s, 7)) << "past the limit";
    EXPECT_EQ(memory->bytes().size(), 4u) << "a refused write writes nothing";
    EXPECT_TRUE(StreamIo::writeAll(s, "xy", 2));
    EXPECT_EQ(memory->bytes().size(), 6u);

    std::int32_t done = -1;
    EXPECT_EQ(stream->stream.read(s, nullptr, 1, &done), Result::kInvalidArgument);
    EXPECT_EQ(stream->stream.write(s, nullptr, -1, &done), Result::kInvalidArgument);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(stream->stream.tell(s, nullptr), Result::kInvalidArgument);
}

} // namespace
