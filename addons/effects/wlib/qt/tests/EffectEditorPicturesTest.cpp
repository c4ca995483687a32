// The effect editors' table of pictures: every row drawn so that a person
// reads it.
#include "addons/effects/wlib/qt/EffectEditorPictures.h"
#include "widgets/pictures/tests/PictureTableChecks.h"

#include <gtest/gtest.h>

namespace {

TEST(EffectEditorPictures, EveryRowDrawsAPictureAPersonCanRead)
{
    PictureChecks::expectTableReadable(WLib_vst_kelta_keltb::effectEditorPictureRows());
}

} // namespace
