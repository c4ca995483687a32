// Which MIDI service the editor takes: the environment's for its process,
// else the person's setting, else JACK while a JACK server's socket is
// there; and where that socket is looked for, by the libjack the process
// runs.
#include "framework/transport/JackImplementation.h"
#include "framework/transport/JackServerSocket.h"
#include "framework/transport/MidiServiceChoice.h"
#include "framework/utilities/EditorSettings.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

using namespace Transport_vst_kelta_keltb;

namespace {

// A socket where the named server's would be, for as long as it lives.
class ServerSocketStandIn {
public:
    explicit ServerSocketStandIn(const std::string& server) : m_path(JackServerSocket::path(server))
    {
        m_socket = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // snprintf keeps the path within the fixed array and ends it with a null.
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", m_path.c_str());
        // The socket is bound but never listens: the file that bind() makes is enough for the
        // choice to count a server as there.
        m_bound = m_socket >= 0 && bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~ServerSocketStandIn()
    {
        if (m_socket >= 0)
            close(m_socket);
        // Closing a bound socket leaves its file behind, so it is removed here. After a failed
        // bind the path may belong to another socket, and it is left alone.
        if (m_bound)
            unlink(m_path.c_str());
    }
    bool bound() const { return m_bound; }

private:
    // Kept from construction, so the file removed is the one that was made even if the environment
    // has changed since.
    std::string m_path;
    int m_socket = -1;
    bool m_bound = false;
};

// Gives each case a default JACK server name of its own and settings in test mode, and clears the
// environment and the stored choice afterwards.
class MidiServiceChoiceTest : public testing::Test {
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        m_server = "kelta-choice-" + std::to_string(getpid());
        // libjack takes its default server's name from this variable, so a real JACK server
        // running as "default" does not sway the results.
        qputenv("JACK_DEFAULT_SERVER", QByteArray::fromStdString(m_server));
    }
    // Runs after a failed assertion too, so a case that stops halfway leaves no choice to the next
    // one.
    void TearDown() override
    {
        qunsetenv("KELTA_MIDI_SERVICE");
        qunsetenv("JACK_DEFAULT_SERVER");
        NS_Utilities_vst_kelta_keltb::EditorSettings settings;
        settings.remove(QStringLiteral("/preferences/MidiService"));
    }
    std::string m_server;
};

TEST_F(MidiServiceChoiceTest, TheEnvironmentThenTheSettingThenAServerDecide)
{
    using S = MidiService;
    using By = MidiServiceChoice::By;
    // One row of inputs and the expected answer. `asked` is the wish as it was read, `by` is where
    // it came from, and `used` is the service that results, with Automatic resolved to JACK or
    // ALSA.
    struct Case {
        const char* why;
        const char* environment; // null: unset
        const char* stored;      // null: never stored
        bool serverThere;
        S asked;
        By by;
        S used;
    };
    // An explicit choice stands whether or not a server is there; only Automatic looks for one. A
    // word that is not known counts as no choice at its level: "pulse" in the environment falls
    // through to the stored "alsa", and a stored "coremidi" falls through to Automatic, which
    // takes JACK because that row has a server.
    const Case cases[] = {
        {"nothing chosen, no server", nullptr, nullptr, false, S::Automatic, By::Setting, S::Alsa},
        {"nothing chosen, a server", nullptr, nullptr, true, S::Automatic, By::Setting, S::Jack},
        {"automatic stored", nullptr, "automatic", true, S::Automatic, By::Setting, S::Jack},
        {"JACK stored, no server yet", nullptr, "jack", false, S::Jack, By::Setting, S::Jack},
        {"ALSA stored beside a server", nullptr, "alsa", true, S::Alsa, By::Setting, S::Alsa},
        {"a stored word it does not know", nullptr, "coremidi", true, S::Automatic, By::Setting, S::Jack},
        {"the environment over the setting", "alsa", "jack", true, S::Alsa, By::Environment, S::Alsa},
        {"the environment in any case", "JACK", "alsa", false, S::Jack, By::Environment, S::Jack},
        {"an environment word it does not know", "pulse", "alsa", true, S::Alsa, By::Setting, S::Alsa},
        {"automatic in the environment leaves the setting", "automatic", "jack", false, S::Jack, By::Setting,
         S::Jack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        NS_Utilities_vst_kelta_keltb::EditorSettings settings;
        if (c.stored != nullptr)
            settings.setValue(QStringLiteral("/preferences/MidiService"), QString::fromLatin1(c.stored));
        else
            settings.remove(QStringLiteral("/preferences/MidiService"));
        // The stored value is written out before the choice is made, so the result does not hang
        // on when QSettings would flush it.
        settings.sync();
        if (c.environment != nullptr)
            qputenv("KELTA_MIDI_SERVICE", c.environment);
        else
            qunsetenv("KELTA_MIDI_SERVICE");
        // Lives for one turn of the loop, so its file is gone before the next row. The second and
        // third rows both bind the same path, and the later bind would fail if the file were still
        // there.
        std::optional<ServerSocketStandIn> server;
        if (c.serverThere) {
            server.emplace(m_server);
            ASSERT_TRUE(server->bound());
        }
        const MidiServiceChoice choice = chosenMidiService();
        EXPECT_EQ(choice.asked, c.asked);
        EXPECT_EQ(choice.by, c.by);
        EXPECT_EQ(choice.used, c.used);
    }
}

TEST_F(MidiServiceChoiceTest, AStoredChoiceIsReadBackByTheNextLook)
{
    // Automatic comes last because it is also what an empty store gives: here it has to replace a
    // stored ALSA to be read back.
    for (const MidiService service : {MidiService::Jack, MidiService::Alsa, MidiService::Automatic}) {
        ASSERT_TRUE(storeMidiService(service));
        EXPECT_EQ(storedMidiService(), service) << midiServiceName(service).toStdString();
    }
}

// The program itself, run again with PipeWire's libjack first on the
// library path (as pw-jack runs a program), tells which libjack it finds
// and where it looks for the server.
TEST(JackImplementationTest, PipeWiresLibjackIsToldFromJacksOwnAndLooksInTheDaemonsFolder)
{
    // The child's side of the test: it prints its answer and returns, which also keeps it from
    // starting children of its own.
    if (qEnvironmentVariableIsSet("KELTA_JACK_IMPLEMENTATION_PROBE")) {
        std::printf("implementation=%s socket=%s\n",
                    loadedJackImplementation() == JackImplementation::PipeWire ? "PipeWire" : "jackd",
                    JackServerSocket::path("default").c_str());
        return;
    }
    const QString pipeWireJack = QStringLiteral("/usr/lib/x86_64-linux-gnu/pipewire-0.3/jack");
    if (!QFile::exists(pipeWireJack + QStringLiteral("/libjack.so.0")))
        GTEST_SKIP() << "PipeWire's libjack is not installed (Debian's pipewire-jack)";
    // Runs this program with the given surroundings and returns the line the child printed.
    // `runtime` becomes XDG_RUNTIME_DIR, and an empty `remote` leaves PIPEWIRE_REMOTE unset.
    const auto probe = [&](bool pipeWire, const QString& runtime, const QString& remote) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KELTA_JACK_IMPLEMENTATION_PROBE"), QStringLiteral("1"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        // These variables could steer the socket's path as well, so values inherited from the
        // person's session are taken out.
        environment.remove(QStringLiteral("PIPEWIRE_RUNTIME_DIR"));
        environment.remove(QStringLiteral("JACK_DEFAULT_SERVER"));
        if (remote.isEmpty())
            environment.remove(QStringLiteral("PIPEWIRE_REMOTE"));
        else
            environment.insert(QStringLiteral("PIPEWIRE_REMOTE"), remote);
        // The test itself may run under pw-jack ("/usr/${LIB}/pipewire-0.3/jack"
        // first): PipeWire's folder is taken out first.
        QStringList path =
            environment.value(QStringLiteral("LD_LIBRARY_PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
        path.removeIf([](const QString& folder) { return folder.contains(QStringLiteral("pipewire-0.3/jack")); });
        if (pipeWire)
            path.prepend(pipeWireJack);
        // The dynamic loader reads this variable when a program starts, which is why each libjack
        // needs a process of its own.
        environment.insert(QStringLiteral("LD_LIBRARY_PATH"), path.join(QLatin1Char(':')));
        QProcess program;
        program.setProcessEnvironment(environment);
        // The filter limits the child to this suite, where the probe variable sends it into the
        // printing branch above.
        program.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
                      {QStringLiteral("--gtest_filter=JackImplementationTest.*")});
        program.waitForFinished(60000);
        const QString said = QString::fromLocal8Bit(program.readAllStandardOutput());
        // GoogleTest writes its own lines to the same output, so the answer is searched for and
        // cut at its line end. If it is missing, the whole output is returned and shows up in the
        // failed comparison.
        const int at = said.indexOf(QStringLiteral("implementation="));
        return (at < 0 ? said : said.mid(at, said.indexOf(QLatin1Char('\n'), at) - at)).toStdString();
    };
    // JACK's own library puts the user's id in the socket's name and takes no notice of
    // XDG_RUNTIME_DIR, so the first probe expects this path despite "/run/user/7".
    const std::string jackd = "/dev/shm/jack_default_" + std::to_string(getuid()) + "_0";
    EXPECT_EQ(probe(false, QStringLiteral("/run/user/7"), {}), "implementation=jackd socket=" + jackd);
    EXPECT_EQ(probe(true, QStringLiteral("/run/user/7"), {}),
              "implementation=PipeWire socket=/run/user/7/pipewire-0");
    // A plain name replaces "pipewire-0" within the runtime folder.
    EXPECT_EQ(probe(true, QStringLiteral("/run/user/7"), QStringLiteral("studio")),
              "implementation=PipeWire socket=/run/user/7/studio");
    // A remote that is an absolute path is taken as it stands, without the runtime folder in
    // front.
    EXPECT_EQ(probe(true, QStringLiteral("/run/user/7"), QStringLiteral("/tmp/daemon")),
              "implementation=PipeWire socket=/tmp/daemon");
}

} // namespace
