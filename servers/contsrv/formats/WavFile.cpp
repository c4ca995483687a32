/*
 * Maps general sample properties, such as volume, tuning, loop and format, onto fields of the WAV
 * chunks. Const getters read the registered chunk, or a default when there is none, while setters
 * fetch the chunk through getChunk() and change it in place. The format and loop type setters also
 * bring derived fields or the chunk size up to date, so that a later write finds them consistent.
 */
#include "servers/contsrv/formats/WavFile.h"

#include "servers/contsrv/formats/FineTune.h"
#include "servers/contsrv/formats/SampleLevel.h"

namespace ContSrv_vst_kelta_keltb {

// Scanning is done here and not in the base constructor, where virtual calls such as createChunk()
// would still reach the base versions.
WavFile::WavFile(const char* path, uint32_t mode, uint32_t projectId)
    : RiffWaveFile(path, mode, projectId), m_defaultFormat(this), m_defaultInstrument(this),
      m_defaultSampler(this)
{
    // A freshly read file is at the start of its image pass.
    scan();
    initImageReadWrite();
}

WavFile::~WavFile() = default;

const WavFormatChunk& WavFile::getFormatChunk() const
{
    return registeredOr(WavFormatChunk::ID, m_defaultFormat);
}

WavFormatChunk& WavFile::getFormatChunk()
{
    return chunkFor<WavFormatChunk>(WavFormatChunk::ID);
}

const WavInstrumentChunk& WavFile::getInstrumentChunk() const
{
    return registeredOr(WavInstrumentChunk::ID, m_defaultInstrument);
}

WavInstrumentChunk& WavFile::getInstrumentChunk()
{
    return chunkFor<WavInstrumentChunk>(WavInstrumentChunk::ID);
}

const WavSamplerChunk& WavFile::getSamplerChunk() const
{
    return registeredOr(WavSamplerChunk::ID, m_defaultSampler);
}

WavSamplerChunk& WavFile::getSamplerChunk()
{
    return chunkFor<WavSamplerChunk>(WavSamplerChunk::ID);
}

bool WavFile::isLoadableFormat() const
{
    const WavFormatChunk& format = getFormatChunk();
    // Without a format chunk the default has 0 channels and 0 bits, so the answer is false.
    return format.audioFormat == 1 && format.bitsPerSample == 16 &&
           (format.channels == 1 || format.channels == 2);
}

uint8_t WavFile::getVolume() const
{
    return SampleLevel::volumeFromGain(getInstrumentChunk().gain);
}

uint8_t WavFile::getFineTune() const
{
    return FineTune::fromCent(getInstrumentChunk().fineTune);
}

GenericWaveFile::LoopType WavFile::getLoopType() const
{
    const WavSamplerChunk& sampler = getSamplerChunk();
    if (!sampler.hasLoop())
        return LoopType_None;
    // Other loop types in the file are reported as no loop, though getLoopEndPoint() still gives
    // their end.
    return sampler.loop.type == 0 ? LoopType_Forward : LoopType_None;
}

uint32_t WavFile::getLoopEndPoint() const
{
    const auto* sampler = static_cast<const WavSamplerChunk*>(getRegistedChunk(WavSamplerChunk::ID));
    return sampler && sampler->hasLoop() ? sampler->loop.end : getSampleLength();
}

void WavFile::setVolume(uint8_t volume)
{
    // A uint8_t volume gives -95 to 96 dB, which fits int8_t; volume 0 gives -95.25, truncated to
    // -95.
    getInstrumentChunk().gain = static_cast<int8_t>(SampleLevel::gainFromVolume(volume));
}

void WavFile::setFineTune(uint8_t fine)
{
    getInstrumentChunk().fineTune = FineTune::toCent(fine);
}

void WavFile::setSampleBlockCount(uint16_t channels)
{
    WavFormatChunk& format = getFormatChunk();
    // Whole bytes per sample: 16 bits give 2, 12 bits give 1. At 44100 Hz with 2 channels of 16
    // bits, byteRate becomes 176400 and blockAlign 4.
    const uint32_t width = (format.bitsPerSample & 0xFFF8) / 8;
    format.channels = channels;
    format.byteRate = format.sampleRate * channels * width;
    format.blockAlign = static_cast<uint16_t>(width * channels);
}

void WavFile::setBitsPerSample(uint16_t bits)
{
    WavFormatChunk& format = getFormatChunk();
    const uint32_t width = bits / 8;
    format.bitsPerSample = bits;
    format.byteRate = format.sampleRate * format.channels * width;
    format.blockAlign = static_cast<uint16_t>(width * format.channels);
}

void WavFile::setSampleRate(uint32_t rate)
{
    WavFormatChunk& format = getFormatChunk();
    format.sampleRate = rate;
    format.byteRate = format.channels * ((format.bitsPerSample & 0xFFF8) / 8) * rate;
}

void WavFile::setLoopType(LoopType type)
{
    WavSamplerChunk& sampler = getSamplerChunk();
    // The loop count and the size change together: body() moves the 24 loop bytes just when the
    // count is not 0, and the size must match.
    if (type != LoopType_Forward) {
        sampler.numSampleLoops = 0;
        sampler.size = WavSamplerChunk::SizeWithoutLoop;
    } else {
        sampler.loop.type = 0;
        sampler.numSampleLoops = 1;
        sampler.size = WavSamplerChunk::SizeWithLoop;
    }
}

RiffWaveFile::Chunk* WavFile::createChunk(RiffWaveFile* owner, uint32_t id, uint32_t size)
{
    switch (id) {
    case WavFormatChunk::ID:
        return new WavFormatChunk(owner);
    case WavInstrumentChunk::ID: {
        auto* chunk = new WavInstrumentChunk(owner);
        // A 7-byte chunk keeps its size so that readBody() leaves out the last byte; for other
        // sizes the constructor's 8 stands.
        if (size == WavInstrumentChunk::ShortSize)
            chunk->size = size;
        return chunk;
    }
    case WavSamplerChunk::ID:
        return new WavSamplerChunk(owner);
    case WavDataChunk::ID:
        return new WavDataChunk(owner, size);
    default:
        return nullptr;
    }
}

uint32_t WavFile::indexToChunkID(int index) const
{
    // The format comes before the image, as WAV demands, and ChunkID_Null marks the end of the
    // list.
    static constexpr uint32_t order[] = {WavFormatChunk::ID, WavDataChunk::ID, WavInstrumentChunk::ID,
                                         WavSamplerChunk::ID};
    return index >= 0 && index < 4 ? order[index] : ChunkID_Null;
}

} // namespace ContSrv_vst_kelta_keltb
