#pragma once

class J7RIMemAPI_vst_kelta_keltb;
class QString;

namespace MainEditor_vst_kelta_keltb {

// What the information area needs of the main window. GUI thread.
class InfoAreaWindow {
public:
    virtual ~InfoAreaWindow() = default;

    // Null before the window was bound.
    virtual J7RIMemAPI_vst_kelta_keltb* memapi() const = 0;
    virtual bool isVoiceMode() const = 0;
    virtual int currentPart() const = 0;
    // The tree-and-information panel exists; without it no text is shown.
    virtual bool hasInfoPanel() const = 0;
    // Writes the panel's information label.
    virtual void setInfoText(const QString& text) = 0;
};

} // namespace MainEditor_vst_kelta_keltb
