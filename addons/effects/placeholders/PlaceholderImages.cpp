// Writes the effect editors' stand-in pictures into a folder: every picture
// at its size and frame layout, with real alpha, so that the editors can be
// drawn, measured and shown before their artwork exists.
//
//   effects_placeholder_images <folder>

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The look selects the drawing branch in draw(). Looks with several frames stack them from top to
// bottom in one picture.
enum class Look {
    Panel,        // an opaque panel with captions
    Plate,        // an opaque name plate with one text
    SliderKnob,   // a small opaque knob on transparency
    Leds,         // frames of one red dot, darkest first
    Glyphs,       // one glyph a frame, red on transparency
    CaptionRows,  // one red text a frame, on transparency
    Knob,         // a round knob a frame, its pointer turning from 30° to 330°
    DisabledKnob, // the same in grey
    Switch,       // a rotary switch a frame, its pointer on the positions
    SlideSwitch,  // a slide switch a frame, its lever moving right
    DisabledArea, // a dim half-transparent area
};

struct Caption {
    const char* text;
    int x;
    int y;
};

// The height is that of the whole strip and should be a multiple of frames: 744 pixels over 31
// frames gives 24 a frame. Glyphs and caption rows need a text for each frame, and a plate needs
// at least one.
struct Picture {
    const char* name;
    int width;
    int height;
    int frames;
    Look look;
    QColor colour;
    std::vector<Caption> captions; // panels: captions; plates and rows: the texts
};

const QColor kPanelGrey(58, 60, 66);
const QColor kReverbPanel(40, 42, 48);
const QColor kEqPanel(36, 44, 58);

const std::vector<Picture>& pictures()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order of texts in a glyph or row strip is the order of its frames; the glyphs of
    // hrev_fon.png follow the character string that ReverbEditor.cpp gives its text control, so
    // the two must change together.
    static const std::vector<Picture> all = {
        {"hrev_bak.png", 312, 166, 1, Look::Panel, kReverbPanel,
         {{"0dB", 2, 14}, {"-30dB", 2, 33}, {"-60dB", 2, 52}, {"1s", 112, 58}, {"2s", 172, 58}, {"3s", 232, 58},
          {"REV TIME", 30, 93}, {"INI DLY", 30, 107}, {"HPF", 30, 121}, {"LPF", 30, 135}, {"DIFFUSION", 30, 149},
          {"ROOM SIZE", 162, 107}, {"HI RATIO", 162, 121}, {"LO RATIO", 162, 135}, {"DECAY", 162, 149}}},
        {"hrev_bak_hal.png", 100, 12, 1, Look::Plate, QColor(20, 20, 20), {{"HALL", 0, 0}}},
        {"hrev_bak_rom.png", 100, 12, 1, Look::Plate, QColor(20, 20, 20), {{"ROOM", 0, 0}}},
        {"hrev_sld.png", 9, 14, 1, Look::SliderKnob, QColor(210, 210, 214), {}},
        {"hrev_led.png", 3, 24, 8, Look::Leds, QColor(255, 40, 30), {}},
        {"hrev_fon.png", 7, 119, 17, Look::Glyphs, QColor(255, 60, 40),
         {{"0", 0, 0}, {"1", 0, 0}, {"2", 0, 0}, {"3", 0, 0}, {"4", 0, 0}, {"5", 0, 0}, {"6", 0, 0}, {"7", 0, 0},
          {"8", 0, 0}, {"9", 0, 0}, {" ", 0, 0}, {".", 0, 0}, {"H", 0, 0}, {"K", 0, 0}, {"M", 0, 0}, {"S", 0, 0},
          {"Z", 0, 0}}},
        {"hrev_txt.png", 93, 99, 11, Look::CaptionRows, QColor(255, 60, 40),
         {{"REVERB TIME", 0, 0}, {"INITIAL DELAY", 0, 0}, {"HPF", 0, 0}, {"LPF", 0, 0}, {"DIFFUSION", 0, 0},
          {"ROOM SIZE", 0, 0}, {"HIGH RATIO", 0, 0}, {"LOW RATIO", 0, 0}, {"DECAY", 0, 0}, {"NOV-Z HALL", 0, 0},
          {"NOV-Z ROOM", 0, 0}}},
        {"comn_knb_1.png", 24, 744, 31, Look::Knob, QColor(200, 200, 205), {}},
        {"comn_knb_dis.png", 24, 744, 31, Look::DisabledKnob, QColor(110, 110, 112), {}},
        {"comn_lsw_1.png", 43, 240, 6, Look::Switch, QColor(200, 200, 205), {}},
        {"comn_lsw_2.png", 43, 120, 3, Look::Switch, QColor(200, 200, 205), {}},
        {"phas_ssw_st.png", 27, 26, 2, Look::SlideSwitch, QColor(200, 200, 205), {}},
        {"phas_ssw_mo.png", 35, 39, 3, Look::SlideSwitch, QColor(200, 200, 205), {}},
        {"phas_bak_col_st.png", 34, 47, 1, Look::DisabledArea, QColor(20, 20, 24), {}},
        {"phas_bak_col_mo.png", 34, 47, 1, Look::DisabledArea, QColor(20, 20, 24), {}},
        {"phas_bak_st.png", 312, 166, 1, Look::Panel, kPanelGrey,
         {{"PHASER STEREO", 10, 8}, {"SPEED", 66, 22}, {"MANUAL", 113, 22}, {"DEPTH", 166, 22},
          {"FEEDBACK", 208, 22}, {"STAGE", 66, 144}, {"4 6 8 10", 58, 90}, {"MODE", 118, 120}, {"I  II", 119, 88},
          {"SPREAD", 162, 78}, {"COLOR", 214, 78}}},
        {"phas_bak_mo.png", 312, 166, 1, Look::Panel, kPanelGrey,
         {{"PHASER MONO", 10, 8}, {"SPEED", 66, 22}, {"MANUAL", 113, 22}, {"DEPTH", 166, 22},
          {"FEEDBACK", 208, 22}, {"STAGE", 66, 144}, {"4 6 8 10 12 16", 50, 90}, {"MODE", 118, 120},
          {"I  II  III", 115, 88}, {"COLOR", 214, 78}}},
        {"flng_bak.png", 312, 166, 1, Look::Panel, kPanelGrey,
         {{"FLANGER", 10, 8}, {"SPEED", 66, 22}, {"MANUAL", 113, 22}, {"DEPTH", 166, 22}, {"FEEDBACK", 208, 22},
          {"TYPE", 70, 144}, {"1   2   3", 60, 88}, {"SPREAD", 162, 78}, {"MIX", 222, 78}}},
        {"flng_bak_mix.png", 32, 47, 1, Look::DisabledArea, QColor(20, 20, 24), {}},
        {"dneq_bak.png", 312, 166, 1, Look::Panel, kEqPanel,
         {{"EQ 501", 10, 8}, {"Q", 12, 38}, {"Freq", 8, 82}, {"Gain", 8, 126}, {"OUTPUT", 242, 14}}},
        {"dneq_knb_q.png", 26, 744, 31, Look::Knob, QColor(120, 200, 240), {}},
        {"dneq_knb_f.png", 26, 744, 31, Look::Knob, QColor(240, 210, 120), {}},
        {"dneq_knb_g.png", 26, 744, 31, Look::Knob, QColor(240, 130, 120), {}},
        {"dneq_knb_vol.png", 24, 744, 31, Look::Knob, QColor(220, 220, 220), {}},
    };
    return all;
}

// Draws one knob frame. With y growing downwards a rising angle turns clockwise: 30 degrees points
// down and to the left, 180 straight up, 330 down and to the right.
void drawPointerKnob(QPainter& painter, const QRectF& frame, const QColor& colour, double degrees, bool round)
{
    // The two-pixel margin keeps the outline clear of the neighbouring frames in the strip.
    const QRectF body = frame.adjusted(2, 2, -2, -2);
    painter.setPen(QPen(colour.darker(180), 1));
    painter.setBrush(colour);
    if (round)
        painter.drawEllipse(body);
    else
        painter.drawRoundedRect(body, 4, 4);
    // 0° points down; the pointer turns clockwise.
    const double radians = (degrees + 90.0) * M_PI / 180.0;
    const QPointF centre = body.center();
    // Half the shorter side, less one, keeps the pointer inside a body that is not square: a 43 by
    // 40 frame has a 39 by 36 body and a reach of 17.
    const double reach = std::min(body.width(), body.height()) / 2.0 - 1.0;
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(centre, centre + QPointF(std::cos(radians) * reach, std::sin(radians) * reach));
}

QImage draw(const Picture& picture)
{
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before painting; what a look leaves
    // unpainted stays transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Integer division: a height that is not a multiple of frames would leave unpainted rows at
    // the bottom.
    const int frameHeight = picture.height / picture.frames;
    QFont font;
    // A size in pixels, unlike one in points, does not change with the screen's resolution.
    font.setPixelSize(7);
    painter.setFont(font);
    for (int f = 0; f < picture.frames; ++f) {
        const QRectF frame(0, f * frameHeight, picture.width, frameHeight);
        // Runs from 0 at the first frame to 1 at the last, so frame 15 of 31 gets 0.5. A single
        // frame gets 0, which avoids dividing by zero.
        const double share = picture.frames > 1 ? double(f) / (picture.frames - 1) : 0.0;
        switch (picture.look) {
        case Look::Panel:
            painter.fillRect(frame, picture.colour);
            painter.setPen(picture.colour.lighter(160));
            // The half-pixel inset centres the one-pixel line on whole pixels; on the edge itself,
            // antialiasing would spread it over two.
            painter.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
            painter.setPen(QColor(225, 225, 225));
            // drawText takes the baseline, while a caption's y is the top of its text, so the
            // 7-pixel font size is added: y 78 puts the baseline at 85.
            for (const Caption& caption : picture.captions)
                painter.drawText(QPointF(caption.x, caption.y + 7), QString::fromLatin1(caption.text));
            break;
        case Look::Plate:
            painter.fillRect(frame, picture.colour);
            painter.setPen(QColor(230, 230, 230));
            painter.drawText(frame, Qt::AlignCenter, QString::fromLatin1(picture.captions.front().text));
            break;
        case Look::SliderKnob:
            painter.setPen(picture.colour.darker(200));
            painter.setBrush(picture.colour);
            painter.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
            break;
        case Look::Leds:
            painter.setPen(Qt::NoPen);
            // The colour climbs from (40, 10, 10) to (255, 40, 30). Frame 3 of 8 has a share of
            // 3/7 and gets (132, 22, 18).
            painter.setBrush(QColor(int(40 + 215 * share), int(10 + 30 * share), int(10 + 20 * share)));
            painter.drawEllipse(frame);
            break;
        case Look::Glyphs:
        case Look::CaptionRows:
            painter.setPen(picture.colour);
            // The index is not checked, so a list shorter than the number of frames would be read
            // past its end.
            painter.drawText(frame, Qt::AlignLeft | Qt::AlignVCenter,
                             QString::fromLatin1(picture.captions[std::size_t(f)].text));
            break;
        case Look::Knob:
        case Look::DisabledKnob:
            // With 31 frames the pointer moves 10 degrees a frame.
            drawPointerKnob(painter, frame, picture.colour, 30.0 + 300.0 * share, true);
            break;
        case Look::Switch:
            // The step is fixed, so the last angle depends on the number of frames: six end at 180
            // degrees, three at 90. This agrees with the phaser's STAGE switch, whose four stereo
            // positions end at 120.
            drawPointerKnob(painter, frame, picture.colour, 30.0 + 30.0 * f, false);
            break;
        // The braces give lever its own scope; without them the later case label would jump past
        // its initialisation, which C++ forbids.
        case Look::SlideSwitch: {
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(QColor(30, 30, 30));
            painter.drawRect(frame.adjusted(0.5, 2.5, -0.5, -2.5));
            // The lever is 8 pixels wide, so it travels over the rest of the width: 0 and 19 in
            // the 27-pixel strip, 0, 13.5 and 27 in the 35-pixel one.
            const double lever = (picture.width - 8) * share;
            painter.setBrush(picture.colour);
            painter.drawRect(QRectF(frame.left() + lever, frame.top() + 1, 8, frameHeight - 2));
            break;
        }
        case Look::DisabledArea:
            // An alpha of 170 out of 255 makes the area about two-thirds opaque.
            painter.fillRect(frame, QColor(picture.colour.red(), picture.colour.green(), picture.colour.blue(), 170));
            break;
        }
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing text needs Qt's font system, which a QGuiApplication sets up. It also removes the
    // options it knows from argc and argv, so the arguments are counted after it.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath creates missing parent folders too, and succeeds when the folder is already there.
    if (!QDir().mkpath(folder.path()))
        return 1;
    for (const Picture& picture : pictures()) {
        // The first failure ends the run with 1, and pictures written before it stay in the
        // folder.
        if (!draw(picture).save(folder.filePath(QString::fromLatin1(picture.name)), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", picture.name);
            return 1;
        }
    }
    return 0;
}
