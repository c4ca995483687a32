/*
 * Lets a test read the order of the window's library calls from one string list that it owns. The
 * factory notes each creation and passes the list and the window on to the library it makes, which
 * adds its own calls. A library also remembers its view, so a saved state can be checked, and
 * externalClose drives the window's slide.
 */
#pragma once

// Recording stand-ins of the three libraries and their factory: each call
// goes into one log as "<library> <call>".

#include "addons/maineditor/openers/LibraryPanel.h"
#include "addons/maineditor/window/MainEditorWindow.h"

#include <QString>
#include <QStringList>

namespace OpenersTest {

using MainEditor_vst_kelta_keltb::LibraryKind;

// Indexed by LibraryKind, so the order must stay voice, arpeggio, wave.
inline const char* const libraryNames[] = {"VoiceLibrary", "ArpeggioLibrary", "WaveLibrary"};

class RecordingLibrary : public MainEditor_vst_kelta_keltb::LibraryPanel {
public:
    // Without a window, externalClose is only logged and nothing slides.
    RecordingLibrary(LibraryKind kind, QWidget* parent, QStringList& log,
                     MainEditorIEditorExtensions_vst_kelta_keltb* window = nullptr)
        : LibraryPanel(parent), kind(kind), name(QString::fromLatin1(libraryNames[int(kind)])), log(log),
          window(window)
    {
        resize(496, 540);
    }
    LibraryKind libraryKind() const override { return kind; }
    void initialize(J7RIMemAPI_vst_kelta_keltb*) override { note("initialize"); }
    void bind(int part, int detail) override { note(QStringLiteral("bind %1 %2").arg(part).arg(detail)); }
    void loadState(std::int32_t view) override
    {
        this->view = view;
        note(QStringLiteral("loadState %1").arg(view));
    }
    // Not logged, so saving the window's state leaves no entry. It returns the view last loaded,
    // or one a test has set directly to play the user's choice.
    std::int32_t saveState() const override { return view; }
    // Unlike externalClose, this does not start a slide.
    void cancel() override { note("cancel"); }
    // As the real libraries do: keeps the choice and slides out.
    void externalClose() override
    {
        note("externalClose");
        if (window != nullptr)
            window->screenSlide(false, MainEditorIEditorExtensions_vst_kelta_keltb::LibraryArea);
    }
    // The flag is written as 1 or 0: "setPart 5 1" is a silent change to part 5.
    void setPart(int part, bool silent) override { note(QStringLiteral("setPart %1 %2").arg(part).arg(silent)); }
    void voiceChange(int bank, int number) override { note(QStringLiteral("voiceChange %1 %2").arg(bank).arg(number)); }
    void updateListView() override { note("updateListView"); }

    void note(const QString& call) { log << name + QLatin1Char(' ') + call; }

    const LibraryKind kind;
    const QString name;
    // Only a reference, so the test's list must outlive the library.
    QStringList& log;
    MainEditorIEditorExtensions_vst_kelta_keltb* const window;
    std::int32_t view = 0;
};

class RecordingLibraryFactory : public MainEditor_vst_kelta_keltb::LibraryFactory {
public:
    explicit RecordingLibraryFactory(QStringList& log) : log(log) {}
    MainEditor_vst_kelta_keltb::LibraryPanel* createLibrary(LibraryKind kind, QWidget* parent,
                                                            MainEditorIEditorExtensions_vst_kelta_keltb* window) override
    {
        // Here the library's name comes last, as in "make VoiceLibrary"; filtering the log by that
        // name finds the creation as well as the calls.
        log << QStringLiteral("make %1").arg(libraryNames[int(kind)]);
        // The parent widget owns the new library, so the factory keeps no pointer to it.
        return new RecordingLibrary(kind, parent, log, window);
    }

    QStringList& log;
};

} // namespace OpenersTest
