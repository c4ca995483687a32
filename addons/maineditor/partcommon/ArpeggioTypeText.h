#pragma once

// The name row of an arpeggio type as the arpeggiator page shows it (bank,
// category, sub-category, number, name) and the information text of a
// selection. Names come from the instrument's content and are plain text.

#include <QString>

#include <optional>

class J7RIMemAPI_vst_kelta_keltb;

namespace PartCommon_vst_kelta_keltb {

// The instrument's arpeggio names as the name row reads them; each answers
// 0 with the text set, or another value and the text untouched.
class ArpeggioNameSource {
public:
    virtual ~ArpeggioNameSource() = default;
    virtual int bankName(unsigned bank, QString* name) const = 0;
    // "code:…:name" as stored; from 8192 on user arpeggios.
    virtual int storedName(unsigned type, QString* name) const = 0;
    virtual int categoryName(unsigned category, QString* name) const = 0;
    virtual int subCategoryName(unsigned category, unsigned sub, QString* name) const = 0;
};

// The names of the instrument's memory API.
class MemAPIArpeggioNames : public ArpeggioNameSource {
public:
    explicit MemAPIArpeggioNames(const J7RIMemAPI_vst_kelta_keltb& memapi) : m_memapi(memapi) {}
    int bankName(unsigned bank, QString* name) const override;
    int storedName(unsigned type, QString* name) const override;
    int categoryName(unsigned category, QString* name) const override;
    int subCategoryName(unsigned category, unsigned sub, QString* name) const override;

private:
    const J7RIMemAPI_vst_kelta_keltb& m_memapi;
};

struct ArpeggioTypeText {
    QString bank;
    QString category;
    QString subCategory;
    QString number;
    QString name;
};

// The texts of type value type (0: off; from 8192 on user arpeggios,
// counted from 1); nothing for a negative value.
std::optional<ArpeggioTypeText> arpeggioTypeText(const ArpeggioNameSource& names, int type);

// "ARP<n>\n" in voice mode, "Part<p> - ARP<n>\n" in mixing mode, then the
// category, "bank : number" and the name, each indented by two spaces.
// part and selection count from 0.
QString arpeggioInformationText(const ArpeggioTypeText& text, bool voiceMode, int part, int selection);

} // namespace PartCommon_vst_kelta_keltb
