// The shell's pictures: the start-up picture and the menu bar's background
// drawn so that a person reads them.
#include "genericeditor/ui/ShellPictures.h"
#include "widgets/pictures/tests/PictureTableChecks.h"

#include <gtest/gtest.h>

namespace {

TEST(ShellPictures, TheShellsPicturesCanBeRead)
{
    PictureChecks::expectTableReadable(GenericEditor_vst_kelta_keltb::shellPictureRows());
}

} // namespace
