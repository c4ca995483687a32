// Which ports are the instrument's, in the names the MIDI services list
// them under: ALSA's own names, and JACK's with the client's name first.
#include "console/ports/InstrumentPortName.h"

#include <gtest/gtest.h>

namespace {

using namespace Console_vst_kelta_keltb;

TEST(AnInstrumentPortName, IsFoundWhereverTheServicePutsItsClientName)
{
    // One listed name with what both functions must make of it. The two flags are separate because
    // some names say which direction they belong to.
    struct Case {
        const char* why;
        const char* listed;
        const char* instrument; // nullptr: no port of the instrument
        bool input;             // the instrument's among the ports an editor reads from
        bool output;            // the instrument's among the ports an editor writes to
    };
    // The result runs from the instrument's name to the end, so "synth:out Orvane KELTA/KELTB
    // Port1" loses "synth:out ". A device given twice stays whole, because the text fits from its
    // first mention on. In the bridge row "[20] (capture):" follows the first mention, which fits
    // no port name, so the result starts at the second. The name must begin a word, and Port7 is
    // refused.
    const Case cases[] = {
        {"ALSA: the driver's own name", "Orvane KELTA/KELTB Port4", "Orvane KELTA/KELTB Port4", true, true},
        {"ALSA: a second device", "Orvane KELTA/KELTB 2 Port1", "Orvane KELTA/KELTB 2 Port1", true, true},
        {"ALSA: the device twice, kept whole", "Orvane KELTA/KELTB Orvane KELTA/KELTB Port4",
         "Orvane KELTA/KELTB Orvane KELTA/KELTB Port4", true, true},
        {"JACK: the client's name and a word of its own first", "synth out Orvane KELTA/KELTB Port4",
         "Orvane KELTA/KELTB Port4", true, true},
        {"JACK: the client's name as JACK writes it", "synth:out Orvane KELTA/KELTB Port1",
         "Orvane KELTA/KELTB Port1", true, true},
        {"JACK: a client named like the instrument", "Orvane KELTA/KELTB Orvane KELTA/KELTB Port1",
         "Orvane KELTA/KELTB Orvane KELTA/KELTB Port1", true, true},
        {"JACK over a bridge from ALSA", "a2j Orvane KELTA/KELTB [20] (capture): Orvane KELTA/KELTB Port4",
         "Orvane KELTA/KELTB Port4", true, true},
        {"JACK: another scheme behind the client", "system 2- Orvane KELTA/KELTB-4", "2- Orvane KELTA/KELTB-4",
         true, true},
        {"a scheme that names the directions apart: an input", "system ORVANE USB IN 1-1", "ORVANE USB IN 1-1", true,
         false},
        {"a scheme that names the directions apart: an output", "system ORVANE USB OUT 1-4", "ORVANE USB OUT 1-4",
         false, true},
        {"the editor's own port", "MIDI Client Input port", nullptr, false, false},
        {"another device", "synth out Other Synth Port4", nullptr, false, false},
        {"a port number the instrument has not", "synth out Orvane KELTA/KELTB Port7", nullptr, false, false},
        {"the instrument's name inside a word", "synthOrvane KELTA/KELTB Port4", nullptr, false, false},
        {"no port", "Not Assigned", nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const QString listed = QString::fromUtf8(c.listed);
        // "ORVANE USB IN 1-1" counts only among the inputs and "ORVANE USB OUT 1-4" only among the
        // outputs; names without a direction count in both.
        EXPECT_EQ(isInstrumentPortName(listed, false), c.input);
        EXPECT_EQ(isInstrumentPortName(listed, true), c.output);
        // A name that is not the instrument's comes back unchanged, so the result alone does not
        // tell whether it was one; isInstrumentPortName() has to be asked for that.
        EXPECT_EQ(instrumentPortName(listed).toStdString(), c.instrument != nullptr ? c.instrument : c.listed);
    }
}

} // namespace
