#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace AddressCheck {

// A line of a source that writes a memory-API address by number; the file
// is relative to the repository root.
struct NumberedAddress {
    std::string file;
    int line;
    std::string text;
};

// The lines of a source text (comments and literal texts aside) that write
// an address by number, with their numbers:
// - a constant short or an array of shorts set to numbers only
//   (`constexpr short kVoiceCommon = 48;`, `std::array<short, 4> flags = {1, 2, 3, 5}`);
// - an element or parameter compared with a number above 0 (`a.element >= 19`,
//   `param == 6`); 0 and below test whether an address is set at all;
// - a numbered case in a switch over an element or parameter (`case 26:`);
// - a range of parameters or elements with both ends written as numbers
//   (`ParameterRange systemParam8[] = {{1, 22}}`, `NumberRange users{19, 199}`).
std::vector<std::pair<int, std::string>> numberedAddresses(std::string_view text);

// The production sources (.h, .hpp, .cpp; tests/ folders aside) that stand
// on the instrument memory API: those below console/, widgets/, addons/ and
// vst/ of the repository.
std::vector<std::filesystem::path> memoryApiClientSources(const std::filesystem::path& root);

// Every line of those sources that writes an address by number, except in
// the catalogue itself, which is where the numbers are written.
std::vector<NumberedAddress> numberedAddressesOutsideCatalogue(const std::filesystem::path& root);

} // namespace AddressCheck
