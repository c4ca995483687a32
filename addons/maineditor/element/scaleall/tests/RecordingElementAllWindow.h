/*
 * Stands in for the all-elements page's window by passing its calls on to a contained recording
 * window. The wave-library request is the exception: it is written straight into that recorder's
 * list of calls, so a test finds it in one sequence with whatever the recorder logs there itself.
 */
#pragma once

// The all-elements page's window for tests: the part pages' recording
// window, which also records the wave-library requests in its calls.

#include "addons/maineditor/element/scaleall/ElementAllWindow.h"
#include "addons/maineditor/partcommon/tests/RecordingPartPageWindow.h"

namespace ElementScaleAllTest {

class RecordingElementAllWindow : public ElementAllWindow {
public:
    int compareKind() const override { return recorder.compareKind(); }
    void disableKeyEvent(QWidget* widget, bool disable, const QRect& rect) override
    {
        recorder.disableKeyEvent(widget, disable, rect);
    }
    void appendInfoMessageList(MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb* proxy, const QString& text) override
    {
        recorder.appendInfoMessageList(proxy, text);
    }
    void removeInfoMessageList(MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb* proxy) override
    {
        recorder.removeInfoMessageList(proxy);
    }
    void arpeggioLibrary(int selection) override { recorder.arpeggioLibrary(selection); }
    void updateMenuEnable(bool immediately) override { recorder.updateMenuEnable(immediately); }
    void setCopyPasteArea(int area) override { recorder.setCopyPasteArea(area); }
    long foreignWindowWrapperId() const override { return recorder.foreignWindowWrapperId(); }
    QWidget* windowWidget() override { return recorder.windowWidget(); }
    // A request for element 2 adds the text "waveLibrary 2"; no library is opened.
    void waveLibrary(int element) override { recorder.calls << QStringLiteral("waveLibrary %1").arg(element); }

    // Public, so a test can read the recorded calls or set the recorder up directly.
    PartCommonTest::RecordingPartPageWindow recorder;
};

} // namespace ElementScaleAllTest
