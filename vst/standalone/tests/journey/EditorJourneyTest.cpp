// The staged standalone editor as a person meets it, on an X server of its
// own with the server's own pointer and keyboard (XTEST), on the simulated
// instrument played inside the editor's process or run as a JACK client of
// its own (client-prefixed port names): it starts with a home folder of its
// own and no settings (beside the JACK instrument, only that instrument's
// ports, since another run's may be on the same server), finds the
// instrument, comes online and synchronises;
// a knob turned and a fader dragged reach the instrument as exactly their
// parameter changes; keys pressed in the main window, a page, the voice
// library and the dialogs do what they say and crash nothing; the window's
// close button asks to save, the answer and a file name are typed; started
// again it finds its ports and options kept and synchronises by itself, and
// after a Setup change and that synchronisation alone it closes without a
// question. A picture of each step is kept in <build>/standalone/journey-<case>/.
#include "vst/standalone/tests/integration/EditorWindowPlaces.h"
#include "vst/standalone/tests/integration/RunEditorProcess.h"
#include "vst/standalone/tests/integration/RunEditorScreen.h"

#include "addons/maineditor/mixer/tests/integration/XTestPointer.h"

#include "framework/utilities/EditorSettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <set>
#include <thread>

namespace {

using namespace RunEditorTest;

constexpr const char* kSaveTitle = "Choose a filename to save under";
constexpr auto kAppears = 240s;     // the window of an AddressSanitizer build on a loaded machine
constexpr auto kSynchronises = 300s; // the first synchronisation from start, under the same
constexpr auto kReacts = 30s;        // what follows a key or a click
constexpr int kEndsMs = 120000;

// The instrument's address of a parameter change as the instrument reports
// it ("37 00 2d"): part 1's filter cutoff and its volume.
const QString kCutoffAddress = QStringLiteral("37 00 2d");
const QString kVolumeAddress = QStringLiteral("37 00 0e");

enum class Instrument { InTheEditor, JackClient };

struct JourneyCase {
    const char* name;
    Instrument instrument;
};

void PrintTo(const JourneyCase& journey, std::ostream* out)
{
    *out << journey.name;
}

// What a person sees of the editor and does to it: its top-level windows,
// their pictures, the pointer and the keyboard.
class Person {
public:
    explicit Person(QString pictures) : m_pictures(std::move(pictures)) { QDir().mkpath(m_pictures); }

    bool ready() const { return m_screen.open() && m_hand.usable(); }

    // The editor's main window (the bottom one of its title), once mapped.
    bool seesTheEditor(std::chrono::seconds within)
    {
        return runEditorWaitFor(
            [this] {
                const std::vector<Window> found = m_screen.windows(kEditorTitle);
                if (found.empty())
                    return false;
                m_editor = found.front();
                return runEditorPainted(m_screen.picture(m_editor));
            },
            within);
    }
    QImage editor() const { return m_screen.picture(m_editor); }
    // Whether the editor's window shows the colour at the place, waited for.
    bool sees(QPoint at, QRgb colour, std::chrono::seconds within = kReacts) const
    {
        return runEditorWaitFor([&] { return runEditorShows(editor(), at, colour); }, within);
    }
    // The mixer in full with the part's row selected: nothing else open,
    // and no screen still sliding (a person waits for the slide's end, and
    // the window takes no other slide while one runs).
    bool seesTheMixer(int part, std::chrono::seconds within = kReacts, QRgb selectedRow = kSelectedRow) const
    {
        return runEditorWaitFor(
            [&] {
                return runEditorSteadily([&] {
                    const QImage picture = editor();
                    return runEditorShows(picture, mixerRow(part, kMixerLeft), selectedRow) &&
                           runEditorShows(picture, mixerRow(part, kMixerRight), selectedRow);
                });
            },
            within);
    }
    // A dialog of the editor over the main window: the mixer is covered.
    bool seesADialog(int part, QRgb selectedRow = kSelectedRow) const
    {
        return runEditorWaitFor(
            [&] {
                return runEditorSteadily(
                    [&] { return !runEditorShows(editor(), mixerRow(part, kMixerLeft), selectedRow); });
            },
            kReacts);
    }
    // Something beside the mixer on the window's right side (a page, the
    // voice library), the mixer's rows still in sight on its left, and the
    // part's row across the window the same on a second look half a second
    // later: the slide has ended (a person waits for it, and the window takes
    // no other slide while one runs).
    bool seesBesideTheMixer(int part) const
    {
        const auto beside = [part](const QImage& picture) {
            return runEditorShows(picture, mixerRow(part, 100), kSelectedRow) &&
                   !runEditorShows(picture, mixerRow(part, kMixerRight), kSelectedRow);
        };
        return runEditorWaitFor(
            [&] {
                const QImage first = editor();
                if (!beside(first))
                    return false;
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                const QImage second = editor();
                return beside(second) && sameRow(first, second, mixerRow(part, 0).y());
            },
            kReacts);
    }
    static bool sameRow(const QImage& first, const QImage& second, int y)
    {
        if (first.size() != second.size() || y >= first.height())
            return false;
        for (int x = 0; x < first.width(); ++x)
            if (first.pixel(x, y) != second.pixel(x, y))
                return false;
        return true;
    }
    // A second window of the editor's title: the save question.
    std::optional<Window> question(std::chrono::seconds within)
    {
        std::optional<Window> found;
        runEditorWaitFor(
            [&] {
                const std::vector<Window> windows = m_screen.windows(kEditorTitle);
                for (Window window : windows)
                    if (window != m_editor && runEditorPainted(m_screen.picture(window)))
                        found = window;
                return found.has_value();
            },
            within);
        return found;
    }
    std::optional<Window> window(const char* title, std::chrono::seconds within)
    {
        std::optional<Window> found;
        runEditorWaitFor([&] { return (found = m_screen.window(title)).has_value(); }, within);
        return found;
    }

    void keep(const QString& name, std::optional<Window> window = std::nullopt) const
    {
        m_screen.picture(window.value_or(m_editor)).save(m_pictures + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // The pointer at a place of the main window.
    void pointTo(QPoint at) { m_hand.moveTo(m_screen.geometry(m_editor).topLeft() + at); }
    void click(QPoint at)
    {
        pointTo(at);
        m_hand.press();
        m_hand.release();
    }
    // Pressed at `from`, carried to `to` in steps, released there.
    void drag(QPoint from, QPoint to)
    {
        pointTo(from);
        m_hand.press();
        constexpr int steps = 6;
        for (int step = 1; step <= steps; ++step) {
            std::this_thread::sleep_for(60ms);
            pointTo(from + (to - from) * step / steps);
        }
        std::this_thread::sleep_for(60ms);
        m_hand.release();
    }
    bool key(const char* name, std::initializer_list<const char*> held = {}) { return m_hand.key(name, held); }
    bool type(const QString& text)
    {
        for (const QChar character : text)
            if (!key(QString(character).toLatin1().constData()))
                return false;
        return true;
    }
    void closeTheWindow() const { m_screen.askToClose(m_editor); }

private:
    RunEditorScreen m_screen;
    XTestPointer m_hand;
    QString m_pictures;
    Window m_editor = 0;
};

// The instrument's reports since a mark: its parameter changes as
// "<address> <data>" and whether the editor came online.
class InstrumentReports {
public:
    explicit InstrumentReports(std::function<QString()> output) : m_output(std::move(output)) {}

    void mark() { m_from = m_output().size(); }
    bool online() const { return m_output().contains(QStringLiteral(": the editor is online")); }
    QStringList changesSinceMark() const
    {
        static const QRegularExpression change(QStringLiteral(": parameter change ([0-9a-f ]+)\\n"));
        QStringList changes;
        const QString since = m_output().mid(m_from);
        for (auto it = change.globalMatch(since); it.hasNext();)
            changes.append(it.next().captured(1));
        return changes;
    }
    // The changes of a gesture: at least one, then until none came for a
    // second (the editor sends each value as the hand moves).
    QStringList changesOfAGesture() const
    {
        runEditorWaitFor([&] { return !changesSinceMark().isEmpty(); }, kReacts);
        qsizetype seen = -1;
        auto lastNew = std::chrono::steady_clock::now();
        runEditorWaitFor(
            [&] {
                const qsizetype now = changesSinceMark().size();
                if (now != seen) {
                    seen = now;
                    lastNew = std::chrono::steady_clock::now();
                }
                return std::chrono::steady_clock::now() - lastNew >= 1s;
            },
            kReacts);
        return changesSinceMark();
    }

private:
    std::function<QString()> m_output;
    qsizetype m_from = 0;
};

// The addresses of the changes, each once.
std::set<QString> addressesOf(const QStringList& changes)
{
    std::set<QString> addresses;
    for (const QString& change : changes)
        addresses.insert(change.left(8));
    return addresses;
}

// The simulated instrument as a JACK client of its own, named after this
// process. Another run on the same JACK server has an instrument of the same
// port names beside it: the editor meets this one only through its ports
// stored in the editor's preferences (storePortsIn).
class JackInstrument {
public:
    JackInstrument()
        : m_process(QStringLiteral(JACK_INSTRUMENT), {QStringLiteral("KELTA journey %1").arg(getpid())},
                    QProcessEnvironment())
    {
    }
    ~JackInstrument()
    {
        m_process.terminate();
        m_process.finished(10000);
    }
    JackInstrument(const JackInstrument&) = delete;
    JackInstrument& operator=(const JackInstrument&) = delete;

    bool pluggedIn() { return runEditorWaitFor([&] { return !clientName().isEmpty(); }, 60s); }
    QString output() { return m_process.output(); }

    // The editor's settings store below `home` (as the editor opens it with
    // no XDG folders) holding this instrument's port 1 as the MIDI port and
    // its port 4 as the editor port, chosen one by one as a person does in
    // Setup: the instruments of two runs make one device of one name. Each
    // port goes under its name as the editor lists it ("<client> <port>")
    // and an identity of its own, which the editor replaces by the port's
    // when it finds the name.
    void storePortsIn(const QDir& home)
    {
        using NS_Utilities_vst_kelta_keltb::EditorSettings;
        QSettings store(home.filePath(QStringLiteral(".config/%1/%2.conf")
                                          .arg(QLatin1String(EditorSettings::kOrganisation),
                                               QLatin1String(EditorSettings::kApplication))),
                        QSettings::IniFormat);
        const auto port = [this](const char* direction, int number) {
            return QStringLiteral("%1 %2 Orvane KELTA/KELTB Port%3")
                .arg(clientName(), QLatin1String(direction))
                .arg(number);
        };
        // The standalone host's port items: an identity and a name each.
        struct PortItem {
            int identity;
            int name;
            QString port;
        };
        const PortItem items[] = {
            {569, 571, port("out", 1)}, // MIDI port, what the editor receives
            {570, 572, port("in", 1)},  // MIDI port, what the editor sends
            {574, 576, port("out", 4)}, // editor port, what the editor receives
            {575, 577, port("in", 4)},  // editor port, what the editor sends
        };
        const auto key = [](int item) { return QStringLiteral("/preferences/enum%1").arg(item); };
        store.setValue(key(573), 1); // the ports chosen one by one (Setup's "USB Detail"), not as a device
        for (const PortItem& item : items) {
            store.setValue(key(item.identity), QUuid::createUuid().toString());
            store.setValue(key(item.name), item.port);
        }
    }

private:
    // The JACK client's name as the instrument tells it once its ports are
    // there; empty before.
    QString clientName()
    {
        static const QRegularExpression plugged(QStringLiteral("^(.+): plugged in$"),
                                                QRegularExpression::MultilineOption);
        return plugged.match(m_process.output()).captured(1);
    }

    RunEditorProcess m_process;
};

class EditorJourneyTest : public testing::TestWithParam<JourneyCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral(".vst3")));
        ASSERT_TRUE(QFile::link(QStringLiteral(STANDALONE_STAGE "/lib/vst3/KELTA_KELTB.vst3"),
                                home.filePath(QStringLiteral(".vst3/KELTA_KELTB.vst3"))));
        if (GetParam().instrument == Instrument::JackClient) {
#if defined(__SANITIZE_THREAD__)
            // libjack's cancelled threads need its calls checked
            // (ignore_noninstrumented_modules=0), and so checked the
            // editor's window, the simulated case's too, is not seen
            // synchronising within the journey's bounds.
            GTEST_SKIP() << "under the thread checker the editor comes online with the JACK instrument but is not "
                            "seen synchronising within the journey's bounds; the transport's and the port "
                            "proxies' JACK suites check the JACK session under it";
#endif
            jack = std::make_unique<JackInstrument>();
            if (!jack->pluggedIn()) {
                if (qgetenv("CI") == "true")
                    FAIL() << "CI runs a JACK server for this test, but the instrument found none: "
                           << jack->output().toStdString();
                GTEST_SKIP() << "no JACK server runs (jackd --no-realtime -d dummy -p 4096 starts one)";
            }
            jack->storePortsIn(QDir(home.path()));
        }
    }

    // The staged editor as the run command starts it (scripts/run-editor.sh),
    // with this test's home folder; the document to open, if any.
    std::unique_ptr<RunEditorProcess> start(const QString& document = QString()) const
    {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QString());
        if (GetParam().instrument == Instrument::InTheEditor) {
            environment.insert(QStringLiteral("KELTA_KELTB_INSTRUMENT_LIBRARY"),
                               QStringLiteral(STANDALONE_STAGE "/lib/libkelta_instrument.so"));
        } else {
            environment.insert(QStringLiteral("KELTA_MIDI_SERVICE"), QStringLiteral("jack"));
            environment.insert(QStringLiteral("JACK_NO_START_SERVER"), QStringLiteral("1"));
        }
        return std::make_unique<RunEditorProcess>(QStringLiteral(STANDALONE_STAGE "/bin/standalone_host"),
                                                  document.isEmpty() ? QStringList() : QStringList{document},
                                                  environment);
    }
    // Where the instrument tells what it meets.
    std::function<QString()> reportsOf(RunEditorProcess& editor) const
    {
        if (jack)
            return [this] { return jack->output(); };
        return [&editor] { return editor.output(); };
    }
    // For a failure: what the editor and the instrument said (the last of
    // the instrument's reports).
    std::string whatTheySaid(RunEditorProcess& editor) const
    {
        const QString instrument = jack ? jack->output() : QString();
        return QStringLiteral("\nthe editor said:\n%1\nthe instrument said:\n%2")
            .arg(editor.output(), instrument.right(8000))
            .toStdString();
    }
    static void expectACleanEnd(RunEditorProcess& editor)
    {
        ASSERT_TRUE(editor.finished(kEndsMs)) << editor.output().toStdString();
        const QString output = editor.output();
        EXPECT_EQ(editor.exitCode(), 0) << output.toStdString();
        EXPECT_FALSE(output.contains("Sanitizer")) << output.toStdString();
        EXPECT_FALSE(output.contains("runtime error")) << output.toStdString();
    }
    QString pictures() const { return QStringLiteral(STANDALONE_STAGE "/journey-%1").arg(GetParam().name); }

    QTemporaryDir home;
    std::unique_ptr<JackInstrument> jack;
};

// One key that a dialog, the library or a page knows, with what a person
// sees after it.
struct KeyStep {
    const char* why;
    const char* key;
    std::initializer_list<const char*> held;
};

TEST_P(EditorJourneyTest, FromTheFirstStartToTheSecondAsAPersonMeetsIt)
{
    QElapsedTimer clock;
    clock.start();
    Person person(pictures());
    if (!person.ready())
        GTEST_SKIP() << "no X server with the XTEST extension, or no libXtst.so.6";

    // --- The first start: no settings (or the JACK instrument's ports
    // alone); the editor finds the instrument by its port names, comes
    // online and synchronises.
    std::unique_ptr<RunEditorProcess> editor = start();
    InstrumentReports reports(reportsOf(*editor));
    ASSERT_TRUE(person.seesTheEditor(kAppears)) << editor->output().toStdString();
    person.keep(QStringLiteral("01-started"));
    ASSERT_TRUE(runEditorWaitFor([&] { return reports.online(); }, kAppears)) << editor->output().toStdString();
    const bool synchronised = person.sees(kOnlineLamp, kLampReady, kSynchronises);
    person.keep(QStringLiteral("02-synchronised"));
    ASSERT_TRUE(synchronised) << "the online lamp stays "
                              << QColor(person.editor().pixel(kOnlineLamp)).name().toStdString()
                              << whatTheySaid(*editor);
    ASSERT_TRUE(person.seesTheMixer(1));

    // --- A knob and a fader: the instrument receives their changes only.
    reports.mark();
    person.drag(kCutoffKnob, kCutoffKnob - QPoint(0, 30));
    const QStringList knob = reports.changesOfAGesture();
    person.keep(QStringLiteral("03-knob"));
    EXPECT_EQ(addressesOf(knob), std::set<QString>{kCutoffAddress}) << knob.join(QStringLiteral(" | ")).toStdString();

    person.click(mixerRow(1, 20)); // the popup knob closes
    reports.mark();
    person.drag(kPart1Volume, kPart1Volume - QPoint(28, 0));
    const QStringList fader = reports.changesOfAGesture();
    person.keep(QStringLiteral("04-fader"));
    EXPECT_EQ(addressesOf(fader), std::set<QString>{kVolumeAddress}) << fader.join(QStringLiteral(" | ")).toStdString();
    ASSERT_FALSE(fader.isEmpty());
    EXPECT_LT(fader.last().mid(9).toInt(nullptr, 16), 100) << "the last volume sent";

    // --- Keys in the main window: those of no command change nothing, the
    // window's own move the selected part and open the voice library.
    for (const char* key : {"a", "Tab", "space", "Home", "End", "Prior", "Next", "equal", "minus", "5"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(person.key(key));
    }
    person.click(mixerRow(1, 20));
    ASSERT_TRUE(person.seesTheMixer(1)) << "after keys of no command\n" << editor->output().toStdString();
    ASSERT_TRUE(person.key("Down", {"Control_L"}));
    EXPECT_TRUE(person.seesTheMixer(2)) << "Ctrl+Down selects the next part";
    person.keep(QStringLiteral("05-keys-part-2"));
    ASSERT_TRUE(person.key("Up", {"Control_L"}));
    EXPECT_TRUE(person.seesTheMixer(1)) << "Ctrl+Up selects the part before";

    // --- A page: the edit mode shows part 1's pages beside the mixer.
    ASSERT_TRUE(person.key("Left", {"Control_L"}));
    EXPECT_TRUE(person.seesBesideTheMixer(1)) << "Ctrl+Left shows the part's page";
    person.keep(QStringLiteral("06-page"));
    for (const char* key : {"Tab", "Down", "Up", "a", "Escape"})
        ASSERT_TRUE(person.key(key)) << key;
    ASSERT_TRUE(person.key("Right", {"Control_L"}));
    EXPECT_TRUE(person.seesTheMixer(1)) << "Ctrl+Right shows the mixer again";

    // --- The voice library: Down chooses the next voice, Escape takes the
    // choice back and closes the library.
    ASSERT_TRUE(person.key("l", {"Control_L"}));
    EXPECT_TRUE(person.seesBesideTheMixer(1)) << "Ctrl+L opens the voice library";
    ASSERT_TRUE(person.key("Down"));
    person.keep(QStringLiteral("07-library"));
    ASSERT_TRUE(person.key("Escape"));
    EXPECT_TRUE(person.seesTheMixer(1)) << "Escape closes the voice library";

    // --- The dialogs that keys open: keys of no command do nothing there,
    // Escape closes them.
    struct Dialog {
        const char* name;
        KeyStep opener;
    };
    const Dialog dialogs[] = {
        {"08-data-sync", {"Ctrl+D opens the data synchronisation", "d", {"Control_L"}}},
        {"09-initialise-part-voice", {"Backspace opens the part voice's initialisation", "BackSpace", {}}},
        {"10-initialise-mixing", {"Ctrl+Backspace opens the mixing's initialisation", "BackSpace", {"Control_L"}}},
        {"11-import", {"Ctrl+I opens the import window", "i", {"Control_L"}}},
    };
    for (const Dialog& dialog : dialogs) {
        SCOPED_TRACE(dialog.opener.why);
        ASSERT_TRUE(person.key(dialog.opener.key, dialog.opener.held));
        EXPECT_TRUE(person.seesADialog(1));
        person.keep(QString::fromLatin1(dialog.name));
        for (const char* key : {"a", "Tab", "Down"})
            ASSERT_TRUE(person.key(key)) << key;
        ASSERT_TRUE(person.key("Escape"));
        EXPECT_TRUE(person.seesTheMixer(1)) << "Escape closes it";
    }

    // --- About from the Help menu: Escape closes it.
    person.click(kHelpMenu);
    person.click(kHelpAbout);
    ASSERT_TRUE(person.seesADialog(1)) << "Help > About opens the about box";
    person.keep(QStringLiteral("12-about"));
    ASSERT_TRUE(person.key("Escape"));
    ASSERT_TRUE(person.seesTheMixer(1)) << "Escape closes the about box";

    // --- Setup from the File menu: Escape leaves it as it was; the current
    // data taken from the instrument at the start (its direction "KELTA/KELTB
    // > PC") and Return keep it.
    const QPoint fromTheInstrument{463, 353};
    const QPoint toTheInstrument{573, 353};
    person.click(kFileMenu);
    person.click(kFileSetup);
    ASSERT_TRUE(person.seesADialog(1)) << "File > Setup... opens Setup";
    ASSERT_TRUE(person.key("Tab"));
    ASSERT_TRUE(person.key("Escape"));
    ASSERT_TRUE(person.seesTheMixer(1)) << "Escape closes Setup";
    person.click(kFileMenu);
    person.click(kFileSetup);
    ASSERT_TRUE(person.seesADialog(1));
    const QRgb optionBefore = person.editor().pixel(fromTheInstrument);
    person.click(fromTheInstrument);
    ASSERT_TRUE(runEditorWaitFor([&] { return person.editor().pixel(fromTheInstrument) != optionBefore; }, kReacts))
        << "the direction shows chosen";
    const QImage setupChosen = person.editor();
    person.keep(QStringLiteral("13-setup"));
    ASSERT_TRUE(person.key("Return"));
    ASSERT_TRUE(person.seesTheMixer(1)) << "Return keeps Setup's choices and closes it";

    // --- The close button asks whether to save: Return answers yes, the
    // file dialog takes a name.
    person.closeTheWindow();
    const std::optional<Window> question = person.question(kReacts);
    ASSERT_TRUE(question.has_value()) << "the knob and the fader changed the document";
    person.keep(QStringLiteral("14-save-question"), question);
    ASSERT_TRUE(person.key("Return"));
    const std::optional<Window> fileDialog = person.window(kSaveTitle, kReacts);
    ASSERT_TRUE(fileDialog.has_value());
    person.keep(QStringLiteral("15-file-name"), fileDialog);
    ASSERT_TRUE(person.key("a", {"Control_L"}));
    ASSERT_TRUE(person.type(QStringLiteral("journey")));
    ASSERT_TRUE(person.key("Return"));
    expectACleanEnd(*editor);
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("journey.V4E"))));
    const qint64 firstRun = clock.restart();

    // --- The second start: the ports and options are kept, the editor
    // synchronises by itself; Setup shows what was chosen.
    editor = start();
    ASSERT_TRUE(person.seesTheEditor(kAppears)) << editor->output().toStdString();
    const bool synchronisedAgain = person.sees(kOnlineLamp, kLampReady, kSynchronises);
    person.keep(QStringLiteral("16-started-again"));
    ASSERT_TRUE(synchronisedAgain) << "the online lamp stays "
                                   << QColor(person.editor().pixel(kOnlineLamp)).name().toStdString()
                                   << whatTheySaid(*editor);
    // The current data now come from the instrument, its mode with them: the
    // instrument in the editor's process starts afresh in the voice mode, the
    // JACK instrument keeps the mode the first run sent it.
    const QRgb selectedAgain =
        GetParam().instrument == Instrument::InTheEditor ? kSelectedVoiceRow : kSelectedRow;
    ASSERT_TRUE(person.seesTheMixer(1, kReacts, selectedAgain));
    person.click(kFileMenu);
    person.click(kFileSetup);
    ASSERT_TRUE(person.seesADialog(1, selectedAgain));
    const QImage setupAgain = person.editor();
    person.keep(QStringLiteral("17-setup-again"));
    // The port and option panel, pixel for pixel (the menu bar and the
    // mode bar above it may differ).
    const QRect panel(210, 150, 600, 280);
    EXPECT_EQ(setupAgain.copy(panel), setupChosen.copy(panel)) << "the device and the options as chosen";
    // A Setup change and the synchronisation alone leave the document as
    // it was: closing asks nothing.
    person.click(toTheInstrument);
    ASSERT_TRUE(person.key("Return"));
    ASSERT_TRUE(person.seesTheMixer(1, kReacts, selectedAgain));
    person.closeTheWindow();
    EXPECT_FALSE(person.question(5s).has_value()) << "no question after a Setup change and a synchronisation";
    expectACleanEnd(*editor);
    const qint64 secondRun = clock.elapsed();
    RecordProperty("first_run_ms", QString::number(firstRun).toStdString());
    RecordProperty("second_run_ms", QString::number(secondRun).toStdString());
    std::fprintf(stderr, "journey %s: first run %lld ms, second run %lld ms\n", GetParam().name,
                 static_cast<long long>(firstRun), static_cast<long long>(secondRun));
}

INSTANTIATE_TEST_SUITE_P(Journey, EditorJourneyTest,
                         testing::Values(JourneyCase{"simulated", Instrument::InTheEditor},
                                         JourneyCase{"jack", Instrument::JackClient}),
                         [](const testing::TestParamInfo<JourneyCase>& info) { return std::string(info.param.name); });

} // namespace
