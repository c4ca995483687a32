#include "servers/modelsrv/tests/ModelTestSupport.h"

#include "servers/modelsrv/ModelParameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace ModelSrvTest;

namespace {

// Forty parameters: 0 selects the type and re-initialises 10..39, 1 is an
// on/off switch, 2 runs from 10 to 100, 3 has values with a null and an empty name, 4 is
// never announced, 6 has names that are numbers or shared; the others run
// from 0 to 127 with an initial value that follows the type.
class VoiceSpec : public ParameterSpecInterface<unsigned char> {
public:
    void init(ModelParameters<unsigned char>* params) override { initialised = params; }
    bool changeType(unsigned char& value, uint16_t, ModelParameters<unsigned char>*) override
    {
        bool const changed = value != type;
        type = value;
        return changed;
    }
    uint16_t changeTypeParameterSum() override { return 10; }
    bool isChangeTypeTriggerParameter(uint16_t p) override { return p == 0; }
    void enableInitAtChangeType(bool) override {}
    uint16_t currentType() override { return type; }
    uint16_t typeSum() override { return 4; }
    char const* typeName(uint16_t t, uint8_t) override { return t == 2 ? "Type Two" : ""; }
    uint16_t currentInitial() override { return 0; }
    uint16_t initialSum() override { return 0; }
    char const* initialName(uint16_t set, uint8_t) override { return set == 1 ? "Set One" : ""; }
    uint16_t parameterSum() override { return count; }
    char const* parameterName(uint16_t p, uint8_t) override { return p == 1 ? "Switch" : "Param"; }
    uint32_t sum(uint16_t p) override { return names(p) == nullptr ? 0 : maximum(p) - minimum(p) + 1u; }
    unsigned char initial(uint16_t p) override
    {
        return p >= 10 ? static_cast<unsigned char>(type * 10 + p % 3) : minimum(p);
    }
    unsigned char maximum(uint16_t p) override
    {
        return p == 0 ? 3 : p == 1 ? 1 : p == 2 ? 100 : p == 3 || p == 6 ? 3 : 127;
    }
    unsigned char minimum(uint16_t p) override { return p == 2 ? 10 : 0; }
    unsigned char center(uint16_t p) override { return minimum(p); }
    bool isNeedConvertName(uint16_t p) override { return names(p) != nullptr; }
    char const* nameFromIndex(uint16_t p, uint8_t, uint8_t, uint32_t index) override
    {
        return names(p)[minimum(p) + index];
    }
    char const* nameFromValue(uint16_t p, uint8_t option, uint8_t format, unsigned char const& value) override
    {
        return nameFromIndex(p, option, format, indexFromValue(p, value));
    }
    bool isEnableUpdate(uint16_t p) override { return p != 4; }
    uint32_t indexFromValue(uint16_t p, unsigned char const& value) override { return value - minimum(p); }
    unsigned char valueFromIndex(uint16_t p, uint32_t index) override
    {
        return static_cast<unsigned char>(minimum(p) + index);
    }

    uint16_t count = 40;
    uint8_t type = 0;
    ModelParameters<unsigned char>* initialised = nullptr;

private:
    static char const* const* names(uint16_t p)
    {
        static char const* const onOff[] = {"Off", "On"};
        static char const* const levels[] = {"Low", "", nullptr, "High Cut"};
        static char const* const shared[] = {"2", "Same", "Same", nullptr};
        return p == 1 ? onOff : p == 3 ? levels : p == 6 ? shared : nullptr;
    }
};

class ParamRoot : public ModelRoot {
public:
    ParamRoot(EventPortManager* manager, VoiceSpec& spec) : ModelRoot(manager), params(spec, this, "param8")
    {
        startAsLocalServer(nullptr, false);
    }
    ModelParameters<unsigned char> params;
};

class Parameters : public testing::Test {
protected:
    unsigned char value(uint16_t p)
    {
        unsigned char v = 0;
        root.params.get(v, p, false);
        return v;
    }

    std::unique_ptr<EventPortManager> manager = makeManager();
    VoiceSpec spec;
    ParamRoot root{manager.get(), spec};
    std::vector<std::string> log;
};

} // namespace

TEST_F(Parameters, TheArrayTakesItsSizeFromTheSpec)
{
    EXPECT_EQ(&root.params, spec.initialised);
    EXPECT_EQ(40, root.params.getElementSum());
    root.params.currentIndex = 2;
    unsigned char v = 0;
    EXPECT_TRUE(root.params.maximum(v));
    EXPECT_EQ(100, v);
    EXPECT_TRUE(root.params.minimum(v));
    EXPECT_EQ(10, v);

    VoiceSpec empty;
    empty.count = 0;
    ModelParameters<unsigned char> none(empty, nullptr, "none");
    std::vector<std::string> names;
    EXPECT_EQ(ModelRes_Success, none.getElementNames(names));
    EXPECT_TRUE(names.empty());
}

TEST_F(Parameters, ValuesAreClampedAndSteppingStopsAtTheBounds)
{
    root.params.subscribe(new RecordingUpdater<unsigned char>(log), false, ModelPartIndex_All);
    root.params.set(200, 2, false);
    EXPECT_EQ(100, value(2));
    root.params.set(3, 2, false);
    EXPECT_EQ(10, value(2));
    EXPECT_EQ(ModelRes_Success, root.params.dec(2, false));
    EXPECT_EQ((std::vector<std::string>{"u:100@2", "u:10@2"}), log);
    EXPECT_EQ(ModelRes_Success, root.params.dec(2, true));
    EXPECT_EQ(ModelRes_Success, root.params.inc(2, false));
    EXPECT_EQ(11, value(2));
    EXPECT_EQ((std::vector<std::string>{"u:100@2", "u:10@2", "u:10@2", "u:11@2"}), log);
    EXPECT_EQ(ModelRes_OutOfRange, root.params.inc(ModelPartIndex_All, false));
}

TEST_F(Parameters, DisabledUpdatesStoreQuietly)
{
    root.params.subscribe(new RecordingUpdater<unsigned char>(log), false, ModelPartIndex_All);
    unsigned char const v = 9;
    EXPECT_EQ(ModelRes_Success, root.params.set(v, 4, false));
    EXPECT_EQ(9, value(4));
    EXPECT_TRUE(log.empty());
}

TEST_F(Parameters, ATypeChangeReinitialisesTheParametersBehindIt)
{
    root.params.subscribe(new RecordingUpdater<unsigned char>(log), false, ModelPartIndex_All);
    EXPECT_EQ(ModelRes_Success, root.params.set(2, 0, false));
    ASSERT_EQ(1u + 30u + 1u, log.size());
    EXPECT_EQ("u:2@0", log.front());
    EXPECT_EQ("u:21@10", log[1]);
    EXPECT_EQ("u:20@39", log[30]);
    EXPECT_EQ("u:init", log.back());
    for (uint16_t p = 10; p < 40; ++p)
        EXPECT_EQ(20 + p % 3, value(p));
    EXPECT_EQ(0, value(9));
}

TEST_F(Parameters, NamedValuesRoundTripThroughText)
{
    root.params.set(1, 1, false);
    root.params.set(3, 3, false);
    root.params.set(55, 5, false);
    root.params.set(42, 2, false);
    std::ostringstream out;
    ASSERT_EQ(ModelRes_Success, root.params.save(out, ModelPartIndex_All));
    std::string const text = out.str();
    EXPECT_EQ(0u, text.find("0\nOn\n42\nHigh Cut\n0\n55\n"));

    VoiceSpec copySpec;
    ParamRoot copy(manager.get(), copySpec);
    std::istringstream in(text);
    EXPECT_EQ(ModelRes_Success, copy.params.load(in, false, ModelPartIndex_All));
    EXPECT_EQ(0, std::memcmp(root.params.memory, copy.params.memory, 40));

    std::istringstream one("On\nOff\n");
    EXPECT_EQ(ModelRes_Success, copy.params.load(one, false, 1));
    unsigned char v = 0;
    copy.params.get(v, 1, false);
    EXPECT_EQ(1, v);
}

TEST_F(Parameters, ValuesWithoutANameAreWrittenAsNumbersAndUnreadableTextIsAnError)
{
    // Values the names leave out (an empty and a null name) stay storable.
    root.params.set(42, 2, false);
    for (unsigned char nameless : {1, 2}) {
        root.params.set(nameless, 3, false);
        std::stringstream text;
        EXPECT_EQ(ModelRes_Success, root.params.save(text, ModelPartIndex_All)) << int(nameless);
        EXPECT_EQ(0u, text.str().find("0\nOff\n42\n" + std::to_string(nameless) + "\n")) << int(nameless);
        VoiceSpec copySpec;
        ParamRoot copy(manager.get(), copySpec);
        EXPECT_EQ(ModelRes_Success, copy.params.load(text, false, ModelPartIndex_All)) << int(nameless);
        EXPECT_EQ(0, std::memcmp(root.params.memory, copy.params.memory, 40)) << int(nameless);
    }

    struct Case {
        char const* text;
    } const refused[] = {{"on\n"}, {"Maybe\n"}, {"70000\n"}, {""}};
    for (Case const& c : refused) {
        std::istringstream in(c.text);
        EXPECT_NE(ModelRes_Success, root.params.load(in, false, 1)) << c.text;
        EXPECT_EQ(0, value(1)) << c.text;
    }
}

TEST_F(Parameters, TextNamesOnlyWhatReadsBackAsTheSameValue)
{
    struct Case {
        unsigned char value;
        char const* line; // null: no text reads back as the value
    } const cases[] = {{0, "2"}, {1, "Same"}, {2, nullptr}, {3, "3"}};
    for (Case const& c : cases) {
        root.params.set(c.value, 6, false);
        std::stringstream text;
        uint32_t const saved = root.params.save(text, 6);
        if (c.line == nullptr) {
            EXPECT_EQ(ModelRes_OutOfRange, saved) << int(c.value);
            continue;
        }
        EXPECT_EQ(ModelRes_Success, saved) << int(c.value);
        EXPECT_EQ(std::string(c.line) + "\n", text.str());
        root.params.set(c.value == 0 ? 1 : 0, 6, false);
        EXPECT_EQ(ModelRes_Success, root.params.load(text, false, 6)) << int(c.value);
        EXPECT_EQ(c.value, value(6));
    }
}

TEST_F(Parameters, NameLookupsUseTheCurrentIndexAndExactCase)
{
    root.params.currentIndex = 1;
    uint32_t index = 9;
    EXPECT_TRUE(root.params.indexFromName(255, StringFormat_Void, "On", &index));
    EXPECT_EQ(1u, index);
    EXPECT_FALSE(root.params.indexFromName(255, StringFormat_Void, "ON", &index));
    unsigned char v = 0;
    EXPECT_TRUE(root.params.valueFromName(255, StringFormat_Void, "Off", &v));
    EXPECT_EQ(0, v);
    EXPECT_EQ(2u, root.params.sum());
    root.params.currentIndex = 2;
    EXPECT_FALSE(root.params.valueFromName(255, StringFormat_Void, "On", &v));
    EXPECT_EQ(15, root.params.valueFromIndex(5));

    EXPECT_STREQ("Type Two", root.params.typeName(2));
    EXPECT_STREQ("Set One", root.params.initialName(1));

    std::vector<std::string> names;
    root.params.getElementNames(names);
    ASSERT_EQ(40u, names.size());
    EXPECT_EQ("Switch", names[1]);
}

namespace {

// VoiceSpec with two coupling rules that read what the array already holds:
// parameter 5 never exceeds parameter 2's value in the image, and parameter 7
// drops a 99.
class CoupledVoiceSpec : public VoiceSpec {
public:
    bool correct(ModelParameters<unsigned char>& params, uint16_t p, unsigned char& value) override
    {
        if (p == 7 && value == 99)
            return false;
        if (!VoiceSpec::correct(params, p, value))
            return false;
        if (p == 5)
            value = std::min(value, *static_cast<unsigned char*>(params.getMemory(2)));
        return true;
    }
};

// The image of the array and every update it announced, in order.
struct ParametersLoadTrace {
    std::vector<unsigned char> image;
    std::vector<std::string> log;
    uint32_t taken = 0;
    bool operator==(const ParametersLoadTrace&) const = default;
};

// An array that starts from start and takes image, whole or as one set per
// parameter in parameter order.
ParametersLoadTrace loadParametersImage(const std::vector<unsigned char>& start,
                                        const std::vector<unsigned char>& image, bool force, bool whole)
{
    std::unique_ptr<EventPortManager> manager = makeManager();
    CoupledVoiceSpec spec;
    ParamRoot root(manager.get(), spec);
    root.params.setMemoryImage(const_cast<unsigned char*>(start.data()), 40, true, ModelPartIndex_All);
    ParametersLoadTrace trace;
    root.params.subscribe(new RecordingUpdater<unsigned char>(trace.log), false, ModelPartIndex_All);
    if (whole) {
        trace.taken = root.params.deserialize(static_cast<void const*>(image.data()), ModelPartIndex_All, &root, force);
    } else {
        for (uint16_t p = 0; p < 40; ++p)
            trace.taken += root.params.setToServer(&image[p], p, &root, force) == ModelRes_Success;
    }
    auto* held = static_cast<unsigned char*>(root.params.getMemory(ModelPartIndex_All));
    trace.image.assign(held, held + 40);
    return trace;
}

} // namespace

TEST_F(Parameters, AWholeImageIsTakenInAsOneSetPerParameterInParameterOrder)
{
    std::vector<unsigned char> const start(40, 1);
    auto imageWith = [&](std::initializer_list<std::pair<uint16_t, unsigned char>> changes) {
        std::vector<unsigned char> image = start;
        for (auto [p, v] : changes)
            image[p] = v;
        return image;
    };
    struct Case {
        const char* what;
        std::vector<unsigned char> image;
        bool force;
    };
    const Case cases[] = {
        {"the same image, not forced: nothing is announced", start, false},
        {"the same image, forced: everything is announced", start, true},
        {"a type change re-initialises the later parameters, which the image then overwrites",
         imageWith({{0, 2}, {12, 7}, {39, 50}}), false},
        {"values out of range are clamped", imageWith({{1, 9}, {2, 3}, {8, 200}}), false},
        {"a coupling reads the value its parameter took just before", imageWith({{2, 40}, {5, 90}}), false},
        {"a coupling reads the value held before an out-of-range one is clamped", imageWith({{2, 5}, {5, 90}}), false},
        {"a dropped value leaves the parameter as it was", imageWith({{7, 99}, {9, 8}}), true},
        {"a quiet parameter changes without an announcement", imageWith({{4, 60}}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParametersLoadTrace const wholeLoad = loadParametersImage(start, c.image, c.force, true);
        ParametersLoadTrace const setBySet = loadParametersImage(start, c.image, c.force, false);
        EXPECT_EQ(setBySet.image, wholeLoad.image);
        EXPECT_EQ(setBySet.log, wholeLoad.log);
        // Every parameter counts as taken in, a dropped value as well.
        EXPECT_EQ(40u, setBySet.taken);
        EXPECT_EQ(40u, wholeLoad.taken);
    }
}
