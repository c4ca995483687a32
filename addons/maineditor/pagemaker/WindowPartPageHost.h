#pragma once

// The part pages' port over the real main window: help texts go to the
// window's information area, the arpeggio and wave libraries, the Edit menu, the copy
// area and the host view are the window's own. Once the window is gone the
// calls change nothing. Owned by the page maker, which outlives the pages
// it made. GUI thread only.

#include "addons/maineditor/partcommon/PartPageWindow.h"

#include <QPointer>

class MainEditorIEditorExtensions_vst_kelta_keltb;

namespace MainEditor_vst_kelta_keltb {

class WindowPartPageHost final : public PartPageWindow {
public:
    explicit WindowPartPageHost(MainEditorIEditorExtensions_vst_kelta_keltb* window);

    int compareKind() const override;
    void disableKeyEvent(QWidget* widget, bool disable, const QRect& rect) override;
    void explain(const QString& text) override;
    void appendInfoMessageList(MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb* proxy,
                               const QString& text) override;
    void removeInfoMessageList(MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb* proxy) override;
    void arpeggioLibrary(int selection) override;
    void waveLibrary(int element) override;
    void updateMenuEnable(bool immediately) override;
    // An area outside LibraryArea to NoArea is ignored.
    void setCopyPasteArea(int area) override;
    long foreignWindowWrapperId() const override;
    QWidget* windowWidget() override;

private:
    QPointer<MainEditorIEditorExtensions_vst_kelta_keltb> m_window;
};

} // namespace MainEditor_vst_kelta_keltb
