/*
 * Keeps record conversions within the bounds of their source and builds the count-prefixed blocks
 * of the destination. Blocks are taken in sequence through takeBlock, which relies on skipBytes
 * for the bounds check, while fixedRecord covers records read as a whole. writeImage puts a node's
 * byte count ahead of its bytes through writeCount.
 */
#include "model/appcs/ConversionSupport.h"

#include "servers/contsrv/files/ContResult.h"
#include "servers/modelsrv/ModelConstants.h"

#include <algorithm>

namespace ContSrv_vst_kelta_keltb::Conversion_ {

std::string fieldText(const uint8_t* field, size_t width)
{
    const auto* end = std::find(field, field + width, 0);
    return std::string(field, end);
}

std::string cleanName(const uint8_t* field, size_t width)
{
    std::string name(field, field + width);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\0'))
        name.pop_back();
    name = name.substr(0, name.find('\0'));
    std::replace(name.begin(), name.end(), '/', '_');
    std::replace(name.begin(), name.end(), ':', '_');
    return name;
}

bool writeImage(Data& destination, ModelPart& node)
{
    uint32_t size = 0;
    void* image = node.createMemoryImage(size, nullptr, ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
    const bool written = writeCount(destination, size);
    if (written && image != nullptr)
        destination.write(static_cast<const unsigned char*>(image), size);
    ModelPart::destroyMemoryImage(image);
    return written;
}

bool writeCount(Data& destination, uint32_t count)
{
    return destination.write(static_cast<unsigned long>(count)) == 1;
}

uint8_t* fixedRecord(Data& source, size_t size)
{
    return source.payloadSize() >= size ? source.payload() : nullptr;
}

uint32_t takeBlock(Data& source, uint32_t expected, uint8_t*& block)
{
    uint32_t size = 0;
    if (source.read(&size, 1) != 1)
        return ContRes_ReadError;
    if (size != expected)
        return ContRes_BadFileFormat;
    // Points into the source's payload without a copy, and is set before the skip moves the
    // position on. Use it only after ContRes_Success.
    block = source.payload() + source.payloadPosition();
    return skipBytes(source, size) ? ContRes_Success : ContRes_ReadError;
}

bool skipBytes(Data& source, uint32_t count)
{
    // Added in 64 bits: position 16 plus a count of 0xFFFFFFFF would wrap to 15 in 32 bits and
    // pass the size test.
    const uint64_t target = uint64_t{source.payloadPosition()} + count;
    return target <= source.payloadSize() && source.seekPayload(static_cast<uint32_t>(target));
}

} // namespace ContSrv_vst_kelta_keltb::Conversion_
