/*
 * Compares the whole meta information text for one set of host categories, so a change in order,
 * tabs, line feeds or quoting shows up.
 */
#include "vst/presets/PresetMetaInfo.h"

#include <gtest/gtest.h>

using namespace VstPresets_vst_kelta_keltb;

TEST(PresetMetaInfoTest, ElevenAttributeLinesNameTheFileThePlugInAndTheVoicesHostCategories)
{
    // Adjacent literals join into one string, so a line feed is expected only where \n is written;
    // some attributes merely span two source lines. There is none after the closing tag.
    // MediaRating is the one attribute with type int and empty flags.
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"US-ASCII\"?>\n"
        "<MetaInfo>\n"
        "\t<Attribute id=\"FileType\" value=\"VST3 Preset\" type=\"string\" flags=\"writeProtected\"/>\n"
        "\t<Attribute id=\"MediaRating\" value=\"3\" type=\"int\" flags=\"\"/>\n"
        "\t<Attribute id=\"MediaType\" value=\"VstPreset\" type=\"string\" flags=\"writeProtected\"/>\n"
        "\t<Attribute id=\"PlugInCategory\" value=\"Instrument|External|OnlyRT|DSPBased\" type=\"string\" "
        "flags=\"writeProtected\"/>\n"
        "\t<Attribute id=\"PlugInName\" value=\"KELTA/KELTB VST\" type=\"string\" "
        "flags=\"writeProtected\"/>\n"
        "\t<Attribute id=\"MusicalInstrument\" value=\"Drum&amp;Perc|GM Drum\" type=\"string\" "
        "flags=\"writeProtected\"/>\n"
        "\t<Attribute id=\"MusicalCharacter\" value=\"\" type=\"string\" flags=\"writeProtected\"/>\n"
        "\t<Attribute id=\"PlugInVendor\" value=\"Orvane Corporation\" type=\"string\" "
        "flags=\"writeProtected\"/>\n"
        "\t<Attribute id=\"MusicalCategory\" value=\"Drum&amp;Perc\" type=\"string\" "
        "flags=\"writeProtected\"/>\n"
        "\t<Attribute id=\"MusicalMidiInstrument\" value=\"KELTA/KELTB VST\" type=\"string\" "
        "flags=\"writeProtected\"/>\n"
        "\t<Attribute id=\"VST3UniqueID\" value=\"A1E43FCBF50A4906BCBDFED12647F23B\" type=\"string\" "
        "flags=\"writeProtected\"/>\n"
        "</MetaInfo>";
    // The category holds "&amp;" and must come out unchanged, not escaped a second time to
    // "&amp;amp;". It appears twice, alone and joined as "Drum&amp;Perc|GM Drum". The empty
    // character still gets its line.
    EXPECT_EQ(presetMetaInfo({"Drum&amp;Perc", "GM Drum", ""}), expected);
}
