/*
 * Lays out the vocoder panel as a table of form rows and has buildEffectForm turn that table into
 * child widgets of the panel. The constructor then looks the widgets up by object name, so the
 * names written in the rows and those passed to findChild must stay the same. Dials, value texts
 * and band sliders carry a parameter path built from VocoderBlock plus a number.
 */
#include "addons/maineditor/effect/EffectParamVocoder.h"

#include "addons/maineditor/effect/EffectForm.h"

#include "widgets/buttons/COnOffButton.h"
#include "widgets/frames/CExpress.h"
#include "widgets/pluralsliders/CPluralSliders.h"

#include <QFrame>

namespace MainEditor_vst_kelta_keltb {

namespace {

const QString VocoderBlock = QStringLiteral("FEkVoiceInsertionParam16/kParameter");

// Where cell N (title, dial, value) lies: two rows of four at the right,
// a column of five at the left.
QPoint vocoderCell(int n)
{
    // Parameter 1 lies at (128, 17), 8 at (410, 64) and 10 at (12, 17); 14 ends the left column at
    // (12, 153). Number 9 has no cell: the last formula would put it above the panel's top edge.
    if (n <= 4)
        return {128 + 94 * (n - 1), 17};
    if (n <= 8)
        return {128 + 94 * (n - 5), 64};
    return {12, 17 + 34 * (n - 10)};
}

// A cell's title box: a whole line of the captions' font, descenders too,
// ending over the cell's knob.
QRect titleBox(int n)
{
    // Cell 1 gives a box from y 14 to 26, and its dial starts at y 27.
    return {vocoderCell(n) - QPoint(0, 3), QSize(90, 13)};
}

EffectFormSpec vocoderFormSpec()
{
    using S = EffectStyle;
    EffectFormSpec spec{"EffectParamVocoder", {503, 194}, ":/img/editor/srdn_bak_vcd_detail_par_com.png", false, {}};
    auto& rows = spec.rows;
    const auto& numbers = EffectParamVocoder::TitledParameters;
    rows.push_back({S::Frame, "vocoderParam", {}, {0, 0, 503, 194}});
    for (int n : numbers)
        if (n <= 12)
            rows.push_back({S::ParamTitle, QStringLiteral("vocoderTitleParam%1").arg(n), "vocoderParam", titleBox(n)});
    for (int n : numbers)
        rows.push_back({S::LevelDial, QStringLiteral("vocoderDialParam%1").arg(n), "vocoderParam",
                        QRect(vocoderCell(n) + QPoint(1, 10), QSize(23, 23)), {}, VocoderBlock + QString::number(n)});
    for (int n : numbers)
        rows.push_back({S::ParamText, QStringLiteral("vocoderTextParam%1").arg(n), "vocoderParam",
                        QRect(vocoderCell(n) + QPoint(24, 10), QSize(66, 10)), {}, VocoderBlock + QString::number(n)});
    for (int n : {13, 14})
        rows.push_back({S::ParamTitle, QStringLiteral("vocoderTitleParam%1").arg(n), "vocoderParam", titleBox(n)});
    rows.push_back({S::Frame, "vocoderBPFBackground", "vocoderParam", {169, 127, 331, 63}});
    QStringList bands;
    // Bands 1 to 10 take parameters 15 to 24, and their names are padded to two digits,
    // textVocoBPF01 to textVocoBPF10.
    for (int band = 1; band <= 10; ++band) {
        rows.push_back({S::BandText, QStringLiteral("textVocoBPF%1").arg(band, 2, 10, QLatin1Char('0')),
                        "vocoderBPFBackground", {29 * (band - 1), 51, 27, 10}, {},
                        VocoderBlock + QString::number(band + 14)});
        bands << VocoderBlock + QString::number(band + 14);
    }
    // One widget serves all ten bands, so it gets their paths in band order as a single string
    // split by semicolons.
    rows.push_back({S::BandSliders, "bpfGain", "vocoderBPFBackground", {0, 0, 290, 43}, {}, bands.join(QLatin1Char(';'))});
    rows.push_back({S::ResetButton, "templateAll0", "vocoderBPFBackground", {299, 13, 32, 17},
                    ":/img/editor/srdn_psw_lfo_tmp_1.png"});
    return spec;
}

} // namespace

EffectParamVocoder::EffectParamVocoder() : CBgFrame_vst_kelta_keltb(nullptr)
{
    buildEffectForm(this, vocoderFormSpec());
    vocoderParam = findChild<QFrame*>(QStringLiteral("vocoderParam"));
    // The index and the parameter number part after the gap at 9: titles[8] belongs to parameter
    // 10.
    for (std::size_t k = 0; k < titles.size(); ++k)
        titles[k] = findChild<CExpress*>(QStringLiteral("vocoderTitleParam%1").arg(TitledParameters[k]));
    connect(findChild<COnOffButton_vst_kelta_keltb*>(QStringLiteral("templateAll0")), &QAbstractButton::clicked,
            findChild<CPluralSliders_vst_kelta_keltb*>(QStringLiteral("bpfGain")), &CPluralSliders_vst_kelta_keltb::sliderDefault);
}

} // namespace MainEditor_vst_kelta_keltb
