/*
 * Checks the two conversions that input passes through on its way from the window to the plug-in's
 * view: a Qt key code with its modifiers into a HostKey, and a wheel angle into a count of
 * notches.
 */
#include "vst/standalone/HostKeys.h"

#include <gtest/gtest.h>

using namespace VstStandalone_vst_kelta_keltb;

namespace {

struct KeyCase {
    const char* what;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    // In the order character, virtual key, modifier bits.
    HostKey expected;
};

} // namespace

TEST(HostKeysTest, QtKeysBecomeTheViewsCharacterVirtualKeyAndModifierBits)
{
    // Modifier bits add up: Shift is 1, Control with Alt 6 and Meta 8, so all four give 15.
    // Letters count on from A at 145, which puts Z at 145 + 25 = 170. A key with no virtual key
    // gets 0 there and is told by its character alone.
    const KeyCase cases[] = {
        {"a table key without text", Qt::Key_Escape, Qt::NoModifier, {0, 6, 0}},
        {"an arrow", Qt::Key_Left, Qt::NoModifier, {0, 11, 0}},
        {"a digit takes the numeric pad's row", Qt::Key_0, Qt::NoModifier, {u'0', 24, 0}},
        {"the plus key with Shift", Qt::Key_Plus, Qt::ShiftModifier, {u'+', 35, 1}},
        {"the space key's row", Qt::Key_Space, Qt::NoModifier, {0, 7, 0}},
        {"F13 after the unknown rows", Qt::Key_F13, Qt::NoModifier, {0, 65, 0}},
        {"Qt's unknown key takes the last unknown row", Qt::Key_unknown, Qt::NoModifier, {0, 64, 0}},
        {"a capital letter", Qt::Key_A, Qt::NoModifier, {u'A', 145, 0}},
        {"Z with Control and Alt", Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier, {u'Z', 170, 6}},
        {"a key outside the table and the letters", Qt::Key_Exclam, Qt::MetaModifier, {u'!', 0, 8}},
        {"a key code above 16 bits keeps its low bits",
         Qt::Key_VolumeUp,
         Qt::NoModifier,
         {static_cast<char16_t>(Qt::Key_VolumeUp & 0xFFFF), 0, 0}},
        {"all four modifiers",
         Qt::Key_Shift,
         Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier,
         {0, 54, 15}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        const HostKey key = hostKey(c.qtKey, c.modifiers);
        EXPECT_EQ(key.character, c.expected.character);
        EXPECT_EQ(key.virtualKey, c.expected.virtualKey);
        EXPECT_EQ(key.modifiers, c.expected.modifiers);
    }
}

TEST(HostKeysTest, AWheelTurnsByWholeNotchesOf120)
{
    // The angle is divided by 120 and the fraction dropped toward zero: -359 gives -2, not -3.
    EXPECT_EQ(wheelDistance(240), 2.0f);
    EXPECT_EQ(wheelDistance(-120), -1.0f);
    EXPECT_EQ(wheelDistance(119), 0.0f);
    EXPECT_EQ(wheelDistance(-359), -2.0f);
}
