#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace k40 {

// Every function here takes the product's paths: with either kind of slash, and in any letter case.

// The path as the file system spells it. Parts that don't exist keep the spelling they were given.
std::string RealPath(std::string_view path);

// A path under the simulator's root, and under the product's folder there: `ProductPath("Navdata\\apts.txt")`.
std::string RootPath(std::string_view relative);
std::string ProductPath(std::string_view relative);

// Whether a name that came from the crew or from a file stays inside the folder it is joined to.
bool IsPlainFileName(std::string_view name);

bool FileExists(std::string_view path);
std::optional<std::int64_t> FileWriteTime(std::string_view path);  // seconds since 1970 UTC

// Each reader gives the size that no real file of its kind comes near. A larger file is damaged, or not what its name
// says, and reads as one that is not there, before any of it is read: the 32-bit modules could not hold it.
inline constexpr std::uint64_t kMegabyte = 1 << 20;
std::optional<std::string> ReadFile(std::string_view path, std::uint64_t most_bytes);
std::optional<std::vector<std::string>> ReadLines(std::string_view path, std::uint64_t most_bytes);
// Whether the file is there and larger than that, to tell the crew why it was refused.
bool IsLargerThan(std::string_view path, std::uint64_t bytes);

// Creates the folder, and replaces the file in one step: on failure the old one is still there.
[[nodiscard]] bool SaveFile(std::string_view path, std::string_view contents);
// For logs.
bool AppendToFile(std::string_view path, std::string_view contents);
bool RemoveFile(std::string_view path);

// Sorted names, ignoring case. `ListFiles` leaves out folders, and names without the suffix (in any case).
std::vector<std::string> ListFolder(std::string_view folder);
std::vector<std::string> ListFiles(std::string_view folder, std::string_view suffix = "");

}  // namespace k40
