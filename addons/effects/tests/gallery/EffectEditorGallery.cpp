// Shows the six effect editors at "Init1" as the shell makes them (each
// add-on library opened from Plugins/, editor id 1 created and shown), saves
// each window as a picture, with one sheet of all six, and checks what a
// person sees in each: its size, the panel's colour, a control and a text,
// and that the text is legible: at least 4.5:1 against its ground and
// 8 pixels of ink.
// Exits 1 when a picture is not as it should be.
//
//   effects_editor_gallery <Plugins folder> <picture folder>

#include "genericeditor/addons/IGenericEditorPluginInterface.h"
#include "widgets/pictures/tests/TextInk.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using GenericEditor_vst_kelta_keltb::AddOnFactoryFunction;
using GenericEditor_vst_kelta_keltb::AddOnFactoryName;
using GenericEditor_vst_kelta_keltb::IGenericEditorPluginInterface;

// What each editor shows at Init1: the panel's colour at a point of its
// margin, a control's colour in its area, a text's colour in its area (the
// reverbs: the first slider's knob and the effect name; the others: the
// first knob and its value).
struct Look {
    const char* addOn;
    QColor panel;
    QRect control;
    QColor controlColour;
    QRect text;
    QColor textColour;
    QRect value; // a value drawn beside its control, measured for legibility with the text
};
const QColor kReverbPanel(40, 42, 48), kGreyPanel(58, 60, 66), kEqPanel(36, 44, 58);
const QColor kSliderKnob(210, 210, 214), kKnob(200, 200, 205), kQKnob(120, 200, 240);
const QColor kRedText(255, 110, 90), kWhiteText(255, 255, 255);
const QRect kReverbTimeSlider(95, 83, 64, 14), kEffectName(193, 70, 93, 12);
const QRect kSpeedKnob(69, 33, 24, 24), kSpeedText(57, 61, 49, 10);
const QRect kReverbTimeValue(62, 85, 32, 10);
const Look kLooks[] = {
    {"hvm_reverb_hall_addon", kReverbPanel, kReverbTimeSlider, kSliderKnob, kEffectName, kRedText, kReverbTimeValue},
    {"hvm_reverb_room_addon", kReverbPanel, kReverbTimeSlider, kSliderKnob, kEffectName, kRedText, kReverbTimeValue},
    {"hvm_phaser_stereo_addon", kGreyPanel, kSpeedKnob, kKnob, kSpeedText, kWhiteText, kSpeedText},
    {"hvm_phaser_mono_addon", kGreyPanel, kSpeedKnob, kKnob, kSpeedText, kWhiteText, kSpeedText},
    {"hvm_flanger_addon", kGreyPanel, kSpeedKnob, kKnob, kSpeedText, kWhiteText, kSpeedText},
    {"hvm_eq501_addon", kEqPanel, QRect(94, 30, 26, 24), kQKnob, QRect(29, 99, 49, 10), kWhiteText, QRect(29, 99, 49, 10)},
};
const QSize kEditorSize(312, 166);
const QPoint kMargin(4, 100);

// Whether some pixel of the area has the colour, each channel within 60
// (small texts are smoothed into the panel).
bool shows(const QImage& image, const QRect& area, const QColor& colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) <= 60 && std::abs(pixel.green() - colour.green()) <= 60 &&
                std::abs(pixel.blue() - colour.blue()) <= 60)
                return true;
        }
    return false;
}

// The faults of one picture, each printed; their count.
int check(const Look& look, const QPixmap& shot)
{
    int faults = 0;
    auto fault = [&](const char* what) {
        std::fprintf(stderr, "%s: %s\n", look.addOn, what);
        ++faults;
    };
    if (shot.size() != kEditorSize) {
        fault("not 312 x 166");
        return faults;
    }
    const QImage image = shot.toImage();
    if (image.pixelColor(kMargin) != look.panel)
        fault("the panel is not its colour");
    if (!shows(image, look.control, look.controlColour))
        fault("the control is not drawn");
    if (!shows(image, look.text, look.textColour))
        fault("the text is not drawn");
    for (const QRect& box : {look.text, look.value}) {
        // A little above and below the box, where smoothed ink may reach.
        const QRect around = box.adjusted(0, -2, 0, 2);
        const TextInk::Ink ink = TextInk::inkOnItsGround(image, around);
        std::fprintf(stderr, "%s: text at (%d, %d) stands %.1f:1 with %d px of ink\n", look.addOn, box.x(),
                     box.y(), ink.contrast, ink.rows);
        if (ink.contrast < 4.5)
            fault("a text stands under 4.5:1 on its ground");
        if (ink.rows < 8)
            fault("a text's ink is under 8 pixels high");
    }
    return faults;
}

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <Plugins folder> <picture folder>\n", argv[0]);
        return 2;
    }
    const QDir plugins(QString::fromLocal8Bit(argv[1]));
    const QDir pictures(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(pictures.path());
    std::vector<QPixmap> shots;
    int faults = 0;
    for (const Look& look : kLooks) {
        const QString path = plugins.filePath(QString::fromLatin1(look.addOn) + QStringLiteral(".so"));
        void* library = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        auto factory = library != nullptr ? reinterpret_cast<AddOnFactoryFunction>(dlsym(library, AddOnFactoryName))
                                          : nullptr;
        IGenericEditorPluginInterface* addOn = factory != nullptr ? factory() : nullptr;
        if (addOn == nullptr) {
            std::fprintf(stderr, "cannot load %s\n", qPrintable(path));
            return 1;
        }
        std::unique_ptr<QWidget> editor(addOn->GP_create(1, nullptr));
        editor->setAttribute(Qt::WA_DeleteOnClose, false);
        editor->show();
        settle(300);
        QPixmap shot = editor->grab();
        shot.save(pictures.filePath(QString::fromLatin1(look.addOn) + QStringLiteral(".png")), "PNG");
        faults += check(look, shot);
        shots.push_back(shot);
        editor.reset();
        addOn->Release();
    }
    // Two columns of three, 8 pixels apart.
    QPixmap sheet(2 * 312 + 24, 3 * 166 + 32);
    sheet.fill(QColor(24, 24, 24));
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < shots.size(); ++i)
        painter.drawPixmap(8 + int(i % 2) * (312 + 8), 8 + int(i / 2) * (166 + 8), shots[i]);
    painter.end();
    const bool saved = sheet.save(pictures.filePath(QStringLiteral("effect_editors.png")), "PNG");
    return saved && faults == 0 ? 0 : 1;
}
