#pragma once

#include "orv_bda_export.h"

#include <vector>

namespace BDA_vst_kelta_keltb {

class BulkBlock;

// The data blocks of the set being received that have not arrived since its
// header. The instrument sends every data block of a set between its header
// and footer; a footer that comes after some of them while another is
// missing closes a set that a lost message cut short, which must not be
// stored. A set of a header and footer alone carries no data and is no
// such set.
class ORV_BDA_EXPORT SetArrival {
public:
    // A header arrived: every block of `expected` is awaited (none for a
    // header whose set the table cannot hold).
    void open(std::vector<BulkBlock*> expected);
    // A data block arrived (a repeated one, or one outside the set, is no
    // matter).
    void arrived(const BulkBlock* block);
    // Whether some awaited blocks arrived and some did not.
    bool cutShort() const { return m_arrivedAny && !m_missing.empty(); }
    // The footer was taken: nothing is awaited until the next header.
    void close();

private:
    std::vector<BulkBlock*> m_missing;
    bool m_arrivedAny = false;
};

} // namespace BDA_vst_kelta_keltb
