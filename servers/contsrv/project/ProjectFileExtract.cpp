// Turning entries of a project file into data files of the store, through
// the host's registration and hooks.
#include "servers/contsrv/project/ProjectFile.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/File.h"
#include "servers/contsrv/formats/WaveformData.h"
#include "servers/contsrv/project/ProjectFileHost.h"

#include <algorithm>
#include <functional>

namespace ContSrv_vst_kelta_keltb {

namespace {

// Voice numbers of sample voices: bank 63, sequencer range, bit 7 clear.
bool isSampleVoiceNumber(uint32_t number)
{
    // The mask tests bits 7 and 15 and the upper 16 bits; the other bits may hold anything.
    // 0x003F8105 passes, while 0x003F8185 fails because bit 7 is set.
    return (number & 0xFFFF8080) == 0x003F8000;
}

} // namespace

// Relies on seekToData to leave the read position on the first data byte and to have checked
// entry.dataSize against the buffer, so the size allocated here is bounded by the size of the
// project file. On failure, out may already hold a partly filled object.
template <typename T> uint32_t ProjectFile::readPayload(const EntryElement& entry, std::unique_ptr<T>& out)
{
    if (const uint32_t result = seekToData(entry); result != ContRes_Success)
        return result;
    // Writable, so that the hooks can rewrite what they are given.
    out = std::make_unique<T>(OpenMode_ReadWrite, entry.dataSize);
    if (data().read(out->payload(), entry.dataSize) != entry.dataSize)
        return ContRes_BadFileFormat;
    return ContRes_Success;
}

// Stops at the first entry that fails and returns its code; the entries before it have been
// extracted by then.
uint32_t ProjectFile::loadContentData(uint32_t type, const std::vector<EntryElement>& entries)
{
    for (const EntryElement& entry : entries)
        if (const uint32_t result = extractDataFile(type, entry); result != ContRes_Success)
            return result;
    return ContRes_Success;
}

uint32_t ProjectFile::loadPerformanceData(const std::vector<EntryElement>& entries)
{
    for (const EntryElement& entry : entries)
        if (const uint32_t result = extractPerformance(entry); result != ContRes_Success)
            return result;
    return ContRes_Success;
}

uint32_t ProjectFile::loadVoiceData(const std::vector<EntryElement>& entries,
                                    const std::map<uint32_t, uint32_t>& waveformNumbers)
{
    for (const EntryElement& entry : entries)
        if (const uint32_t result = extractVoice(entry, waveformNumbers); result != ContRes_Success)
            return result;
    return ContRes_Success;
}

// Pairs by position: waveform i belongs to wave image i, so both lists must keep the order they
// have in the file.
uint32_t ProjectFile::loadWaveData(const std::vector<EntryElement>& waveformEntries,
                                   const std::vector<EntryElement>& waveImageEntries)
{
    if (waveformEntries.empty())
        return ContRes_Success;
    if (waveformEntries.size() != waveImageEntries.size())
        return ContRes_BadFileFormat;
    for (size_t i = 0; i < waveformEntries.size(); ++i)
        if (const uint32_t result = extractWave(waveformEntries[i], waveImageEntries[i]); result != ContRes_Success)
            return result;
    return ContRes_Success;
}

// Common path of the entries that become one data file: read the payload, let prepare change it in
// memory, then register and write it. A failing prepare ends the extraction before anything is
// registered. The entry is passed by reference because prepare and the registration may change its
// name, number or file name.
uint32_t ProjectFile::extractWith(uint32_t type, EntryElement& entry, const std::function<uint32_t(Data&)>& prepare)
{
    // The prepare steps below use m_server without a test of their own and depend on this one.
    if (!m_server)
        return ContRes_InvalidParameter;
    // The seek still checks the record's tag and its stored size of 0. The prepare step is not
    // called, as there is no payload to give it.
    if (entry.dataSize == 0) {
        // Nothing to write: the content is only registered.
        const uint32_t result = seekToData(entry);
        return result == ContRes_Success ? m_server->setEntryInformation(type, entry) : result;
    }
    std::unique_ptr<Data> payload;
    if (const uint32_t result = readPayload(entry, payload); result != ContRes_Success)
        return result;
    if (const uint32_t result = prepare(*payload); result != ContRes_Success)
        return result;
    return makeDataFile(type, entry, *payload);
}

// Takes the entry by value, so a number or file name changed during registration stays out of the
// caller's list.
uint32_t ProjectFile::extractDataFile(uint32_t type, EntryElement entry)
{
    return extractWith(type, entry, [](Data&) { return ContRes_Success; });
}

uint32_t ProjectFile::extractPerformance(EntryElement entry)
{
    // The flag is sticky: once one performance uses a user voice, later ones are no longer asked.
    return extractWith(ContType_Performance, entry, [this](Data& performance) {
        if (!m_userVoiceFound)
            m_userVoiceFound = m_server->isUserVoiceInPerformance(performance);
        return ContRes_Success;
    });
}

uint32_t ProjectFile::extractVoice(EntryElement entry, const std::map<uint32_t, uint32_t>& waveformNumbers)
{
    // The lambda captures the same local entry that extractWith hands to makeDataFile, so a name
    // set by setSampleVoiceName reaches the registration. The waveform numbers are exchanged
    // first, and the voice is named only if that succeeds.
    return extractWith(ContType_Voice, entry, [&](Data& voice) {
        const uint32_t result = m_server->exchangeWaveformNumber(voice, waveformNumbers);
        if (result == ContRes_Success)
            setSampleVoiceName(entry, voice);
        return result;
    });
}

// The first related file name that resolves to a waveform decides the name; later ones are not
// looked at. If none resolves, the entry and the voice keep their names.
void ProjectFile::setSampleVoiceName(EntryElement& entry, Data& voice)
{
    if (!isSampleVoiceNumber(entry.number))
        return;
    for (const std::string& related : entry.relatedNames) {
        const auto waveform = static_cast<uint32_t>(m_server->getContentNumberFromFilename(ContType_Waveform, related.c_str()));
        if (waveform == ContentNumber_Void)
            continue;
        m_server->getSampleVoiceName(entry.name, waveform);
        // The entry keeps the full name and the voice gets the part after the last colon:
        // "A:B:Pad" gives the voice "Pad". Without a colon the name inside the voice stays as it
        // was.
        if (const size_t colon = entry.name.rfind(':'); colon != std::string::npos)
            m_server->exchangeVoiceName(voice, entry.name.c_str() + colon + 1);
        return;
    }
}

// Sends the sample blocks to wave memory first, then loads the waveform, enters the wave
// information in it and writes it as a data file. The ids are taken from waveInfos as they stand;
// reading the project file only puts WaveId_Void there.
uint32_t ProjectFile::extractWave(EntryElement waveformEntry, const EntryElement& waveImageEntry)
{
    if (!m_server)
        return ContRes_InvalidParameter;
    if (const uint32_t result = seekToData(waveImageEntry); result != ContRes_Success)
        return result;
    uint32_t count = 0;
    if (data().read(&count, 1) != 1)
        return ContRes_ReadError;
    const std::vector<_WaveInfo>& waves = waveImageEntry.waveInfos;
    // The wave list was built from this same record when the file was read, so the counts have to
    // agree before the list can steer the loop.
    if (count != waves.size())
        return ContRes_BadFileFormat;
    unsigned char block[FileCopyBlockSize];
    for (const _WaveInfo& wave : waves) {
        uint32_t size = 0;
        if (data().read(&size, 1) != 1)
            return ContRes_ReadError;
        for (uint32_t offset = 0; offset < size;) {
            // The last block is the remainder: with blocks of 4096 bytes, say, a wave of 10000
            // goes out as 4096, 4096 and 1808. A wave of size 0 sends nothing.
            const uint32_t length = std::min<uint32_t>(FileCopyBlockSize, size - offset);
            if (data().read(block, length) != length)
                return ContRes_ReadError;
            if (const uint32_t result = m_server->sendWaveImageToMemory(block, length, wave.waveId, offset);
                result != ContRes_Success)
                return result;
            offset += length;
        }
    }
    std::unique_ptr<WaveformData> waveform;
    // readPayload seeks by itself, so it does not matter where the loop above left the shared read
    // position.
    if (const uint32_t result = readPayload(waveformEntry, waveform); result != ContRes_Success)
        return result;
    if (const uint32_t result = m_server->setWaveInfoToKeybank(*waveform, waves); result != ContRes_Success)
        return result;
    return makeDataFile(ContType_Waveform, waveformEntry, *waveform);
}

uint32_t ProjectFile::makeDataFile(uint32_t type, EntryElement& entry, const Data& payload)
{
    // Registration has to come before the path is built, because it may replace entry.fileName.
    if (const uint32_t result = m_server->setEntryInformation(type, entry); result != ContRes_Success)
        return result;
    const std::string path = workDirectory(type) + entry.fileName;
    DataFile file(path.c_str());
    const uint32_t size = payload.payloadSize();
    if (size > 0 && file.fwrite<unsigned char>(payload.payload(), size) < size)
        return file.result();
    return ContRes_Success;
}

} // namespace ContSrv_vst_kelta_keltb
