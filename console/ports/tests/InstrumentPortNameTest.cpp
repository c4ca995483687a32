// Which ports are the instrument's, in the names the MIDI services list
// them under: ALSA's own names, and JACK's with the client's name first.
#include "console/ports/InstrumentPortName.h"

#include <gtest/gtest.h>

namespace {

using namespace Console_vst_kelta_keltb;

TEST(AnInstrumentPortName, IsFoundWhereverTheServicePutsItsClientName)
{
    struct Case {
        const char* why;
        const char* listed;
        const char* instrument; // nullptr: no port of the instrument
    };
    const Case cases[] = {
        {"ALSA: the driver's own name", "Orvane KELTA/KELTB Port4", "Orvane KELTA/KELTB Port4"},
        {"ALSA: a second device", "Orvane KELTA/KELTB 2 Port1", "Orvane KELTA/KELTB 2 Port1"},
        {"ALSA: the device twice, kept whole", "Orvane KELTA/KELTB Orvane KELTA/KELTB Port4",
         "Orvane KELTA/KELTB Orvane KELTA/KELTB Port4"},
        {"JACK: the client's name and a word of its own first", "synth out Orvane KELTA/KELTB Port4",
         "Orvane KELTA/KELTB Port4"},
        {"JACK: a client named like the instrument", "Orvane KELTA/KELTB Orvane KELTA/KELTB Port1",
         "Orvane KELTA/KELTB Orvane KELTA/KELTB Port1"},
        {"JACK over a bridge from ALSA", "a2j Orvane KELTA/KELTB [20] (capture): Orvane KELTA/KELTB Port4",
         "Orvane KELTA/KELTB Port4"},
        {"JACK: another scheme behind the client", "system 2- Orvane KELTA/KELTB-4", "2- Orvane KELTA/KELTB-4"},
        {"the editor's own port", "MIDI Client Input port", nullptr},
        {"another device", "synth out Other Synth Port4", nullptr},
        {"a port number the instrument has not", "synth out Orvane KELTA/KELTB Port7", nullptr},
        {"the instrument's name inside a word", "synthOrvane KELTA/KELTB Port4", nullptr},
        {"no port", "Not Assigned", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const QString listed = QString::fromUtf8(c.listed);
        EXPECT_EQ(isInstrumentPortName(listed), c.instrument != nullptr);
        EXPECT_EQ(instrumentPortName(listed).toStdString(), c.instrument != nullptr ? c.instrument : c.listed);
    }
}

} // namespace
