#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace k40::fuzz {

// The stand-in simulator's services, without the modules, on a throw-away copy of the sample root that goes at exit.
// Downloads never reach the network: every address answers with the body given last.
const Host& ScratchHost();
void AnswerDownloads(std::string_view body);

// A path below the root, with forward slashes: "Veltrane/ZXK40/Navdata/apts.txt". The folders are made.
std::string ScratchPath(std::string_view relative);
void PutFile(std::string_view relative, std::string_view text);
void PutFile(std::string_view relative, std::span<const std::uint8_t> bytes);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace k40::fuzz
