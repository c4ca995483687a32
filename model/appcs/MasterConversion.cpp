// Masters of the older lines (one record) and of the previous generation
// (size-prefixed blocks): the common settings and four zones.
#include "model/appcs/ContentConverter.h"
#include "model/appcs/ConversionSupport.h"

namespace ContSrv_vst_kelta_keltb {

using namespace Conversion_;
using namespace CMA_vst_kelta_keltb;

namespace {

constexpr uint32_t ZoneSum = 4;
constexpr size_t QzRecordSize = 83;
// Four zones of 16 bytes from offset 19 end exactly at the record size: 19 + 4 * 16 = 83.
constexpr size_t QzFirstZone = 19;
constexpr size_t QzZoneSize = 16;
constexpr uint32_t VjMasterCommonSize = 32;
constexpr uint32_t VjZoneSize = 36;

// `mode` is the offset of the mode byte, followed by bank MSB, bank LSB,
// program, zone switch and knob/slider zone byte.
void setModelMasterCommon(MasterParameterModel::CommonNode& node, const uint8_t* record, size_t nameSize,
                          size_t mode)
{
    putName(node.name, fieldText(record, nameSize));
    const uint8_t* b = record + mode;
    // True for modes 2 and 3, which both become mode 3 with the fixed bank pair 63 and 68; other
    // modes keep their own bytes.
    const bool multiMode = (b[0] & 0xFE) == 2;
    put(node.param8, 0, multiMode ? 3 : b[0]);
    put(node.param8, 1, multiMode ? 63 : b[1]);
    put(node.param8, 2, multiMode ? 68 : b[2]);
    put(node.param8, 3, b[3]);
    put(node.param8, 4, b[4]);
    put(node.param8, 5, 0);
    put(node.param8, 6, 0);
    // Set to 1 when the zone switch is off or the knob/slider byte is 6.
    put(node.param8, 7, b[4] == 0 || b[5] == 6 ? 1 : 0);
}

// Unpacks a 16-byte zone into parameters 0 to 32. Each one is written on every call, which matters
// because the caller reuses one node for all zones. With `q57`, parameters 16 and 32 get the
// constants 0 and 10 instead of record data.
void setModelMasterZone(MasterParameterModel::ZoneNode& node, const uint8_t* zone, bool q57)
{
    auto& p8 = node.param8;
    // The first byte packs three values: 0x35 gives 5 for parameter 0 and 1 for both switches.
    put(p8, 0, zone[0] & 0x0F);
    put(p8, 1, bit(zone[0], 4));
    put(p8, 2, bit(zone[0], 5));
    // Parameters 3 to 6 come from bytes 1 to 4, while 7 to 11 below have the same number as their
    // byte.
    for (uint16_t p = 3; p <= 6; ++p)
        put(p8, p, zone[p - 2]);
    for (uint16_t p = 7; p <= 11; ++p)
        put(p8, p, zone[p]);
    put(p8, 12, bit(zone[5], 0));
    put(p8, 13, bit(zone[5], 1));
    put(p8, 14, bit(zone[12], 3));
    put(p8, 15, bit(zone[12], 4));
    put(p8, 16, q57 ? 0 : bit(zone[5], 2));
    // Bits 0 to 2 of byte 12 become parameters 17 to 19; its bits 3 to 6 go to 14, 15, 22 and 23.
    for (uint16_t k = 0; k < 3; ++k)
        put(p8, static_cast<uint16_t>(17 + k), bit(zone[12], k));
    put(p8, 20, 0);
    put(p8, 21, 0);
    put(p8, 22, bit(zone[12], 5));
    put(p8, 23, bit(zone[12], 6));
    for (uint16_t k = 0; k < 7; ++k)
        put(p8, static_cast<uint16_t>(24 + k), bit(zone[13], k));
    put(p8, 31, zone[14]);
    put(p8, 32, q57 ? 10 : zone[15]);
}

void setModelVjMasterZone(MasterParameterModel::ZoneNode& node, const uint8_t* zone)
{
    // This layout already has one byte per parameter, so 33 bytes are taken over unchanged and the
    // last three of the 36 are not used.
    for (uint16_t p = 0; p <= 32; ++p)
        put(node.param8, p, zone[p]);
}

} // namespace

uint32_t ContentConverter_vst_kelta_keltb::convertMasterForSorelQz(Data& source, Data& destination)
{
    return convertQzMaster(source, destination, false);
}

uint32_t ContentConverter_vst_kelta_keltb::convertMasterForQ57Qz(Data& source, Data& destination)
{
    return convertQzMaster(source, destination, true);
}

uint32_t ContentConverter_vst_kelta_keltb::convertQzMaster(Data& source, Data& destination, bool q57)
{
    const uint8_t* record = fixedRecord(source, QzRecordSize);
    if (record == nullptr)
        return ContRes_BadFileFormat;
    // The name takes 10 bytes and the mode block bytes 13 to 18, right before the first zone.
    setModelMasterCommon(m_master.common, record, 10, 13);
    writeImage(destination, m_master.common);
    if (!writeCount(destination, ZoneSum))
        return ContRes_WriteError;
    // One node serves as the work area for all four zones, so each must be written out before the
    // next is filled in.
    MasterParameterModel::ZoneNode& zone = m_master.zone[0];
    for (uint32_t z = 0; z < ZoneSum; ++z) {
        setModelMasterZone(zone, record + QzFirstZone + QzZoneSize * z, q57);
        writeImage(destination, zone);
    }
    return ContRes_Success;
}

uint32_t ContentConverter_vst_kelta_keltb::convertMasterForSorelVJ(Data& source, Data& destination)
{
    // Starts from the beginning of the payload, wherever the source was positioned before.
    source.seekPayload(0);
    m_master.initialize(true);
    uint32_t result = convertBlock(source, destination, VjMasterCommonSize, m_master.common, [&](const uint8_t* block) {
        setModelMasterCommon(m_master.common, block, 20, 24);
    });
    if (result != ContRes_Success)
        return result;
    if (!writeCount(destination, ZoneSum))
        return ContRes_WriteError;
    // Passes over four source bytes between the common block and the first zone; the count written
    // above is the constant ZoneSum and does not come from them.
    if (!skipBytes(source, 4))
        return ContRes_SeekError;
    MasterParameterModel::ZoneNode& zone = m_master.zone[0];
    // The first zone that fails ends the loop, and its result is returned.
    for (uint32_t z = 0; z < ZoneSum && result == ContRes_Success; ++z)
        result = convertBlock(source, destination, VjZoneSize, zone,
                              [&](const uint8_t* block) { setModelVjMasterZone(zone, block); });
    return result;
}

} // namespace ContSrv_vst_kelta_keltb
