/*
 * Picks the total and used sizes of one mount point out of df's text. takeoutSize hands over line
 * after line until one parses, so lines that do not fit are passed over. The caller's two sizes
 * change only when both numbers have been read.
 */
#include "model/appcs/DfReport.h"

#include "servers/contsrv/files/ContResult.h"

#include <charconv>

namespace ContSrv_vst_kelta_keltb {

namespace {

constexpr const char* Digits = "0123456789";

// Also false when the number does not fit into an unsigned long.
bool numberAt(const std::string& line, size_t begin, size_t end, unsigned long& value)
{
    const auto parsed = std::from_chars(line.data() + begin, line.data() + end, value);
    return parsed.ec == std::errc() && parsed.ptr == line.data() + end;
}

} // namespace

uint32_t DfReport::takeoutSizeFromDfCommandResult(const std::string& line, const std::string& path,
                                                  unsigned long& total, unsigned long& used)
{
    if (path.empty())
        return ContRes_DoNothing;
    const std::string text = line.substr(0, line.find('\n'));
    const size_t at = text.find(path);
    if (at == std::string::npos || at + path.size() != text.size())
        return ContRes_DoNothing;
    // Starting at the first blank keeps digits in the device name out: "/dev/sda1 1000 250 750 25%
    // /mnt/a" gives 1000 and 250.
    const size_t blank = text.find(' ');
    if (blank == std::string::npos)
        return ContRes_DoNothing;
    // A search started at npos yields npos again, so one test after the three searches is enough.
    const size_t firstBegin = text.find_first_of(Digits, blank);
    const size_t firstEnd = text.find_first_not_of(Digits, firstBegin);
    const size_t secondBegin = text.find_first_of(Digits, firstEnd);
    if (firstBegin == std::string::npos || firstEnd == std::string::npos || secondBegin == std::string::npos)
        return ContRes_DoNothing;
    const size_t secondEnd = std::min(text.find_first_not_of(Digits, secondBegin), text.size());
    unsigned long first = 0;
    unsigned long second = 0;
    if (!numberAt(text, firstBegin, firstEnd, first) || !numberAt(text, secondBegin, secondEnd, second))
        return ContRes_DoNothing;
    total = first;
    used = second;
    return ContRes_Success;
}

uint32_t DfReport::takeoutSize(const std::vector<std::string>& lines, const std::string& path,
                               unsigned long& total, unsigned long& used)
{
    for (const std::string& line : lines)
        if (takeoutSizeFromDfCommandResult(line, path, total, used) == ContRes_Success)
            return ContRes_Success;
    return ContRes_DoNothing;
}

} // namespace ContSrv_vst_kelta_keltb
