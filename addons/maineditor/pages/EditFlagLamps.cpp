/*
 * Serves the four lamps' fixed data by reference from one table.
 */
#include "addons/maineditor/pages/EditFlagLamps.h"

#include <array>

namespace EditFlagLamps {

namespace {

// Rows keep the order of Kind, since lamp() uses the kind as index. Places step by 11 pixels, 465
// to 476, leaving two between 9-pixel lamps.
const std::array<Lamp, KindCount> lamps{{
    {{465, 2, 9, 9}, ":/img/editor/srdn_led_editflag_v_l.png",
     "Voice Edit Flag\n  Lit: this part's voice was edited"},
    {{476, 2, 9, 9}, ":/img/editor/srdn_led_editflag_m_l.png",
     "Multi Edit Flag\n  Lit: the multi was edited"},
    {{487, 2, 9, 9}, ":/img/editor/srdn_led_editflag_g_l.png",
     "Global Edit Flag\n  Lit: the global settings were edited"},
    {{498, 2, 9, 9}, ":/img/editor/srdn_led_editflag_f_l.png",
     "File Edit Flag\n  Lit: data of the file was edited"},
}};

} // namespace

const Lamp& lamp(Kind kind)
{
    return lamps[kind];
}

} // namespace EditFlagLamps
