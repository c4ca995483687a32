#pragma once

#include "addons/maineditor/clipboard/ClipboardWindow.h"

class CEditor;
class QPoint;

// What the copy and paste commands need of the main window besides undo and
// the part clipboard: the copy area (the screen area whose content copy and
// paste act on) and the owners of the areas. The voice library's and the
// tree panel's own copy and paste are reached through the call points
// below. GUI thread.
class CopyPasteWindow : public ClipboardWindow {
public:
    enum Area { LibraryArea = 0, MixerArea = 1, TreeArea = 2, EditorArea = 3, KeyboardArea = 4, NoArea = 5 };

    virtual int copyArea() const = 0;
    virtual void setCopyArea(int area) = 0;
    // The area under a global screen position.
    virtual int areaAt(const QPoint& globalPos) const = 0;
    // Multi mode, the part tab, and a part rather than the multi common.
    virtual bool partSelected() const = 0;
    // The page in the page frame, or null.
    virtual CEditor* currentPage() const = 0;

    // The open library is the voice library.
    virtual bool voiceLibraryOpen() const = 0;
    virtual bool libraryCanCopy() = 0;
    virtual bool libraryCanPaste() = 0;
    virtual void libraryDoCopy() = 0;
    virtual void libraryDoPaste() = 0;

    virtual bool hasTreePanel() const = 0;
    virtual bool treeCanCopy() = 0;
    virtual bool treeCanPaste() = 0;
    virtual void treeDoCopy() = 0;
    virtual void treeDoPaste() = 0;
};
