#pragma once

// The bytes an import dialog's list puts on a drag of its voices, and the
// reader its own user-bank list uses on a drop. Any client of the display
// server can offer a drag of this type, so the reader trusts nothing in it.
//
// Layout, in the machine's byte order: the source dialog's window id (64
// bits), a folder flag byte (1: a whole bank folder, 0: single voices), three
// bytes of padding, the count n of entries (32 bits) and n entries of 32
// bits, the import list's item indices.

#include "import_store_addon_export.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <cstdint>
#include <optional>

namespace ImportStore_vst_kelta_keltb {

inline constexpr char ImportMimeSignature[] = "application/x-orvane-vst_kelta_keltb-import";

enum class ImportDragKind { Voices, Folder };

struct ImportDrag {
    ImportDragKind kind = ImportDragKind::Voices;
    // Item indices in the import list: for a folder the first item of the
    // bank, for voices the dragged ones in their selection order.
    QList<int> items;
};

IMPORT_STORE_ADDON_EXPORT QByteArray writeImportDrag(uint64_t windowId, const ImportDrag& drag);

// Reads a drop on behalf of one import dialog. The window id only filters:
// a drag from any other window is refused and the id is never used to find
// one. A payload is taken only when it is of the expected kind, its count
// fits (one for a folder, at least one for voices), its size is exactly that
// of its count, reckoned in 64 bits, and every entry is an item of the
// import list, so each can be used as an index.
class IMPORT_STORE_ADDON_EXPORT ImportDropReader {
public:
    enum class Refusal { None, Short, ForeignWindow, WrongKind, WrongCount, WrongSize, UnknownItem };

    // itemCount: the number of items of the import list's view the entries
    // index.
    ImportDropReader(uint64_t ownWindowId, qsizetype itemCount)
        : m_ownWindowId(ownWindowId), m_itemCount(itemCount)
    {
    }

    std::optional<ImportDrag> read(QByteArrayView bytes, ImportDragKind expected);
    // Why the last read refused its payload.
    Refusal refusal() const { return m_refusal; }

private:
    std::optional<ImportDrag> refuse(Refusal why);

    uint64_t m_ownWindowId;
    qsizetype m_itemCount;
    Refusal m_refusal = Refusal::None;
};

} // namespace ImportStore_vst_kelta_keltb
