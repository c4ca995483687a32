#include "servers/contsrv/server/PresetIndexImages.h"

#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/File.h"
#include "servers/contsrv/formats/IndexFileFormat.h"

#include <algorithm>
#include <cstring>

namespace ContSrv_vst_kelta_keltb {

namespace {

void copyName(char (&field)[32], const std::string& text)
{
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text.data(), std::min<size_t>(text.size(), sizeof field - 1));
}

// Reads the whole index file through `file` (open), record by record
// straight into the image; false when it did not read cleanly (an image
// whose read failed is empty).
bool readImage(File& file, PresetTableImage& image)
{
    image.clear();
    const bool read = IndexFileFormat::readEach(file, [&](_ContentInfo&& record) {
        _PresetContentInfo& element = image.emplace_back();
        element.number = record.number;
        element.favoriteFlag = record.favoriteFlag;
        copyName(element.contentName, record.name);
        copyName(element.fileName, record.fileName);
    });
    if (!read)
        image.clear();
    return file.isOpen() && file.result() == ContRes_Success;
}

} // namespace

PresetIndexImages& PresetIndexImages::process()
{
    static PresetIndexImages images;
    return images;
}

std::shared_ptr<const PresetTableImage> PresetIndexImages::image(const std::string& path)
{
    File file(path.c_str(), OpenMode_Read, false);
    const FixedFile fixed = file.fixedFile();
    if (fixed.bytes != nullptr) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (auto kept = findKept(fixed))
            return kept;
    }
    auto image = std::make_shared<PresetTableImage>();
    if (!readImage(file, *image) || fixed.bytes == nullptr)
        return image;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Another server may have read the same bytes meanwhile: all take one.
    if (auto kept = findKept(fixed))
        return kept;
    if (m_kept.size() == KeptSum)
        m_kept.pop_front();
    m_kept.push_back({fixed, image});
    return image;
}

std::shared_ptr<const PresetTableImage> PresetIndexImages::findKept(const FixedFile& file) const
{
    for (const Kept& kept : m_kept)
        if (kept.file.bytes == file.bytes && kept.file.size == file.size &&
            kept.file.registration == file.registration)
            return kept.image;
    return nullptr;
}

} // namespace ContSrv_vst_kelta_keltb
