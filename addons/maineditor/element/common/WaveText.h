#pragma once

// The wave of an element as the oscillator page's strip and the
// all-elements rows show it (bank, category, number, name) and its
// information text. Names come from the instrument's content and are plain
// text.

#include <QString>

class J7RIMemAPI_vst_kelta_keltb;

namespace ElementPages_vst_kelta_keltb {

// The instrument's wave names as the pages read them; each answers 0 with
// the text set, or another value and the text untouched.
class WaveNameSource {
public:
    virtual ~WaveNameSource() = default;
    virtual int bankName(unsigned bank, QString* name) const = 0;
    // "code:…:name" as stored.
    virtual int waveName(unsigned bank, unsigned number, QString* name) const = 0;
    virtual int categoryName(unsigned category, QString* name) const = 0;
};

// The names of the instrument's memory API.
class MemAPIWaveNames : public WaveNameSource {
public:
    explicit MemAPIWaveNames(const J7RIMemAPI_vst_kelta_keltb& memapi) : m_memapi(memapi) {}
    int bankName(unsigned bank, QString* name) const override;
    int waveName(unsigned bank, unsigned number, QString* name) const override;
    int categoryName(unsigned category, QString* name) const override;

private:
    const J7RIMemAPI_vst_kelta_keltb& m_memapi;
};

struct WaveText {
    QString bank;
    QString category;
    QString number;
    QString name;
};

// The texts of a wave: the name is the last ":" piece of the stored name;
// the category is that of the first piece's code shifted right by 4 when
// there is more than one piece (a code that is no number counts as 0),
// else "--". A failed lookup leaves its text empty.
WaveText waveText(const WaveNameSource& names, int bank, int number);

// A drum key (0 from C0) as note name and octave: "C0", "C#1", "C6".
QString drumKeyName(int key);

// The first line of the information text: the element or drum key, after
// "Part<p> - " in mixing mode; part and element count from 0.
QString waveHeader(bool voiceMode, bool drumVoice, int part, int element);

// The header, then the category, "bank : number" and the name, each
// indented by two spaces on a line of its own.
QString waveInformationText(const QString& header, const WaveText& text);

} // namespace ElementPages_vst_kelta_keltb
