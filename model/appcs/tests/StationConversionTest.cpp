#include "model/appcs/tests/StationFixture.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/formats/WaveformData.h"

namespace StationTest {

namespace {

using Hook = uint32_t (StationServer::*)(uint32_t, Data&, Data&);

struct DispatchCase {
    const char* line;
    Hook hook;
    uint32_t type;
    // None means the type is refused with ContRes_DoNothing, Copy that the source bytes are passed
    // on unchanged, and Done that the call succeeds without writing anything.
    Conversion expected; // None, Copy and Done never reach the converter
};

// The same type can take different routes in different lines. A mixing voice goes to
// NormalVoiceForSorelQz in one and NormalVoiceForQ57Qz in another, and a drum voice is converted
// by two lines but refused by the VJ line.
const DispatchCase DispatchCases[] = {
    {"Qz multi", &StationServer::convertFromSorelQz, ContType_MultiTemplate, Conversion::MultiForSorelQz},
    {"Qz song multi", &StationServer::convertFromSorelQz, ContType_SongMulti, Conversion::MultiForSorelQz},
    {"Qz drum voice", &StationServer::convertFromSorelQz, ContType_DrumVoice, Conversion::DrumVoiceForSorelQz},
    {"Qz mixing voice", &StationServer::convertFromSorelQz, ContType_MixingVoice, Conversion::NormalVoiceForSorelQz},
    {"Qz pattern sample voice", &StationServer::convertFromSorelQz, ContType_PatternSampleVoice,
     Conversion::SampleVoiceForSorelQz},
    {"Qz song sample voice", &StationServer::convertFromSorelQz, ContType_SongSampleVoice,
     Conversion::SampleVoiceForSorelQz},
    {"Qz song chain", &StationServer::convertFromSorelQz, ContType_SongChain, Conversion::Copy},
    {"Qz pattern chain", &StationServer::convertFromSorelQz, ContType_PatternChain, Conversion::Done},
    {"Qz waveform", &StationServer::convertFromSorelQz, ContType_Waveform, Conversion::None},
    {"Q57 performance", &StationServer::convertFromQ57Qz, ContType_Performance, Conversion::PerformanceForSorelQz},
    {"Q57 drum voice", &StationServer::convertFromQ57Qz, ContType_DrumVoice, Conversion::DrumVoiceForSorelQz},
    {"Q57 mixing voice", &StationServer::convertFromQ57Qz, ContType_MixingVoice, Conversion::NormalVoiceForQ57Qz},
    {"Q57 sequence chain", &StationServer::convertFromQ57Qz, ContType_SeqChain, Conversion::Done},
    {"Q57 pattern", &StationServer::convertFromQ57Qz, ContType_Pattern, Conversion::None},
    {"Q57 song", &StationServer::convertFromQ57Qz, ContType_Song, Conversion::None},
    {"Q57 pattern multi", &StationServer::convertFromQ57Qz, ContType_PatternMulti, Conversion::None},
    {"Q57 song sample voice", &StationServer::convertFromQ57Qz, ContType_SongSampleVoice, Conversion::None},
    {"VJ 1.10 voice", &StationServer::convertFromSorelVJV110, ContType_Voice, Conversion::VoiceForSorelVJ},
    {"VJ arpeggio", &StationServer::convertFromSorelVJV100, ContType_Arpeggio, Conversion::Copy},
    {"VJ favourites", &StationServer::convertFromSorelVJV100, ContType_Favorite, Conversion::Copy},
    {"VJ drum voice", &StationServer::convertFromSorelVJV100, ContType_DrumVoice, Conversion::None},
    {"rack VJ voice", &StationServer::convertFromSorelRackVJ, ContType_Voice, Conversion::VoiceForSorelVJ},
    {"rack VJ master", &StationServer::convertFromSorelRackVJ, ContType_Master, Conversion::None},
    {"Hx system", &StationServer::convertFromSorelHx, ContType_System, Conversion::SystemForSorelHx},
    {"Hx voice", &StationServer::convertFromSorelHx, ContType_Voice, Conversion::NormalVoiceForSorelQz},
};

// The payload is sized when the object is made, and the bytes are copied into it directly, so no
// write moves the position beforehand.
std::unique_ptr<Data> sourceOf(const std::vector<unsigned char>& payload)
{
    auto source = std::make_unique<Data>(OpenMode_ReadWrite, payload.size());
    std::copy(payload.begin(), payload.end(), source->payload());
    return source;
}

} // namespace

using StationConversionTest = StationFixture;

TEST_F(StationConversionTest, ConversionHooksChooseTheEntryPointOfTheLineAndType)
{
    const std::vector<unsigned char> payload = {1, 2, 3, 4, 5};
    for (const DispatchCase& c : DispatchCases) {
        SCOPED_TRACE(c.line);
        // The converter is shared by all rows; without this, calls from earlier rows would be
        // counted again.
        converter->conversions.clear();
        const auto source = sourceOf(payload);
        Data destination(OpenMode_Write, 0);
        // The ->* operator needs a plain pointer, hence get().
        const uint32_t result = (server.get()->*c.hook)(c.type, *source, destination);
        const std::vector<unsigned char> written(destination.payload(),
                                                 destination.payload() + destination.payloadSize());
        switch (c.expected) {
        case Conversion::None:
            EXPECT_EQ(result, ContRes_DoNothing);
            EXPECT_TRUE(written.empty());
            break;
        case Conversion::Done:
            EXPECT_EQ(result, ContRes_Success);
            EXPECT_TRUE(written.empty());
            break;
        case Conversion::Copy:
            EXPECT_EQ(result, ContRes_Success);
            EXPECT_EQ(written, payload);
            break;
        default:
            // The bytes written are not compared here, since they come from the recording
            // converter and not from a real conversion.
            EXPECT_EQ(result, ContRes_Success);
            EXPECT_EQ(converter->conversions, std::vector<Conversion>{c.expected});
        }
        // Relies on None, Copy and Done being declared before MultiForSorelQz in the enum; a new
        // value placed among them changes which rows are checked.
        if (c.expected < Conversion::MultiForSorelQz) {
            EXPECT_TRUE(converter->conversions.empty());
        }
    }
}

// The position shows whether the server went back to the start of the payload. The converter
// leaves it one byte in, so a rewound destination stands at HeaderSize and an untouched one at
// HeaderSize + 1. Rewinding does not depend on success: the failing Qz voice is rewound too.
TEST_F(StationConversionTest, TheOlderLinesRewindTheDestinationAfterEveryConversionButRackAndHxSystem)
{
    struct Case {
        const char* line;
        Hook hook;
        uint32_t type;
        uint32_t answer;
        bool rewound;
    };
    const Case cases[] = {
        {"Qz voice", &StationServer::convertFromSorelQz, ContType_Voice, ContRes_Success, true},
        {"Qz voice failing", &StationServer::convertFromSorelQz, ContType_Voice, ContRes_BadFileFormat, true},
        {"Q57 voice", &StationServer::convertFromQ57Qz, ContType_Voice, ContRes_Success, true},
        {"VJ voice", &StationServer::convertFromSorelVJV100, ContType_Voice, ContRes_Success, true},
        {"rack VJ voice", &StationServer::convertFromSorelRackVJ, ContType_Voice, ContRes_Success, false},
        {"Hx system", &StationServer::convertFromSorelHx, ContType_System, ContRes_Success, false},
        {"Hx voice", &StationServer::convertFromSorelHx, ContType_Voice, ContRes_Success, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The answer stays set until it is replaced, so each row sets its own.
        converter->answer = c.answer;
        const auto source = sourceOf({9});
        Data destination(OpenMode_Write, 0);
        EXPECT_EQ((server.get()->*c.hook)(c.type, *source, destination), c.answer);
        EXPECT_EQ(destination.getPosition(), c.rewound ? Data::HeaderSize : Data::HeaderSize + 1);
    }
}

// Even the types that are merely copied, such as the song chain and the arpeggio, are refused
// without a converter. The yes-or-no question answers false, because it has no result code to
// return.
TEST_F(StationConversionTest, WithoutAConverterEveryConversionDoesNothing)
{
    server.reset();
    const auto station = makeServer(nullptr, 0);
    const auto source = sourceOf({1, 2});
    Data destination(OpenMode_Write, 0);
    WaveformData waveform;
    EXPECT_EQ(station->convertFromSorelQz(ContType_SongChain, *source, destination), ContRes_DoNothing);
    EXPECT_EQ(station->convertFromSorelVJV100(ContType_Arpeggio, *source, destination), ContRes_DoNothing);
    EXPECT_EQ(station->convertWaveformFromSorelQz(*source, waveform), ContRes_DoNothing);
    EXPECT_EQ(station->exchangeWaveformNumber(*source, {{1, 2}}), ContRes_DoNothing);
    EXPECT_EQ(station->exchangeVoiceName(*source, "Name"), ContRes_DoNothing);
    EXPECT_FALSE(station->isUserVoiceInPerformance(*source));
    EXPECT_EQ(destination.payloadSize(), 0u);
}

// The converter is set to fail, which makes a call that reaches it visible. An empty map returns
// success and a null name ContRes_DoNothing, so neither result is the converter's; a filled map
// and a real name bring its error back.
TEST_F(StationConversionTest, ExchangesSkipAnEmptyMapAndANullName)
{
    converter->answer = ContRes_BadFileFormat;
    const auto voice = sourceOf({7, 7});
    EXPECT_EQ(server->exchangeWaveformNumber(*voice, {}), ContRes_Success);
    EXPECT_EQ(server->exchangeWaveformNumber(*voice, {{1, 2}}), ContRes_BadFileFormat);
    EXPECT_EQ(server->exchangeVoiceName(*voice, nullptr), ContRes_DoNothing);
    EXPECT_EQ(server->exchangeMultiName(*voice, nullptr), ContRes_DoNothing);
    EXPECT_EQ(server->exchangeMultiName(*voice, "Multi"), ContRes_BadFileFormat);
}

// The four kinds share the file name of a plain voice with the same number, and that name gives
// the same number back for each kind. Content saved under one of these kinds is thus found as a
// voice.
TEST_F(StationConversionTest, OlderVoiceKindsAreStoredAsVoices)
{
    std::string voiceName;
    ASSERT_EQ(server->createDataFilename(ContType_Voice, 17, voiceName), ContRes_Success);
    for (uint32_t type : {ContType_DrumVoice, ContType_MixingVoice, ContType_PatternSampleVoice,
                          ContType_SongSampleVoice}) {
        SCOPED_TRACE(type);
        std::string name;
        EXPECT_EQ(server->createDataFilename(type, 17, name), ContRes_Success);
        EXPECT_EQ(name, voiceName);
        EXPECT_EQ(server->getContentNumberFromFilename(type, name.c_str()),
                  server->getContentNumberFromFilename(ContType_Voice, voiceName.c_str()));
    }
}

// Zero must be stored like any other type and not be taken for "no type given". The 1 saved first
// would remain if the new server skipped the zero.
TEST_F(StationConversionTest, KeyboardTypeZeroIsStored)
{
    ASSERT_EQ(server->setClavierType(1), ContRes_Success);
    server.reset();
    server = makeServer(nullptr, 0);
    // Starts at a value other than the expected one, so the 0 must have been written by
    // getClavierType.
    uint8_t stored = 0xFF;
    ASSERT_EQ(server->getClavierType(stored), ContRes_Success);
    EXPECT_EQ(stored, 0);
}

} // namespace StationTest
