/*
 * Moves chunk bodies between file and memory one field at a time, so the order of the field calls
 * is the byte layout in the file. Reading and writing share one list of fields, and a flag picks
 * the direction. The first failing field sets the code, after which the later calls do nothing and
 * that code is returned.
 */
#include "servers/contsrv/formats/WavChunks.h"

namespace ContSrv_vst_kelta_keltb {

WavFormatChunk::WavFormatChunk(RiffWaveFile* owner) : Chunk(owner, ID, Size) {}

uint32_t WavFormatChunk::body(bool reading)
{
    uint32_t code = ContRes_Success;
    field(code, audioFormat, reading);
    field(code, channels, reading);
    field(code, sampleRate, reading);
    field(code, byteRate, reading);
    field(code, blockAlign, reading);
    field(code, bitsPerSample, reading);
    return code;
}

WavInstrumentChunk::WavInstrumentChunk(RiffWaveFile* owner) : Chunk(owner, ID, Size) {}

uint32_t WavInstrumentChunk::fields(bool reading)
{
    uint32_t code = ContRes_Success;
    field(code, unshiftedNote, reading);
    field(code, fineTune, reading);
    field(code, gain, reading);
    field(code, lowNote, reading);
    field(code, highNote, reading);
    field(code, lowVelocity, reading);
    field(code, highVelocity, reading);
    return code;
}

uint32_t WavInstrumentChunk::readBody()
{
    uint32_t code = fields(true);
    // With a size of 7 the body ends after highVelocity, so extra is not read and keeps its 0.
    if (size >= Size)
        field(code, extra, true);
    return code;
}

uint32_t WavInstrumentChunk::writeBody()
{
    uint32_t code = fields(false);
    field(code, extra, false);
    return code;
}

WavSamplerChunk::WavSamplerChunk(RiffWaveFile* owner) : Chunk(owner, ID, SizeWithoutLoop) {}

uint32_t WavSamplerChunk::body(bool reading)
{
    uint32_t code = ContRes_Success;
    // numSampleLoops has to come through before hasLoop() is asked below, as a read decides by the
    // value just taken from the file.
    for (uint32_t* value : {&manufacturer, &product, &samplePeriod, &midiUnityNote, &midiPitchFraction,
                            &smpteFormat, &smpteOffset, &numSampleLoops, &samplerData})
        field(code, *value, reading);
    // Only the first loop is used; further loops are skipped with the rest
    // of the body.
    if (hasLoop())
        for (uint32_t* value :
             {&loop.cuePointId, &loop.type, &loop.start, &loop.end, &loop.fraction, &loop.playCount})
            field(code, *value, reading);
    return code;
}

WavDataChunk::WavDataChunk(RiffWaveFile* owner, uint32_t size) : Chunk(owner, ID, size) {}

} // namespace ContSrv_vst_kelta_keltb
