#pragma once

// The instrument values that decide whether the audio input's sends apply,
// as the tests of the pages that show those sends set them, and the check
// of the notes such a page puts in the place of hidden sends.

#include "addons/maineditor/partcommon/ModeNote.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLatin1String>
#include <QRect>
#include <QWidget>

#include <initializer_list>

namespace MixerTest {

struct AudioInputSends {
    int online;
    int connectionMode;
    int connectType;
    int partInsertion; // part 0's insertion switch
};

// Writes the values through set(address, value), the online state last.
template <class Set> void setAudioInputSends(const AudioInputSends& state, Set set)
{
    set("00kSystemParam8/kAudioConnectionMode", state.connectionMode);
    set("00kVoiceInsertionParam8/kConnectType", state.connectType);
    set("00kMultiPartParam8/kInsertionSwitch", state.partInsertion);
    set("00kEditorState/kOnline", state.online);
}

// The states in which a page shows the sends, as each page's test picks
// them: offline, and online where the sends apply.
struct SendsShownStates {
    AudioInputSends offline;
    AudioInputSends applying;
};

// In the shown states and in the two that hide the sends (a connection
// without sends, and the vocoder taking the input), in turn, after
// setSends(state) has delivered each: each named note of the page shows
// exactly where the sends are hidden, and then names the reason and has a
// tool tip; each caption is drawn as in the offline state exactly while the
// sends show.
template <class SetSends>
void expectSendsNotes(QWidget& page, const SendsShownStates& shownStates,
                      std::initializer_list<const char*> notes, std::initializer_list<QRect> captions,
                      SetSends setSends)
{
    struct Case {
        const char* what;
        AudioInputSends state;
        const char* why; // what the notes name; none where the sends show
    };
    const Case cases[] = {
        {"offline", shownStates.offline, nullptr},
        {"a connection without sends", {2, 0, 0, 0}, "VST"},
        {"the vocoder takes the input", {2, 2, 3, 1}, "vocoder"},
        {"sends apply", shownStates.applying, nullptr},
    };
    QImage withSends;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setSends(c.state);
        const QImage shown = page.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        if (withSends.isNull())
            withSends = shown;
        for (const char* name : notes) {
            auto* note = page.findChild<PartCommon_vst_kelta_keltb::ModeNote*>(QLatin1String(name));
            ASSERT_NE(note, nullptr) << name;
            EXPECT_EQ(note->isVisible(), c.why != nullptr) << name;
            if (c.why == nullptr)
                continue;
            EXPECT_TRUE(note->line().contains(QLatin1String(c.why))) << note->line().toStdString();
            EXPECT_FALSE(note->toolTip().isEmpty()) << name;
        }
        for (const QRect& caption : captions)
            EXPECT_EQ(shown.copy(caption) == withSends.copy(caption), c.why == nullptr)
                << "a send's caption is drawn exactly while the send shows";
    }
}

} // namespace MixerTest
