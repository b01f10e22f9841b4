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

bool FileExists(std::string_view path);  // a plain file, or a link to one
// Whether there is something by that name other than a folder: a file, or what stands in a file's place, so that a
// load can say why it cannot be read.
bool HoldsFileOrStandIn(std::string_view path);
std::optional<std::int64_t> FileWriteTime(std::string_view path);  // seconds since 1970 UTC

// Each reader gives the size that no real file of its kind comes near. A larger file is damaged, or not what its name
// says, and reads as one that is not there, before any of it is read: the 32-bit modules could not hold it.
// Only a plain file is opened, or one that a link names: a folder, a pipe or a device reads as not there, and a pipe
// whose writer never comes does not hold the reader up.
inline constexpr std::uint64_t kMegabyte = 1 << 20;
std::optional<std::string> ReadFile(std::string_view path, std::uint64_t most_bytes);
std::optional<std::vector<std::string>> ReadLines(std::string_view path, std::uint64_t most_bytes);

// Why a file that the crew or the user keeps could not be taken. The last two are the reader's own judgement of the
// text; this layer finds only that it is no 8-bit text.
enum class FileFault {
  None,
  Missing,
  BrokenLink,  // a link to nothing
  NotAFile,    // a folder, a pipe or a device
  TooLarge,
  Unreadable,
  NotText,  // UTF-16, with or without its byte-order mark, or binary: it holds NUL bytes
  CutOff,   // its last line ends where no line of its kind can
  Empty,    // nothing in it that the reader knows
};
// For the crew, and short enough for one line of the CDU: "TOO LARGE", say.
const char* FaultText(FileFault fault);

struct StoredText {
  std::string text;  // empty unless the fault is None
  FileFault fault = FileFault::None;
};
// The whole of a stored text file, or why not.
StoredText ReadStoredText(std::string_view path, std::uint64_t most_bytes);
// Whether a text of `Key=value` lines ends in a line that was cut before its `=` or its value: the last line lacks its
// end, and is neither a comment nor a section header.
bool EndsInCutKeyLine(std::string_view text);

// What a load or a save of a stored file did: `done`, or not and why. `why` is None where a write itself failed.
struct FileOutcome {
  bool done = true;
  FileFault why = FileFault::None;
};

// Creates the folder, and replaces the file in one step: on failure the old one is still there. Through a link the
// file that it names is replaced, beside which the draft is written; a folder, a pipe or a device is left alone.
[[nodiscard]] bool SaveFile(std::string_view path, std::string_view contents);
// For logs.
bool AppendToFile(std::string_view path, std::string_view contents);
bool RemoveFile(std::string_view path);

// Sorted names, ignoring case. `ListFiles` leaves out folders, and names without the suffix (in any case); it keeps
// pipes, devices and links to nothing, which a load then refuses with its reason.
std::vector<std::string> ListFolder(std::string_view folder);
std::vector<std::string> ListFiles(std::string_view folder, std::string_view suffix = "");

}  // namespace k40
