// The generic cells' titles of every effect parameter panel, over every
// effect type each panel offers, as a person reads them: every EQ knob's
// title fits its cell at the captions' one size, so they all show in one
// size; every title stands whole in its box (no descender cut) over its
// own knob, and no title's words run into another title or a control.
#include "addons/maineditor/effect/EffectParamVariants.h"
#include "addons/maineditor/effect/EffectParamVocoder.h"
#include "addons/maineditor/effect/tests/EffectEditorServices.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include "console/memapi/J7RIMemAPI.h"
#include "framework/utilities/BitmapFonts.h"
#include "widgets/dials/CPopupDial.h"
#include "widgets/fields/CTextSlider.h"
#include "widgets/frames/CExpress.h"
#include "widgets/popups/CVPopup.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using namespace MainEditor_vst_kelta_keltb;

// Where a title's words stand on the panel's cell frame.
QRect wordsOf(const CExpress& title)
{
    const QRect area(QPoint(0, 0), title.geometry().size());
    const QFont font = NS_Utilities_vst_kelta_keltb::fittedStandIn(title.font(), title.text(), area.width());
    return QFontMetrics(font)
        .boundingRect(area, static_cast<int>(title.alignment()), title.text())
        .translated(title.geometry().topLeft());
}

// The height of a line of the title's font as it is written.
int lineHeightOf(const CExpress& title)
{
    return QFontMetrics(NS_Utilities_vst_kelta_keltb::fittedStandIn(title.font(), title.text(),
                                                                    title.geometry().width()))
        .height();
}

// The font a title is written in, and whether it is the captions' one:
// neither smaller nor narrower than the font the title asks for.
bool inTheCaptionsSize(const CExpress& title)
{
    const QFont asked = title.font();
    const QFont fitted = NS_Utilities_vst_kelta_keltb::fittedStandIn(asked, title.text(), title.geometry().width());
    return fitted.pixelSize() == asked.pixelSize() && fitted.stretch() == asked.stretch() &&
           QFontMetrics(fitted).horizontalAdvance(title.text()) <= title.geometry().width();
}

TEST(EffectParamCaptions, EveryTypesTitlesFitInOneSizeOverTheirKnobsAndApart)
{
    MainEditorTest::InstrumentStack stack;
    EffectPanelTest::EffectEditorServices services;
    stack.memapi->MAPI_associate(nullptr, nullptr, 0, &services);
    QWidget top;
    top.resize(600, 400);
    const struct {
        const char* name;
        std::function<EffectParamSuperClass*()> make;
    } panels[] = {
        {"part insertion",
         [&] {
             auto* panel = new EffectParamPartInsertion(&top);
             panel->initialize(stack.memapi.get());
             panel->setPartBlock(0, 0);
             return panel;
         }},
        {"audio input insertion",
         [&] {
             auto* panel = new EffectParamADInsertion(&top);
             panel->initialize(stack.memapi.get());
             panel->setBlock(0);
             return panel;
         }},
        {"chorus", [&] { return new EffectParamChorus(&top); }},
        {"reverb", [&] { return new EffectParamReverb(&top); }},
        {"master", [&] { return new EffectParamMaster(&top); }},
    };
    top.show();
    int eqTitles = 0;
    for (const auto& entry : panels) {
        SCOPED_TRACE(entry.name);
        EffectParamSuperClass* panel = entry.make();
        panel->initialize(stack.memapi.get());
        panel->show();
        const CVPopup_vst_kelta_keltb* type = panel->effectType;
        const int last = stack.memapi->MAPI_getIndParamMax(type->element, type->param, type->channel);
        ASSERT_GT(last, 0);
        for (int value = 0; value <= last; ++value) {
            stack.set(type->element, type->param, type->channel, value);
            ASSERT_TRUE(QTest::qWaitFor([&] { return type->value() == value && !panel->typeChangePending(); }, 2000));
            if (panel->effectParamBackground->isHidden())
                continue; // an add-on editor of its own
            for (int n = 0; n < EffectParamSuperClass::ParamCount; ++n) {
                const CExpress& title = *panel->effectTitleParam[n];
                if (title.text().isEmpty())
                    continue;
                SCOPED_TRACE(QStringLiteral("type %1: %2").arg(value).arg(title.text()).toStdString());
                const QRect words = wordsOf(title);
                EXPECT_LE(lineHeightOf(title), title.geometry().height()) << "the box cuts the letters";
                if (title.text().startsWith(QLatin1String("EQ ")))
                    EXPECT_TRUE(inTheCaptionsSize(title)) << "drawn smaller or narrower than the other EQ titles";
                const QRect dial = panel->effectDialParam[n]->geometry();
                EXPECT_LT(words.bottom(), dial.top()) << "the title stands beside or under its knob";
                EXPECT_LE(words.left(), dial.center().x()) << "the title stands aside of its knob";
                eqTitles += title.text().startsWith(QLatin1String("EQ ")) ? 1 : 0;
                for (int other = 0; other < EffectParamSuperClass::ParamCount; ++other) {
                    const CExpress& next = *panel->effectTitleParam[other];
                    if (other != n && !next.text().isEmpty())
                        EXPECT_FALSE(words.intersects(wordsOf(next))) << "over the title " << next.text().toStdString();
                    for (const QWidget* control : {static_cast<const QWidget*>(panel->effectDialParam[other]),
                                                   static_cast<const QWidget*>(panel->effectTextParam[other])})
                        if (!control->isHidden())
                            EXPECT_FALSE(words.intersects(control->geometry()))
                                << "over the control " << control->objectName().toStdString();
                }
            }
        }
    }
    EXPECT_GT(eqTitles, 0) << "no type showed an EQ knob";
    stack.memapi->MAPI_associate(nullptr, nullptr, 0, nullptr);
}

// The vocoder's own panel: each title whole in its box and over its knob.
TEST(EffectParamCaptions, TheVocodersTitlesStandWholeOverTheirKnobs)
{
    EffectParamVocoder panel;
    panel.resize(503, 194);
    for (std::size_t k = 0; k < panel.titles.size(); ++k) {
        const int number = EffectParamVocoder::TitledParameters[k];
        SCOPED_TRACE(number);
        CExpress& title = *panel.titles[k];
        title.setText(QStringLiteral("Dry/Wet Balance"));
        EXPECT_LE(lineHeightOf(title), title.geometry().height()) << "the box cuts the letters";
        const auto* dial = panel.findChild<QWidget*>(QStringLiteral("vocoderDialParam%1").arg(number));
        ASSERT_NE(dial, nullptr);
        EXPECT_LT(title.geometry().bottom(), dial->geometry().top()) << "the title stands beside or under its knob";
    }
}

} // namespace
