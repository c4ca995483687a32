#pragma once

#include <QPoint>

// What the library filters need of a library panel, which implements this
// besides being a QWidget with the menu's slots (allOpen(), allClose(),
// doCategory(), doBank(), doCopy(), doPaste(), doRename(),
// doClearAllFavorites(), doSaveVSTPreset()). GUI thread.
class ContextMenuLibrary {
public:
    enum Kind { VoiceLibrary, WaveLibrary, ArpeggioLibrary };
    enum ViewMode { CategoryView = 1, BankView = 2 };

    virtual ~ContextMenuLibrary() = default;

    virtual Kind libraryKind() const = 0;
    virtual int viewMode() const = 0;
    // Makes the item under the global position the current one.
    virtual void selectGlobalPos(const QPoint& globalPos) = 0;
    // The voice library's own commands.
    virtual bool canCopy() const = 0;
    virtual bool canPaste() const = 0;
    virtual bool canRename(const QPoint& globalPos) const = 0;
    virtual bool canSaveVSTPreset() const = 0;
};
