// Copying contents inside the store: any content with its companions, a
// voice sharing or duplicating its waveforms, a waveform with its wave
// images, a song or pattern with its own voices.
#include "servers/contsrv/server/Server.h"

#include "servers/contsrv/clients/StoredSizes.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/File.h"
#include "servers/contsrv/formats/WaveformData.h"

#include <algorithm>
#include <cstring>
#include <deque>

namespace ContSrv_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPartId_Void;

namespace {

std::vector<unsigned char> storedBytes(const std::string& path)
{
    File file(path.c_str(), OpenMode_Read, false);
    std::vector<unsigned char> bytes(file.length());
    file.fread(bytes.data(), bytes.size());
    return bytes;
}

void storeBytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
    File::remove(path.c_str());
    File::setFile(path.c_str(), bytes.data(), bytes.size());
}

// Copies a stored file; ContRes_FileNotFound when there is none.
uint32_t copyStoredFile(const std::string& from, const std::string& to)
{
    if (!File::exists(from.c_str()))
        return ContRes_FileNotFound;
    storeBytes(to, storedBytes(from));
    return ContRes_Success;
}

std::string replaced(std::string name, const char* from, const char* to)
{
    if (const size_t at = name.find(from); at != std::string::npos)
        name.replace(at, std::strlen(from), to);
    return name;
}

bool isSequencerVoice(uint32_t number)
{
    return number >= 0x3F8000 && number <= 0x3FFFFF;
}

} // namespace

unsigned long Server::storedContentsSize(uint32_t type) const
{
    return StoredSizes::contentsKiB(m_workDirectory, type);
}

unsigned long Server::storedFixedDataFileSize(uint32_t type) const
{
    const std::string directory = m_workDirectory + getSubDirectoryName(type);
    for (const std::string& path : File::list((directory + "*").c_str()))
        if (path.find(getDataFileExtension(type), directory.size()) != std::string::npos)
            return ((File::filesize(path.c_str()) + 511) / 512 * 512 + 1023) / 1024;
    return 0;
}

uint32_t Server::copyContent(uint32_t type, uint32_t source, uint32_t destination, bool toUndo)
{
    std::lock_guard<std::recursive_mutex> lock(m_modelMutex);
    uint16_t row = ModelPartId_Void;
    _ContentInfo record;
    if (const uint32_t result = findContentRecord(type, source, row, record); result != ContRes_Success)
        return result;
    const uint32_t cleared = toUndo ? moveToUndoDirectory(type, destination) : removeContent(type, destination, true);
    if (cleared != ContRes_Success && cleared != ContRes_DoNothing)
        return cleared;
    const std::string directory = m_workDirectory + getSubDirectoryName(type);
    const std::string sourceName = record.fileName;
    record.fileName.clear();
    record.number = destination;
    uint32_t result = ContRes_Success;
    const uint16_t added = addContentInformation(type, record, result);
    if (added == ModelPartId_Void)
        return result;
    if (!sourceName.empty()) {
        if ((result = copyStoredFile(directory + sourceName, directory + record.fileName)) != ContRes_Success) {
            Interface::removeContent(type, added, true);
            return result;
        }
        if (type == ContType_Pattern) {
            copyStoredFile(directory + replaced(sourceName, ".ptn", ".pch"), directory + replaced(record.fileName, ".ptn", ".pch"));
            copyStoredFile(directory + replaced(sourceName, ".ptn", ".pmt"), directory + replaced(record.fileName, ".ptn", ".pmt"));
        } else if (type == ContType_Song) {
            copyStoredFile(directory + replaced(sourceName, ".sng", ".smt"), directory + replaced(record.fileName, ".sng", ".smt"));
        }
    }
    overwriteConfiguration(type, false);
    return ContRes_Success;
}

uint32_t Server::duplicateWaveforms(const std::vector<_ContentInfo>& waveforms, std::map<uint32_t, uint32_t>& numbers)
{
    std::deque<uint32_t> free;
    getUnusedWaveformList(free);
    if (free.size() < waveforms.size())
        return ContRes_WaveformFull;
    for (const _ContentInfo& waveform : waveforms) {
        const uint32_t number = free.front();
        free.pop_front();
        numbers[waveform.number] = number;
        if (const uint32_t result = copyWaveformContent(waveform.number, number); result != ContRes_Success)
            return result;
    }
    return ContRes_Success;
}

uint32_t Server::copyVoiceContent(uint32_t source, uint32_t destination)
{
    std::lock_guard<std::recursive_mutex> lock(m_modelMutex);
    std::vector<_ContentInfo> voices;
    std::vector<_ContentInfo> waveforms;
    if (const uint32_t result = selectVoiceWave(voices, waveforms, VoiceType_UserVoice, source); result != ContRes_Success)
        return result;
    if (voices.size() != 1)
        return ContRes_DoNothing;
    std::map<uint32_t, uint32_t> numbers;
    if (isSequencerVoice(source)) {
        unsigned long mixing = 0;
        unsigned long sample = 0;
        if (const uint32_t result = Interface::getSequencerVoiceSum(mixing, sample, destination);
            result != ContRes_Success)
            return result;
        const bool mixingSource = (source & 0x80) != 0;
        if (mixingSource && mixing >= getMixingVoiceCapacity(0))
            return ContRes_MixingVoiceFull;
        if (!mixingSource && sample >= getSampleVoiceCapacity(0))
            return ContRes_SampleVoiceFull;
        if (!mixingSource && !waveforms.empty())
            if (const uint32_t result = duplicateWaveforms(waveforms, numbers); result != ContRes_Success)
                return result;
    }
    return copyVoiceContentExchangeWaveformNumber(source, destination, numbers, false);
}

uint32_t Server::copyVoiceContentExchangeWaveformNumber(uint32_t source, uint32_t destination,
                                                        const std::map<uint32_t, uint32_t>& waveformNumbers,
                                                        bool toUndo)
{
    std::lock_guard<std::recursive_mutex> lock(m_modelMutex);
    uint16_t row = ModelPartId_Void;
    _ContentInfo record;
    if (const uint32_t result = findContentRecord(ContType_Voice, source, row, record);
        result != ContRes_Success)
        return result;
    const std::string directory = m_workDirectory + getSubDirectoryName(ContType_Voice);
    DataFile sourceFile((directory + record.fileName).c_str(), OpenMode_Read);
    const std::unique_ptr<Data> voice = sourceFile.isOpen() ? sourceFile.openData() : nullptr;
    if (!voice)
        return sourceFile.isOpen() ? sourceFile.result() : ContRes_InvalidParameter;
    const uint32_t cleared =
        toUndo ? moveToUndoDirectory(ContType_Voice, destination) : removeContent(ContType_Voice, destination, true);
    if (cleared != ContRes_Success && cleared != ContRes_DoNothing)
        return cleared;
    uint32_t lastWaveform = ContentNumber_Void;
    for (std::string& name : record.relatedFiles) {
        const auto renumbered =
            waveformNumbers.find(static_cast<uint32_t>(getContentNumberFromFilename(ContType_Waveform, name.c_str())));
        if (renumbered == waveformNumbers.end())
            continue;
        if (const uint32_t result = createDataFilename(ContType_Waveform, renumbered->second, name);
            result != ContRes_Success)
            return result;
        lastWaveform = renumbered->second;
    }
    const bool sampleSource = isSequencerVoice(source) && (source & 0x80) == 0;
    const bool renamed = sampleSource && lastWaveform != ContentNumber_Void;
    if (renamed)
        getSampleVoiceName(record.name, lastWaveform);
    record.fileName.clear();
    record.number = destination;
    uint32_t result = ContRes_Success;
    const uint16_t added = addContentInformation(ContType_Voice, record, result);
    if (added == ModelPartId_Void)
        return result;
    auto copy = std::make_unique<Data>(OpenMode_ReadWrite, voice->payloadSize());
    if (voice->payloadSize() > 0)
        std::memcpy(copy->payload(), voice->payload(), voice->payloadSize());
    exchangeWaveformNumber(*copy, waveformNumbers);
    if (renamed)
        exchangeVoiceName(*copy, record.name.c_str() + record.name.rfind(':') + 1);
    DataFile target((directory + record.fileName).c_str(), OpenMode_Write);
    if (!target.isOpen()) {
        Interface::removeContent(ContType_Voice, added, true);
        return target.result();
    }
    result = target.closeData(std::move(copy));
    overwriteConfiguration(ContType_Voice, false);
    return result;
}

uint32_t Server::copyWaveformContent(uint32_t source, uint32_t destination)
{
    std::lock_guard<std::recursive_mutex> lock(m_modelMutex);
    const uint16_t row = getContentId(ContType_Waveform, source);
    if (row == ModelPartId_Void)
        return ContRes_DoNothing;
    const std::string directory = m_workDirectory + getSubDirectoryName(ContType_Waveform);
    std::string path = directory;
    if (const uint32_t result = getFilename(ContType_Waveform, row, path); result != ContRes_Success)
        return result;
    const unsigned long size = (File::filesize(path.c_str()) + 1023) / 1024;
    if (size == 0)
        return ContRes_EmptyContent;
    if (storedContentsSize(ContType_Waveform) + size > getContentsCapacity(ContType_Waveform))
        return ContRes_WaveformFull;
    _ContentInfo record;
    if (const uint32_t result = getContentInformation(ContType_Waveform, row, record); result != ContRes_Success)
        return result;
    WaveformFile file(path.c_str(), OpenMode_Read);
    if (!file.isOpen())
        return ContRes_InvalidParameter;
    std::unique_ptr<WaveformData> waveform = file.makeData<WaveformData>(file.length(), 0, 0);
    if (!waveform)
        return ContRes_BadFileFormat;
    std::vector<ProjectFile::_WaveInfo> waves;
    if (const uint32_t result = getWaveInfoFromKeybank(*waveform, waves); result != ContRes_Success)
        return result;
    uint64_t memory = 0;
    for (const ProjectFile::_WaveInfo& wave : waves)
        memory += (wave.size + 1) & ~uint64_t{1};
    if (memory > getUnusedDimmSize())
        return ContRes_WaveMemoryFull;
    if (const uint32_t result = removeContent(ContType_Waveform, destination, true);
        result != ContRes_Success && result != ContRes_EmptyContent)
        return result;
    record.fileName.clear();
    record.number = destination;
    uint32_t result = ContRes_Success;
    const uint16_t added = addContentInformation(ContType_Waveform, record, result);
    if (added == ModelPartId_Void)
        return result;
    std::vector<uint32_t> taken;
    const auto fail = [&](uint32_t code) {
        // A failed copy leaves no row and gives its wave memory back.
        for (uint32_t id : taken)
            releaseWaveId(id);
        Interface::removeContent(ContType_Waveform, added, true);
        return code;
    };
    unsigned char block[FileCopyBlockSize];
    for (ProjectFile::_WaveInfo& wave : waves) {
        const uint32_t sourceId = wave.waveId;
        wave.waveId = getWaveId(wave.size);
        if (wave.waveId == WaveId_Void)
            return fail(ContRes_WaveMemoryFull);
        taken.push_back(wave.waveId);
        wave.waveAddress = getWaveAddress(wave.waveId);
        for (uint64_t offset = 0; offset < wave.size;) {
            const auto length =
                static_cast<unsigned long>(std::min<uint64_t>(FileCopyBlockSize, wave.size - offset));
            result = receiveWaveImageFromMemory(block, length, sourceId, offset);
            if (result == ContRes_Success)
                result = sendWaveImageToMemory(block, length, wave.waveId, offset);
            if (result != ContRes_Success)
                return fail(result);
            offset += length;
        }
    }
    auto copy = std::make_unique<WaveformData>(OpenMode_ReadWrite, waveform->payloadSize());
    std::memcpy(copy->payload(), waveform->payload(), waveform->payloadSize());
    setWaveInfoToKeybank(*copy, waves);
    DataFile target((directory + record.fileName).c_str(), OpenMode_Write);
    if (!target.isOpen())
        return fail(target.result());
    if ((result = target.closeData(std::move(copy))) != ContRes_Success)
        return fail(result);
    m_copiedWaveIds.insert(m_copiedWaveIds.end(), taken.begin(), taken.end());
    overwriteConfiguration(ContType_Waveform, false);
    return ContRes_Success;
}

uint32_t Server::copySongPatternContent(uint32_t type, _VoiceType voiceType, uint32_t source, uint32_t destination)
{
    std::lock_guard<std::recursive_mutex> lock(m_modelMutex);
    const uint16_t row = getContentId(type, source);
    if (row == ModelPartId_Void)
        return ContRes_DoNothing;
    std::string path = m_workDirectory + getSubDirectoryName(type);
    if (const uint32_t result = getFilename(type, row, path); result != ContRes_Success)
        return result;
    const unsigned long size = (File::filesize(path.c_str()) + 1023) / 1024;
    if (size == 0)
        return ContRes_EmptyContent;
    if (storedContentsSize(ContType_Song) + size + storedContentsSize(ContType_Pattern) > getContentsCapacity(type))
        return ContRes_SequencerMemoryFull;
    std::vector<_ContentInfo> voices;
    std::vector<_ContentInfo> waveforms;
    if (const uint32_t result = selectVoiceWave(voices, waveforms, voiceType, source); result != ContRes_Success)
        return result;
    if (const uint32_t result = checkVoiceContentSum(voices, voiceType, destination); result != ContRes_Success)
        return result;
    std::map<uint32_t, uint32_t> numbers;
    if (!waveforms.empty())
        if (const uint32_t result = duplicateWaveforms(waveforms, numbers); result != ContRes_Success)
            return result;
    uint32_t first = 0, last = 0;
    getVoiceContentNumberLimit(voiceType, destination, first, last);
    if (const uint32_t result = removeVoiceContent(first, last, true); result != ContRes_Success)
        return result;
    for (const _ContentInfo& voice : voices)
        if (const uint32_t result = copyVoiceContentExchangeWaveformNumber(
                voice.number, voice.number + (destination - source) * 256, numbers, true);
            result != ContRes_Success)
            return result;
    return copyContent(type, source, destination, true);
}

} // namespace ContSrv_vst_kelta_keltb
