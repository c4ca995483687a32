/*
 * Copies messages into a ring of 32-bit words and gives out views of them, tracked by counts that
 * only grow and are reduced modulo the capacity to find a place. push() writes a record first and
 * raises m_pushed last, which publishes the record together with a wrap mark laid before it.
 * read() only looks and moves no count, so release() walks the same records again to learn how
 * many bytes to give back. Both walks use recordAt(), which has to skip the same bytes that push()
 * skipped.
 */
#include "console/midi/HandOffRing.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace J7REditorMidi_vst_kelta_keltb {

namespace {

std::size_t wholeWords(std::size_t bytes, std::size_t word)
{
    // The cap leaves space for rounding up within 32 bits, so a stored length can never equal
    // kWrap. With 4-byte words, 10 bytes become 12, and 0 becomes 4.
    bytes = std::min<std::size_t>(bytes, std::numeric_limits<std::uint32_t>::max() - word);
    return std::max<std::size_t>((bytes + word - 1) / word, 1) * word;
}

} // namespace

HandOffRing::HandOffRing(std::size_t byteCapacity, std::size_t messageCapacity)
    : m_byteCapacity(wholeWords(byteCapacity, kWord)), m_messageCapacity(std::max<std::size_t>(messageCapacity, 1)),
      // Left uninitialised: pages are only touched as messages reach them.
      m_words(std::make_unique_for_overwrite<std::uint32_t[]>(m_byteCapacity / kWord))
{
}

HandOffRing::~HandOffRing() = default;

bool HandOffRing::push(std::span<const unsigned char> message)
{
    std::size_t const length = message.size();
    if (length == 0 || length > m_byteCapacity)
        return false;
    std::size_t const record = recordSize(length);
    std::uint64_t const pushed = m_pushed.load(std::memory_order_relaxed);
    // The reader stores its byte count before its message count: a message
    // count seen here comes with at least the bytes it released.
    std::uint64_t const released = m_released.load(std::memory_order_acquire);
    if (pushed - released >= m_messageCapacity)
        return false;
    std::uint64_t const bytesReleased = m_bytesReleased.load(std::memory_order_acquire);
    std::size_t pos = static_cast<std::size_t>(m_bytesPushed % m_byteCapacity);
    std::size_t const room = m_byteCapacity - pos;
    // Records and capacity are whole words, so room is at least one word and the mark fits. With
    // capacity 32, position 24 and a 5-byte message, the record takes 12 bytes but room is 8: the
    // push needs 20 free bytes, marks 24 and writes at 0.
    bool const wrap = room < record;
    std::uint64_t const needed = wrap ? room + record : record;
    if (m_bytesPushed + needed - bytesReleased > m_byteCapacity)
        return false;
    if (wrap) {
        m_words[pos / kWord] = kWrap;
        m_bytesPushed += room;
        pos = 0;
    }
    m_words[pos / kWord] = static_cast<std::uint32_t>(length);
    std::memcpy(reinterpret_cast<unsigned char*>(m_words.get()) + pos + kWord, message.data(), length);
    m_bytesPushed += record;
    // Sequentially consistent: a reader that announces it sleeps and then
    // finds the ring empty is seen by this pusher's look at its announcement.
    m_pushed.store(pushed + 1, std::memory_order_seq_cst);
    return true;
}

std::size_t HandOffRing::recordAt(std::uint64_t& byteCount) const
{
    std::size_t pos = static_cast<std::size_t>(byteCount % m_byteCapacity);
    // A mark is published only along with the record after it, so a length is sure to stand at the
    // front. With capacity 32, byte count 56 is position 24; a mark there moves the count to 64.
    if (m_words[pos / kWord] == kWrap) {
        byteCount += m_byteCapacity - pos;
        pos = 0;
    }
    return pos;
}

std::size_t HandOffRing::read(std::span<const unsigned char>* out, std::size_t max) const
{
    std::uint64_t const released = m_released.load(std::memory_order_relaxed);
    std::uint64_t const pushed = m_pushed.load(std::memory_order_acquire);
    std::size_t const count = static_cast<std::size_t>(std::min<std::uint64_t>(pushed - released, max));
    std::uint64_t at = m_bytesReleased.load(std::memory_order_relaxed);
    const auto* bytes = reinterpret_cast<const unsigned char*>(m_words.get());
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t const pos = recordAt(at);
        std::uint32_t const length = m_words[pos / kWord];
        out[i] = {bytes + pos + kWord, length};
        at += recordSize(length);
    }
    return count;
}

void HandOffRing::release(std::size_t count)
{
    std::uint64_t at = m_bytesReleased.load(std::memory_order_relaxed);
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t const pos = recordAt(at);
        at += recordSize(m_words[pos / kWord]);
    }
    // The lengths must be read before this store: from then on the pusher may overwrite them.
    m_bytesReleased.store(at, std::memory_order_release);
    m_released.store(m_released.load(std::memory_order_relaxed) + count, std::memory_order_release);
}

} // namespace J7REditorMidi_vst_kelta_keltb
