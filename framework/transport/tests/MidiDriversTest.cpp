/*
 * Checks how the process picks its MIDI service, how the accessor and transport factories work on
 * it, and what is reported when a service cannot be reached. The chosen service is process-wide
 * state, set through an environment variable or MidiDrivers::use(), so a case that changes it puts
 * it back before it ends. A jack_client_open() defined here stands in front of libjack's and
 * counts opens of one server name that belongs to this process. The offline case reads that count
 * together with captured stderr to show that the drivers stay quiet and open no client.
 */
#include "framework/transport/JackMidiDriver.h"
#include "framework/transport/JackServerSocket.h"
#include "framework/transport/JackClients.h"
#include "framework/transport/MidiDrivers.h"
#include "framework/transport/MacIMIDIPortAccessor.h"
#include "framework/transport/RtMidiDriver.h"
#include "framework/transport/TMacMIDI.h"
#include "framework/transport/VirtualMidiDriver.h"

#include <gtest/gtest.h>

#include <jack/jack.h>

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <thread>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

using namespace Transport_vst_kelta_keltb;

namespace {

TEST(MidiDriversTest, ServiceIsChosenAtRunTime)
{
    qputenv("KELTA_MIDI_SERVICE", "alsa");
    EXPECT_EQ(MidiDrivers::current()->name(), QStringLiteral("ALSA"));
    qputenv("KELTA_MIDI_SERVICE", "JACK");
    EXPECT_EQ(MidiDrivers::current()->name(), QStringLiteral("JACK"));
    qunsetenv("KELTA_MIDI_SERVICE");
    // With the variable unset the result depends on the machine, so the expectation is worked out
    // from whether a JACK server listens now.
    EXPECT_EQ(MidiDrivers::current()->name(),
              JackServerSocket::listening() ? QStringLiteral("JACK") : QStringLiteral("ALSA"));

    auto installed = std::make_shared<VirtualMidiDriver>();
    MidiDrivers::use(installed);
    EXPECT_EQ(MidiDrivers::current(), installed);
    // Null takes the installed driver out again; later cases in this process would otherwise work
    // on it. The local pointer still owns the driver, so the comparison below is with a live
    // object.
    MidiDrivers::use(nullptr);
    EXPECT_NE(MidiDrivers::current(), installed);
}

TEST(MidiDriversTest, FactoriesWorkOnTheInstalledService)
{
    // Test mode moves the user's settings to a folder of their own, so the writes and clears below
    // leave the person's settings alone.
    QStandardPaths::setTestModeEnabled(true);
    auto service = std::make_shared<VirtualMidiDriver>();
    service->addSource({QStringLiteral("Synth"), QStringLiteral("Out")});
    service->addDestination({QStringLiteral("Synth"), QStringLiteral("In")});
    MidiDrivers::use(service);

    IMIDIPortAccessor* accessor = MIDIPortAccessor(QStringLiteral("KeltaTest"), QStringLiteral("Factory"));
    // Ports are numbered from 1 in each direction separately: {"Synth", "Out"} becomes "1;Synth
    // Out" among the inputs, and "Synth In" is also number 1 among the outputs.
    EXPECT_EQ(accessor->plugs(false)->values(), QList<QString>{QStringLiteral("1;Synth Out")});
    EXPECT_EQ(accessor->plugs(true)->values(), QList<QString>{QStringLiteral("1;Synth In")});
    TMIDITransport* transport = MIDITransportInstance(accessor);
    EXPECT_EQ(transport->numberOfInputs(), 1);
    EXPECT_NE(transport->openInput(1), 0u);
    EXPECT_NE(transport->openOutput(1), 0u);
    // A note-on of three bytes; the length is passed beside the data because the parameter is an
    // untyped pointer.
    EXPECT_TRUE(transport->outputData(3, "\x90\x3C\x40"));
    // A result of 0 means this was the last reference to the transport. The accessor has its own
    // reference and is still used below.
    EXPECT_EQ(transport->Release(), 0u);

    // Emptied just before the accessor goes, so whatever is found afterwards was written by its
    // release.
    QSettings(QSettings::UserScope, QStringLiteral("KeltaTest"), QStringLiteral("Factory")).clear();
    accessor->Release();
    QSettings stored(QSettings::UserScope, QStringLiteral("KeltaTest"), QStringLiteral("Factory"));
    EXPECT_EQ(stored.value(QStringLiteral("/preferences/SystemPorts/Input/portNames")).toStringList(),
              QStringList{QStringLiteral("1;Synth Out<[Inp]>")});
    // sync() writes the cleared state out before the file is removed; with a change still pending,
    // the destructor of `stored` would write the file again.
    stored.clear();
    stored.sync();
    QFile::remove(stored.fileName());
    MidiDrivers::use(nullptr);
}

TEST(MidiDriversTest, WithoutTheAlsaSequencerTheTransportHasNoClient)
{
    // The case needs the sequencer to be absent, since with one there the driver may well be
    // available.
    if (QFile::exists(QStringLiteral("/dev/snd/seq")))
        GTEST_SKIP() << "this machine has an ALSA sequencer";
    auto alsa = std::make_shared<RtMidiDriver>();
    EXPECT_FALSE(alsa->available());
    EXPECT_EQ(alsa->problem(), QStringLiteral("there is no ALSA sequencer (/dev/snd/seq) and JACK is not in use"));
    EXPECT_TRUE(alsa->endpoints(MidiDirection::Source).isEmpty());
    // The driver is handed in directly, so this case does not depend on the service installed in
    // MidiDrivers.
    TMacMIDI* transport = new TMacMIDI(nullptr, alsa);
    EXPECT_EQ(transport->openInput(1), 0u);
    EXPECT_EQ(transport->openOutput(1), 0u);
    EXPECT_FALSE(transport->outputData(3, "\x90\x3C\x40"));
    // The transport gives its own general message here, not the longer text of the driver's
    // problem().
    EXPECT_EQ(transport->lastError(), QStringLiteral("no MIDI service runs"));
    transport->Release();
}

// The server no JACK runs as, named for this process.
const std::string& missingServer()
{
    // Built once, so that the counter and the case compare against the same name; the process id
    // keeps test programs running side by side apart.
    static const std::string name = "kelta-no-such-server-" + std::to_string(getpid());
    return name;
}

// Libraries of ours interposed on libjack's client open: every open of the
// missing server the process makes is counted, then handed on. Sessions of
// earlier cases may still open clients of a server that runs meanwhile.
std::atomic<int> jackClientOpens{0};

} // namespace

// The program's own symbols come before those of shared libraries in the dynamic lookup, so calls
// resolve here. That needs C linkage, default visibility and libjack's exact signature.
extern "C" __attribute__((visibility("default"))) jack_client_t* jack_client_open(const char* name, jack_options_t options, jack_status_t* status, ...)
{
    using Open = jack_client_t* (*)(const char*, jack_options_t, jack_status_t*, ...);
    // RTLD_NEXT finds the definition after this one, libjack's; a plain lookup by name could find
    // this function again and recurse.
    static const auto next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "jack_client_open"));
    // A server name follows `status` only when this option is set; reading a variable argument
    // that was not passed is undefined.
    if ((options & JackServerName) == 0)
        return next(name, options, status);
    va_list rest;
    va_start(rest, status);
    const char* const server = va_arg(rest, const char*);
    va_end(rest);
    if (server != nullptr && server == missingServer())
        ++jackClientOpens;
    return next(name, options, status, server);
}

namespace {

// Each instance looks for its service and says in one line of its own what
// keeps it offline, in place of the service libraries' lines; with no JACK
// server it opens no JACK client, which would make the user's JACK
// metadata database. The ALSA sequencer's absence, too, is said once an
// instance.
TEST(MidiDriversTest, AServiceThatCannotBeReachedIsSaidInOneLineAnInstanceWithoutAJackClient)
{
    const std::string& server = missingServer();
    const QString database = QStringLiteral("/dev/shm/jack_db-%1").arg(getuid());
    // A database left by an earlier JACK client proves nothing, so its absence is checked below
    // only if it was absent here.
    const bool databaseBefore = QFileInfo::exists(database);
    const bool alsaThere = QFile::exists(QStringLiteral("/dev/snd/seq"));
    // The counter runs for the whole process, so the case compares differences and not absolute
    // values.
    const int opensBefore = jackClientOpens;
    // Capturing starts before the first driver is made, because its line may come at any moment
    // after that.
    testing::internal::CaptureStderr();
    for (int instance = 0; instance < 2; ++instance) {
        JackMidiDriver jack(server);
        // The driver looks for its server on another thread, so problem() is polled. If 20 seconds
        // pass without an answer, the text is still empty and the startsWith check below fails.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (jack.problem().isEmpty() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10)); // the keeper's first look
        EXPECT_FALSE(jack.available());
        EXPECT_TRUE(jack.endpoints(MidiDirection::Source).isEmpty());
        EXPECT_TRUE(jack.problem().startsWith(
            QStringLiteral("no JACK server \"%1\" runs").arg(QString::fromStdString(server))))
            << jack.problem().toStdString(); // PipeWire's libjack adds where it looked
        if (!alsaThere) {
            EXPECT_FALSE(RtMidiDriver().available());
        }
    }
    // Both JACK drivers were destroyed at the end of their loop turns, so their output is complete
    // when the capture is read.
    const QStringList lines =
        QString::fromStdString(testing::internal::GetCapturedStderr()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(jackClientOpens, opensBefore);
    if (!databaseBefore) {
        EXPECT_FALSE(QFileInfo::exists(database));
    }
    // The count sees the process's opens of that server (this one makes the
    // database).
    {
        // This open goes past the driver, so it takes the clients' lock itself. JackNoStartServer
        // keeps libjack from starting a server of that name.
        std::lock_guard opening(JackClients::lock());
        if (jack_client_t* never = jack_client_open("kelta never", JackOptions(JackNoStartServer | JackServerName),
                                                    nullptr, server.c_str()))
            jack_client_close(never);
    }
    // Exactly one more open is counted, which shows that the unchanged count above was not due to
    // a counter that misses calls.
    EXPECT_EQ(jackClientOpens, opensBefore + 1);
    const QStringList jackLines = lines.filter(QStringLiteral("no JACK server"));
    // An assertion that ends the case, because the next check indexes both lines.
    ASSERT_EQ(jackLines.size(), 2) << lines.join(QLatin1Char('\n')).toStdString();
    // The part before the first colon names the instance: "KELTA_KELTB 2: the MIDI ..." gives
    // "KELTA_KELTB 2".
    EXPECT_NE(jackLines[0].section(QLatin1Char(':'), 0, 0), jackLines[1].section(QLatin1Char(':'), 0, 0))
        << "each line names its instance";
    if (!alsaThere) {
        EXPECT_EQ(lines.filter(QStringLiteral("no ALSA sequencer")).size(), 2) << lines.join(QLatin1Char('\n')).toStdString();
    }
    // Two JACK lines, and two more when the ALSA sequencer is missing, make 4. One extra line from
    // a service library breaks the count.
    EXPECT_EQ(lines.size(), alsaThere ? 2 : 4) << lines.join(QLatin1Char('\n')).toStdString();
    for (const QString& line : lines)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^KELTA_KELTB( [0-9]+)?: the MIDI service is unreachable: "))
                        .match(line)
                        .hasMatch())
            << line.toStdString();
}

TEST(MidiDriversTest, PortNamesOfBothServicesAreTakenApart)
{
    // The first colon parts client from port, and the trailing " 20:0", ALSA's client and port
    // numbers, is dropped.
    EXPECT_EQ(RtMidiDriver::endpointFromPortName("Synth:Synth MIDI 1 20:0"),
              (MidiEndpoint{QStringLiteral("Synth"), QStringLiteral("Synth MIDI 1")}));
    EXPECT_EQ(RtMidiDriver::endpointFromPortName("system:midi_capture_1"),
              (MidiEndpoint{QStringLiteral("system"), QStringLiteral("midi_capture_1")}));
    // Only the first colon splits: "a2j" is the client, and the later ": " stays in the port's
    // name, as does the final " 1", which is no number pair.
    EXPECT_EQ(RtMidiDriver::endpointFromPortName("a2j:Box [24] (capture): Box MIDI 1"),
              (MidiEndpoint{QStringLiteral("a2j"), QStringLiteral("Box [24] (capture): Box MIDI 1")}));
    // Without a colon the whole text is the port's name and the client is empty.
    EXPECT_EQ(RtMidiDriver::endpointFromPortName("lonely"),
              (MidiEndpoint{QString(), QStringLiteral("lonely")}));
}

} // namespace
