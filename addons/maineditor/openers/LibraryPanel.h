#pragma once

// What the main window opens over its mixer area: the voice, arpeggio and
// wave libraries, made by a factory on first use and kept as the window's
// children until it goes.

#include "main_editor_addon_export.h"

#include <QFrame>

#include <cstdint>

class J7RIMemAPI_vst_kelta_keltb;
class MainEditorIEditorExtensions_vst_kelta_keltb;

namespace MainEditor_vst_kelta_keltb {

// Also the index of each library's saved view in the window's state.
enum class LibraryKind { Voice, Arpeggio, Wave };
constexpr int LibraryKindCount = 3;

// One library panel. GUI thread.
class MAIN_EDITOR_ADDON_EXPORT LibraryPanel : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
    ~LibraryPanel() override;

    virtual LibraryKind libraryKind() const = 0;
    virtual void initialize(J7RIMemAPI_vst_kelta_keltb* memapi) = 0;
    // Binds the library to the part and reads what it shows for it; detail
    // is the arpeggio select function (0 to 5) of the arpeggio library and
    // the element (0 to 7) of the wave library, unused by the voice library.
    virtual void bind(int part, int detail) = 0;
    // The view: 1 category view, 2 bank view; other values are ignored.
    virtual void loadState(std::int32_t view) = 0;
    virtual std::int32_t saveState() const = 0;
    // Closes the library without applying its choice.
    virtual void cancel() = 0;
    // Closes the library from outside, keeping its choice as OK does: the
    // window calls it when something else takes the library's place.
    virtual void externalClose() = 0;
    // The voice library follows the window's part (silent: without showing
    // the change); the other libraries ignore it.
    virtual void setPart(int, bool) {}
    // The voice library changes the bound part's voice and rebuilds its
    // list; the other libraries ignore both.
    virtual void voiceChange(int, int) {}
    virtual void updateListView() {}
};

// Makes the libraries; the window owns them as Qt children.
class MAIN_EDITOR_ADDON_EXPORT LibraryFactory {
public:
    virtual ~LibraryFactory();
    virtual LibraryPanel* createLibrary(LibraryKind kind, QWidget* parent,
                                        MainEditorIEditorExtensions_vst_kelta_keltb* window) = 0;
};

} // namespace MainEditor_vst_kelta_keltb
