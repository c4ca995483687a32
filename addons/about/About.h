#pragma once

// The about box: a fixed 1014 x 655 picture frame with the editor's name
// and version, the maker's copyright line and, inside a DAW, the VST
// trademark notice. Its close button and the Escape key close it.

#include "about_addon_export.h"

#include <QFrame>
#include <QString>

class CBgFrame_vst_kelta_keltb;
class COnOffButton_vst_kelta_keltb;
class CExpress;
class J7RIMemAPI_vst_kelta_keltb;

namespace About_vst_kelta_keltb {

inline constexpr const char* CopyrightText = "Copyright (C) Orvane Corporation. All rights reserved.";
inline constexpr const char* TrademarkText = "VST is a trademark of its owner.";

// The version label's text for a host type (1 the standalone host).
ABOUT_ADDON_EXPORT QString aboutVersionText(int hostType);

class ABOUT_ADDON_EXPORT about : public QFrame {
    Q_OBJECT
public:
    explicit about(QWidget* parent = nullptr);

    // Sets the texts and the background for the memory API's host; without
    // a memory API only the copyright line.
    void initialize();

    // The form, in order.
    CBgFrame_vst_kelta_keltb* aboutBackground = nullptr;
    COnOffButton_vst_kelta_keltb* closeButton = nullptr;
    CExpress* labelVersion = nullptr;
    CExpress* labelCopyright = nullptr;
    CExpress* labelPlugInInfo = nullptr;

protected:
    virtual J7RIMemAPI_vst_kelta_keltb* memapi() const = 0;

private:
    void setupForm();
    void installShortcut(const QString& keys, const char* slot);
};

} // namespace About_vst_kelta_keltb
