// The sync and setup add-on's table of pictures: every row drawn so that a
// person reads it.
#include "addons/sync/bar/SyncPictures.h"
#include "widgets/pictures/tests/PictureTableChecks.h"

#include <gtest/gtest.h>

namespace {

TEST(SyncPictures, EveryRowDrawsAPictureAPersonCanRead)
{
    PictureChecks::expectTableReadable(SyncInit_vst_kelta_keltb::SyncPictures::pictureRows());
}

} // namespace
