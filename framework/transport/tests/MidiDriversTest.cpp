#include "framework/transport/MidiDrivers.h"
#include "framework/transport/MacIMIDIPortAccessor.h"
#include "framework/transport/RtMidiDriver.h"
#include "framework/transport/TMacMIDI.h"
#include "framework/transport/VirtualMidiDriver.h"

#include <gtest/gtest.h>

#include <QFile>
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
    EXPECT_EQ(MidiDrivers::current()->name(),
              RtMidiDriver::jackServerRuns() ? QStringLiteral("JACK") : QStringLiteral("ALSA"));

    auto installed = std::make_shared<VirtualMidiDriver>();
    MidiDrivers::use(installed);
    EXPECT_EQ(MidiDrivers::current(), installed);
    MidiDrivers::use(nullptr);
    EXPECT_NE(MidiDrivers::current(), installed);
}

TEST(MidiDriversTest, FactoriesWorkOnTheInstalledService)
{
    QStandardPaths::setTestModeEnabled(true);
    auto service = std::make_shared<VirtualMidiDriver>();
    service->addSource({QStringLiteral("Synth"), QStringLiteral("Out")});
    service->addDestination({QStringLiteral("Synth"), QStringLiteral("In")});
    MidiDrivers::use(service);

    IMIDIPortAccessor* accessor = MIDIPortAccessor(QStringLiteral("KeltaTest"), QStringLiteral("Factory"));
    EXPECT_EQ(accessor->plugs(false)->values(), QList<QString>{QStringLiteral("1;Synth Out")});
    EXPECT_EQ(accessor->plugs(true)->values(), QList<QString>{QStringLiteral("1;Synth In")});
    TMIDITransport* transport = MIDITransportInstance(accessor);
    EXPECT_EQ(transport->numberOfInputs(), 1);
    EXPECT_NE(transport->openInput(1), 0u);
    EXPECT_NE(transport->openOutput(1), 0u);
    EXPECT_TRUE(transport->outputData(3, "\x90\x3C\x40"));
    EXPECT_EQ(transport->Release(), 0u);

    QSettings(QSettings::UserScope, QStringLiteral("KeltaTest"), QStringLiteral("Factory")).clear();
    accessor->Release();
    QSettings stored(QSettings::UserScope, QStringLiteral("KeltaTest"), QStringLiteral("Factory"));
    EXPECT_EQ(stored.value(QStringLiteral("/preferences/SystemPorts/Input/portNames")).toStringList(),
              QStringList{QStringLiteral("1;Synth Out<[Inp]>")});
    stored.clear();
    stored.sync();
    QFile::remove(stored.fileName());
    MidiDrivers::use(nullptr);
}

TEST(MidiDriversTest, WithoutTheAlsaSequencerTheTransportHasNoClient)
{
    if (QFile::exists(QStringLiteral("/dev/snd/seq")))
        GTEST_SKIP() << "this machine has an ALSA sequencer";
    auto alsa = std::make_shared<RtMidiDriver>(RtMidiDriver::Api::Alsa);
    EXPECT_FALSE(alsa->available());
    EXPECT_TRUE(alsa->endpoints(MidiDirection::Source).isEmpty());
    TMacMIDI* transport = new TMacMIDI(nullptr, alsa);
    EXPECT_EQ(transport->openInput(1), 0u);
    EXPECT_EQ(transport->openOutput(1), 0u);
    EXPECT_FALSE(transport->outputData(3, "\x90\x3C\x40"));
    EXPECT_EQ(transport->lastError(), QStringLiteral("no MIDI service runs"));
    transport->Release();
}

// Every editor instance looks for the service at start-up: an unreachable
// one is said in one line a service, not in the service libraries' lines.
TEST(MidiDriversTest, AServiceThatCannotBeReachedIsSaidInOneLine)
{
    const bool alsaThere = QFile::exists(QStringLiteral("/dev/snd/seq"));
    const QByteArray server = qgetenv("JACK_DEFAULT_SERVER");
    qputenv("JACK_DEFAULT_SERVER", "kelta-no-such-server");
    testing::internal::CaptureStderr();
    for (int instance = 0; instance < 2; ++instance) {
        EXPECT_FALSE(RtMidiDriver(RtMidiDriver::Api::Jack).available());
        if (!alsaThere)
            EXPECT_FALSE(RtMidiDriver(RtMidiDriver::Api::Alsa).available());
    }
    const QStringList lines =
        QString::fromStdString(testing::internal::GetCapturedStderr()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (server.isNull())
        qunsetenv("JACK_DEFAULT_SERVER");
    else
        qputenv("JACK_DEFAULT_SERVER", server);
    EXPECT_LE(lines.size(), alsaThere ? 1 : 2) << lines.join(QLatin1Char('\n')).toStdString();
    for (const QString& line : lines)
        EXPECT_TRUE(line.startsWith(QStringLiteral("KELTA_KELTB: the MIDI service is unreachable: "))) << line.toStdString();
}

TEST(MidiDriversTest, PortNamesOfBothServicesAreTakenApart)
{
    EXPECT_EQ(RtMidiDriver::endpointFromPortName("Synth:Synth MIDI 1 20:0"),
              (MidiEndpoint{QStringLiteral("Synth"), QStringLiteral("Synth MIDI 1")}));
    EXPECT_EQ(RtMidiDriver::endpointFromPortName("system:midi_capture_1"),
              (MidiEndpoint{QStringLiteral("system"), QStringLiteral("midi_capture_1")}));
    EXPECT_EQ(RtMidiDriver::endpointFromPortName("a2j:Box [24] (capture): Box MIDI 1"),
              (MidiEndpoint{QStringLiteral("a2j"), QStringLiteral("Box [24] (capture): Box MIDI 1")}));
    EXPECT_EQ(RtMidiDriver::endpointFromPortName("lonely"),
              (MidiEndpoint{QString(), QStringLiteral("lonely")}));
}

} // namespace
