#pragma once

// A mixer host that records what the panels ask of the window, and the
// real memory API of the instrument to bind them to.

#include "addons/maineditor/mixer/MixerHost.h"
#include "addons/maineditor/window/tests/fakes/InstrumentStack.h"

#include "addons/maineditor/mixer/MixerForm.h"

#include "framework/memapi/TMemProxy.h"
#include "widgets/frames/CExpress.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

namespace MixerTest {

class RecordingMixerHost : public MainEditor_vst_kelta_keltb::MixerHost {
public:
    void selectMultiCommon(bool) override { calls << QStringLiteral("selectMultiCommon"); }
    void selectMultiPart(int part, bool, bool) override { calls << QStringLiteral("selectMultiPart %1").arg(part); }
    void selectVoicePart(bool) override { calls << QStringLiteral("selectVoicePart"); }
    void selectADFenlink(int part, bool) override { calls << QStringLiteral("selectADFenlink %1").arg(part); }
    void voiceLibrary() override { calls << QStringLiteral("voiceLibrary"); }
    void disableKeyEvent(QWidget* widget, bool disable, const QRect& rect) override
    {
        if (rect.isValid())
            blocked << QStringLiteral("%1 %2 %3,%4 %5x%6")
                           .arg(widget->objectName())
                           .arg(disable)
                           .arg(rect.x())
                           .arg(rect.y())
                           .arg(rect.width())
                           .arg(rect.height());
        else
            freed << widget;
    }
    void appendInfoMessageList(MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb* key, const QString& text) override
    {
        info[key] = text;
    }
    void soloChange(int part, bool on) override { calls << QStringLiteral("soloChange %1 %2").arg(part).arg(on); }
    void setEffectCategoryTypeList(CVPopup_vst_kelta_keltb*, J7RIMemAPI_vst_kelta_keltb*, int) override
    {
        calls << QStringLiteral("setEffectCategoryTypeList");
    }

    QStringList calls;
    QStringList blocked;
    QList<QWidget*> freed;
    QHash<MemAPI_vst_kelta_keltb::TMemProxy_vst_kelta_keltb*, QString> info;
};

// Writes a named address ("05kMultiPartVoice/kBankSelectMsb") of the stack.
inline void setNamed(MainEditorTest::InstrumentStack& stack, const char* address, int value)
{
    MemAPI_vst_kelta_keltb::IMemAPI::TCompleteAddress parsed;
    const QString named = QString::fromLatin1(address);
    stack.memapi->MAPI_parse(parsed, &named);
    ASSERT_EQ(parsed.count, 1) << address;
    stack.set(parsed.address[0].element, parsed.address[0].param, parsed.address[0].channel, value);
    parsed.release();
}

inline int namedValue(MainEditorTest::InstrumentStack& stack, const char* address)
{
    MemAPI_vst_kelta_keltb::IMemAPI::TCompleteAddress parsed;
    const QString named = QString::fromLatin1(address);
    stack.memapi->MAPI_parse(parsed, &named);
    const int value =
        stack.value(parsed.address[0].element, parsed.address[0].param, parsed.address[0].channel);
    parsed.release();
    return value;
}

// Whether the form widget or picture element of that name below form is
// shown (not hidden); fails the test when there is none.
inline bool isShown(const QObject* form, const char* name)
{
    if (auto* widget = MainEditor_vst_kelta_keltb::formWidget<QWidget>(form, name))
        return !widget->isHidden();
    auto* element = MainEditor_vst_kelta_keltb::formWidget<CExpress>(form, name);
    EXPECT_NE(element, nullptr) << name;
    return element != nullptr && !element->isHidden();
}

} // namespace MixerTest
