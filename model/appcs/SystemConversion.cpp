// System settings of the older lines (one record) and of the previous
// generation (size-prefixed blocks).
#include "model/appcs/ContentConverter.h"
#include "model/appcs/ConversionSupport.h"
#include "model/appcs/QzRecordSetters.h"
#include "model/appcs/VjRecordSetters.h"

#include <cstring>
#include <iterator>

namespace ContSrv_vst_kelta_keltb {

using namespace Conversion_;
using namespace CMA_vst_kelta_keltb;

// Byte offsets of the sections in one older record. The converter adds them to the start of the
// record, and the setModel functions count from the start of their section. `remote` is a single
// byte and has to be the highest offset, because the required record length is derived from it.
struct ContentConverter_vst_kelta_keltb::QzSystemLayout {
    size_t setting;
    size_t masterEq;
    size_t masterEffect;
    size_t device;
    size_t sequencer;
    size_t remote;
};

namespace {

using SystemLayout = ContentConverter_vst_kelta_keltb::QzSystemLayout;

// In all three layouts the setting starts at 96, the master effect 20 bytes after the master EQ
// and the sequencer 19 bytes after the device section. The lines differ in where these groups lie.
constexpr SystemLayout SorelQzSystemLayout{96, 204, 224, 1222, 1241, 1555};
constexpr SystemLayout SorelHxLayout{96, 156, 176, 243, 262, 544};
constexpr SystemLayout Q57QzSystemLayout{96, 204, 224, 291, 310, 592};

// Both markers are negative, so they cannot be mistaken for a byte offset in the table; the offset
// columns are signed for this reason.
constexpr int16_t Fixed = -1;
constexpr int16_t Special = -2;

// A system parameter: its byte in the older lines' setting record and in
// the previous generation's setting block, or a fixed value for both.
struct SettingRow {
    uint16_t parameter;
    // Offset from the start of the setting section, or Fixed or Special. Special rows are answered
    // by qzSpecial().
    int16_t qz;
    // Offset in the setting block, or Fixed or Special. Special stands here only for parameter 27,
    // which takes the connect type.
    int16_t vj;
    // Used only for a column marked Fixed. Parameter 37 is 86 for the older lines, while the
    // previous generation reads its byte 334.
    uint8_t value;
};

// Parameters 9 to 11 have no row, so they keep what m_system.initialize() gave them. The highest
// offset of the last column is 340, inside the 348 bytes of VjSettingSize; a new row must stay
// inside too, as the offsets are not checked at run time.
constexpr SettingRow SettingTable[] = {
    {0, 0, 292, 0},         {1, 1, 293, 0},         {2, 6, 294, 0},         {3, 7, 295, 0},
    {4, 8, 296, 0},         {5, 9, 297, 0},         {6, 10, 298, 0},        {7, 11, 299, 0},
    {8, 14, 300, 0},        {12, 18, 309, 0},       {13, 19, 310, 0},       {14, 21, 311, 0},
    {15, 22, 312, 0},       {16, 25, 314, 0},       {17, Fixed, Fixed, 0},  {18, Fixed, Fixed, 1},
    {19, Fixed, Fixed, 0},  {20, Fixed, Fixed, 0},  {21, Fixed, Fixed, 1},  {22, Fixed, Fixed, 2},
    {23, Fixed, 318, 0},    {24, Special, 319, 0},  {25, Fixed, 320, 0},    {26, Fixed, Fixed, 0},
    {27, Fixed, Special, 1}, {28, 52, 325, 0},      {29, 53, 326, 0},       {30, 48, 327, 0},
    {31, Special, 328, 0},  {32, 54, 329, 0},       {33, 55, 330, 0},       {34, 56, 331, 0},
    {35, 58, 332, 0},       {36, 57, 333, 0},       {37, Fixed, 334, 86},   {38, Fixed, 335, 87},
    {39, 59, 336, 0},       {40, Fixed, Fixed, 0},  {41, Fixed, Fixed, 3},  {42, Fixed, Fixed, 44},
    {43, Fixed, Fixed, 0},  {44, Fixed, Fixed, 2},  {45, Fixed, Fixed, 57}, {46, Fixed, Fixed, 1},
    {47, Fixed, Fixed, 0},  {48, Fixed, Fixed, 12}, {49, Fixed, Fixed, 0},  {50, Special, 337, 0},
    {51, Special, 338, 0},  {52, Fixed, 340, 0},    {53, Fixed, Fixed, 0},  {54, Fixed, Fixed, 2},
};

// The sizes the converter expects of the previous generation's blocks. The fixed offsets used on a
// block rely on them: the insertion block, for one, has 4 leading bytes and two parts of 44, which
// makes 92.
constexpr uint32_t VjSettingSize = 348;
constexpr uint32_t VjInsertionBlockSize = 92;
constexpr uint32_t VjSystemAudioPartSize = 8;
constexpr uint32_t VjMasterSize = 68;
constexpr uint32_t VjTuningSize = 36;
constexpr uint32_t VjSequencerSize = 36;
constexpr uint32_t MicroTuningSum = 8;
constexpr uint32_t QuickSetupSum = 3;

// The older lines' values of the special rows.
unsigned qzSpecial(uint16_t parameter, const uint8_t* setting, const uint8_t* device)
{
    // Parameters 24 and 31 are limited to 0-3 and 0-95, and a byte outside becomes 0 or 88. The
    // default case serves parameter 51, the one other special row of the older lines.
    switch (parameter) {
    case 24:
        return setting[31] < 4 ? setting[31] : 0;
    case 31:
        return setting[49] < 96 ? setting[49] : 88;
    case 50:
        return device[0];
    default:
        return device[1];
    }
}

void setModelQzSystemSetting(SystemParameterModel::SystemNode& node, const uint8_t* setting, const uint8_t* device)
{
    for (const SettingRow& row : SettingTable)
        put(node.param8, row.parameter,
            row.qz == Fixed     ? row.value
            : row.qz == Special ? qzSpecial(row.parameter, setting, device)
                                : setting[row.qz]);
    // The tuning is spread over four bytes of four bits each, highest first: 0, 4, 0, 0 gives
    // 0x0400, or 1024. The first byte is not masked here; its surplus bits fall to the 0xFFFF
    // below.
    const unsigned tune = setting[2] << 12 | (setting[3] & 0x0F) << 8 | (setting[4] & 0x0F) << 4 | (setting[5] & 0x0F);
    put(node.param16, SystemParam16::MasterTune, tune & 0xFFFF);
}

void setModelVjSystemSetting(SystemParameterModel::SystemNode& node, const uint8_t* setting, uint8_t connectType)
{
    constexpr size_t AutoloadPath = 32;
    // One byte longer than the 256-byte field and zeroed, so a path that fills the whole field
    // still ends in a null.
    char path[257] = {};
    std::memcpy(path, setting + AutoloadPath, fieldText(setting + AutoloadPath, 256).size());
    node.autoloadPath.setToServer(path, ModelSrv_vst_kelta_keltb::ModelPartIndex_All, node.autoloadPath.getRoot(),
                                  false);
    for (const SettingRow& row : SettingTable)
        put(node.param8, row.parameter,
            row.vj == Fixed     ? row.value
            : row.vj == Special ? connectType
                                : setting[row.vj]);
    // Here the tuning is one little-endian 16-bit value, not four separate bytes as in the older
    // lines.
    put(node.param16, SystemParam16::MasterTune, littleEndian16(setting + 344));
}

// Parameters 1 to 5 have the same index as their bytes. Parameters 0 and 6 get fixed values, and
// bytes 0, 6 and 7 of the block are not used.
void setModelSystemAudioPart(SystemParameterModel::AudioInputPartNode& node, const uint8_t* block)
{
    put(node.param8, 0, 2);
    for (uint16_t p = 1; p <= 5; ++p)
        put(node.param8, p, block[p]);
    put(node.param8, 6, 0);
}

void setModelSystemMicroTuning(SystemParameterModel::MicroTuningNode& node, const uint8_t* block)
{
    // The name field is the first 20 bytes. Bytes 20 to 23 are passed over, and the tuning values
    // start at 24, which leaves room for 12 of them in the 36-byte block.
    putName(node.name, fieldText(block, 20));
    for (uint16_t i = 0; i < SystemMicroTuningParam8::Sum; ++i)
        put(node.param8, i, block[24 + i]);
}

// `first` is the record byte of the click volume; the MIDI settings follow
// nine bytes later.
void setModelSystemSequencer(SystemParameterModel::SequencerNode& node, const uint8_t* record, size_t first)
{
    put(node.param8, 0, 0);
    put(node.param8, 1, 1);
    put(node.param8, 2, record[first]);
    put(node.param8, 3, record[first + 1]);
    // With `first` 3 parameters 4 to 6 come from bytes 12 to 14, with `first` 2 from bytes 11 to
    // 13.
    for (uint16_t p = 4; p <= 6; ++p)
        put(node.param8, p, record[first + 5 + p]);
}

void setModelSystemRemote(SystemParameterModel::RemoteNode& node, unsigned dawSelect)
{
    static constexpr uint8_t Fixed[] = {0, 2, 0, 1};
    put(node.param8, SystemRemoteParam8::DAWSelect, dawSelect);
    // Fills parameters 1 to 4, which neither source format supplies.
    for (uint16_t k = 0; k < std::size(Fixed); ++k)
        put(node.param8, static_cast<uint16_t>(1 + k), Fixed[k]);
}

unsigned vjDawSelect(uint8_t older)
{
    // The values 2 and 3 change places between the generations; an unknown value becomes 0.
    static constexpr uint8_t Map[] = {0, 1, 3, 2};
    return older < std::size(Map) ? Map[older] : 0;
}

} // namespace

uint32_t ContentConverter_vst_kelta_keltb::convertSystemForSorelQz(Data& source, Data& destination)
{
    return convertQzSystem(source, destination, SorelQzSystemLayout);
}

uint32_t ContentConverter_vst_kelta_keltb::convertSystemForSorelHx(Data& source, Data& destination)
{
    return convertQzSystem(source, destination, SorelHxLayout);
}

uint32_t ContentConverter_vst_kelta_keltb::convertSystemForQ57Qz(Data& source, Data& destination)
{
    return convertQzSystem(source, destination, Q57QzSystemLayout);
}

// Converts one older record into a series of images. The order of the writeImage() calls is the
// layout of the destination, so it must match convertSystemForSorelVJ(): system, two audio parts,
// insertion, master EQ, master effect, micro tunings, sequencer, quick setups, remote.
uint32_t ContentConverter_vst_kelta_keltb::convertQzSystem(Data& source, Data& destination,
                                                           const QzSystemLayout& layout)
{
    // `remote` is the last byte read, so a record of remote + 1 bytes covers every offset of the
    // layout. For SorelHxLayout that is 545 bytes. A record that fails here leaves the destination
    // unwritten.
    uint8_t* record = fixedRecord(source, layout.remote + 1);
    if (record == nullptr)
        return ContRes_BadFileFormat;
    // Must come before the setters, which fill only some parameters; the others go out with their
    // initial values.
    m_system.initialize(true);
    setModelQzSystemSetting(m_system.system, record + layout.setting, record + layout.device);
    writeImage(destination, m_system.system);
    // Nothing of the record goes into the audio parts or the insertion, so both parts are written
    // from the same initial node.
    writeImage(destination, m_system.audioInputParts[0]);
    writeImage(destination, m_system.audioInputParts[0]);
    writeImage(destination, m_system.adInsertion);
    setModelQzMasterEq(m_system.masterEq, record + layout.masterEq);
    writeImage(destination, m_system.masterEq);
    // Both calls read the same bytes and fill the same node, so its image may be written only
    // after the second.
    convertEffect(record + layout.masterEffect, m_system.masterEffect);
    setModelQzMasterEffect(m_system.masterEffect, record + layout.masterEffect);
    writeImage(destination, m_system.masterEffect);
    if (!writeInitialMicroTunings(destination))
        return ContRes_WriteError;
    setModelSystemSequencer(m_system.sequencer, record + layout.sequencer, 3);
    writeImage(destination, m_system.sequencer);
    writeQuickSetups(destination);
    // Only the value 2 selects 1; any other byte gives 0.
    setModelSystemRemote(m_system.remote, record[layout.remote] == 2 ? 1 : 0);
    writeImage(destination, m_system.remote);
    return ContRes_Success;
}

// Writes eight size-prefixed images from a single one, changing only a character of the name in
// between. A failed count stops the loop and makes the result false.
bool ContentConverter_vst_kelta_keltb::writeInitialMicroTunings(Data& destination)
{
    constexpr size_t LastNameCharacter = 12;
    uint32_t size = 0;
    void* image = m_system.microTunings[0].createMemoryImage(size, nullptr, ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
    // The size test protects the access to byte 12 of the image below.
    bool written = image != nullptr && size > LastNameCharacter;
    for (uint32_t t = 0; t < MicroTuningSum && written; ++t) {
        written = writeCount(destination, size);
        if (written) {
            destination.write(static_cast<const unsigned char*>(image), size);
            // Counted up after the write, so the first image keeps the initial name and the eighth
            // has a character seven higher.
            ++static_cast<uint8_t*>(image)[LastNameCharacter];
        }
    }
    // The image belongs to this method and is given back on failure too, which is why the loop
    // ends by its condition and not by a return.
    ModelSrv_vst_kelta_keltb::ModelPart::destroyMemoryImage(image);
    return written;
}

void ContentConverter_vst_kelta_keltb::writeQuickSetups(Data& destination)
{
    // Neither source format supplies quick setups, so the initial ones are written for both.
    for (uint16_t q = 0; q < QuickSetupSum; ++q)
        writeImage(destination, m_system.quickSetups[q]);
}

// Reads the blocks strictly in file order, since each size prefix is found only behind the block
// before it. Images written before a later failure stay in the destination.
uint32_t ContentConverter_vst_kelta_keltb::convertSystemForSorelVJ(Data& source, Data& destination)
{
    source.seekPayload(0);
    m_system.initialize(true);
    uint8_t* setting = nullptr;
    uint8_t* insertion = nullptr;
    uint32_t result = takeBlock(source, VjSettingSize, setting);
    // The insertion block is taken before any image is written, because its first byte is the
    // connect type that the system image needs. Its two insertion parts are used only after the
    // audio parts.
    if (result == ContRes_Success)
        result = takeBlock(source, VjInsertionBlockSize, insertion);
    if (result != ContRes_Success)
        return result;
    setModelVjSystemSetting(m_system.system, setting, insertion[0]);
    writeImage(destination, m_system.system);
    SystemParameterModel::AudioInputPartNode& audio = m_system.audioInputParts[0];
    for (int k = 0; k < 2 && result == ContRes_Success; ++k)
        result = convertBlock(source, destination, VjSystemAudioPartSize, audio,
                              [&](const uint8_t* block) { setModelSystemAudioPart(audio, block); });
    if (result != ContRes_Success)
        return result;
    setModelInsertion(m_system.adInsertion.blocks[0], insertion + 4);
    setModelInsertion(m_system.adInsertion.blocks[1], insertion + 48);
    writeImage(destination, m_system.adInsertion);

    // This block is not converted. Its size must still be one of the two known ones, or the file
    // is refused before the skip.
    uint32_t skipped = 0;
    if (source.read(&skipped, 1) != 1)
        return ContRes_ReadError;
    if (skipped != 144 && skipped != 168)
        return ContRes_BadFileFormat;
    if (!skipBytes(source, skipped))
        return ContRes_SeekError;
    uint8_t* master = nullptr;
    if (result = takeBlock(source, VjMasterSize, master); result != ContRes_Success)
        return result;
    setModelVjMasterEq(m_system.masterEq, master);
    // The effect starts 20 bytes after the EQ, the same distance as in the older layouts.
    setModelVjMasterEffect(m_system.masterEffect, master + 20);
    writeImage(destination, m_system.masterEq);
    writeImage(destination, m_system.masterEffect);

    // One node serves all eight tunings in turn, and the first failure ends the loop and also
    // keeps the sequencer block from being read.
    SystemParameterModel::MicroTuningNode& tuning = m_system.microTunings[0];
    for (uint32_t t = 0; t < MicroTuningSum && result == ContRes_Success; ++t)
        result = convertBlock(source, destination, VjTuningSize, tuning,
                              [&](const uint8_t* block) { setModelSystemMicroTuning(tuning, block); });
    if (result == ContRes_Success)
        result = convertBlock(source, destination, VjSequencerSize, m_system.sequencer,
                              [&](const uint8_t* block) { setModelSystemSequencer(m_system.sequencer, block, 2); });
    if (result != ContRes_Success)
        return result;
    writeQuickSetups(destination);
    // Byte 339 has no row in SettingTable. `setting` was taken at the start and is read again
    // here, so it must stay valid through all the block reads between.
    setModelSystemRemote(m_system.remote, vjDawSelect(setting[339]));
    writeImage(destination, m_system.remote);
    return ContRes_Success;
}

} // namespace ContSrv_vst_kelta_keltb
