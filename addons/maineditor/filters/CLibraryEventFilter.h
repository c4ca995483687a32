#pragma once

#include "addons/common/CEventFilter.h"

class ContextMenuLibrary;
class J7RIMemAPI_vst_kelta_keltb;

// The context menus of the libraries. The rows depend on the host: the
// standalone host's table lacks the VST preset row. A right click first
// makes the item under the mouse the library's current one. A target that
// is no library gets a menu whose actions have no receiver. GUI thread.
class CLibraryEventFilter : public CEventFilter {
public:
    enum MenuRow {
        AllOpen,
        AllClose,
        OpenSeparator,
        Category,
        Bank,
        ViewSeparator,
        Copy,
        Paste,
        ClipboardSeparator,
        Rename,
        RenameSeparator,
        ClearAllFavorites,
        PresetSeparator,
        SaveVSTPreset,
    };

    // memapi (not owned, may be null) tells the host kind once, here.
    CLibraryEventFilter(J7RIMemAPI_vst_kelta_keltb* memapi, QWidget* target, QObject* parent);

protected:
    ContextMenuLibrary* library() const;
    // True when the target is a library of the kind, viewing in mode.
    bool viewsIn(int viewMode) const;

    bool isMaskMenu(QWidget* target, int row) override;
    void createMenu(const QPoint& globalPos) override;
    bool isCreateAction(QWidget* target, int row) override;
    void beforeMenu(const QPoint& globalPos) override;

private:
    J7RIMemAPI_vst_kelta_keltb* m_memapi;
};

// The wave and arpeggio libraries: no clipboard, rename or preset rows, and
// the view the library shows is greyed out.
class CWaveARPLibraryEventFilter : public CLibraryEventFilter {
public:
    using CLibraryEventFilter::CLibraryEventFilter;

protected:
    bool isMaskMenu(QWidget* target, int row) override;
    bool isCreateAction(QWidget* target, int row) override;
};

// The voice library: every row, greyed out where the library cannot act.
class CVoiceLibraryEventFilter : public CLibraryEventFilter {
public:
    using CLibraryEventFilter::CLibraryEventFilter;

protected:
    bool isMaskMenu(QWidget* target, int row) override;
};
