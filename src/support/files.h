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

// Why a file that the crew or the user keeps could not be taken, or saved. Whether a text was cut off or holds nothing
// is for its kind to say (`StoredKind`).
enum class FileFault {
  None,
  Missing,
  BrokenLink,  // a link to nothing
  NotAFile,    // a folder, a pipe or a device
  TooLarge,
  Unreadable,
  NotText,   // UTF-16, with or without its byte-order mark, or binary: it holds NUL bytes
  CutOff,    // it does not end as its writer ends it
  Empty,     // nothing in it that the reader knows
  ReadOnly,  // a save's: the user has made the file read-only, and it is left as it is
};
// For the crew, and short enough for one line of the CDU: "TOO LARGE", say.
const char* FaultText(FileFault fault);

struct StoredText {
  std::string text;  // empty unless the fault is None
  FileFault fault = FileFault::None;
};

// Whether a text that is not empty lacks the line end of its last line.
bool LacksLineEnd(std::string_view text);
// The text's last line without blanks around it: after its last line end, or the line before that end.
std::string_view LastLine(std::string_view text);
// Whether a text of `Key=value` lines ends in a line that was cut before its `=` or its value: the last line lacks its
// end, and is neither a comment nor a section header.
bool EndsInCutKeyLine(std::string_view text);

// What a kind of stored text tells of itself, for the reader that is given it.
struct StoredKind {
  // Whether the text does not end as its writer ends it, and so was cut off. Most writers end every line, the last
  // too; a file that a person may edit by hand can tell less (`EndsInCutKeyLine`).
  bool (*cut_off)(std::string_view text) = LacksLineEnd;
  // Whether it holds nothing that the reader knows. Null where an empty file is a sound one.
  bool (*empty)(std::string_view text) = nullptr;
};

// The whole of a stored text file, or why not: it is not there, may not be read, is no 8-bit text, passes the size,
// was cut off or holds nothing, as its kind says. Line ends are LF, CRLF or CR alone; CRs alone come back as LFs.
StoredText ReadStoredText(std::string_view path, std::uint64_t most_bytes, const StoredKind& kind);

// What a load or a save of a stored file did: `done`, or not and why. `why` is None where a write itself failed.
struct FileOutcome {
  bool done = true;
  FileFault why = FileFault::None;

  // The file's name for the crew, and the reason on a line of its own where there is one.
  std::string Told(std::string_view name) const;
};

// Creates the folder, and replaces the file in one step: on failure the old one is still there. Through a link the
// file that it names is replaced, beside which the draft is written; a folder, a pipe or a device is left alone, in the
// file's place or in the draft's, and so is a file that the user has made read-only.
[[nodiscard]] bool SaveFile(std::string_view path, std::string_view contents);
// The same for a stored file, which says why it was not saved: a text that passes its kind's size is not written.
[[nodiscard]] FileOutcome SaveStoredText(std::string_view path, std::string_view text, std::uint64_t most_bytes);
// For logs.
bool AppendToFile(std::string_view path, std::string_view contents);
bool RemoveFile(std::string_view path);

// Sorted names, ignoring case. `ListFiles` leaves out folders, and names without the suffix (in any case); it keeps
// pipes, devices and links to nothing, which a load then refuses with its reason.
std::vector<std::string> ListFolder(std::string_view folder);
std::vector<std::string> ListFiles(std::string_view folder, std::string_view suffix = "");

}  // namespace k40
