#pragma once

// The oscillator and pitch page of an element (a drum key for a drum
// voice). The form binds its controls; the page shows the element's wave
// (bank, category, number, name) in the wave strip with an information
// text, opens the wave library on a click on the strip, shows what applies
// to a normal voice or a drum key (a drum key's sends only while its output
// goes through the system effects), lights the drum key's output arrows
// while the element is on, stacks the three envelope graphs with the pitch
// envelope in front, drives the two key-follow graphs from their faders and
// spotlights the pitch envelope handle of the time or level control under
// the pointer. GUI thread only.

#include "addons/maineditor/element/common/ElementGraphPage.h"

#include <QPixmap>

#include <array>

class PartPageWindow;
namespace MemAPI_vst_kelta_keltb {
class CSimpleNotifier_vst_kelta_keltb;
}
namespace PartCommon_vst_kelta_keltb {
class HandleTargets;
}

namespace PitchFilter_vst_kelta_keltb {

class ElementOscillatorPitch : public ElementPages_vst_kelta_keltb::ElementGraphPage {
    Q_OBJECT
public:
    explicit ElementOscillatorPitch(PartPageWindow* window);
    ~ElementOscillatorPitch() override;

    // Makes the notifiers: the wave's first, since the base's mode pass
    // already shows the wave.
    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi) override;
    void refresh() override;
    void setPartElement(int part, int element) override;
    // The element's output select is not pasted across editor modes.
    QStringList excludeDiffModeCopyParameterList() const override;

    // The wave strip's mark that the wave library is open for this page,
    // shown by the part tree while the library is open.
    void setLibraryMark(bool open);

    const PartCommon_vst_kelta_keltb::HandleTargets& handleTargets() const { return *m_handleTargets; }

protected slots:
    void widgetShowHide() override;
    void updateMode() override;
    void updateVoiceType() override;

private slots:
    void updateWave();
    void showWaveLibrary();
    void partOutputSelectChanged(int value);
    void elementOutChanged(int value);
    void elementSwChanged(int value);

private:
    using Notifier = MemAPI_vst_kelta_keltb::CSimpleNotifier_vst_kelta_keltb;

    // Whether a drum key's chorus and reverb sends apply.
    bool sendsShown() const;

    PartPageWindow* m_window;
    Notifier* m_waveSelect = nullptr;
    Notifier* m_waveNumber = nullptr;
    Notifier* m_partOutput = nullptr;
    Notifier* m_elementOutput = nullptr;
    Notifier* m_elementSwitch = nullptr;
    Notifier* m_partInsertion = nullptr;
    Notifier* m_online = nullptr;
    Notifier* m_audioConnection = nullptr;
    int m_partOutputSelect = 0;
    int m_elementOutputValue = 0;
    bool m_elementOn = false;
    // The output buttons' arrows, off then on, in button order.
    std::array<QPixmap, 3> m_arrowsOff;
    std::array<QPixmap, 3> m_arrowsOn;
    PartCommon_vst_kelta_keltb::HandleTargets* m_handleTargets = nullptr;
};

} // namespace PitchFilter_vst_kelta_keltb
