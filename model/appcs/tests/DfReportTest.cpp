/*
 * Feeds single lines of df output to the parser, which gives the total and used sizes only if the
 * line ends with the wanted path and has both numbers in front of it.
 */
#include "model/appcs/DfReport.h"

#include "servers/contsrv/files/ContResult.h"

#include <gtest/gtest.h>

namespace StationTest {

using namespace ContSrv_vst_kelta_keltb;

TEST(DfReportTest, ALineThatEndsWithThePathGivesTotalAndUsed)
{
    struct Case {
        const char* line;
        const char* path;
        uint32_t result;
        unsigned long total;
        unsigned long used;
    };
    // One trailing newline is accepted. "/media/usb2" and "/media/usb/x" contain the path but do
    // not end with it. The large disk needs more than 32 bits, and the 23-digit number does not
    // fit 64 bits, so it is refused.
    const Case cases[] = {
        {"/dev/sdb1 1000 200 800 20% /media/usb", "/media/usb", ContRes_Success, 1000, 200},
        {"/dev/sdb1 1000 200 800 20% /media/usb\n", "/media/usb", ContRes_Success, 1000, 200},
        {"/dev/sdb1      7814026584  4000000000 3814026584  52% /big", "/big", ContRes_Success, 7814026584ul,
         4000000000ul},
        {"/dev/sdb1 1000 200 800 20% /media/usb2", "/media/usb", ContRes_DoNothing, 7, 7},
        {"/dev/sdb1 1000 200 800 20% /media/usb/x", "/media/usb", ContRes_DoNothing, 7, 7},
        {"Filesystem 1K-blocks Used Available Use% Mounted on", "/media/usb", ContRes_DoNothing, 7, 7},
        {"/dev/sdb1 1000 /media/usb", "/media/usb", ContRes_DoNothing, 7, 7},
        {"/media/usb", "/media/usb", ContRes_DoNothing, 7, 7},
        {"x 99999999999999999999999 1 /m", "/m", ContRes_DoNothing, 7, 7},
        {"", "", ContRes_DoNothing, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The 7s are markers: a refused line must leave both outputs as they were.
        unsigned long total = 7, used = 7;
        EXPECT_EQ(DfReport::takeoutSizeFromDfCommandResult(c.line, c.path, total, used), c.result);
        EXPECT_EQ(total, c.total);
        EXPECT_EQ(used, c.used);
    }
}

} // namespace StationTest
