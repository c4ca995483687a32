// What the window says while the editor is offline for want of a MIDI
// service: the service's own line, what brings that service up, and which
// service the editor uses and where another is chosen.
#include "console/ports/OfflineAdvice.h"

#include <gtest/gtest.h>

namespace {

using Console_vst_kelta_keltb::offlineAdvice;
using Console_vst_kelta_keltb::serviceChoiceNote;
using Transport_vst_kelta_keltb::MidiService;
using By = Transport_vst_kelta_keltb::MidiServiceChoice::By;

// An empty problem must give an empty advice. Any other problem gives "Offline: ", the problem, a
// full stop and a second line with the remedy for that service. "virtual" with "stopped" has no
// remedy of its own, so its second line is the general "Start the MIDI service".
TEST(OfflineAdvice, SaysTheServicesLineAndWhatBringsThatServiceUp)
{
    struct Case {
        const char* why;
        const char* service;
        const char* problem;
        // Compared whole, so the line break and punctuation count too. The problem comes without a
        // final full stop; the advice adds it.
        const char* advice;
    };
    const Case cases[] = {
        {"a running service needs no advice", "JACK", "", ""},
        {"JACK without a server", "JACK", "no JACK server \"default\" runs",
         "Offline: no JACK server \"default\" runs.\nStart the JACK server, then connect the instrument."},
        {"ALSA without its sequencer", "ALSA", "there is no ALSA sequencer (/dev/snd/seq) and JACK is not in use",
         "Offline: there is no ALSA sequencer (/dev/snd/seq) and JACK is not in use.\n"
         "Load the ALSA sequencer (modprobe snd-seq), then connect the instrument."},
        {"a service of another name still gets an advice", "virtual", "stopped",
         "Offline: stopped.\nStart the MIDI service, then connect the instrument."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(offlineAdvice(QString::fromUtf8(c.service), QString::fromUtf8(c.problem)), QString::fromUtf8(c.advice))
            << c.why;
    // A single null argument stands for having nothing to ask, and the answer must then be an
    // empty text.
    EXPECT_TRUE(offlineAdvice(nullptr).isEmpty()) << "no memory API, no proxy to ask";
}

// The wording depends on who chose the service and on whether the setting still matches the one in
// use. JACK in use with Alsa asked gives "JACK; ALSA at the next start", since a changed setting
// leaves the running service alone.
TEST(OfflineAdvice, NamesTheServiceInUseAndWhereAnotherIsChosen)
{
    struct Case {
        const char* why;
        const char* service;
        // With By::Environment the note names the variable and does not mention Setup.
        By by;
        // The setting as it stands now, which may differ from the service in use.
        MidiService asked;
        const char* note;
    };
    const Case cases[] = {
        {"JACK chosen automatically", "JACK", By::Setting, MidiService::Automatic,
         "MIDI service JACK (automatic); Setup's MIDI Service chooses another at the next start."},
        {"ALSA chosen automatically", "ALSA", By::Setting, MidiService::Automatic,
         "MIDI service ALSA (automatic); Setup's MIDI Service chooses another at the next start."},
        {"JACK chosen in Setup", "JACK", By::Setting, MidiService::Jack,
         "MIDI service JACK, as chosen in Setup's MIDI Service."},
        {"another chosen in Setup since the start", "JACK", By::Setting, MidiService::Alsa,
         "MIDI service JACK; ALSA at the next start, as chosen in Setup's MIDI Service."},
        {"chosen by the environment", "ALSA", By::Environment, MidiService::Alsa,
         "MIDI service ALSA, as KELTA_MIDI_SERVICE in the environment chooses."},
        {"a service a person cannot choose", "virtual", By::Setting, MidiService::Jack, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(serviceChoiceNote(QString::fromUtf8(c.service), c.by, c.asked), QString::fromUtf8(c.note)) << c.why;
    EXPECT_TRUE(serviceChoiceNote(nullptr).isEmpty()) << "no memory API, no proxy to ask";
}

} // namespace
