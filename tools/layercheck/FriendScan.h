#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace LayerCheck {

// The friend declarations of a source text, each as written after the word
// friend up to its semicolon ("class A::B"), in the order of the text. A
// declaration counts when friend is the first word of its line; comments
// and words that merely contain "friend" do not.
std::vector<std::string> friendDeclarations(std::string_view text);

} // namespace LayerCheck
