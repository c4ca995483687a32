/*
 * Checks how parameter leaves treat incoming values when their update or reflect flag is changed,
 * and how values reach subscribers. One small root offers byte, word, empty and text leaves, and
 * the fixture adds a log that the recorders fill. With updates disabled, a leaf still consumes its
 * input but drops it; with reflection enabled, it hands the value to an updater and leaves its own
 * storage alone. Each test therefore looks at three things: the returned result, the stored value
 * and the log.
 */
#include "model/cma/specs/ParamSpecInterface.h"
#include "model/cma/specs/SpecRows.h"
#include "model/cma/trees/CustomModelRoot.h"
#include "model/cma/trees/ModelLeafStr.h"
#include "model/cma/trees/ModelParams.h"
#include "model/cma/trees/tests/TreeTestSupport.h"

#include "servers/evtsrv/MemoryHolder.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace CMA_vst_kelta_keltb;
using ModelSrv_vst_kelta_keltb::ModelPartIndex_All;
using ModelSrv_vst_kelta_keltb::ModelRes_DoNothing;
using ModelSrv_vst_kelta_keltb::ModelRes_Success;
using TreeTest::RecordingUpdater;
using TreeTest::ServedTree;

namespace {

// Row A carries a 3, yet a freshly served leaf reads 0 at index 0 until something is written.
constexpr Param8Spec byteRows[3] = {SpecRows::row8("A", 0, 127, 3), SpecRows::row8("B", 0, 127, 0),
                                    SpecRows::row8("C", 0, 127, 0)};
constexpr Param16Spec wordRows[4] = {SpecRows::row16("W", 0, 1000, 0), SpecRows::row16("X", 0, 1000, 0),
                                     SpecRows::row16("Y", 0, 1000, 0), SpecRows::row16("Z", 0, 1000, 0)};
// An array needs at least one element in C++, so the row is a filler and the count of 0 given to
// the spec makes the leaf empty.
constexpr Param8Spec noRows[1] = {SpecRows::row8("none", 0, 0, 0)};

class LeafRoot : public CustomModelRoot {
public:
    explicit LeafRoot(EvtSrv_vst_kelta_keltb::EventPortManager* manager)
        : CustomModelRoot(manager), bytes(byteSpec, this, "param8"), words(wordSpec, this, "param16"),
          empty(emptySpec, this, "empty"), name(this, "name")
    {
    }

    // The specs stand before the leaves because members are constructed in declaration order and
    // the leaves receive them in their constructors.
    ParamSpecInterface<unsigned char, &byteRows, 3> byteSpec;
    ParamSpecInterface<unsigned short, &wordRows, 4> wordSpec;
    ParamSpecInterface<unsigned char, &noRows, 0> emptySpec;
    ModelParams<unsigned char> bytes;
    ModelParams<unsigned short> words;
    ModelParams<unsigned char> empty;
    ModelLeafStr<10> name;
};

class Leaves : public testing::Test {
protected:
    ServedTree<LeafRoot> root;
    std::vector<std::string> log;
};

} // namespace

TEST_F(Leaves, ClearedUpdateFlagConsumesAndDropsValues)
{
    root->bytes.set(3, 0, false);
    root->bytes.subscribe(new RecordingUpdater<unsigned char>(log), false, ModelPartIndex_All);
    root->bytes.enableUpdate(false);
    // The dropped write still reports success, so a caller learns of it only by reading the value
    // or from the silent log.
    EXPECT_EQ(root->bytes.set(5, 0, false), ModelRes_Success);
    EXPECT_EQ(root->bytes.value(0), 3);
    EXPECT_TRUE(log.empty());

    unsigned short const image[4] = {1, 2, 3, 4};
    EXPECT_EQ(root->words.deserialize(image, ModelPartIndex_All, &*root, false), 8u);
    root->words.enableUpdate(false);
    // Four words of two bytes make 8 consumed bytes with the flag set or cleared, and a single
    // index makes 2, so a reader walking through an image stays in step.
    EXPECT_EQ(root->words.deserialize(image, ModelPartIndex_All, &*root, false), 8u);
    EXPECT_EQ(root->words.deserialize(image, 2, &*root, false), 2u);
}

TEST_F(Leaves, ClearedUpdateFlagKeepsTheReadingPosition)
{
    EvtSrv_vst_kelta_keltb::MemoryHolder holder(64);
    for (unsigned char value : {7, 8, 9})
        holder.write(value);
    // The cast picks the two-byte type, matching the word leaf that reads it back.
    holder.write(static_cast<unsigned short>(500));
    holder.rewind();

    root->bytes.enableUpdate(false);
    EXPECT_EQ(root->bytes.deserialize(holder, ModelPartIndex_All, &*root, false), ModelRes_Success);
    // 500 is found only if the disabled byte leaf moved past its three bytes first; otherwise this
    // would read the 7 and 8.
    EXPECT_EQ(root->words.deserialize(holder, 0, &*root, false), ModelRes_Success);
    EXPECT_EQ(root->bytes.value(0), 0);
    EXPECT_EQ(root->words.value(0), 500);

    root->empty.enableUpdate(false);
    EXPECT_EQ(root->empty.deserialize(holder, ModelPartIndex_All, &*root, false), ModelRes_DoNothing);

    std::istringstream text("4\n5\n6\n");
    EXPECT_EQ(root->bytes.deserialize(text, ModelPartIndex_All, &*root, false), ModelRes_Success);
    EXPECT_EQ(root->bytes.value(2), 0);
}

TEST_F(Leaves, APushToEveryUpdaterReachesThoseThatWatchTheIndex)
{
    root->bytes.subscribe(new RecordingUpdater<unsigned char>(log, "all"), false, ModelPartIndex_All);
    // The index list limits this updater to index 1, so the push to index 0 passes it by.
    root->bytes.subscribe(new RecordingUpdater<unsigned char>(log, "one"), false, ModelPartIndex_All, {1});
    root->bytes.pushToUpdaters(5, 0, true);
    root->bytes.pushToUpdaters(6, 1, true);
    // With false the push ends at the first updater watching the index, which is why the log has
    // no one7@1. Pushing stores nothing, so index 1 still reads 0.
    root->bytes.pushToUpdaters(7, 1, false);
    EXPECT_EQ(log, (std::vector<std::string>{"all5@0", "all6@1", "one6@1", "all7@1"}));
    EXPECT_EQ(root->bytes.value(1), 0);
}

TEST_F(Leaves, ReflectFlagHandsValuesToTheFirstUpdaterOnly)
{
    root->bytes.enableReflect(true);
    unsigned char const image[3] = {10, 20, 30};
    // Nobody is subscribed yet, but the three bytes are still consumed.
    EXPECT_EQ(root->bytes.deserialize(image, ModelPartIndex_All, &*root, false), 3u);

    root->bytes.subscribe(new RecordingUpdater<unsigned char>(log, "a"), false, ModelPartIndex_All);
    root->bytes.subscribe(new RecordingUpdater<unsigned char>(log, "b"), false, ModelPartIndex_All);
    root->bytes.deserialize(image, ModelPartIndex_All, &*root, false);
    // A single set takes the same path as the block load: updater a gets 99, b gets nothing and
    // the stored value stays 0.
    root->bytes.set(99, 1, false);
    EXPECT_EQ(log, (std::vector<std::string>{"a10@0", "a20@1", "a30@2", "a99@1"}));
    EXPECT_EQ(root->bytes.value(1), 0);

    std::vector<std::string> texts;
    class TextLog : public ModelSrv_vst_kelta_keltb::ModelUpdater<char*> {
    public:
        explicit TextLog(std::vector<std::string>& out) : m_out(out) {}
        void update(ModelSrv_vst_kelta_keltb::ModelPart*, const char* text, uint16_t) override
        {
            // Builds a string of its own from the pointer, so the entry does not depend on the
            // buffer after the call.
            m_out.push_back(text);
        }

    private:
        std::vector<std::string>& m_out;
    };
    root->name.subscribe(new TextLog(texts), false, ModelPartIndex_All);
    root->name.enableReflect(true);
    EXPECT_EQ(writeText(root->name, "voice", false), ModelRes_Success);
    char stored[10] = {};
    root->name.getFromServer(stored, ModelPartIndex_All, &*root, false);
    EXPECT_STREQ(stored, "");
    EXPECT_EQ(texts, (std::vector<std::string>{"voice"}));
}
