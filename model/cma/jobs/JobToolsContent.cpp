/*
 * Gives jobs their access to stored contents: it opens, reads and writes content files, derives
 * content numbers from bank selections, and builds the names stored with contents. The work itself
 * is mostly done by m_work, whose ContRes codes become JOB codes, except in the functions that
 * release data or close files, which answer ContRes codes. File access keeps a fixed order of
 * open, catch, release and close. The name setters fall back on the current edit model when they
 * are given a null name, and mixing voice copies and removals share one mapping of results.
 */
#include "model/cma/jobs/JobTools.h"

#include "model/cma/jobs/JobResults.h"
#include "model/cma/specs/BankSelectTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/trees/MasterParameterModel.h"
#include "model/cma/trees/MultiParameterModel.h"
#include "model/cma/trees/RemoteParameterModel.h"
#include "model/cma/trees/VoiceParameterModel.h"

#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/clients/Work.h"
#include "servers/contsrv/files/ContConstants.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Data.h"
#include "servers/contsrv/files/File.h"
#include "servers/contsrv/formats/WaveformData.h"
#include "servers/modelsrv/ModelConstants.h"

#include <algorithm>
#include <cstring>

namespace CMA_vst_kelta_keltb {

using namespace ContSrv_vst_kelta_keltb;

namespace {

// The whole image of a text leaf, `width` bytes, zero-filled.
std::string leafBytes(ModelSrv_vst_kelta_keltb::ModelPart& leaf, size_t width)
{
    uint32_t size = 0;
    void* image = leaf.createMemoryImage(size, nullptr, ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
    std::string bytes(width, '\0');
    // The smaller size wins on both sides: a 10-byte image in a width of 13 leaves three zeros at
    // the end, and a 20-byte image is cut to 13.
    std::memcpy(bytes.data(), image, std::min<size_t>(size, width));
    ModelSrv_vst_kelta_keltb::ModelPart::destroyMemoryImage(image);
    return bytes;
}

// The text of a leaf up to its first zero.
std::string leafText(ModelSrv_vst_kelta_keltb::ModelPart& leaf)
{
    std::string bytes = leafBytes(leaf, leaf.getMemorySize(ModelSrv_vst_kelta_keltb::ModelPartIndex_All));
    // Without a zero, find() answers npos and substr keeps the whole text, so a name that fills
    // its leaf completely is not shortened.
    return bytes.substr(0, bytes.find('\0'));
}

} // namespace

// ---- content files ------------------------------------------------------------

DataFile* JobTools::openContentDataFile(uint32_t type, uint32_t number, uint32_t mode)
{
    std::string path;
    if (m_work->getDataFilePath(type, number, path) != ContRes_Success)
        return nullptr;
    return openContentDataFile(path.c_str(), mode);
}

DataFile* JobTools::openContentDataFile(const char* path, uint32_t mode)
{
    if (path == nullptr)
        return nullptr;
    // A read-write file is constructed here directly, while the other modes get theirs from
    // m_work.
    if (mode == OpenMode_ReadWrite)
        return new DataFile(path, mode);
    return m_work->openDataFile(path, mode);
}

JobTools::Data* JobTools::catchContentData(DataFile* file)
{
    // A null or unopened file gives null, so the result of openContentDataFile can be passed in
    // untested.
    if (file == nullptr || !file->isOpen())
        return nullptr;
    // Ownership leaves the smart pointer here. The caller has to hand the data to
    // releaseContentData or put it into a unique_ptr of its own, as readContent does, or it leaks.
    return file->openData().release();
}

uint32_t JobTools::releaseContentData(DataFile* file, Data* data)
{
    // Ownership is taken before the arguments are tested, so the data is freed even when the file
    // is null. The caller must not use the pointer after this call.
    std::unique_ptr<Data> owned(data);
    if (file == nullptr || !owned)
        return ContRes_InvalidParameter;
    return file->closeData(std::move(owned));
}

uint32_t JobTools::closeContentDataFile(DataFile* file)
{
    if (file == nullptr)
        return ContRes_InvalidParameter;
    return m_work->closeDataFile(file, 0);
}

uint32_t JobTools::writeContent(uint32_t type, uint32_t number, const Data& content)
{
    // A write file starts empty, so the new content never keeps an older,
    // longer content's tail.
    DataFile* file = openContentDataFile(type, number, OpenMode_Write);
    // Each later step runs whenever the one it depends on succeeded, not only when all is well: a
    // short write still releases the data and closes the file. If the open fails, `data` stays
    // null, nothing is written, and the result is Result_OpenContentsError.
    Data* data = catchContentData(file);
    uint32_t result = data ? ContRes_Success : ContRes_InvalidParameter;
    if (data && data->write(content.payload(), content.payloadSize()) != content.payloadSize())
        result = ContRes_InvalidParameter;
    const uint32_t released = data ? releaseContentData(file, data) : ContRes_Success;
    const uint32_t closed = file ? closeContentDataFile(file) : ContRes_InvalidParameter;
    // Release and close count as much as the write itself, since an error in either also means the
    // content cannot be reported as stored.
    if (result == ContRes_Success && released == ContRes_Success && closed == ContRes_Success)
        return JOB::Result_Success;
    return JOB::Result_OpenContentsError;
}

std::unique_ptr<JobTools::Data> JobTools::readContent(uint32_t type, uint32_t number)
{
    DataFile* file = openContentDataFile(type, number, OpenMode_Read);
    // The unique_ptr keeps the data alive after the file has been closed, so the caller gets it
    // without a file to look after. Null means that the path, the open or the data was not
    // available.
    std::unique_ptr<Data> data(catchContentData(file));
    if (file)
        closeContentDataFile(file);
    return data;
}

std::unique_ptr<JobTools::Data> JobTools::newContentData()
{
    return std::make_unique<Data>(OpenMode_Write, EvtSrv_vst_kelta_keltb::MemoryHolder::PayloadSize_Default);
}

// ---- waveform files ------------------------------------------------------------------

WaveformFile* JobTools::openWaveformDataFile(uint32_t number, uint32_t mode)
{
    return m_work->openWaveformFile(number, mode);
}

std::unique_ptr<WaveformData> JobTools::catchWaveformData(WaveformFile* file)
{
    if (file == nullptr || !file->isOpen())
        return nullptr;
    return file->makeData<WaveformData>(file->length(), 0, 0);
}

uint32_t JobTools::closeWaveformDataFile(WaveformFile* file)
{
    return file ? m_work->closeWaveformFile(file) : ContRes_InvalidParameter;
}

void JobTools::storeTgPresetWaveform(uint16_t part, uint16_t element, uint16_t wave)
{
    m_messages->storeTgPresetWaveform(part, element, wave);
}

// ---- content numbers --------------------------------------------------------------

uint32_t JobTools::getVoiceContentNumber(unsigned char msb, unsigned char lsb, unsigned char program)
{
    // One byte for each part of the bank selection: msb 63, lsb 8 and program 5 give 0x3F0805,
    // which is 4130821.
    return uint32_t(msb) << 16 | uint32_t(lsb) << 8 | program;
}

uint32_t JobTools::getVoiceContentNumber(unsigned char bankIndex, unsigned char program)
{
    // The table holds msb and lsb in pairs, so bank index 3 reads entries 6 and 7. The range test
    // comes first because the index goes straight into the table.
    if (bankIndex >= voiceBankExtendedSearchSum)
        return ContentNumber_Void;
    return getVoiceContentNumber(voiceBankSelTable[2 * bankIndex], voiceBankSelTable[2 * bankIndex + 1], program);
}

uint32_t JobTools::getPerfContentNumber(unsigned char msb, unsigned char lsb, unsigned char program)
{
    if (msb != 63 || lsb < 64 || lsb > 67)
        return ContentNumber_Temporary;
    // The four banks at lsb 64 to 67 form one row of numbers, 128 to a bank: lsb 66 with program
    // 10 gives 2 * 128 + 10 = 266. The program has to stay below 128, or the number would fall
    // into the next bank.
    return (uint32_t(lsb) - 64) * 128 + program;
}

uint32_t JobTools::getPerfContentNumber(unsigned char bankIndex, unsigned char program)
{
    if (bankIndex >= multiBankSum)
        return ContentNumber_Temporary;
    // The pair from the table passes through the same test as a received bank selection, so a
    // listed bank outside msb 63, lsb 64 to 67 also ends as ContentNumber_Temporary.
    return getPerfContentNumber(multiBankSelTable[2 * bankIndex], multiBankSelTable[2 * bankIndex + 1], program);
}

// ---- content names ------------------------------------------------------------------

uint32_t JobTools::contentName(uint32_t type, uint32_t number, std::string& name)
{
    // An existing slot without data has a name too: its empty-slot name.
    const uint32_t result = m_work->getContentName(type, number, name);
    return result == ContRes_Success || result == ContRes_EmptyContent ? JOB::Result_Success
                                                                        : JOB::Result_UnknownError;
}

uint32_t JobTools::getVoiceContentName(uint32_t number, std::string& name)
{
    return contentName(ContType_Voice, number, name);
}

uint32_t JobTools::bankedContentName(uint32_t number, unsigned char bank, uint32_t presetType, uint32_t userType,
                                     std::string& name)
{
    // Bank 0 is the preset bank and bank 1 the user bank; a higher value is refused before m_work
    // is asked.
    if (bank > 1)
        return JOB::Result_ArgumentError;
    return contentName(bank == 0 ? presetType : userType, number, name);
}

uint32_t JobTools::getWaveformContentName(uint32_t number, unsigned char bank, std::string& name)
{
    return bankedContentName(number, bank, ContType_PresetWaveform, ContType_Waveform, name);
}

uint32_t JobTools::getArpeggioContentName(uint32_t number, std::string& name)
{
    // A single running number covers both banks: 8191 is the last preset number, and 8200 becomes
    // number 8 of the user bank.
    if (number < 8192)
        return getArpeggioContentName(number, 0, name);
    return getArpeggioContentName(number - 8192, 1, name);
}

uint32_t JobTools::getArpeggioContentName(uint32_t number, unsigned char bank, std::string& name)
{
    return bankedContentName(number, bank, ContType_PresetArpeggio, ContType_Arpeggio, name);
}

uint32_t JobTools::getLastSampleVoiceNumber(uint32_t& number)
{
    // A successful call can still answer ContentNumber_Void, meaning there is no such voice, so
    // both conditions are needed before the number may be used.
    if (m_work->getLastSampleVoice(number) != ContRes_Success || number == ContentNumber_Void)
        return JOB::Result_UnknownError;
    return JOB::Result_Success;
}

uint32_t JobTools::storeContentName(uint32_t type, uint32_t number, std::string name)
{
    return m_work->setContentName(type, number, name.c_str(), true) == ContRes_Success ? JOB::Result_Success
                                                                                       : JOB::Result_UnknownError;
}

uint32_t JobTools::setVoiceContentName(uint32_t number, uint16_t part, const char* name, unsigned char mainCategory,
                                       unsigned char subCategory, unsigned char, unsigned char)
{
    if (name == nullptr) {
        // With a null name the categories passed in are ignored too, because name and categories
        // are all taken from the voice. Parts from 16 up stand for the metronome voice.
        VoiceParameterModel* voice = part >= 16 ? m_model->metronome() : m_model->voice(part);
        if (voice == nullptr)
            return JOB::Result_UnknownError;
        return setVoiceContentName(number, *voice);
    }
    std::string text = name;
    // storeContentName takes no categories of its own, so they have to be worked into the text
    // before it is stored.
    Work::addCategoryString(text, mainCategory, subCategory, 0xFFFFFFFF, 0xFFFFFFFF);
    return storeContentName(ContType_Voice, number, std::move(text));
}

uint32_t JobTools::setVoiceContentName(uint32_t number, VoiceParameterModel& voice)
{
    const std::string name = leafText(voice.common.name);
    // The name passed on is not null, so the other overload goes straight to storing and does not
    // come back here. The part is only looked at for a null name, which makes the 0 harmless.
    return setVoiceContentName(number, 0, name.c_str(), voice.common.param8.value(VoiceCommonParam8::VoiceCategoryMain),
                               voice.common.param8.value(VoiceCommonParam8::VoiceCategorySub), 0, 0);
}

uint32_t JobTools::setPerformanceContentName(uint32_t number, const char* name, unsigned char mainCategory,
                                             unsigned char subCategory)
{
    std::string text = name ? name : "";
    // Null and empty differ: an empty name is stored as given with the caller's categories, while
    // null replaces the name and both categories with those of the current multi.
    if (name == nullptr) {
        MultiParameterModel::CommonNode& common = m_model->multi()->common;
        text = leafText(common.name);
        mainCategory = common.param8.value(MultiCommonParam8::PerformanceCategory1Main);
        subCategory = common.param8.value(MultiCommonParam8::PerformanceCategory1Sub);
    }
    Work::addCategoryString(text, mainCategory, subCategory, 0xFFFFFFFF, 0xFFFFFFFF);
    return storeContentName(ContType_Performance, number, std::move(text));
}

uint32_t JobTools::setTemplateName(uint32_t number, const char* name)
{
    return storeContentName(ContType_MultiTemplate, number, name ? name : leafText(m_model->multi()->common.name));
}

uint32_t JobTools::setMasterContentName(uint32_t number, const char* name)
{
    return storeContentName(ContType_Master, number, name ? name : leafText(m_model->master()->common.name));
}

std::string JobTools::remoteContentName(const char* templateName, const char* vstiName)
{
    std::string field(26, '\0');
    // Copies fixed widths and does not stop at a zero, so the inputs must offer at least 13 and 12
    // readable bytes. The template name takes bytes 0 to 12 and the other name bytes 13 to 24.
    std::memcpy(field.data(), templateName, 13);
    std::memcpy(field.data() + 13, vstiName, 12);
    // The name is later stored through c_str(), where the first zero would end it. A template name
    // "Pad" is therefore followed by ten spaces, so the second name still starts at byte 13. Byte
    // 25 is left out of the replacement and stays the closing zero.
    std::replace(field.begin(), field.begin() + 25, '\0', ' ');
    return field;
}

uint32_t JobTools::setRemoteContentName(uint32_t number, const char* templateName, const char* vstiName)
{
    RemoteParameterModel::CommonNode& common = m_model->remote()->common;
    // Both sources are brought to exactly 13 and 12 bytes, which remoteContentName relies on. A
    // name passed in is read at that full width, so it must be a fixed field and not just a short
    // string.
    const std::string templateField = templateName ? std::string(templateName, 13) : leafBytes(common.templateName, 13);
    const std::string vstiField = vstiName ? std::string(vstiName, 12) : leafBytes(common.vstiName, 12);
    return storeContentName(ContType_Remote, number,
                            remoteContentName(templateField.c_str(), vstiField.c_str()));
}

uint32_t JobTools::setRelatedWaveformFile(uint32_t number, std::vector<uint32_t>& waveforms)
{
    return m_work->setRelatedWaveformFiles(number, waveforms, true) == ContRes_Success ? JOB::Result_Success
                                                                                       : JOB::Result_UnknownError;
}

uint32_t JobTools::setRelatedWaveformFile(uint32_t number, VoiceParameterModel& voice)
{
    // The count stored in the voice is capped by the elements it really has, so a larger stored
    // value cannot index past them.
    const uint16_t elements = std::min<uint16_t>(voice.common.param8.value(VoiceCommonParam8::NumberOfElement),
                                                 voice.getElementSum());
    std::vector<uint32_t> waves;
    for (uint16_t element = 0; element < elements; ++element) {
        VoiceParameterModel::ElementNode& node = voice.elements[element];
        // Only elements with WaveSelect 1 name a waveform file. Two elements with the same wave
        // add its number twice, and a voice without such elements hands on an empty list.
        if (node.param8.value(VoiceElementParam8::WaveSelect) == 1)
            waves.push_back(node.param16.value(0));
    }
    return setRelatedWaveformFile(number, waves);
}

// ---- mixing voices ------------------------------------------------------------------

uint32_t JobTools::mapMixingVoiceResult(uint32_t result, bool showNotice)
{
    // Full and nothing-to-do keep their own codes so that callers can tell them from real errors;
    // the remaining results become Result_MixingVoiceContentsError.
    if (result == ContRes_Success)
        return JOB::Result_Success;
    if (result == ContRes_DoNothing)
        return JOB::Result_DoNothing;
    if (result == ContRes_MixingVoiceFull) {
        if (showNotice)
            m_messages->sendPopupMixingVoiceFull();
        return JOB::Result_MixingVoiceFullError;
    }
    return JOB::Result_MixingVoiceContentsError;
}

uint32_t JobTools::copyMixingVoice(uint32_t srcType, uint32_t srcNumber, uint32_t srcPart, uint32_t dstType,
                                   uint32_t dstNumber, uint32_t dstPart)
{
    return mapMixingVoiceResult(m_work->copyMixingVoice(srcType, srcNumber, srcPart, dstType, dstNumber, dstPart),
                                true);
}

uint32_t JobTools::copyMixingVoiceAll(uint32_t srcType, uint32_t srcNumber, uint32_t dstType, uint32_t dstNumber)
{
    return copyMixingVoice(srcType, srcNumber, ContentNumber_All, dstType, dstNumber, ContentNumber_All);
}

uint32_t JobTools::removeMixingVoice(uint32_t type, uint32_t number, uint32_t part)
{
    // Removing passes false and so raises no popup, whereas copying passes true.
    return mapMixingVoiceResult(m_work->removeMixingVoice(type, number, part), false);
}

uint32_t JobTools::checkMixingVoiceStoreSpace(bool showNotice)
{
    uint64_t used = 0;
    uint64_t capacity = 0;
    // Asks the same question as checkFreeMixingVoice, but can also tell the user. The notice
    // belongs to a full store alone; a failed query returns before it.
    if (m_work->getMixingVoiceSum(ContType_MultiTemplate, ContentNumber_All, used, capacity) != ContRes_Success)
        return JOB::Result_MixingVoiceContentsError;
    if (used < capacity)
        return JOB::Result_Success;
    if (showNotice)
        m_messages->sendPopupMixingVoiceFull();
    return JOB::Result_MixingVoiceFullError;
}

uint32_t JobTools::checkPresenceOfMixVoiceContent(uint32_t number)
{
    _ContentInfo info;
    // The information itself is dropped, as only the success of the query matters here.
    return m_work->getContentInformation(ContType_Voice, number, info) == ContRes_Success
               ? JOB::Result_Success
               : JOB::Result_MixingVoiceContentsError;
}

uint32_t JobTools::setCurrentMultiNumber(uint32_t number)
{
    m_work->setCurrentMultiNumber(ContType_MultiTemplate, number);
    return JOB::Result_Success;
}

uint32_t JobTools::checkCopyVoiceInMultiStore()
{
    m_work->checkCopyVoiceInMultiStore();
    return JOB::Result_Success;
}

} // namespace CMA_vst_kelta_keltb
