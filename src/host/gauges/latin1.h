#pragma once

#include <string>
#include <string_view>

namespace k40::sim {

// The modules draw Latin-1 text; scripts and the terminal speak UTF-8.
std::string Latin1ToUtf8(std::string_view latin1);
std::string Utf8ToLatin1(std::string_view utf8);

}  // namespace k40::sim
