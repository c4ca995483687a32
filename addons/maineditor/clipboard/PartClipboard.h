#pragma once

#include "addons/maineditor/clipboard/PartPayload.h"

#include <QRect>

class ClipboardWindow;
class J7RIMemAPI_vst_kelta_keltb;

// The mixer's copy and paste of the current mixing part through the
// system clipboard (MIME type PartMimeSignature, PartPayload.h). GUI thread.
class PartClipboard {
public:
    static const char* const PartMimeSignature;

    explicit PartClipboard(ClipboardWindow& window);

    // The part's blocks as the model holds them; a getter that fails leaves
    // its block empty.
    static PartPayload readPart(J7RIMemAPI_vst_kelta_keltb& memapi, int part);
    // The sizes of the raw blocks that the model takes.
    static PartPayloadSizes modelSizes(J7RIMemAPI_vst_kelta_keltb& memapi, int part);
    // Whether the clipboard holds part data.
    static bool clipboardHasPart();
    // Where the flash frame stands round a part's strip: 286 pixels wide
    // beside the edit screen, 489 beside a library, else 801; 22 high.
    static QRect flashFrameRect(int part, bool editScreenShown, bool libraryShown);

    // Flashes the current part's strip and puts the part on the clipboard.
    void copyPart();
    // Writes the clipboard's part into the current part: the payload is read
    // whole first, and one that does not fit the model changes nothing
    // (no write, nothing sent, the undo history kept). A paste is one undo
    // step of every value it changed, makes the pasted voice the part's
    // baseline and, when the editor is online and ready, sends the part to
    // the instrument once it is written. False when nothing was pasted.
    bool pastePart();

private:
    void flashFrame();
    void writePart(J7RIMemAPI_vst_kelta_keltb& memapi, int part, const PartPayload& payload);

    ClipboardWindow& m_window;
};
