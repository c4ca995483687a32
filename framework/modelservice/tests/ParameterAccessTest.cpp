/*
 * Checks reading, writing and describing parameters through the memory API against the model
 * behind it. Element, param and channel lead to a model part or to an inside value, and the kind
 * of that target decides the limits, the default, the texts and whether the access is served at
 * all. The tests go through the API on one side and often through root on the other, so that a
 * value translated or limited on the way can be compared with what the part really holds.
 */
#include "framework/modelservice/tests/support/ServedModel.h"

#include "framework/memapi/TMemProxy.h"

#include <gtest/gtest.h>

#include <QPixmap>

using namespace ModelServiceTest;

namespace {

class CountingUpdater : public ModelUpdater<unsigned char> {
public:
    explicit CountingUpdater(std::vector<std::string>& log) : m_log(log) {}
    void update(ModelPart*, unsigned char const& value, uint16_t) override { m_log.push_back(std::to_string(value)); }

private:
    std::vector<std::string>& m_log;
};

class ParameterAccess : public testing::Test {
protected:
    // status may stay null when a test does not care about the outcome; a failed read returns 0
    // either way.
    int get(short element, short param, short channel = 0, int* status = nullptr)
    {
        return api.MAPI_getIndParam(element, param, channel, false, status);
    }
    int set(short element, short param, int value, short channel = 0)
    {
        return api.MAPI_setIndParam(element, param, channel, value, 0xFFFFFFFF, IMemAPI::kPostDefault);
    }
    QString display(short element, short param, int value)
    {
        // The starting text tells a call that wrote nothing from one that wrote an empty text.
        QString text = "unchanged";
        api.MAPI_getDisplayStringForValue(0, 0, &text, nullptr, value, 0, element, param);
        return text;
    }

    ServedFixture served;
    ServedMemAPI& api = served.api;
    ServedRoot& root = served.root;
};

} // namespace

TEST_F(ParameterAccess, IndexUsedParameterShowsPositionsInItsValueList)
{
    EXPECT_EQ(0, api.MAPI_getIndParamMin(kMultiPartParam8, kMode, 0));
    // The bounds are positions too: 0 to 3 for a list of four values.
    EXPECT_EQ(3, api.MAPI_getIndParamMax(kMultiPartParam8, kMode, 0));
    root.c.set(4, specMode, false);
    // The part holds 4, which is read as its position 2. The other way round, writing position 3
    // below stores 8.
    EXPECT_EQ(2, get(kMultiPartParam8, kMode));
    EXPECT_EQ(MemAPI_Success, set(kMultiPartParam8, kMode, 3));
    unsigned char stored = 0;
    root.c.get(stored, specMode, false);
    EXPECT_EQ(8, stored);
    EXPECT_EQ(QStringLiteral("Eight"), display(kMultiPartParam8, kMode, 3));
    int direct = 0;
    // The direct read skips the translation and gives the stored number.
    EXPECT_EQ(MemAPI_Success, api.MAPI_getIndParamDirectMemAPI(direct, kMultiPartParam8, kMode, 0));
    EXPECT_EQ(8, direct);
}

TEST_F(ParameterAccess, WritesAreLimitedToTheWidthOfTheirPart)
{
    struct Case {
        short element;
        short param;
        int written;
        int read;
    };
    // Values are limited, not cut to their low bits: 300 becomes 255 and not 44, and -1 becomes 0
    // and not 255. The write still answers success.
    Case const cases[] = {
        {kCommon, kLevel, 300, 255}, {kCommon, kLevel, 200, 200}, {kCommon, kLevel, -1, 0},
        {kCommon, kLevel, -300, 0},  {kCommon, kWide, 70000, 65535}, {kCommon, kWide, -5, 0},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(MemAPI_Success, set(c.element, c.param, c.written)) << c.written;
        EXPECT_EQ(c.read, get(c.element, c.param)) << c.written;
    }
}

TEST_F(ParameterAccess, PartsOfUnservedKindsAnswerFailure)
{
    // Gives the part a value that a refused write could be caught changing.
    root.tempo.set(1234, false);
    for (short param : {kTempo, kTitle}) {
        int status = 0;
        EXPECT_EQ(0, get(kCommon, param, 0, &status)) << param;
        EXPECT_EQ(MemAPI_Failure, status) << param;
        EXPECT_EQ(0, api.MAPI_getIndParamMax(kCommon, param, 0, &status)) << param;
        EXPECT_EQ(MemAPI_Failure, status) << param;
        EXPECT_EQ(MemAPI_Failure, set(kCommon, param, 5)) << param;
    }
    unsigned short tempo = 0;
    // Read from the model itself, since the API does not serve this part.
    root.tempo.get(tempo, false);
    EXPECT_EQ(1234, tempo);
}

TEST_F(ParameterAccess, BoundsAndDefaultsFollowThePartKind)
{
    EXPECT_EQ(100, api.MAPI_getIndParamDefault(kMultiPartParam8, kVolumeDefault, 0, false));
    EXPECT_EQ(127, api.MAPI_getIndParamMax(kMultiPartParam8, kWave, 0));
    EXPECT_EQ(0, api.MAPI_getIndParamDefault(kMultiPartParam8, kVolume, 3, false));
    EXPECT_EQ(255, api.MAPI_getIndParamMax(kMultiPartParam8, kVolume, 3)); // no bound known: the width
    EXPECT_EQ(65535, api.MAPI_getIndParamMax(kCommon, kWide, 0));
    EXPECT_EQ(0, api.MAPI_getIndParamMin(kCommon, kLevel, 0));
    int status = 0;
    // The element does not exist. The 0 returned could also be a stored value, so only status
    // tells the two apart.
    EXPECT_EQ(0, api.MAPI_getIndParam(99, 0, 0, false, &status));
    EXPECT_EQ(MemAPI_Failure, status);
    EXPECT_EQ(MemAPI_Failure, set(99, 0, 1));
}

TEST_F(ParameterAccess, InsideValuesAreClampedAndAnnouncedOnChangeOnly)
{
    EXPECT_EQ(10, get(kEditorState, 0));
    struct Case {
        int written;
        int stored;
        int updates;
    };
    // The cases build on each other and updates is a running total. 200 is clamped to 127 and
    // counts once, and writing 127 again adds nothing. -5 becomes 0 and counts as the second
    // update; 0 and -9 then leave the value at 0 and the total at 2.
    for (Case const c : {Case{200, 127, 1}, Case{127, 127, 1}, Case{-5, 0, 2}, Case{0, 0, 2}, Case{-9, 0, 2}}) {
        EXPECT_EQ(MemAPI_Success, set(kEditorState, 0, c.written));
        EXPECT_EQ(c.stored, get(kEditorState, 0)) << c.written;
        EXPECT_EQ(c.updates, api.insideUpdates) << c.written;
    }
    EXPECT_EQ(127, api.MAPI_getIndParamMax(kEditorState, 0, 0));
    EXPECT_EQ(10, api.MAPI_getIndParamDefault(kEditorState, 0, 0, false));
}

TEST_F(ParameterAccess, ForcedAddressNotifiesTheModelOfAnUnchangedValue)
{
    std::vector<std::string> log;
    root.level.subscribe(new CountingUpdater(log), false, ModelPartIndex_All);
    set(kCommon, kLevel, 9);
    set(kCommon, kLevel, 9);
    // The second write of 9 changed nothing and was not announced. The same write below is
    // announced, because its address has been added to the force map by then.
    EXPECT_EQ(1u, log.size());
    api.addForceUpdateMap(kCommon, kLevel, 0);
    set(kCommon, kLevel, 9);
    EXPECT_EQ(2u, log.size());
}

TEST_F(ParameterAccess, DisplayTextsNameValuesOrShowTheirNumber)
{
    EXPECT_EQ(QStringLiteral("W5"), display(kMultiPartParam8, kWave, 5));
    EXPECT_EQ(QStringLiteral("128"), display(kMultiPartParam8, kWave, 128)); // outside the named range
    EXPECT_EQ(QStringLiteral("-7"), display(kMultiPartParam8, kVolume, -7));
    EXPECT_EQ(QStringLiteral("hue 42"), display(kEditorState, 0, 42));
    api.MAPI_setStringParam(kCommon, kTitle, 0, "Lead");
    EXPECT_EQ(QStringLiteral("Lead"), display(kCommon, kTitle, 3)); // a string part shows its text
    EXPECT_EQ(QStringLiteral("7"), display(kCommon, kWide, 7));     // an array without a spec: the number
    EXPECT_EQ(QStringLiteral("unchanged"), display(kName, 0, 1)); // an inside value without a text
    // Without a string to write to, the call answers failure.
    EXPECT_EQ(MemAPI_Failure,
              api.MAPI_getDisplayStringForValue(0, 0, nullptr, nullptr, 1, 0, kMultiPartParam8, kWave));
    std::string raw;
    // The value 1 is again a position in the list, here that of "Two". An inside value has no raw
    // text and answers failure.
    EXPECT_EQ(MemAPI_Success, api.MAPI_getRawStringForValue(kMultiPartParam8, kMode, 0, 1, &raw));
    EXPECT_EQ("Two", raw);
    EXPECT_EQ(MemAPI_Failure, api.MAPI_getRawStringForValue(kEditorState, 0, 0, 1, &raw));
}

TEST_F(ParameterAccess, NamesAndPathsComeFromTheModelUnlessRenamed)
{
    QString name;
    bool known = false;
    EXPECT_EQ(MemAPI_Success, api.MAPI_getParamName(kMultiPartParam8, kWave, 0, name, &known));
    EXPECT_EQ(QStringLiteral("Wave"), name);
    EXPECT_TRUE(known);
    // From here on the given name replaces the model's own "Wave".
    api.addParamNameMap(kMultiPartParam8, kWave, "Waveform");
    api.MAPI_getParamName(kMultiPartParam8, kWave, 0, name, &known);
    EXPECT_EQ(QStringLiteral("Waveform"), name);
    api.MAPI_getParamName(kCommon, kLevel, 0, name, &known);
    EXPECT_EQ(QStringLiteral("level"), name);
    EXPECT_EQ(MemAPI_Failure, api.MAPI_getParamName(99, 0, 0, name, &known));
    EXPECT_FALSE(known);

    QString path;
    api.MAPI_getParamPath(kMultiPartParam8, kWave, 0, path);
    EXPECT_EQ(QStringLiteral("A - B - C"), path); // an array's path ends with itself
    api.MAPI_getParamPath(kCommon, kLevel, 0, path);
    EXPECT_EQ(QStringLiteral("A - B"), path); // a single value's path ends with its node
    EXPECT_EQ(MemAPI_Failure, api.MAPI_getParamPath(kEditorState, 0, 0, path));
}

TEST_F(ParameterAccess, StringsAreCutToTheirPartAndServedOnlyForStringParts)
{
    EXPECT_TRUE(api.MAPI_isStringParam(kCommon, kTitle, 0));
    EXPECT_FALSE(api.MAPI_isStringParam(kCommon, kLevel, 0));
    EXPECT_FALSE(api.MAPI_isStringParam(99, 0, 0));
    // The text has 20 characters and the part keeps the first 10, yet the write answers success.
    EXPECT_EQ(MemAPI_Success, api.MAPI_setStringParam(kCommon, kTitle, 0, "Twenty characters!!!"));
    QString text;
    EXPECT_EQ(MemAPI_Success, api.MAPI_getStringParam(kCommon, kTitle, 0, text));
    EXPECT_EQ(QStringLiteral("Twenty cha"), text);

    // A failed read must leave the caller's text alone, which this value makes visible.
    text = "kept";
    EXPECT_EQ(MemAPI_Failure, api.MAPI_getStringParam(kCommon, kLevel, 0, text));
    EXPECT_EQ(QStringLiteral("kept"), text);
    EXPECT_EQ(MemAPI_Failure, api.MAPI_setStringParam(kCommon, kLevel, 0, "x"));
    EXPECT_EQ(MemAPI_Failure, api.MAPI_setStringParam(kEditorState, 0, 0, "x"));
}

TEST_F(ParameterAccess, ParameterInfoRecordsFollowTheirDataType)
{
    set(kCommon, kLevel, 33);
    TParamInfo info;
    info.element = kCommon;
    info.param = kLevel;
    // The type held in data picks the kind of access. With an integer, the read fills both value
    // and data.
    info.data = QVariant(0);
    api.getParamInfo(info);
    EXPECT_EQ(33, info.value);
    EXPECT_EQ(QVariant(33), info.data);

    // On writing, value counts and not data, which still holds 33 here.
    info.value = 44;
    api.setParamInfo(info);
    EXPECT_EQ(44, get(kCommon, kLevel));
    info.value = 55;
    info.data = QVariant(1.5); // neither text nor integer: nothing happens
    api.setParamInfo(info);
    EXPECT_EQ(44, get(kCommon, kLevel));

    TParamInfo title;
    title.element = kCommon;
    title.param = kTitle;
    title.data = QStringLiteral("Organ");
    api.setParamInfo(title);
    // The string is empty but the variant still holds a text type, so the read knows to fetch a
    // string. Texts travel in data.
    title.data = QString();
    api.getParamInfo(title);
    EXPECT_EQ(QStringLiteral("Organ"), title.data.toString());
}
