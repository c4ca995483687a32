/*
 * Builds the XML text that describes a voice preset to the host. A fixed table of attributes, some
 * constant and some taken from the host categories, is turned line by line into text. Nothing is
 * escaped on the way, so a value must already be fit to stand between double quotes in XML.
 */
#include "vst/presets/PresetMetaInfo.h"

#include <array>
#include <string_view>

namespace VstPresets_vst_kelta_keltb {

namespace {

// The value owns its text because one entry is joined at run time; the views point at literals and
// constants that live as long as the program.
struct Attribute {
    std::string_view id;
    std::string value;
    std::string_view type;
    std::string_view flags;
};

constexpr std::string_view kWriteProtected = "writeProtected";

} // namespace

std::string presetMetaInfo(const HostCategories& host)
{
    // Rows come out in this order. Category "Keyboard" with sub-category "E. Piano" gives
    // "Keyboard|E. Piano"; an empty sub-category keeps the bar, as in "Organ|".
    const std::array<Attribute, 11> attributes{{
        {"FileType", "VST3 Preset", "string", kWriteProtected},
        {"MediaRating", "3", "int", ""},
        {"MediaType", "VstPreset", "string", kWriteProtected},
        {"PlugInCategory", kPluginSubCategories, "string", kWriteProtected},
        {"PlugInName", kPluginName, "string", kWriteProtected},
        {"MusicalInstrument", host.category + "|" + host.subCategory, "string", kWriteProtected},
        {"MusicalCharacter", host.character, "string", kWriteProtected},
        {"PlugInVendor", kPluginVendor, "string", kWriteProtected},
        {"MusicalCategory", host.category, "string", kWriteProtected},
        {"MusicalMidiInstrument", kPluginName, "string", kWriteProtected},
        {"VST3UniqueID", kProcessorClassId, "string", kWriteProtected},
    }};

    std::string xml = "<?xml version=\"1.0\" encoding=\"US-ASCII\"?>\n<MetaInfo>\n";
    for (const Attribute& a : attributes) {
        xml += "\t<Attribute id=\"";
        xml += a.id;
        xml += "\" value=\"";
        xml += a.value;
        xml += "\" type=\"";
        xml += a.type;
        xml += "\" flags=\"";
        xml += a.flags;
        xml += "\"/>\n";
    }
    xml += "</MetaInfo>";
    return xml;
}

} // namespace VstPresets_vst_kelta_keltb
