#include "addons/importstore/ImportDragPayload.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace ImportStore_vst_kelta_keltb;

namespace {

// A list size that short inputs can reach and that of a full instrument
// document; the window id is taken from the input, so that the fuzzer gets
// past the window filter, and a fixed one, so that the filter itself is met.
constexpr qsizetype itemCounts[] = {3, 1024};
constexpr uint64_t fixedWindow = 0x0000000004A00007;

void readDrop(QByteArrayView bytes, uint64_t window, qsizetype itemCount, ImportDragKind kind)
{
    ImportDropReader reader(window, itemCount);
    const std::optional<ImportDrag> drop = reader.read(bytes, kind);
    if (drop.has_value() != (reader.refusal() == ImportDropReader::Refusal::None))
        std::abort();
    if (!drop)
        return;
    if (drop->kind != kind || drop->items.isEmpty() ||
        (kind == ImportDragKind::Folder && drop->items.size() != 1))
        std::abort();
    for (const int item : drop->items)
        if (item < 0 || item >= itemCount)
            std::abort();
    // What was taken is the same drop once written back (the padding aside).
    const QByteArray again = writeImportDrag(window, *drop);
    if (again.size() != bytes.size() ||
        std::memcmp(again.constData() + 12, bytes.data() + 12, size_t(again.size() - 12)))
        std::abort();
}

} // namespace

// Reads the input as a drop of imported voices or of a bank folder.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    uint64_t inputWindow = 0;
    if (size >= sizeof inputWindow)
        std::memcpy(&inputWindow, data, sizeof inputWindow);
    for (const uint64_t window : {inputWindow, fixedWindow})
        for (const qsizetype itemCount : itemCounts)
            for (const ImportDragKind kind : {ImportDragKind::Folder, ImportDragKind::Voices})
                readDrop(bytes, window, itemCount, kind);
    return 0;
}
