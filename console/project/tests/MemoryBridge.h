/*
 * Stands in for the memory API with plain members that a test sets and inspects directly. Setters
 * replace the stored bytes and getters copy them out, while the flags are independent of both:
 * storing a saved set does not turn savedValid on, and reading one does not consult it. The
 * acceptance checks are likewise separate from the setters, which store whatever they are given.
 * MIDI and bulk calls have no effect.
 */
#pragma once

#include "console/project/CBridgeToIMemAPI.h"

#include "model/bda/ReceivedBlocks.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <map>
#include <vector>

namespace ProjectTest {

// The memory API's mode, saved sets, favourites and received blocks as plain values, for
// tests and fuzz targets of editor images.
class MemoryBridge : public Console_vst_kelta_keltb::CBridgeToIMemAPI {
public:
    using Bytes = std::vector<char>;

    bool isVoiceMode() const override { return voiceMode; }
    bool isSavedParam() const override { return savedValid; }
    bool getSavedMultiParam(void* buffer, int length) const override { return copyOut(multi, buffer, length); }
    bool setSavedMultiParam(const void* bytes, int length) override { return copyIn(multi, bytes, length); }
    bool getSavedArpeggioParam(void* buffer, int length) const override
    {
        return copyOut(arpeggio, buffer, length);
    }
    bool setSavedArpeggioParam(const void* bytes, int length) override
    {
        return copyIn(arpeggio, bytes, length);
    }
    // A part without a saved voice fails, or reads as nothing copied when
    // `missingVoicesEmpty` is set.
    bool getSavedVoiceParam(void* buffer, int length, int part) const override
    {
        auto found = voices.find(part);
        // Using find keeps the lookup const and adds no empty entry. With missingVoicesEmpty set
        // the call succeeds and the buffer keeps what the caller put there.
        if (found == voices.end())
            return missingVoicesEmpty;
        return copyOut(found->second, buffer, length);
    }
    bool setSavedVoiceParam(const void* bytes, int length, int part) override
    {
        return copyIn(voices[part], bytes, length);
    }
    bool getFavoriteData(Bytes& bytes) const override
    {
        // The output is overwritten even when there are no favourites: the caller then gets an
        // empty vector and false.
        bytes = favorites;
        return !favorites.empty();
    }
    bool setFavoriteData(const Bytes& bytes) override
    {
        favorites = bytes;
        // Counts the calls, so that a test can notice a store that repeats the same bytes.
        ++favoriteSets;
        return true;
    }
    bool acceptsFavoriteData(const Bytes& bytes) const override
    {
        return acceptFavorites && bytes.size() <= favoriteLimit;
    }
    bool getReceivedBlockData(Bytes& bytes) const override
    {
        bytes = received;
        return !received.empty();
    }
    bool setReceivedBlockData(const Bytes& bytes) override
    {
        received = bytes;
        return true;
    }
    bool acceptsReceivedBlockData(const Bytes& bytes) const override
    {
        // The check of ReceivedBlocks itself is used, so bytes made up by a test must pass it to
        // be accepted.
        return BDA_vst_kelta_keltb::ReceivedBlocks::isImage(bytes);
    }
    // The MIDI side is not part of an editor image: nothing goes out, nothing is online.
    bool writeMIDI(const void*, int) const override { return false; }
    bool readMIDIFromPort(int, const void*, int, bool, bool) const override { return false; }
    void emitBulkError(Bulk_vst_kelta_keltb::Error) override {}
    void emitBulkTypeChange(Bulk_vst_kelta_keltb::BulkType) override {}
    bool isOnline() const override { return false; }
    bool isBulkTransmitting() const override { return false; }
    int getPartVoiceType(int) override { return 0; }

    bool voiceMode = false;
    bool savedValid = false;
    bool missingVoicesEmpty = false;
    bool acceptFavorites = true;
    size_t favoriteLimit = std::numeric_limits<size_t>::max();
    int favoriteSets = 0;
    Bytes multi, arpeggio, favorites, received;
    std::map<int, Bytes> voices;

private:
    static bool copyOut(const Bytes& from, void* buffer, int length)
    {
        // Copies the shorter of the two lengths: 10 saved bytes into a buffer of 16 leave the last
        // 6 bytes as they were, and the answer is still true.
        std::memcpy(buffer, from.data(), std::min<size_t>(from.size(), static_cast<size_t>(length)));
        return true;
    }
    static bool copyIn(Bytes& to, const void* bytes, int length)
    {
        to.assign(static_cast<const char*>(bytes), static_cast<const char*>(bytes) + length);
        return true;
    }
};

} // namespace ProjectTest
