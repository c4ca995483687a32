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

#include <memory>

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
    qint64 voicePayloadWindowId() const override { return windowId; }
    void selectVoice(int part, int bank, int number) override
    {
        calls << QStringLiteral("selectVoice %1 %2 %3").arg(part).arg(bank).arg(number);
    }

    qint64 windowId = 0x5a17;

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

// A shown panel of one kind bound to the real memory API, with a recording
// host. One memory API stack serves every test of a suite (building it is
// the slow part); each test makes its own panel on it.
template <class Panel> class PanelFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sharedStack = std::make_unique<MainEditorTest::InstrumentStack>(); }
    static void TearDownTestSuite() { sharedStack.reset(); }

    void SetUp() override
    {
        top.resize(805, 522);
        panel = new Panel(&top, &host);
        panel->initialize(stack.memapi.get());
        top.show();
        host.calls.clear();
    }

    static inline std::unique_ptr<MainEditorTest::InstrumentStack> sharedStack;
    MainEditorTest::InstrumentStack& stack = *sharedStack;
    RecordingMixerHost host;
    QWidget top;
    Panel* panel = nullptr;
};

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
