#pragma once

// The wave of an element as an element row shows it: the name in the wave
// field and the four-line information text (part and element, category,
// bank and number, name). A stored wave name reads "code:…:name"; the
// category is the leading code shifted right by four bits. Names come from
// the instrument's content and are plain text.

#include <QString>

class J7RIMemAPI_vst_kelta_keltb;

namespace ElementScaleAll_vst_kelta_keltb {

// The category text of a wave whose name carries no code.
inline constexpr const char* NoCategory = "--";

// The instrument's wave names as the row reads them; each answers 0 with
// the text set, or another value and the text untouched.
class WaveNameSource {
public:
    virtual ~WaveNameSource() = default;
    virtual int bankName(unsigned bank, QString* name) const = 0;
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

struct ElementWaveText {
    QString name;
    QString information;
};

// The texts of wave number of bank for element of part (both counted from
// 0; the information text counts them from 1, the wave number as it is).
// A failing name lookup leaves its text empty.
ElementWaveText elementWaveText(const WaveNameSource& names, int bank, int number, int part, int element);

} // namespace ElementScaleAll_vst_kelta_keltb
