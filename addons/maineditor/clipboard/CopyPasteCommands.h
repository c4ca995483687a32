#pragma once

#include "addons/maineditor/clipboard/PartClipboard.h"

class CopyPasteWindow;
class QPoint;

// The main window's copy and paste: they act on the copy area, asking the
// voice library, the tree panel or the current page, or copying the
// mixer's part themselves. Nothing runs while a compare is on. The
// position-taking queries (asked by the context menu, copy before paste)
// first move the copy area to the area under the mouse. GUI thread.
class CopyPasteCommands {
public:
    explicit CopyPasteCommands(CopyPasteWindow& window);

    bool canCopy();
    bool canPaste();
    bool canCopy(const QPoint& globalPos);
    bool canPaste(const QPoint& globalPos);
    void doCopy();
    void doPaste();

private:
    void run(bool paste);

    CopyPasteWindow& m_window;
    PartClipboard m_part;
};
