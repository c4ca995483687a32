// Pictures of the mixers on a real X server, saved beside the widget
// gallery's pictures (bin/../gallery/mixer_*.png), and what a person sees
// in them: the selected strip's highlight, the compare mask's tint, the
// voice row and the audio-input strip where they stand.
#include "addons/maineditor/mixer/MixerADFenlinkPanel.h"
#include "addons/maineditor/mixer/MixerPartPanel.h"
#include "addons/maineditor/mixer/MixerPictures.h"
#include "addons/maineditor/mixer/MixerVoicePanel.h"
#include "addons/maineditor/mixer/tests/RecordingMixerHost.h"

#include <QDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using namespace MainEditor_vst_kelta_keltb;

// The colour inside a selection bar, away from its edges.
QColor pictureColour(const char* path)
{
    const QImage bar = MixerPictures::picture(QString::fromLatin1(path)).toImage();
    return bar.pixelColor(bar.width() / 2, bar.height() / 2);
}

struct GalleryCase {
    const char* file;
    std::function<MixerPanel*(QWidget*, MixerHost*)> make;
    std::function<void(MixerPanel*)> arrange;
    QPoint at;
    // The colour a person sees there, or an invalid colour for "not the
    // panel's plain background".
    QColor expected;
};

TEST(MixerGallery, EachMixerPictureShowsItsSelectionOrMaskWhereItStands)
{
    MainEditorTest::InstrumentStack stack;
    const GalleryCase cases[] = {
        {"mixer_large_part5.png", [](QWidget* p, MixerHost* h) { return new MixerPartL(p, h); },
         [](MixerPanel* panel) { panel->setPart(5); }, QPoint(700, 70 + 27 * 5 + 3),
         pictureColour(":/img/mixer/srdn_bar_par_on_l.png")},
        {"mixer_small_multi_compare.png", [](QWidget* p, MixerHost* h) { return new MixerPartS(p, h); },
         [](MixerPanel* panel) {
             panel->setPart(2);
             panel->multiCompareMode(true);
         },
         QPoint(200, 300), QColor()},
        {"mixer_voice.png", [](QWidget* p, MixerHost* h) { return new MixerVoiceL(p, h); },
         [](MixerPanel* panel) { panel->setVoicePart(); }, QPoint(700, 73),
         pictureColour(":/img/mixer/srdn_bar_voi_par_on_l.png")},
        {"mixer_audio_input.png", [](QWidget* p, MixerHost* h) { return new MixerADFenlinkL(p, h); },
         [](MixerPanel* panel) { panel->setPart(0); }, QPoint(700, 73),
         pictureColour(":/img/mixer/srdn_bar_adfenlink_on_l.png")},
    };
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../gallery"));
    folder.mkpath(QStringLiteral("."));
    for (const GalleryCase& gallery : cases) {
        SCOPED_TRACE(gallery.file);
        MixerTest::RecordingMixerHost host;
        QWidget top;
        top.resize(805, 522);
        MixerPanel* panel = gallery.make(&top, &host);
        panel->initialize(stack.memapi.get());
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
        gallery.arrange(panel);
        QTest::qWait(20);
        const QImage picture = panel->grab().toImage();
        ASSERT_TRUE(picture.save(folder.filePath(QString::fromLatin1(gallery.file))));
        EXPECT_EQ(picture.size(), QSize(805, 522));
        const QColor seen = picture.pixelColor(gallery.at);
        if (gallery.expected.isValid())
            EXPECT_EQ(seen, gallery.expected) << seen.name().toStdString();
        else
            EXPECT_NE(seen, picture.pixelColor(200, 515)) << "the mask leaves the bottom row untinted";
    }
}

} // namespace
