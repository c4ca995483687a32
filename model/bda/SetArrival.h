#pragma once

#include "orv_bda_export.h"

#include <vector>

namespace BDA_vst_kelta_keltb {

class BulkBlock;

// The data blocks of the set being received that have not arrived since its
// header. The instrument sends every data block of a set between its header
// and footer; a footer that comes while one is missing closes a set that a
// lost message cut short, which must not be stored.
class ORV_BDA_EXPORT SetArrival {
public:
    // A header arrived: every block of `expected` is awaited (none for a
    // header whose set the table cannot hold).
    void open(std::vector<BulkBlock*> expected);
    // A data block arrived (a repeated one, or one outside the set, is no
    // matter).
    void arrived(const BulkBlock* block);
    // Whether every awaited block arrived.
    bool complete() const { return m_missing.empty(); }
    // The footer was taken: nothing is awaited until the next header.
    void close() { m_missing.clear(); }

private:
    std::vector<BulkBlock*> m_missing;
};

} // namespace BDA_vst_kelta_keltb
