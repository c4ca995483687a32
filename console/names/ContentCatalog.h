#pragma once

#include "console_export.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ContSrv_vst_kelta_keltb {
struct _ContentInfo;
}

namespace ConsoleNames_vst_kelta_keltb {

// What the catalogue asks of the content server (the content work of the
// server stack); each answers a content-server result code.
class ContentSource {
public:
    virtual ~ContentSource() = default;
    virtual uint32_t contentName(uint32_t type, uint32_t number, std::string& name) = 0;
    virtual uint32_t contentInformation(uint32_t type, uint32_t number, ContSrv_vst_kelta_keltb::_ContentInfo& info) = 0;
    virtual uint32_t contentList(uint32_t type, std::vector<ContSrv_vst_kelta_keltb::_ContentInfo>& list) = 0;
    // Stores the favourite flag (1 or 0) of a content; `rewrite` writes the favourite file.
    virtual uint32_t setFavoriteFlag(uint32_t type, uint32_t number, bool marked, bool rewrite) = 0;
};

// The instrument's own favourite marks: the parameter model's favourite
// value, whose updater sends the favourite message of one voice.
class FavoriteMirror {
public:
    virtual ~FavoriteMirror() = default;
    virtual void write(uint8_t msb, uint8_t lsb, uint8_t program, uint8_t flag) = 0;
};

// The names, lists and favourite marks of the instrument's contents as the
// content server holds them: voices by content number (MSB << 16 | LSB << 8
// | program), arpeggios, waveforms and initialise templates. Favourite
// changes are mirrored to the instrument. Nothing is cached.
class CONSOLE_EXPORT ContentCatalog {
public:
    // Arpeggio keys from kUserArpeggioKey on, and waveform keys above
    // kUserWaveformKey, name user contents.
    static constexpr uint32_t kUserArpeggioKey = 8192;
    static constexpr uint32_t kUserWaveformKey = 8192;

    ContentCatalog(ContentSource& contents, FavoriteMirror& mirror) : m_contents(contents), m_mirror(mirror) {}

    // The content server's name, empty when it has none.
    std::string voiceName(uint32_t number) const;
    // Every slot of the parameter model's voice banks that holds a voice or
    // is empty, by content number.
    std::map<uint32_t, std::string> voiceList() const;
    std::string arpeggioName(uint32_t key) const;
    // Preset arpeggios under 1, 2, …; user arpeggios under 8192, 8193, ….
    std::map<uint32_t, std::string> arpeggioList() const;
    // Bank 0 preset, bank 1 user waveforms; empty for another bank.
    std::string waveName(uint32_t bank, uint32_t number) const;
    // Preset waveforms but the first under 1, 2, …; user waveforms under 8193, 8194, ….
    std::map<uint32_t, std::string> waveList() const;
    // The initialise templates under 0, 1, ….
    std::map<uint32_t, std::string> initializeList() const;

    // Whether the voice is marked (flag 1 or 2) or not (0 or 3); false, with
    // `marked` unchanged, when the content server has no record of it or
    // another flag.
    bool voiceFavoritesFlag(uint32_t number, bool& marked) const;
    // Stores the mark and, once stored, mirrors it to the instrument; false
    // when the content server refused it.
    bool setVoiceFavoritesFlag(uint32_t number, bool marked);
    // Clears every voice's mark, mirroring each when `toInstrument`; false
    // when the content server gave no list or refused a change.
    bool clearAllVoiceFavoritesFlag(bool toInstrument);

private:
    void mirror(uint32_t number, bool marked);

    ContentSource& m_contents;
    FavoriteMirror& m_mirror;
};

} // namespace ConsoleNames_vst_kelta_keltb
