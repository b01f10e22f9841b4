#pragma once

// Downloads from the online networks. None is waited for: its receiver is called from a later frame.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace k40::deck {

enum class Network { None = 0, Vatsim = 1, Ivao = 2 };

inline constexpr std::size_t kShortFileBytes = 64 << 10;
inline constexpr std::size_t kWorldListBytes = 8 << 20;

struct NetworkFile {
  std::string url;
  const char* name = "";  // of the copy that is kept in the Data folder
  std::size_t max_bytes = kShortFileBytes;
};

// In the order of the files, with LF line ends; nothing for one that failed.
using NetworkTexts = std::vector<std::optional<std::string>>;

// Calls `receive` once all the files have arrived or failed.
void FetchNetworkFiles(std::vector<NetworkFile> files, std::function<void(const NetworkTexts&)> receive);

// Calls `receive` only if the file arrives.
void FetchNetworkStatusFile(Network network, std::function<void(std::string_view status)> receive);

// The addresses that a status file gives for one key, in its order.
std::vector<std::string> StatusAddresses(std::string_view status, std::string_view key);

// Every frame.
void ReceiveNetworkFiles();

void AbandonNetworkFiles();

}  // namespace k40::deck
