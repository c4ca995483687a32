// Construction, the conversion dispatch and data-file names of the station.
#include "model/appcs/StationServer.h"

#include "model/appcs/SambaBrowser.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Data.h"

namespace ContSrv_vst_kelta_keltb {

namespace {

// The entry point of each older line for a content type.
struct ConversionRow {
    uint32_t type;
    // One column per source line; the convert hooks choose theirs through a pointer to member.
    Conversion sorelQz;
    Conversion q57Qz;
    Conversion sorelVJ;
    Conversion sorelRackVJ;
};

using C = Conversion;
// None answers ContRes_DoNothing, Done answers success without writing, and Copy passes the
// payload on unchanged. A sequence chain from the Q57 Qz line, for instance, is Done: it succeeds
// and the destination gets nothing. A type with no row counts as None.
constexpr ConversionRow ConversionTable[] = {
    {ContType_MultiTemplate, C::MultiForSorelQz, C::MultiForQ57Qz, C::MultiForSorelVJ, C::None},
    {ContType_Master, C::MasterForSorelQz, C::MasterForQ57Qz, C::MasterForSorelVJ, C::None},
    {ContType_Performance, C::PerformanceForSorelQz, C::PerformanceForSorelQz, C::PerformanceForSorelVJ, C::None},
    {ContType_Voice, C::NormalVoiceForSorelQz, C::NormalVoiceForQ57Qz, C::VoiceForSorelVJ, C::VoiceForSorelVJ},
    {ContType_Arpeggio, C::ArpeggioForSorelQz, C::ArpeggioForSorelQz, C::Copy, C::None},
    {ContType_Pattern, C::PatternForSorelQz, C::None, C::Copy, C::None},
    {ContType_Song, C::SongForSorelQz, C::None, C::Copy, C::None},
    {ContType_System, C::SystemForSorelQz, C::SystemForQ57Qz, C::SystemForSorelVJ, C::None},
    {ContType_Favorite, C::None, C::None, C::Copy, C::None},
    {ContType_SongChain, C::Copy, C::None, C::Copy, C::None},
    {ContType_SeqChain, C::None, C::Done, C::None, C::None},
    {ContType_PatternChain, C::Done, C::None, C::Copy, C::None},
    {ContType_PatternMulti, C::MultiForSorelQz, C::None, C::MultiForSorelVJ, C::None},
    {ContType_SongMulti, C::MultiForSorelQz, C::None, C::MultiForSorelVJ, C::None},
    {ContType_DrumVoice, C::DrumVoiceForSorelQz, C::DrumVoiceForSorelQz, C::None, C::None},
    {ContType_MixingVoice, C::NormalVoiceForSorelQz, C::NormalVoiceForQ57Qz, C::None, C::None},
    {ContType_PatternSampleVoice, C::SampleVoiceForSorelQz, C::None, C::None, C::None},
    {ContType_SongSampleVoice, C::SampleVoiceForSorelQz, C::None, C::None, C::None},
};

// Finds the row by type, then reads the column `line` points to: ContType_Song with the sorelVJ
// column gives Copy, with the q57Qz column None.
Conversion conversionFor(uint32_t type, Conversion ConversionRow::*line)
{
    for (const ConversionRow& row : ConversionTable)
        if (row.type == type)
            return row.*line;
    return Conversion::None;
}

uint32_t storedType(uint32_t type)
{
    // Relies on the four older voice kinds being numbered without a gap, 25 to 28. Type 26 becomes
    // ContType_Voice, while 24 and 29 stay as they are.
    return type >= ContType_DrumVoice && type <= ContType_SongSampleVoice ? uint32_t(ContType_Voice) : type;
}

} // namespace

// Members are initialized in the order the class declares them, and that order counts: the own
// runner must exist before `m_runner` is bound to it, and `m_runner` before the browser receives
// it. A runner passed in is not owned and has to outlive the server.
StationServer::StationServer(EventPortManager* manager, const Capacities& c, const char* presetDirectory,
                             const char* userDirectory, bool localServer, uint8_t keyboardType,
                             std::unique_ptr<ContentConversions> converter, CommandRunner* runner)
    : Server(manager, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11], presetDirectory,
             userDirectory, localServer),
      m_converter(std::move(converter)), m_ownRunner(runner ? nullptr : std::make_unique<SpawnRunner>()),
      m_runner(runner ? *runner : *m_ownRunner), m_browser(std::make_unique<SambaBrowser>(m_runner)),
      m_waveLoader(std::make_unique<GenericWaveSaveLoader>(*this))
{
    // Type 1 makes no call and keeps the setting the base constructor left; any other value is
    // passed on.
    if (keyboardType != 1)
        setClavierType(keyboardType);
}

StationServer::~StationServer()
{
    // Has to happen here, while the converter, the wave loader and this class's overrides still
    // exist. Once this body ends the members are destroyed, and a thread still running would use
    // them.
    stopSaveLoadThread();
}

// Carries out a table entry for the convert hooks. The three simple outcomes are settled here; the
// rest goes to the converter.
uint32_t StationServer::dispatchConversion(Conversion conversion, Data& source, Data& destination)
{
    // Comes before the switch, so without a converter even Copy and Done answer ContRes_DoNothing.
    if (!m_converter)
        return ContRes_DoNothing;
    switch (conversion) {
    case Conversion::None:
        return ContRes_DoNothing;
    case Conversion::Done:
        return ContRes_Success;
    case Conversion::Copy:
        destination.write(source.payload(), source.payloadSize());
        return ContRes_Success;
    default:
        return m_converter->convert(conversion, source, destination);
    }
}

uint32_t StationServer::convertFromSorelQz(uint32_t type, Data& source, Data& destination)
{
    const uint32_t result = dispatchConversion(conversionFor(type, &ConversionRow::sorelQz), source, destination);
    // Rewinds the payload after writing, so that the next reader starts at its first byte; done
    // whatever the result was.
    destination.seekPayload(0);
    return result;
}

uint32_t StationServer::convertFromQ57Qz(uint32_t type, Data& source, Data& destination)
{
    const uint32_t result = dispatchConversion(conversionFor(type, &ConversionRow::q57Qz), source, destination);
    destination.seekPayload(0);
    return result;
}

uint32_t StationServer::convertFromSorelVJV100(uint32_t type, Data& source, Data& destination)
{
    const uint32_t result = dispatchConversion(conversionFor(type, &ConversionRow::sorelVJ), source, destination);
    destination.seekPayload(0);
    return result;
}

uint32_t StationServer::convertFromSorelVJV110(uint32_t type, Data& source, Data& destination)
{
    // Both versions share one table column, so a change to the sorelVJ entries affects either.
    return convertFromSorelVJV100(type, source, destination);
}

uint32_t StationServer::convertFromSorelRackVJ(uint32_t type, Data& source, Data& destination)
{
    return dispatchConversion(conversionFor(type, &ConversionRow::sorelRackVJ), source, destination);
}

uint32_t StationServer::convertFromSorelHx(uint32_t type, Data& source, Data& destination)
{
    // System data alone has its own conversion for this line. Other types take the sorelQz column,
    // so a voice ends up at NormalVoiceForSorelQz.
    if (type == ContType_System)
        return dispatchConversion(Conversion::SystemForSorelHx, source, destination);
    return convertFromSorelQz(type, source, destination);
}

uint32_t StationServer::convertWaveformFromSorelQz(Data& source, WaveformData& destination)
{
    return m_converter ? m_converter->convertWaveformForSorelQz(source, destination) : ContRes_DoNothing;
}

uint32_t StationServer::exchangeWaveformNumber(Data& voice, const std::map<uint32_t, uint32_t>& numbers)
{
    // With no numbers to exchange the voice is already right, so this succeeds even without a
    // converter.
    if (numbers.empty())
        return ContRes_Success;
    return m_converter ? m_converter->exchangeWaveformNumber(voice, numbers) : ContRes_DoNothing;
}

uint32_t StationServer::exchangeVoiceName(Data& voice, const char* name)
{
    // A null name is stopped here and never reaches the converter.
    return name && m_converter ? m_converter->exchangeVoiceName(voice, name) : ContRes_DoNothing;
}

uint32_t StationServer::exchangeMultiName(Data& multi, const char* name)
{
    return name && m_converter ? m_converter->exchangeMultiName(multi, name) : ContRes_DoNothing;
}

bool StationServer::isUserVoiceInPerformance(Data& performance)
{
    // Without a converter the answer is false, the same as for a performance that uses no user
    // voice.
    return m_converter && m_converter->isUserVoiceInPerformance(performance);
}

uint32_t StationServer::createDataFilename(uint32_t type, uint32_t number, std::string& out)
{
    // The type is mapped before the base builds the name, so a drum voice and a normal voice of
    // the same number get the same file name.
    return Server::createDataFilename(storedType(type), number, out);
}

int StationServer::getContentNumberFromFilename(uint32_t type, const char* fileName)
{
    // Has to use the same mapping as createDataFilename, or names made there would not be read
    // back to their numbers.
    return Server::getContentNumberFromFilename(storedType(type), fileName);
}

} // namespace ContSrv_vst_kelta_keltb
