/*
 * Builds the master effect and five-band EQ page from tables and keeps the band highlight in step
 * with the user's pointer and popup knobs. The constructor creates the form, then registers the
 * dials and texts of the bands as handle targets. Enter and leave events and popup signals update
 * two lists, from which updateTargetHandle picks one band and passes it to the curve and the
 * marker. The curve reports its own handles straight to showStateHandle. Object names are
 * assembled from the band stems and row endings, so the form spec and the later lookups must build
 * them alike.
 */
#include "addons/maineditor/effect/MultiCommonMasterFXEQ.h"

#include "addons/maineditor/effect/EffectForm.h"
#include "addons/maineditor/effect/EffectParamVariants.h"
#include "addons/maineditor/effect/HandleInfo.h"

#include "widgets/buttons/CRadioButton.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/eqcurves/CMasterEqCurve.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CExpress.h"

#include <QEvent>
#include <QFrame>

#include <array>

namespace MainEditor_vst_kelta_keltb {

namespace {

const QSize HandleSize(5, 5);

// The band markers, made on first use: a pixmap needs the application.
const std::array<HandleInfo, MultiCommonMasterFXEQ::BandCount>& handleInfoArray()
{
    // The markers share the 66 pixel column step of the dials and sit 10 pixels right of and above
    // the frequency dial's corner: band 1 has its dial at (245, 391) and its marker at (255, 381).
    static const std::array<HandleInfo, MultiCommonMasterFXEQ::BandCount> records{
        HandleInfo({189, 381}, HandleSize, QColor(255, 0, 0, 255), 0),
        HandleInfo({255, 381}, HandleSize, QColor(255, 255, 0, 255), 1),
        HandleInfo({321, 381}, HandleSize, QColor(0, 255, 0, 255), 2),
        HandleInfo({387, 381}, HandleSize, QColor(0, 255, 255, 255), 3),
        HandleInfo({453, 381}, HandleSize, QColor(204, 0, 255, 255), 4),
    };
    return records;
}

// The position in this array is the band index used for columns, handle targets and markers;
// parameter addresses count the same bands from 1.
const char* const bandStems[MultiCommonMasterFXEQ::BandCount] = {"low", "lowMid", "mid", "highMid", "high"};

// The ending goes into object names and the word into addresses. They differ for frequency: dial
// lowFreq is bound to kEqFrequency1.
struct EqRow {
    const char* ending;
    const char* word;
    int dialY;
    EffectStyle dial;
    EffectStyle text;
};

constexpr EqRow eqRows[] = {
    {"Freq", "Frequency", 391, EffectStyle::LargeDial, EffectStyle::FrequencyText},
    {"Gain", "Gain", 442, EffectStyle::LargePanDial, EffectStyle::GainText},
    {"Q", "Q", 493, EffectStyle::LargeDial, EffectStyle::QText},
};

// Capitalises the stem's first letter only: "lowMid" with "Gain" gives "textLowMidGain". The stem
// must not be empty, as its first character is accessed.
QString textName(const char* stem, const char* ending)
{
    QString name = QString::fromLatin1(stem);
    name[0] = name[0].toUpper();
    return QStringLiteral("text") + name + QLatin1String(ending);
}

EffectFormSpec masterFormSpec()
{
    using S = EffectStyle;
    EffectFormSpec spec{"MultiCommonMasterFXEQ", {515, 540}, ":/img/editor/srdn_bak_mst_fx_eq.png", true, {}};
    auto& rows = spec.rows;
    rows.push_back({S::PaletteFrame, "masterFXBackground", {}, {6, 17, 503, 194},
                    ":/img/editor/srdn_bak_efc_detail_mul_com.png"});
    rows.push_back({S::MasterSwitch, "masterOnOff", {}, {107, 18, 28, 11}, ":/img/common/srdn_nsw_1_l.png",
                    "00kMultiMasterEffectParam8/kOnOff"});
    rows.push_back({S::EqCurve, "masterEq", {}, {145, 236, 364, 103}, {}, MultiCommonMasterFXEQ::curveAddressList()});
    rows.push_back({S::Frame, "lowShapeButtonGroup", {}, {164, 355, 61, 11}});
    rows.push_back({S::ShapeButton, "lowShape1", "lowShapeButtonGroup", {0, 0, 28, 11},
                    ":/img/editor/srdn_nsw_mst_fx_eq_shape_1.png", "00kMultiMasterEqParam8/kEqShape1", {}, false, 1});
    rows.push_back({S::ShapeButton, "lowShape2", "lowShapeButtonGroup", {33, 0, 28, 11},
                    ":/img/editor/srdn_nsw_mst_fx_eq_shape2.png", "00kMultiMasterEqParam8/kEqShape1", {}, false, 0});
    rows.push_back({S::Frame, "highShapeButtonGroup", {}, {428, 355, 61, 11}});
    rows.push_back({S::ShapeButton, "highShape1", "highShapeButtonGroup", {0, 0, 28, 11},
                    ":/img/editor/srdn_nsw_mst_fx_eq_shape_1.png", "00kMultiMasterEqParam8/kEqShape5", {}, false, 1});
    rows.push_back({S::ShapeButton, "highShape2", "highShapeButtonGroup", {33, 0, 28, 11},
                    ":/img/editor/srdn_nsw_mst_fx_eq_shape_3.png", "00kMultiMasterEqParam8/kEqShape5", {}, false, 0});
    for (const EqRow& row : eqRows)
        for (int band = 0; band < MultiCommonMasterFXEQ::BandCount; ++band) {
            // For the gain row and band 1 this gives kEqGain2, bound to lowMidGain at (245, 442)
            // and to its text at (275, 443).
            const QString address = QStringLiteral("00kMultiMasterEqParam8/kEq") + QLatin1String(row.word) +
                                    QString::number(band + 1);
            rows.push_back({row.dial, QLatin1String(bandStems[band]) + QLatin1String(row.ending), {},
                            {179 + 66 * band, row.dialY, 31, 31}, {}, address});
            rows.push_back({row.text, textName(bandStems[band], row.ending), {},
                            {209 + 66 * band, row.dialY + 1, 32, 10}, {}, address});
        }
    return spec;
}

} // namespace

QString MultiCommonMasterFXEQ::curveAddressList()
{
    QStringList addresses;
    for (int band = 1; band <= BandCount; ++band) {
        const QString number = QString::number(band);
        // Each band takes four entries, so band n starts at entry 4 * (n - 1), counted from zero,
        // and the whole list has 20. Bands 3 and 4 add an empty string instead of skipping the
        // shape; skipping it would shift the entries of the bands after them.
        addresses << QStringLiteral("00kMultiMasterEqParam8/kEqGain") + number
                  << QStringLiteral("00kMultiMasterEqParam8/kEqFrequency") + number
                  << QStringLiteral("00kMultiMasterEqParam8/kEqQ") + number
                  << (band == 3 || band == 4 ? QString() : QStringLiteral("00kMultiMasterEqParam8/kEqShape") + number);
    }
    return addresses.join(QLatin1Char(';'));
}

MultiCommonMasterFXEQ::MultiCommonMasterFXEQ(PageWindow* window) : CEditor(window)
{
    m_keepWhenReplaced = true;
    buildEffectForm(this, masterFormSpec());
    masterEq = formWidget<CMasterEqCurve_vst_kelta_keltb>("masterEq");
    // The panel's parent is a frame from the form, so the form has to be built first.
    paramPanel = new EffectParamMaster(formWidget<QFrame>("masterFXBackground"));
    // One marker serves all bands: it is moved and given another pixmap instead of being created
    // per band. Being created after the form, it also stacks above the page's earlier children.
    handleMarker = new CExpress(this);
    handleMarker->setGeometry(QRect(QPoint(0, 0), HandleSize));
    handleMarker->hide();
    // A change of shape can toggle both buttons of a pair and so call the slot twice; that does no
    // harm, since the slot works from the checked states alone.
    for (const char* shape : {"lowShape1", "highShape1", "lowShape2", "highShape2"})
        connect(formWidget<CRadioButton_vst_kelta_keltb>(shape), &QAbstractButton::toggled, this,
                &MultiCommonMasterFXEQ::widgetShowHide);
    // Handles in the curve move the marker without passing through updateTargetHandle, so
    // currentHandle and the spotlight keep their values.
    connect(masterEq, &CEqCurve_vst_kelta_keltb::mouseOnHandle, this, &MultiCommonMasterFXEQ::showStateHandle);
    for (int band = 0; band < BandCount; ++band)
        for (const EqRow& row : eqRows) {
            const QByteArray dial = QByteArray(bandStems[band]) + row.ending;
            appendHandleTarget(formWidget<CPopupDial_vst_kelta_keltb>(dial.constData()), band);
            appendHandleTarget(
                formWidget<CTextSlider_vst_kelta_keltb>(textName(bandStems[band], row.ending).toLatin1().constData()),
                band);
        }
}

void MultiCommonMasterFXEQ::initialize(J7RIMemAPI_vst_kelta_keltb* memapi)
{
    CEditor::initialize(memapi);
    paramPanel->initialize(memapi);
    // Sets the Q controls from the shapes as they stand after binding, even if binding toggled no
    // button.
    widgetShowHide();
}

void MultiCommonMasterFXEQ::appendHandleTarget(CPopupDial_vst_kelta_keltb* dial, int band)
{
    // The widget is the key, so registering it again replaces its band.
    handleTargets.insert(dial, band);
    dial->installEventFilter(this);
    connect(dial, &CPopupDial_vst_kelta_keltb::popupOpened, this, &MultiCommonMasterFXEQ::targetPopupOpened);
    connect(dial, &CPopupDial_vst_kelta_keltb::popupClosed, this, &MultiCommonMasterFXEQ::targetPopupClosed);
}

// A text has no popup connection here, so it highlights its band only through the pointer.
void MultiCommonMasterFXEQ::appendHandleTarget(CTextSlider_vst_kelta_keltb* slider, int band)
{
    handleTargets.insert(slider, band);
    slider->installEventFilter(this);
}

bool MultiCommonMasterFXEQ::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // Objects that are not registered targets pass through untouched.
    if (widget == nullptr || !handleTargets.contains(widget))
        return false;
    // The contains checks keep a widget in the list at most once, and a leave without a recorded
    // enter is ignored.
    if (event->type() == QEvent::Enter && !enteredTargets.contains(widget)) {
        enteredTargets.append(widget);
        updateTargetHandle();
    } else if (event->type() == QEvent::Leave && enteredTargets.contains(widget)) {
        enteredTargets.removeAll(widget);
        updateTargetHandle();
    }
    // Returning false lets the target handle the event itself; the filter only observes.
    return false;
}

void MultiCommonMasterFXEQ::targetPopupOpened(CPopupDial_vst_kelta_keltb* dial)
{
    if (!handleTargets.contains(dial) || openedPopups.contains(dial))
        return;
    // Appending keeps the popups in the order they opened, which lets updateTargetHandle take the
    // last as the latest.
    openedPopups.append(dial);
    updateTargetHandle();
}

void MultiCommonMasterFXEQ::targetPopupClosed(CPopupDial_vst_kelta_keltb* dial)
{
    if (!handleTargets.contains(dial) || !openedPopups.contains(dial))
        return;
    // Closing a popup can hand the highlight to an earlier open one, or to the widget under the
    // pointer.
    openedPopups.removeAll(dial);
    updateTargetHandle();
}

void MultiCommonMasterFXEQ::updateTargetHandle()
{
    // With the pointer on a low dial and a popup open on a mid dial, the result is 2; once the
    // popup closes it is 0, provided the pointer is still there. With both lists empty it stays
    // -1, which clears the highlight.
    int band = -1;
    if (!openedPopups.isEmpty())
        band = handleTargets.value(openedPopups.last());
    else if (!enteredTargets.isEmpty())
        band = handleTargets.value(enteredTargets.last());
    // Skips the curve and the marker when the band stays the same, as when a popup opens on the
    // dial already under the pointer.
    if (band == currentHandle)
        return;
    currentHandle = band;
    masterEq->setSpotlight(band);
    showStateHandle(band);
}

void MultiCommonMasterFXEQ::showStateHandle(int band)
{
    // Any number outside 0 to 4 hides the marker, including the -1 that stands for no band.
    if (band < 0 || band >= BandCount) {
        handleMarker->hide();
        return;
    }
    for (const HandleInfo& record : handleInfoArray())
        if (record.handleIndex == band) {
            // The hue is passed on at each showing, so the marker takes the page's current one.
            handleMarker->setColorConversionHue(colorConversionHue());
            handleMarker->setBackgroundPixmap(record.pixmap);
            // Only the position comes from the record; the 5 by 5 size set in the constructor is
            // kept and equals the size of the pixmaps.
            handleMarker->setGeometry(QRect(record.point, handleMarker->geometry().size()));
            if (!handleMarker->isVisible())
                handleMarker->show();
            return;
        }
}

void MultiCommonMasterFXEQ::widgetShowHide()
{
    CEditor::widgetShowHide();
    // Q of an outer band is shown only while its first shape button is checked. The three inner
    // bands keep their Q controls whatever the shapes.
    const bool lowPeak = formWidget<CRadioButton_vst_kelta_keltb>("lowShape1")->isChecked();
    const bool highPeak = formWidget<CRadioButton_vst_kelta_keltb>("highShape1")->isChecked();
    formWidget<QWidget>("lowQ")->setVisible(lowPeak);
    formWidget<QWidget>("textLowQ")->setVisible(lowPeak);
    formWidget<QWidget>("highQ")->setVisible(highPeak);
    formWidget<QWidget>("textHighQ")->setVisible(highPeak);
}

} // namespace MainEditor_vst_kelta_keltb
