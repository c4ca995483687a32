/*
 * Plays the server's part for a ProjectFile without a running server. A caller sets the public
 * result fields before an operation and reads the recorded vectors and counters afterwards. Data
 * files go through File below the root, while wave images live only in waveMemory, where the send
 * and receive calls copy pieces by offset. waveformBytes builds waveforms whose keybanks name the
 * ids under which a caller then stores the images.
 */
#pragma once

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/files/File.h"
#include "servers/contsrv/formats/WaveformData.h"
#include "servers/contsrv/project/ProjectFileHost.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

// A project-file host for tests, fuzzing and benchmarks: data files under
// `root` + the type's subdirectory, an in-memory wave memory keyed by wave
// id, and recorded progress. Waveform keybank k names the wave image of
// wave id waveId[0] whose size is twice its sample length.
class ScriptedProjectHost : public ProjectFileHost {
public:
    struct Progress {
        uint32_t value;
        uint32_t result;
        bool operator==(const Progress&) const = default;
    };

    explicit ScriptedProjectHost(std::string root) : root(std::move(root)) {}

    // The three parts are joined without separators, so the root has to end in a slash.
    std::string path(uint32_t type, const std::string& fileName) const
    {
        return root + contentTypeNames(type).subDirectoryName + fileName;
    }
    // Creates or replaces a data file.
    void putFile(uint32_t type, const std::string& fileName, const std::vector<unsigned char>& bytes) const
    {
        // With the old file gone first, the tail of a longer predecessor cannot remain behind
        // shorter content.
        File::remove(path(type, fileName).c_str());
        File::setFile(path(type, fileName).c_str(), bytes.data(), bytes.size());
    }
    std::vector<unsigned char> fileBytes(uint32_t type, const std::string& fileName) const
    {
        File file(path(type, fileName).c_str(), OpenMode_Read, false);
        std::vector<unsigned char> bytes(file.length());
        file.fread(bytes.data(), bytes.size());
        return bytes;
    }

    void getWorkDirectory(std::string& out, uint32_t type) override
    {
        out = root + contentTypeNames(type).subDirectoryName;
    }
    uint32_t setEntryInformation(uint32_t type, ProjectFile::EntryElement& entry) override
    {
        // Recorded before the result is returned, so a refused registration is in the list too.
        registered.push_back({type, entry.number, entry.name});
        return registerResult;
    }
    void getSampleVoiceName(std::string& name, uint32_t waveformNumber) override
    {
        // The text needs at most 13 characters, 10 digits and the NUL, so 32 bytes suffice. Number
        // 3 gives "272:Waveform 0003".
        char text[32];
        std::snprintf(text, sizeof text, "272:Waveform %04u", waveformNumber);
        name = text;
    }
    int getContentNumberFromFilename(uint32_t type, const char* fileName) override
    {
        // atoi stops at the first character that is no digit: "0003-Waveform.wfm" gives 3. A name
        // without leading digits gives 0, and other types give -1.
        return type == ContType_Waveform ? std::atoi(fileName) : -1;
    }
    void sendSaveProgress(uint32_t, uint32_t, uint32_t progress, uint32_t result, bool) override
    {
        progressReports.push_back({progress, result});
    }
    // Turns true once enough reports have been recorded and stays so until the list is cleared or
    // the limit raised.
    bool getCancelFlag(uint32_t) override { return progressReports.size() >= cancelAfterReports; }

    uint32_t exchangeWaveformNumber(Data&, const std::map<uint32_t, uint32_t>& numbers) override
    {
        // The data is left as it is; just the map is kept, even when the configured result is a
        // failure.
        exchangedMaps.push_back(numbers);
        return exchangeResult;
    }
    uint32_t exchangeVoiceName(Data&, const char* name) override
    {
        voiceNames.push_back(name);
        return ContRes_Success;
    }
    bool isUserVoiceInPerformance(Data&) override
    {
        ++userVoiceQuestions;
        return performanceUsesUserVoice;
    }
    uint32_t setWaveInfoToKeybank(WaveformData& waveform, const std::vector<ProjectFile::_WaveInfo>& waves) override
    {
        for (uint16_t k = 0; k < waves.size(); ++k) {
            WaveformData::Keybank keybank;
            // The keybank is read first so that its other fields survive the write. If keybank k
            // cannot be read, the earlier ones have already been changed.
            if (waveform.getKeybank(keybank, k) != ContRes_Success)
                return ContRes_SeekError;
            keybank.waveId[0] = waves[k].waveId;
            keybank.waveAddress[0] = waves[k].waveAddress;
            waveform.setKeybank(keybank, k);
        }
        return ContRes_Success;
    }
    uint32_t getWaveInfoFromKeybank(WaveformData& waveform, std::vector<ProjectFile::_WaveInfo>& waves) override
    {
        for (uint16_t k = 0; k < waveform.getKeybankSum(); ++k) {
            WaveformData::Keybank keybank;
            if (waveform.getKeybank(keybank, k) != ContRes_Success)
                return ContRes_SeekError;
            // Widened before doubling, so a large sample length does not wrap at 32 bits; 5000
            // frames give 10000 bytes. The entries are appended to what the caller passes in.
            waves.push_back({2 * uint64_t(keybank.sampleLength), keybank.waveId[0], keybank.waveAddress[0]});
        }
        return ContRes_Success;
    }
    uint32_t sendWaveImageToMemory(void* bytes, unsigned long size, uint32_t waveId, unsigned long offset) override
    {
        // An unknown wave id starts as an empty image. It grows to the end of the piece, with
        // zeros in any gap, and never shrinks: a shorter image sent to the same id keeps the old
        // tail.
        std::vector<unsigned char>& image = waveMemory[waveId];
        if (image.size() < offset + size)
            image.resize(offset + size);
        std::memcpy(image.data() + offset, bytes, size);
        return ContRes_Success;
    }
    uint32_t receiveWaveImageFromMemory(void* bytes, unsigned long size, uint32_t waveId, unsigned long offset) override
    {
        // find is used because operator[] would create an empty image for an unknown id.
        const auto found = waveMemory.find(waveId);
        // A piece must lie wholly inside the image: 4 bytes from offset 4 of a 6-byte image are
        // refused, and nothing is copied.
        if (found == waveMemory.end() || found->second.size() < offset + size)
            return ContRes_WmdReadError;
        std::memcpy(bytes, found->second.data() + offset, size);
        return ContRes_Success;
    }

    struct Registration {
        uint32_t type;
        uint32_t number;
        std::string name;
        bool operator==(const Registration&) const = default;
    };

    const std::string root;
    uint32_t registerResult = ContRes_Success;
    uint32_t exchangeResult = ContRes_Success;
    bool performanceUsesUserVoice = false;
    // The default is never reached, so nothing is cancelled unless a test lowers it.
    size_t cancelAfterReports = SIZE_MAX;
    std::vector<Registration> registered;
    std::vector<Progress> progressReports;
    std::vector<std::map<uint32_t, uint32_t>> exchangedMaps;
    std::vector<std::string> voiceNames;
    int userVoiceQuestions = 0;
    std::map<uint32_t, std::vector<unsigned char>> waveMemory;
};

// A waveform of one keybank per image, each naming wave id `firstWaveId` + k
// with `sampleLength` frames.
inline std::vector<unsigned char> waveformBytes(uint32_t firstWaveId, const std::vector<uint32_t>& sampleLengths)
{
    WaveformData waveform;
    for (size_t k = 0; k < sampleLengths.size(); ++k) {
        WaveformData::Keybank keybank;
        keybank.sampleLength = sampleLengths[k];
        // With first id 40 and lengths {3, 5000}, the keybanks name 40 and 41.
        keybank.waveId[0] = firstWaveId + static_cast<uint32_t>(k);
        waveform.addKeybank(keybank);
    }
    return std::vector<unsigned char>(waveform.payload(), waveform.payload() + waveform.payloadSize());
}

} // namespace ContSrv_vst_kelta_keltb
