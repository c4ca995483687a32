/*
 * Finds the words for a picture, either from the caption its row carries or by taking its file
 * name apart. The name is split at underscores, tokens found in the first table are dropped, one
 * trailing size token may go, and the rest are turned into words through the abbreviation table.
 * Captions may hold several parts separated by "|", which are picked apart later by frame number.
 * The tables are constant, so the functions share no changing state and can be called in any
 * order.
 */
#include "widgets/pictures/PictureCaptions.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace Pictures_vst_kelta_keltb {

namespace {

// The family prefixes of the pictures and the tokens that say what type of
// picture it is (a background, a switch, a text...) or which state it
// shows: none of them is a word a person reads.
constexpr std::array DroppedTokens = {
    std::string_view("srdn"), std::string_view("comn"), std::string_view("nsw"),  std::string_view("psw"),
    std::string_view("bak"),  std::string_view("txt"),  std::string_view("bar"),  std::string_view("led"),
    std::string_view("knb"),  std::string_view("sld"),  std::string_view("fdr"),  std::string_view("fkb"),
    std::string_view("skb"),  std::string_view("pdm"),  std::string_view("mkr"),  std::string_view("cur"),
    std::string_view("lin"),  std::string_view("frd"),  std::string_view("lsw"),  std::string_view("ssw"),
    std::string_view("set"),  std::string_view("inf"),  std::string_view("vst"),  std::string_view("on"),
    std::string_view("off"),  std::string_view("arw"),  std::string_view("icon"),
};

// Size tokens at the end of a name: the small, medium, large and other
// cuts of one picture.
constexpr std::array SizeTokens = {
    std::string_view("s"),  std::string_view("m"),  std::string_view("l"),  std::string_view("op"),
    std::string_view("sm"), std::string_view("ll"), std::string_view("s5"), std::string_view("sm5"),
    std::string_view("m5"), std::string_view("l5"),
};

// The abbreviations of the names and the words they stand for.
constexpr std::array<std::pair<std::string_view, const char*>, 51> Words = {{
    {"ok", "OK"},
    {"cancel", "Cancel"},
    {"close", "\u00d7"},
    {"incdec", "\u25b2\u25bc"},
    {"lfo", "LFO"},
    {"eq", "EQ"},
    {"fx", "FX"},
    {"midi", "MIDI"},
    {"usb", "USB"},
    {"vsti", "VSTi"},
    {"mst", "Master"},
    {"efc", "Effect"},
    {"efct", "Effect"},
    {"ins", "Insertion"},
    {"cho", "Chorus"},
    {"rev", "Reverb"},
    {"voco", "Vocoder"},
    {"vcd", "Vocoder"},
    {"vco", "Vocoder"},
    {"lib", "Library"},
    {"voi", "Voice"},
    {"arp", "Arpeggio"},
    {"wav", "Wave"},
    {"mul", "Mixing"},
    {"mix", "Mixing"},
    {"mixr", "Mixer"},
    {"par", "Part"},
    {"com", "Common"},
    {"osc", "Oscillator"},
    {"amp", "Amplitude"},
    {"cate", "Category"},
    {"tmp", "Tempo"},
    {"quickset", "Quick Setup"},
    {"sel", "Select"},
    {"dow", "Down"},
    {"up", "Up"},
    {"l", "Left"},
    {"r", "Right"},
    {"ad", "A/D"},
    {"adfenlink", "Audio Input"},
    {"fenlink", "Audio Input"},
    {"init", "Initialize"},
    {"sys", "System"},
    {"cntrl", "Controller"},
    {"asin", "Assign"},
    {"assi", "Assign"},
    {"cont", "Controller"},
    {"hard", "Hardware"},
    {"editflag", "Edited"},
    {"paralocked", "Parameters Locked"},
    {"crs", "Cross"},
}};

// The match is exact, case included. The view points into the local byte array, so it must not be
// kept beyond this call.
bool contains(const auto& tokens, const QString& token)
{
    const QByteArray latin = token.toLatin1();
    const std::string_view view(latin.constData(), std::size_t(latin.size()));
    return std::find(tokens.begin(), tokens.end(), view) != tokens.end();
}

// The token must not be empty, because its first character is written to; splitting with
// SkipEmptyParts guarantees that. A token missing from the table only gets a capital: "filter"
// becomes "Filter".
QString wordOf(const QString& token)
{
    const QByteArray latin = token.toLatin1();
    const std::string_view view(latin.constData(), std::size_t(latin.size()));
    for (const auto& [abbreviation, word] : Words)
        if (abbreviation == view)
            return QString::fromUtf8(word);
    QString word = token;
    word[0] = word[0].toUpper();
    return word;
}

} // namespace

QString captionFromName(QStringView path)
{
    // Without a slash lastIndexOf gives -1, so the stem starts at 0 and is the whole path.
    QStringView stem = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (stem.endsWith(QLatin1String(".png")))
        stem.chop(4);
    QStringList tokens;
    for (const QStringView token : stem.split(QLatin1Char('_'), Qt::SkipEmptyParts))
        if (!contains(DroppedTokens, token.toString()))
            tokens << token.toString();
    // A lone token is kept even if it looks like a size, since it is the only word left:
    // "srdn_nsw_l.png" gives "Left", while "srdn_nsw_ok_l.png" gives "OK". This has to follow the
    // dropping above, so that the count covers only tokens that can become words.
    if (tokens.size() > 1 && contains(SizeTokens, tokens.last()))
        tokens.removeLast();
    QStringList words;
    for (const QString& token : tokens)
        words << wordOf(token);
    return words.join(QLatin1Char(' '));
}

QString captionOf(const PictureRow& row)
{
    // Only a null caption falls back to the name. An empty one is used as it is, which lets a row
    // show no words at all.
    if (row.caption != nullptr)
        return QString::fromUtf8(row.caption);
    return captionFromName(QString::fromLatin1(row.path));
}

QString frameCaption(const QString& caption, int frame)
{
    // The parts are views into the caption, so the chosen one is copied out. For "A|B", frame 1
    // gives "B" and frame 2 an empty string.
    const QList<QStringView> parts = QStringView(caption).split(QLatin1Char('|'));
    return frame >= 0 && frame < parts.size() ? parts[frame].toString() : QString();
}

} // namespace Pictures_vst_kelta_keltb
