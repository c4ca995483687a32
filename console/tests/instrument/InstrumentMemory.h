#pragma once

#include "console/tests/instrument/InstrumentMessages.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace BDA_vst_kelta_keltb {
class BulkExecuterCreator;
class BulkTable;
} // namespace BDA_vst_kelta_keltb

namespace InstrumentSim {

// The high address bytes of a bulk block's header and footer, and the middle
// byte of a mixing voice's blocks.
inline constexpr unsigned char kHeaderHigh = 0x0E;
inline constexpr unsigned char kFooterHigh = 0x0F;
inline constexpr unsigned char kMixingVoiceMid = 0x31;

// The mode (0A 00 01; 0 the voice mode, 2 and 3 multi modes) and the
// part-set control (0D 00 00), the part whose voice the voice blocks
// address in a multi mode.
inline constexpr InstrumentAddress kModeAddress{0x0A, 0x00, 0x01};
inline constexpr unsigned char kVoiceMode = 0;
inline constexpr InstrumentAddress kPartSetControl{0x0D, 0x00, 0x00};

// Where a block lies: in the set a header opens (a voice, the multi, ...),
// or on its own (system, names, favourite flags: set kNoSet).
inline constexpr InstrumentAddress kNoSet{0, 0, 0};

struct BlockPlace {
    enum class Kind { Header, Data, Footer, Single };
    Kind kind = Kind::Single;
    InstrumentAddress set = kNoSet;
    InstrumentAddress address{};
    int size = 0;
    // The block's kind in the bulk engine's table (its BulkBlockType).
    uint32_t type = 0;
};

// The instrument's memory: bytes by instrument address, in the blocks of
// the bulk engine's table (their addresses, sets and sizes), plus the
// loose parameters that lie in no block (mode, events, panel state). Every
// block starts as zeros and is made when first touched. It knows nothing of
// the editor's parameter model: a parameter change writes its data bytes at
// its address, a request reads them back. The voice blocks (40 to 47) carry
// no part: in the voice mode they address the voice edit buffer, in a multi
// mode the voice of the part that the part-set control selects (part 1
// until a part-set control below 16 arrives).
//
// Safe to use from several threads.
class InstrumentMemory {
public:
    InstrumentMemory();
    ~InstrumentMemory();

    InstrumentMemory(const InstrumentMemory&) = delete;
    InstrumentMemory& operator=(const InstrumentMemory&) = delete;

    // The blocks that answer a bulk request, in sending order: the header,
    // the set's data blocks and the footer, or one single block; empty for
    // an address the table does not know. A multi part's voice (0E 30 pp)
    // is a drum or a normal voice as the part's bank select in the multi
    // says.
    std::vector<BlockPlace> answerTo(const InstrumentAddress& request);
    // The place of a dumped block: a data block of the open set, or a
    // single block; none when the table has no such block there.
    std::optional<BlockPlace> placeOf(const InstrumentAddress& set, const InstrumentAddress& address);

    QByteArray read(const BlockPlace& place);
    // False (nothing written) when the data's size is not the block's.
    bool write(const BlockPlace& place, const QByteArray& data);

    // A parameter: its data bytes at its address in the edit buffer or the
    // single block that holds it, else a loose parameter. The width of a
    // read is that of the last write of the address (1 when never written),
    // unless given.
    void writeParameter(const InstrumentAddress& address, const QByteArray& data);
    QByteArray readParameter(const InstrumentAddress& address, std::optional<int> width = std::nullopt);
    // A voice block's parameter of the multi part's voice (0E 30 pp),
    // whatever the mode and the part-set control; empty when that voice
    // has no such block.
    QByteArray readPartVoiceParameter(unsigned char part, const InstrumentAddress& address,
                                      std::optional<int> width = std::nullopt);
    // The part whose voice a parameter address lies in now: the part-set
    // control's for a voice block in a multi mode; none otherwise.
    std::optional<unsigned char> voicePartOf(const InstrumentAddress& address);
    // Everything held: each block's bytes by its set and address, then
    // each loose parameter's by its address (set kNoSet).
    using Contents = std::map<std::pair<InstrumentAddress, InstrumentAddress>, QByteArray>;
    Contents contents() const;
    // The addresses written that lie in no block, in address order.
    std::vector<InstrumentAddress> looseAddresses() const;

    // Mixing voice pp (0 to 15) held or not; a removed one reads as zeros.
    void setMixingVoiceHeld(unsigned char number, bool held);
    // A header or footer of a mixing voice's removal (0E/0F 31 4p).
    static bool isMixingVoiceRemoval(const InstrumentAddress& address);

private:
    using Key = std::pair<InstrumentAddress, InstrumentAddress>; // set, block
    std::vector<BlockPlace> layoutOf(const InstrumentAddress& request);
    std::vector<BlockPlace> partVoiceLayout(unsigned char part);
    QByteArray& bytesOf(const BlockPlace& place);
    // The place holding a parameter address and the offset in it: in the
    // block of that address among `layout`'s data blocks.
    static std::optional<std::pair<BlockPlace, int>> placeIn(const std::vector<BlockPlace>& layout,
                                                             const InstrumentAddress& address);
    std::optional<std::pair<BlockPlace, int>> parameterPlace(const InstrumentAddress& address);
    std::optional<unsigned char> voicePart(const InstrumentAddress& address);
    QByteArray readAt(const std::optional<std::pair<BlockPlace, int>>& place,
                      const InstrumentAddress& address, std::optional<int> width);

    mutable std::mutex m_mutex;
    std::unique_ptr<BDA_vst_kelta_keltb::BulkExecuterCreator> m_executers;
    std::unique_ptr<BDA_vst_kelta_keltb::BulkTable> m_table;
    std::map<InstrumentAddress, std::vector<BlockPlace>> m_layouts; // by request address
    std::map<Key, QByteArray> m_blocks;
    std::map<InstrumentAddress, QByteArray> m_loose;
    std::map<InstrumentAddress, int> m_widths;
    std::array<bool, 16> m_mixingVoices{};
    unsigned char m_partSetControl = 0;
};

} // namespace InstrumentSim
