/*
 * Packs dragged list items into bytes and, on the drop side, checks and unpacks them.
 * writeImportDrag() appends the fields in sequence while ImportDropReader::read() finds them at
 * the fixed offsets below, so the two must change together. The checks in read() build on each
 * other, and each way out records its result in m_refusal.
 */
#include "addons/importstore/ImportDragPayload.h"

#include <cstring>

namespace ImportStore_vst_kelta_keltb {

namespace {

constexpr qsizetype WindowIdOffset = 0;
constexpr qsizetype FolderFlagOffset = 8;
constexpr qsizetype CountOffset = 12;
constexpr qsizetype HeaderSize = 16;
constexpr qsizetype EntrySize = 4;
// The smallest payload any reader looks into: a header and one entry.
constexpr qsizetype SmallestPayload = HeaderSize + EntrySize;

// Copies the bytes because a field in the payload need not be aligned for its type. The caller
// must already have checked that offset and size lie within the bytes.
template <typename T> T readAt(QByteArrayView bytes, qsizetype offset)
{
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

template <typename T> void append(QByteArray& bytes, T value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

QByteArray writeImportDrag(uint64_t windowId, const ImportDrag& drag)
{
    QByteArray bytes;
    bytes.reserve(HeaderSize + EntrySize * drag.items.size());
    append(bytes, windowId);
    append(bytes, uint8_t(drag.kind == ImportDragKind::Folder ? 1 : 0));
    // The padding moves the count from offset 9 to its place at 12.
    bytes.append(3, '\0');
    append(bytes, uint32_t(drag.items.size()));
    for (const int item : drag.items)
        append(bytes, uint32_t(item));
    return bytes;
}

std::optional<ImportDrag> ImportDropReader::read(QByteArrayView bytes, ImportDragKind expected)
{
    if (bytes.size() < SmallestPayload)
        return refuse(Refusal::Short);
    if (readAt<uint64_t>(bytes, WindowIdOffset) != m_ownWindowId)
        return refuse(Refusal::ForeignWindow);
    const ImportDragKind kind =
        readAt<uint8_t>(bytes, FolderFlagOffset) != 0 ? ImportDragKind::Folder : ImportDragKind::Voices;
    if (kind != expected)
        return refuse(Refusal::WrongKind);
    const uint64_t count = readAt<uint32_t>(bytes, CountOffset);
    if (count == 0 || (kind == ImportDragKind::Folder && count != 1))
        return refuse(Refusal::WrongCount);
    // Three entries need exactly 16 + 4 * 3 = 28 bytes. This must pass before the count is used to
    // reserve memory or to read entries.
    if (uint64_t(bytes.size()) != uint64_t(HeaderSize) + uint64_t(EntrySize) * count)
        return refuse(Refusal::WrongSize);

    ImportDrag drag{kind, {}};
    drag.items.reserve(qsizetype(count));
    for (uint64_t k = 0; k < count; ++k) {
        const uint32_t item = readAt<uint32_t>(bytes, HeaderSize + EntrySize * qsizetype(k));
        if (qsizetype(item) >= m_itemCount)
            return refuse(Refusal::UnknownItem);
        drag.items.append(int(item));
    }
    m_refusal = Refusal::None;
    return drag;
}

std::optional<ImportDrag> ImportDropReader::refuse(Refusal why)
{
    m_refusal = why;
    return std::nullopt;
}

} // namespace ImportStore_vst_kelta_keltb
