// Construction, chunk ids, listing and extraction of older project files.
#include "model/appcs/QzProjectFile.h"

#include "model/appcs/StationServer.h"
#include "servers/contsrv/formats/WaveformData.h"
#include "servers/contsrv/project/StoredProjectFile.h"
#include "servers/contsrv/server/Server.h"

#include <array>
#include <cstring>

namespace ContSrv_vst_kelta_keltb {

namespace {

// Opens an older project file as a read-only source for the content server and turns its records
// into data files of this instrument. The constructor loads the image and hands over to
// readWSFCubeFile, which fills the base's entry lists; listing and extraction then work from those
// entries. Apart from waves, an extraction runs makeSource, convert and makeDataFile in that
// order, and success with a null record means there is nothing to write. m_modelType, set while
// the header is read, picks the conversion hook; m_waveformFile must exist before a wave can be
// extracted.
struct Tag {
    uint32_t type;
    const char* tag;
};

// Serves both directions: tagOf goes from type to tag, getContentType from tag to type. Types and
// tags must therefore both stay unique, since each search stops at its first match.
constexpr std::array<Tag, 18> Tags{{
    {1, "MLT"},
    {2, "MST"},
    {3, "PFM"},
    {4, "NVC"},
    {5, "WFM"},
    {6, "ARP"},
    {7, "PTN"},
    {8, "SNG"},
    {14, "SYS"},
    {16, "SCH"},
    {17, "SQC"},
    {18, "PCH"},
    {19, "PMT"},
    {20, "SMT"},
    {ContType_DrumVoice, "DVC"},
    {ContType_MixingVoice, "MXV"},
    {ContType_PatternSampleVoice, "PPT"},
    {ContType_SongSampleVoice, "PST"},
}};

const char* tagOf(uint32_t type)
{
    for (const Tag& tag : Tags)
        if (tag.type == type)
            return tag.tag;
    return nullptr;
}

constexpr uint32_t VoiceKinds[] = {ContType_DrumVoice, ContType_MixingVoice, ContType_PatternSampleVoice,
                                   ContType_SongSampleVoice};
// The size of the record a drum voice of the temporary number has.
constexpr uint32_t TemporaryDrumVoiceSize = 5065;
constexpr uint32_t FirstDestinationSize = 992;

} // namespace

QzProjectImage::QzProjectImage(const char* path, uint32_t mode, uint64_t maxSize)
{
    if (mode == OpenMode_Read)
        loadResult = readFileImage(path, maxSize, image);
    // The image must never stay null, because the project file's constructor dereferences it for
    // the base. Write mode and a failed load both end here with an empty one.
    if (!image)
        image = std::make_unique<Data>(OpenMode_Read, 0);
}

// QzProjectImage stands first in the list of bases, so the image exists before ProjectFile binds
// to it. A load failure is reported before any parsing starts.
QzProjectFile::QzProjectFile(const char* path, uint32_t mode, Server& server, uint32_t client, uint32_t& result)
    : QzProjectImage(path, mode, MaxFileSize), ProjectFile(*image, mode, &server, client), m_station(server)
{
    if (mode == OpenMode_Write)
        result = ContRes_FileNotFound;
    else if (loadResult != ContRes_Success)
        result = loadResult;
    else
        result = readWSFCubeFile(path ? path : "");
}

QzProjectFile::~QzProjectFile() = default;

uint32_t QzProjectFile::getContentType(const char* chunkId)
{
    if (!chunkId || (chunkId[0] != 'D' && chunkId[0] != 'E'))
        return 0;
    // Compares exactly three bytes, so the id needs no closing NUL and may point straight into the
    // file image, but four bytes must be readable there.
    for (const Tag& tag : Tags)
        if (std::memcmp(tag.tag, chunkId + 1, 3) == 0)
            return tag.type;
    return 0;
}

std::string QzProjectFile::getEntryChunkId(uint32_t type)
{
    const char* tag = tagOf(type);
    return tag ? std::string("E") + tag : std::string();
}

std::string QzProjectFile::getDataChunkId(uint32_t type)
{
    const char* tag = tagOf(type);
    return tag ? std::string("D") + tag : std::string();
}

// Undoes the number ranges given out while reading. For example 0x3FC205 lies in the 0x3FC000
// block with bit 7 clear and is a pattern sample voice, while 0x3FC285 has bit 7 set and is a
// mixing voice.
uint32_t QzProjectFile::getVoiceType(const EntryElement& entry)
{
    const uint32_t number = entry.number;
    const bool mixing = (number & 0x80) != 0;
    if ((number & 0xFFFFC000) == 0x3FC000)
        return mixing ? ContType_MixingVoice : ContType_PatternSampleVoice;
    if ((number & 0xFFFFC000) == 0x3F8000)
        return mixing ? ContType_MixingVoice : ContType_SongSampleVoice;
    if ((number & 0xFFFFFFE0) == 0x3F2800 ||
        (number == ContentNumber_Temporary && entry.dataSize == TemporaryDrumVoiceSize))
        return ContType_DrumVoice;
    return ContType_Voice;
}

std::string QzProjectFile::trimEntryName(const unsigned char* field, uint32_t type)
{
    constexpr size_t FieldSize = 16;
    size_t end = FieldSize;
    // Trims from the end first, then copies up to an inner NUL. A field "A/B" padded with blanks
    // gives "A_B"; a waveform field with nothing after its fourth byte gives an empty name.
    while (end > 0 && (field[end - 1] == ' ' || field[end - 1] == 0))
        --end;
    const size_t start = type == ContType_Waveform ? 4 : 0;
    std::string name;
    for (size_t i = start; i < end && field[i] != 0; ++i)
        name += field[i] == '/' || field[i] == ':' ? '_' : static_cast<char>(field[i]);
    return name;
}

template <typename... Numbers>
uint32_t QzProjectFile::listWithVoiceKinds(std::vector<EntryElement>& list, uint32_t type, const Numbers&... numbers)
{
    const uint32_t first = ProjectFile::getEntryList(list, type, numbers...);
    if (type != ContType_Voice)
        return first;
    bool any = first == ContRes_Success;
    // The lookup stands left of the || so that it runs for each kind even after a hit; the other
    // way round the short circuit would leave later kinds out of the list.
    for (uint32_t kind : VoiceKinds)
        any = ProjectFile::getEntryList(list, kind, numbers...) == ContRes_Success || any;
    return any ? ContRes_Success : first;
}

uint32_t QzProjectFile::getEntryList(std::vector<EntryElement>& list, uint32_t type, uint32_t number)
{
    return listWithVoiceKinds(list, type, number);
}

uint32_t QzProjectFile::getEntryList(std::vector<EntryElement>& list, uint32_t type, uint32_t first, uint32_t last)
{
    return listWithVoiceKinds(list, type, first, last);
}

uint32_t QzProjectFile::getEntryList(std::vector<EntryElement>& list, uint32_t type, const std::set<uint32_t>& numbers)
{
    return listWithVoiceKinds(list, type, numbers);
}

uint32_t QzProjectFile::getContentNumber(uint32_t type, const char* fileName)
{
    uint32_t number = ProjectFile::getContentNumber(type, fileName);
    if (type != ContType_Voice)
        return number;
    // A kind is searched only while nothing has been found, so a plain voice wins over the older
    // kinds, and these win in the order of VoiceKinds.
    for (uint32_t kind : VoiceKinds)
        if (number == ContentNumber_Void)
            number = ProjectFile::getContentNumber(kind, fileName);
    return number;
}

uint32_t QzProjectFile::saveContentData(uint32_t, const std::vector<_ContentInfo>&)
{
    return ContRes_WriteError;
}

uint32_t QzProjectFile::convert(uint32_t type, Data& source, Data& destination)
{
    switch (m_modelType) {
    case ModelType_SorelQz:
        return m_station.convertFromSorelQz(type, source, destination);
    case ModelType_SorelHx:
        return m_station.convertFromSorelHx(type, source, destination);
    case ModelType_Q57Qz:
        return m_station.convertFromQ57Qz(type, source, destination);
    default:
        return ContRes_BadFileFormat;
    }
}

uint32_t QzProjectFile::makeSource(const EntryElement& entry, uint32_t builtMark, std::unique_ptr<Data>& source)
{
    // The mark has to be tested before the size: entries with a built record carry a data size of
    // 0 and would otherwise pass for entries without data.
    if (builtMark != NoBuiltRecord && entry.dataOffset == builtMark)
        return builtMark == DataOffset_Arpeggio ? makeArpeggioData(entry, source) : makeSampleVoiceData(entry, source);
    if (entry.dataSize == 0)
        return ContRes_Success;
    // The sum is taken in 64 bits, since offset and size are both 32-bit values from the file and
    // could wrap past the check.
    if (uint64_t(entry.dataOffset) + entry.dataSize > data().payloadSize())
        return ContRes_BadFileFormat;
    source = std::make_unique<Data>(OpenMode_ReadWrite, entry.dataSize);
    std::memcpy(source->payload(), data().payload() + entry.dataOffset, entry.dataSize);
    return ContRes_Success;
}

uint32_t QzProjectFile::makeSampleVoiceData(const EntryElement& entry, std::unique_ptr<Data>& record)
{
    auto made = std::make_unique<Data>(OpenMode_Write, 0);
    // The key is the sample number, at most 0xFFFF because slot value 0xFFFF means empty and the
    // others are raised by one. The length written after it counts the closing NUL, so "Kick" is
    // stored with length 5.
    const uint16_t key = static_cast<uint16_t>(entry.key);
    const unsigned long length = entry.name.size() + 1;
    if (made->write(&key, 1) != 1 || made->write(length) != 1 ||
        made->write(entry.name.c_str(), Data::TextWithNul) != length)
        return ContRes_WriteError;
    record = std::move(made);
    return ContRes_Success;
}

uint32_t QzProjectFile::extractConverted(const EntryElement& entry, uint32_t builtMark, uint32_t hookType,
                                         std::unique_ptr<Data>& destination)
{
    if (m_modelType == ModelType_Unconvertible)
        return ContRes_BadFileFormat;
    std::unique_ptr<Data> source;
    if (const uint32_t result = makeSource(entry, builtMark, source); result != ContRes_Success || !source)
        return result;
    auto converted = std::make_unique<Data>(OpenMode_Write, FirstDestinationSize);
    // A record built by makeSampleVoiceData or makeArpeggioData has just been written to, so the
    // position is put back to the start before the hook reads it.
    source->seekPayload(0);
    const uint32_t result = convert(hookType, *source, *converted);
    if (result == ContRes_Success)
        destination = std::move(converted);
    return result;
}

uint32_t QzProjectFile::extractDataFile(uint32_t type, EntryElement entry)
{
    std::unique_ptr<Data> destination;
    if (const uint32_t result = extractConverted(entry, DataOffset_Arpeggio, type, destination);
        result != ContRes_Success || !destination)
        return result;
    // The range test needs the four older voice kinds to have consecutive type values. The hook
    // still gets the older kind; only the data file is written as a plain voice.
    const bool voiceKind = type >= ContType_DrumVoice && type <= ContType_SongSampleVoice;
    return makeDataFile(voiceKind ? uint32_t{ContType_Voice} : type, entry, *destination);
}

uint32_t QzProjectFile::extractPerformance(EntryElement entry)
{
    std::unique_ptr<Data> destination;
    if (const uint32_t result = extractConverted(entry, NoBuiltRecord, ContType_Performance, destination);
        result != ContRes_Success || !destination)
        return result;
    // Once a user voice has been found the flag stays set, and later performances are not searched
    // again.
    if (!userVoiceFound())
        setUserVoiceFound(m_station.isUserVoiceInPerformance(*destination));
    return makeDataFile(ContType_Performance, entry, *destination);
}

uint32_t QzProjectFile::extractVoice(EntryElement entry, const std::map<uint32_t, uint32_t>& waveformNumbers)
{
    std::unique_ptr<Data> destination;
    if (const uint32_t result = extractConverted(entry, DataOffset_SampleVoice, getVoiceType(entry), destination);
        result != ContRes_Success || !destination)
        return result;
    // Waveform numbers are exchanged in the converted record, not in the source, so this has to
    // follow the conversion and precede makeDataFile.
    if (const uint32_t result = m_station.exchangeWaveformNumber(*destination, waveformNumbers);
        result != ContRes_Success)
        return result;
    setSampleVoiceName(entry, *destination);
    return makeDataFile(ContType_Voice, entry, *destination);
}

uint32_t QzProjectFile::extractWave(EntryElement waveformEntry, const EntryElement& waveImageEntry)
{
    // The companion file is opened only when the project lists waveforms and its path has a known
    // suffix; without it there are no images to extract.
    if (!m_waveformFile)
        return ContRes_InvalidParameter;
    Data images(OpenMode_Write, 0);
    if (const uint32_t result = m_waveformFile->extractWaveImage(waveImageEntry, m_station, images);
        result != ContRes_Success)
        return result;
    WaveformData waveform;
    if (const uint32_t result = m_station.convertWaveformFromSorelQz(images, waveform); result != ContRes_Success)
        return result;
    if (const uint32_t result = m_station.setWaveInfoToKeybank(waveform, waveImageEntry.waveInfos);
        result != ContRes_Success)
        return result;
    return makeDataFile(ContType_Waveform, waveformEntry, waveform);
}

} // namespace ContSrv_vst_kelta_keltb
