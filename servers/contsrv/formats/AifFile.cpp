/*
 * Translates between the chunks of an AIFF file and the sample properties of the generic wave
 * file. Const getters look a chunk up and fall back on a default member, or on null for markers,
 * while setters reach the chunk they change through chunkFor. The constructor scans the file
 * before it judges the compression, as that check depends on the header and the common chunk. The
 * last two methods tell the base class which chunk classes exist and in what order they come.
 */
#include "servers/contsrv/formats/AifFile.h"

#include "servers/contsrv/formats/FineTune.h"
#include "servers/contsrv/formats/SampleLevel.h"

#include <algorithm>

namespace ContSrv_vst_kelta_keltb {

// The scan starts in this body because virtual calls made from the base constructor would not yet
// reach the overrides of this class. The default chunks are members and so already exist when
// isCompressed falls back on them.
AifFile::AifFile(const char* path, uint32_t mode, uint32_t projectId)
    : RiffWaveFile(path, mode, projectId), m_defaultCommon(this), m_defaultInstrument(this)
{
    // A compressed AIFF-C image is not sample data: refuse the file.
    if (scan() == ContRes_Success && openMode() == OpenMode_Read && isCompressed())
        setResult(ContRes_BadFileFormat);
    // A freshly read file is at the start of its image pass.
    initImageReadWrite();
}

// Without a header the answer is false. In an AIFF-C file whose common chunk is missing or has no
// compression type, the type is 0, which matches none of the three and counts as compressed.
bool AifFile::isCompressed() const
{
    if (!header() || header()->type != fourCC("AIFC"))
        return false;
    const uint32_t type = getCommonChunk().compressionType;
    return type != fourCC("NONE") && type != fourCC("twos") && type != fourCC("sowt");
}

// Concerns the samples alone; the chunk fields stay big-endian, as getEndian says, even in a
// "sowt" file.
Endian::Type AifFile::getImageEndian() const
{
    return header() && header()->type == fourCC("AIFC") && getCommonChunk().compressionType == fourCC("sowt")
               ? Endian::Little
               : Endian::Big;
}

AifFile::~AifFile() = default;

const AifCommonChunk& AifFile::getCommonChunk() const
{
    return registeredOr(AifCommonChunk::ID, m_defaultCommon);
}

AifCommonChunk& AifFile::getCommonChunk()
{
    return chunkFor<AifCommonChunk>(AifCommonChunk::ID);
}

const AifInstrumentChunk& AifFile::getInstrumentChunk() const
{
    return registeredOr(AifInstrumentChunk::ID, m_defaultInstrument);
}

AifInstrumentChunk& AifFile::getInstrumentChunk()
{
    return chunkFor<AifInstrumentChunk>(AifInstrumentChunk::ID);
}

// Null means that the file has no marker chunk. There is no default to fall back on, so callers
// must check.
const AifMarkerChunk* AifFile::getMarkerChunk() const
{
    return static_cast<const AifMarkerChunk*>(getRegistedChunk(AifMarkerChunk::ID));
}

AifMarkerChunk& AifFile::getMarkerChunk()
{
    return chunkFor<AifMarkerChunk>(AifMarkerChunk::ID);
}

bool AifFile::isLoadableFormat() const
{
    const AifCommonChunk& common = getCommonChunk();
    // A file without a common chunk fails here too, since the default has 0 channels and 0 bits.
    return common.sampleSize == 16 && (common.numChannels == 1 || common.numChannels == 2) && !isCompressed();
}

uint8_t AifFile::getVolume() const
{
    return SampleLevel::volumeFromGain(getInstrumentChunk().gain);
}

uint8_t AifFile::getFineTune() const
{
    return FineTune::fromCent(getInstrumentChunk().detune);
}

uint32_t AifFile::getSampleRate() const
{
    return ExtendedRate::decode(getCommonChunk().sampleRate);
}

GenericWaveFile::LoopType AifFile::getLoopType() const
{
    // Only the sustain loop counts; the release loop is ignored. Play modes other than 1 and 2
    // read as no loop.
    switch (getInstrumentChunk().sustainPlayMode) {
    case 1:
        return LoopType_Forward;
    case 2:
        return LoopType_Alternate;
    default:
        return LoopType_None;
    }
}

uint32_t AifFile::getLoopStartPoint() const
{
    const AifMarkerChunk* marker = getMarkerChunk();
    // With fewer than two markers the start is 0 and getLoopEndPoint gives the sample length, so
    // together they span the whole sample.
    return marker && marker->hasLoop() ? marker->markers[0].position : 0;
}

uint32_t AifFile::getLoopEndPoint() const
{
    const AifMarkerChunk* marker = getMarkerChunk();
    return marker && marker->hasLoop() ? marker->markers[1].position : getSampleLength();
}

uint32_t AifFile::getSampleLength() const
{
    // The count in the chunk may exceed what the image holds: 1000 frames claimed with 800 present
    // gives 800, which keeps readers inside the image.
    return std::min(getCommonChunk().numSampleFrames, getImageFrameCount());
}

void AifFile::setVolume(uint8_t volume)
{
    getInstrumentChunk().gain = static_cast<int16_t>(SampleLevel::gainFromVolume(volume));
}

void AifFile::setFineTune(uint8_t fine)
{
    getInstrumentChunk().detune = FineTune::toCent(fine);
}

void AifFile::setSampleRate(uint32_t rate)
{
    getCommonChunk().sampleRate = ExtendedRate::encode(rate);
}

void AifFile::setLoopType(LoopType type)
{
    // The inverse of getLoopType; a type other than forward or alternate is stored as 0.
    getInstrumentChunk().sustainPlayMode = type == LoopType_Forward ? 1 : type == LoopType_Alternate ? 2 : 0;
}

void AifFile::setSampleLength(uint32_t frames)
{
    getCommonChunk().numSampleFrames = frames;
    // The count in the common chunk alone is not enough, because getSampleLength is also capped by
    // the frames of the image.
    RiffWaveFile::setSampleLength(frames);
}

// Returns a new heap object for a known id and null for any other. The sound chunk takes its size
// from the caller, as it varies with the image.
RiffWaveFile::Chunk* AifFile::createChunk(RiffWaveFile* owner, uint32_t id, uint32_t size)
{
    switch (id) {
    case AifCommonChunk::ID:
        // Read chunks keep the size the file gives; new ones have the plain size.
        return size == 0 ? new AifCommonChunk(owner) : new AifCommonChunk(owner, size);
    case AifSoundChunk::ID:
        return new AifSoundChunk(owner, size);
    case AifInstrumentChunk::ID:
        return new AifInstrumentChunk(owner);
    case AifMarkerChunk::ID:
        return new AifMarkerChunk(owner);
    default:
        return nullptr;
    }
}

uint32_t AifFile::indexToChunkID(int index) const
{
    static constexpr uint32_t order[] = {AifCommonChunk::ID, AifSoundChunk::ID, AifInstrumentChunk::ID,
                                         AifMarkerChunk::ID};
    // The bound 4 must follow the length of the table. Indexes such as -1 and 4 give ChunkID_Null,
    // so a caller can count up until it appears.
    return index >= 0 && index < 4 ? order[index] : ChunkID_Null;
}

} // namespace ContSrv_vst_kelta_keltb
