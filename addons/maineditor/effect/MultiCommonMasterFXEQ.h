#pragma once

#include "addons/maineditor/pages/CEditor.h"

#include "main_editor_addon_export.h"

#include <QHash>
#include <QList>

class CExpress;
class CMasterEqCurve_vst_kelta_keltb;
class CPopupDial_vst_kelta_keltb;
class CTextSlider_vst_kelta_keltb;

namespace MainEditor_vst_kelta_keltb {

class EffectParamMaster;

// The multi's master effect (switch and parameter panel) and its five-band
// master EQ (curve, a column of dials per band, the shapes of the outer
// bands). Every dial and text of a band is a handle target: pointing at it
// or opening its popup knob highlights the band in the curve and shows a
// marker of the band's colour above its column; an open popup wins over
// the pointer, the latest one first. GUI thread only.
class MAIN_EDITOR_ADDON_EXPORT MultiCommonMasterFXEQ : public CEditor {
    Q_OBJECT
public:
    static constexpr int BandCount = 5;

    explicit MultiCommonMasterFXEQ(PageWindow* window);

    // The curve's addresses: gain, frequency, Q and shape of each band,
    // an empty entry where a band has no shape.
    static QString curveAddressList();

    void initialize(J7RIMemAPI_vst_kelta_keltb* memapi) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void appendHandleTarget(CPopupDial_vst_kelta_keltb* dial, int band);
    void appendHandleTarget(CTextSlider_vst_kelta_keltb* slider, int band);

    EffectParamMaster* parameters() const { return paramPanel; }
    const CExpress* marker() const { return handleMarker; }
    CMasterEqCurve_vst_kelta_keltb* curve() const { return masterEq; }
    int highlightedBand() const { return currentHandle; }

public slots:
    void showStateHandle(int band);

protected slots:
    void widgetShowHide() override;

private slots:
    void targetPopupOpened(CPopupDial_vst_kelta_keltb* dial);
    void targetPopupClosed(CPopupDial_vst_kelta_keltb* dial);

private:
    void updateTargetHandle();
    template <class T> T* formWidget(const char* name) const { return findChild<T*>(QLatin1String(name)); }

    CMasterEqCurve_vst_kelta_keltb* masterEq;
    EffectParamMaster* paramPanel;
    CExpress* handleMarker;
    int currentHandle = -1;
    QHash<QWidget*, int> handleTargets;
    QList<QWidget*> enteredTargets;
    QList<CPopupDial_vst_kelta_keltb*> openedPopups;
};

} // namespace MainEditor_vst_kelta_keltb
