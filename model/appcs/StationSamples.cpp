// Sample loading into waveform keybanks and sample saving from them.
#include "model/appcs/StationServer.h"

#include "model/appcs/GenericWaveSaveLoader.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/formats/GenericWaveFile.h"
#include "servers/contsrv/formats/WaveformData.h"

#include <algorithm>

namespace ContSrv_vst_kelta_keltb {

namespace {

// These ranges go to the wave loader for its own progress reports; the closing report is sent
// separately with a ProgressValue_ end code.
constexpr uint32_t LoadProgressRange = 950;
constexpr uint32_t SaveProgressRange = 900;

// The waveform data of a file, with the file it goes back to.
struct OpenWaveform {
    // Declared before `data` so that it is destroyed after it: members go in reverse order, and
    // the data came from this file.
    std::unique_ptr<WaveformFile> file;
    std::unique_ptr<WaveformData> data;
    // ContRes_Success here means that `data` is set; callers test this before they touch `data`.
    uint32_t result = ContRes_Success;

    explicit OpenWaveform(const std::string& path)
        : file(std::make_unique<WaveformFile>(path.c_str(), OpenMode_ReadWrite))
    {
        if (!file->isOpen()) {
            result = ContRes_OpenError;
            return;
        }
        data = file->makeData<WaveformData>(file->length(), 0, 0);
        // Missing data with no error from the file itself means that the content could not be read
        // as a waveform, so a format error is answered instead of a misleading success.
        if (!data)
            result = file->result() == ContRes_Success ? ContRes_BadFileFormat : file->result();
    }
    // Gives the data back to the file, so `data` must not be used afterwards. Nothing calls this
    // on destruction; each user of an opened waveform calls it explicitly.
    void close() { file->closeData(std::move(data)); }
};

} // namespace

uint32_t StationServer::getWaveformFileName(uint32_t number, std::string& path)
{
    // Contents are filed by row id, not by the number the client uses, so the number is translated
    // first. An unused number ends here with `path` untouched.
    const uint16_t row = getContentId(ContType_Waveform, number);
    if (row == ModelSrv_vst_kelta_keltb::ModelPartId_Void)
        return ContRes_EmptyContent;
    // The path goes into getFilename already holding the waveform directory.
    path = workDirectoryPath() + getSubDirectoryName(ContType_Waveform);
    return getFilename(ContType_Waveform, row, path);
}

uint32_t StationServer::createWaveform(uint32_t number, const char* name)
{
    if (!name)
        return ContentNumber_Void;
    ProjectFile::EntryElement entry;
    entry.name = name;
    // The cast matters where char is signed: byte 0xC3 would otherwise be negative and never reach
    // 0x80. One such byte empties the whole name.
    if (std::any_of(entry.name.begin(), entry.name.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        entry.name.clear();
    entry.number = number;
    // Later steps use `entry.number` rather than the argument, so file, cleanup and answer all
    // refer to the entry as it stands after this call.
    if (setEntryInformation(ContType_Waveform, entry) != ContRes_Success)
        return ContentNumber_Void;
    // The new waveform's data file: no keybank yet.
    WaveformData empty;
    std::string path;
    // The path has to be resolved before the file is written, and that needs the entry to exist
    // already; hence entry first, file second.
    if (getWaveformFileName(entry.number, path) != ContRes_Success ||
        !File::setFile(path.c_str(), empty.payload(), empty.payloadSize())) {
        // Takes the entry back, so that no waveform is left listed without its data file.
        removeWaveform(entry.number);
        return ContentNumber_Void;
    }
    overwriteConfiguration(ContType_Waveform, false);
    return entry.number;
}

uint32_t StationServer::removeWaveform(uint32_t number)
{
    const uint16_t row = getContentId(ContType_Waveform, number);
    const uint32_t result = Interface::removeContent(ContType_Waveform, row, true);
    // The configuration is rewritten only when the table really changed.
    if (result == ContRes_Success)
        overwriteConfiguration(ContType_Waveform, false);
    return result;
}

// Copies the wave file's settings into a new keybank and inserts it in the waveform;
// getWaveFileInfoFromKeybank goes the opposite way. The sample data itself is not touched, only
// referred to by the two ids.
uint32_t StationServer::createKeybankFromWaveFile(GenericWaveFile& file, uint32_t leftId, uint32_t rightId,
                                                  WaveformData& waveform, uint32_t key)
{
    WaveformData::Keybank keybank;
    const bool wholeKeyboard = key == ContentNumber_All;
    // With key 60, low, high and center are all 60, so the sample sounds on that key alone. With
    // ContentNumber_All the range is 0 to 127 and the center comes from the file.
    keybank.lowKey = wholeKeyboard ? 0 : static_cast<uint8_t>(key);
    keybank.highKey = wholeKeyboard ? 127 : static_cast<uint8_t>(key);
    keybank.centerKey = wholeKeyboard ? file.getCenterNote() : static_cast<uint8_t>(key);
    keybank.lowVelocity = file.getVelocityLow();
    keybank.highVelocity = file.getVelocityHigh();
    keybank.level = file.getVolume();
    keybank.pan = file.getPan();
    keybank.coarseTune = file.getCoarseTune();
    keybank.fineTune = file.getFineTune();
    keybank.channels = static_cast<uint8_t>(file.getSampleBlockCount());
    keybank.loopType = static_cast<uint8_t>(file.getLoopType());
    keybank.sampleRate = file.getSampleRate();
    keybank.loopStartPoint = file.getLoopStartPoint();
    keybank.loopEndPoint = file.getLoopEndPoint();
    keybank.sampleLength = file.getSampleLength();
    keybank.waveAddress[0] = getWaveAddress(leftId);
    keybank.waveAddress[1] = getWaveAddress(rightId);
    keybank.waveId[0] = leftId;
    keybank.waveId[1] = rightId;
    // Index 0 puts the new keybank ahead of those already there.
    return waveform.insertKeybank(keybank, 0);
}

uint32_t StationServer::getWaveFileInfoFromKeybank(WaveformData& waveform, uint32_t index, GenericWaveFile& file,
                                                   uint32_t& leftId, uint32_t& rightId)
{
    // Checked at full width before the cast below, which would turn index 65536 into 0 and pick
    // the wrong keybank.
    if (index >= waveform.getKeybankSum())
        return ContRes_EmptyContent;
    WaveformData::Keybank keybank;
    if (const uint32_t result = waveform.getKeybank(keybank, static_cast<uint16_t>(index)); result != ContRes_Success)
        return result;
    leftId = keybank.waveId[0];
    rightId = keybank.waveId[1];
    file.setNoteLow(keybank.lowKey);
    file.setNoteHigh(keybank.highKey);
    file.setVelocityLow(keybank.lowVelocity);
    file.setVelocityHigh(keybank.highVelocity);
    file.setVolume(keybank.level);
    file.setPan(keybank.pan);
    file.setCenterNote(keybank.centerKey);
    file.setCoarseTune(keybank.coarseTune);
    file.setFineTune(keybank.fineTune);
    file.setSampleBlockCount(keybank.channels);
    // Fixed, since the keybank fields copied here carry no bit depth.
    file.setBitsPerSample(16);
    file.setSampleRate(keybank.sampleRate);
    file.setLoopType(static_cast<GenericWaveFile::LoopType>(keybank.loopType));
    file.setLoopStartPoint(keybank.loopStartPoint);
    file.setLoopEndPoint(keybank.loopEndPoint);
    file.setSampleLength(keybank.sampleLength);
    return ContRes_Success;
}

// Finds or creates the waveform, loads the samples, adds the keybank, undoes a creation that came
// to nothing, and reports the outcome last. A waveform that existed before is never removed here.
uint32_t StationServer::loadWaveImage(uint32_t client, GenericWaveFile* file, uint32_t leftId, uint32_t rightId,
                                      uint32_t waveformNumber, uint32_t key, uint32_t)
{
    const uint32_t request = file->projectId();
    std::string path;
    uint32_t number = waveformNumber;
    bool created = false;
    uint32_t result = getWaveformFileName(number, path);
    if (result != ContRes_Success) {
        // For "/tmp/kick.wav" this gives "kick.wav". Without a slash rfind answers npos, and npos
        // + 1 wraps to 0, which keeps the whole name.
        const std::string fileName = file->path().substr(file->path().rfind('/') + 1);
        number = createWaveform(waveformNumber, fileName.c_str());
        // Whatever stopped createWaveform, the client is told that the waveforms are full.
        result = number == ContentNumber_Void ? ContRes_WaveformFull : getWaveformFileName(number, path);
        // Set even if the file name lookup just failed, so that the cleanup below still removes
        // the new entry.
        created = number != ContentNumber_Void;
    }
    bool cancelled = false;
    if (result == ContRes_Success) {
        OpenWaveform waveform(path);
        result = waveform.result;
        if (result == ContRes_Success) {
            // Tested before the load, so a full waveform costs no sample transfer. The cancel flag
            // is read after a successful load and before the keybank is inserted, so a cancelled
            // load adds none.
            if (waveform.data->getFreeKeybankSum() == 0)
                result = ContRes_KeybankFull;
            else if ((result = m_waveLoader->load(client, *file, leftId, rightId, LoadProgressRange)) == ContRes_Success &&
                     !(cancelled = getCancelFlag(request)))
                result = createKeybankFromWaveFile(*file, leftId, rightId, *waveform.data, key);
            // Reached on success, failure and cancel alike once the waveform was opened, and
            // before the file may be removed below.
            waveform.close();
        }
    }
    // A waveform made for this load goes before the client hears the end.
    if (created && (result != ContRes_Success || cancelled)) {
        // The data file goes first, by the path found while the entry still existed; then the
        // entry itself.
        File::remove(path.c_str());
        removeWaveform(number);
    }
    // An error outranks a cancel. Only a completed load reports the waveform number, which may be
    // one created above.
    if (result != ContRes_Success)
        sendLoadProgress(client, request, ProgressValue_ErrorEnd, result, ContentNumber_Void, true);
    else if (cancelled)
        sendLoadProgress(client, request, ProgressValue_CancelEnd, ContRes_Success, ContentNumber_Void, true);
    else
        sendLoadProgress(client, request, ProgressValue_End, ContRes_Success, number, true);
    // A cancelled load also returns ContRes_Success; the progress report is what tells it from a
    // finished one.
    return result;
}

uint32_t StationServer::saveWaveImage(uint32_t client, GenericWaveFile* file, uint32_t waveformNumber,
                                      uint32_t keybankIndex, uint32_t& progress)
{
    std::string path;
    if (const uint32_t result = getWaveformFileName(waveformNumber, path); result != ContRes_Success) {
        progress = ProgressValue_ErrorEnd;
        return result;
    }
    uint32_t leftId = 0;
    uint32_t rightId = 0;
    OpenWaveform waveform(path);
    if (waveform.result != ContRes_Success) {
        progress = ProgressValue_ErrorEnd;
        return waveform.result;
    }
    // Fills `file` with the keybank's settings and fetches the wave ids, all that the export needs
    // from the waveform.
    const uint32_t keybank = getWaveFileInfoFromKeybank(*waveform.data, keybankIndex, *file, leftId, rightId);
    // Closed before the result is checked, so the failure path gives the data back too, and the
    // waveform is not held open during the export.
    waveform.close();
    if (keybank != ContRes_Success) {
        progress = ProgressValue_ErrorEnd;
        return keybank;
    }
    const uint32_t result = m_waveLoader->save(client, leftId, rightId, *file, SaveProgressRange);
    // As in loading, an error outranks a cancel; the value goes both to the caller and into the
    // final report.
    progress = result != ContRes_Success         ? ProgressValue_ErrorEnd
               : getCancelFlag(file->projectId()) ? ProgressValue_CancelEnd
                                                  : ProgressValue_End;
    sendSaveProgress(client, file->projectId(), progress, result, true);
    return result;
}

} // namespace ContSrv_vst_kelta_keltb
