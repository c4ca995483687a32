#pragma once

// The pages' four edit-flag lamps as a person reads them: each lamp's
// place on the page, its picture and the information text the window shows
// while the pointer rests on it, and the caption the page writes before
// the lamps that are lit (a 9-pixel lamp holds no legible letter). The
// trees show a lamp while its flag of the instrument is set.

#include <QRect>

namespace EditFlagLamps {

enum Kind { Voice, Multi, Global, File };
constexpr int KindCount = 4;

struct Lamp {
    QRect place;
    const char* picture;
    const char* information;
};

inline constexpr const char* Caption = "Edited";
// The caption's place: its width, and its band at the page's top, round
// the lamps' row.
inline constexpr int CaptionWidth = 40;
inline constexpr int CaptionTop = 0;
inline constexpr int CaptionHeight = 13;
// The gap between the caption and the first lit lamp.
inline constexpr int CaptionGap = 2;

const Lamp& lamp(Kind kind);

} // namespace EditFlagLamps
