// What the window says while the editor is offline for want of a MIDI
// service: the service's own line and what brings that service up.
#include "console/ports/OfflineAdvice.h"

#include <gtest/gtest.h>

namespace {

using Console_vst_kelta_keltb::offlineAdvice;

TEST(OfflineAdvice, SaysTheServicesLineAndWhatBringsThatServiceUp)
{
    struct Case {
        const char* why;
        const char* service;
        const char* problem;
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
    EXPECT_TRUE(offlineAdvice(nullptr).isEmpty()) << "no memory API, no proxy to ask";
}

} // namespace
