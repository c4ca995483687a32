#include "servers/contsrv/server/Netpath.h"

#include <cstring>
#include <string_view>

namespace ContSrv_vst_kelta_keltb {

namespace {

constexpr std::string_view Marker = "__smb";

std::string_view viewOf(const char* text)
{
    return text ? std::string_view(text) : std::string_view();
}

} // namespace

int Netpath::generate(const char* user, const char* password, const char* host, const char* share,
                      std::string& out)
{
    const std::string_view parts[] = {viewOf(user), viewOf(password), viewOf(host), viewOf(share)};
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        bool used = false;
        for (std::string_view part : parts)
            used = used || part.find(letter) != std::string_view::npos;
        if (used)
            continue;
        out += Marker;
        for (std::string_view part : parts) {
            out += letter;
            out += part;
        }
        return 0;
    }
    return -1;
}

int Netpath::parse(const char* path, std::string& user, std::string& password, std::string& host,
                   std::string& share)
{
    const std::string_view text = viewOf(path);
    const size_t marker = text.find(Marker);
    if (text.empty() || marker == std::string_view::npos)
        return -1;
    size_t at = marker + Marker.size();
    if (at >= text.size())
        return -1;
    const char separator = text[at];
    std::string* fields[] = {&user, &password, &host};
    for (std::string* field : fields) {
        const size_t next = text.find(separator, at + 1);
        if (next == std::string_view::npos)
            return -1;
        *field = text.substr(at + 1, next - at - 1);
        at = next;
    }
    share = text.substr(at + 1);
    return 0;
}

int Netpath::to_dispstr(const char* path, std::string& out)
{
    const std::string_view text = viewOf(path);
    if (text.empty())
        return -1;
    const size_t marker = text.find(Marker);
    if (marker == std::string_view::npos) {
        out = text;
        return -1;
    }
    out += text.substr(0, marker);
    std::string user, password, host, share;
    if (parse(path + marker, user, password, host, share) != 0) {
        out = text;
        return 0;
    }
    out += host + "_" + share;
    return 0;
}

int Netpath::is_netpath(const char* path)
{
    return path && std::strstr(path, Marker.data()) ? 1 : 0;
}

} // namespace ContSrv_vst_kelta_keltb
