// UTF-8 to code points and back, for the framework's per-character text work.
#pragma once

#include <string>

namespace framework {

std::u32string ToCodePoints(const std::string& utf8);
std::string ToUtf8(const std::u32string& text);
std::string ToUtf8(char32_t c);

}  // namespace framework
