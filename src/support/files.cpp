/*
 * Turns the product's paths into ones that the file system knows, and reads, saves, lists and
 * removes files through them. RealNativePath finds the spelling on disk before the file system is
 * asked for anything else. Reads meet in ReadWhole, which names the fault: ReadFile and ReadLines
 * reduce it to nullopt, while ReadStoredText keeps it and goes on to judge the text. Saves meet in
 * SaveStoredText, which writes a draft and renames it over the target. File system errors are
 * taken as error codes and come back as results.
 */
#include "support/files.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>

#ifndef _WIN32
#include <errno.h>
#include <unistd.h>
#endif

#include "platform/system.h"
#include "support/native_path.h"
#include "support/opened_file.h"
#include "support/text.h"

namespace k40 {
namespace {

namespace fs = std::filesystem;

// An error counts as absence. Links are followed, so a link to nothing does not exist here, though
// SortedNames still lists it.
bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// A folder that cannot be opened gives no names, and an error on the way ends the list with those
// found so far.
std::vector<std::string> SortedNames(const fs::path& folder, bool files_only) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator(); it.increment(error)) {
    // Kept apart from `error`, so that one entry whose kind cannot be read does not end the loop;
    // it counts as no folder and is listed.
    std::error_code unreadable;
    if (!files_only || !it->is_directory(unreadable)) names.push_back(PathText(it->path().filename()));
  }
  // The name itself breaks ties, so that "A.txt" and "a.txt", equal in upper case, stand in the
  // same order whatever order the folder gives them in.
  std::ranges::sort(names, {}, [](const std::string& name) { return std::pair(ToUpper(name), name); });
  return names;
}

// The exact spelling wins, which also spares the listing. Otherwise the first match in sorted
// order is taken, so the choice between names that differ only in case is repeatable.
fs::path ChildIgnoringCase(const fs::path& folder, const fs::path& name) {
  if (Exists(folder / name)) return folder / name;
  for (const std::string& entry : SortedNames(folder.empty() ? "." : folder, false)) {
    if (EqualsIgnoringCase(entry, PathText(name))) return folder / NativePath(entry);
  }
  return folder / name;
}

// Corrects the path part by part, each looked up in the folder already found: "navdata\APTS.txt"
// becomes "Navdata/apts.txt" where the disk has that. Below a part that is missing the listings
// are empty, so the rest stays as given.
fs::path RealNativePath(std::string_view path) {
  const fs::path given = NativePath(ReplaceAll(path, "\\", "/"));
  if (Exists(given)) return given;
  fs::path real;
  for (const fs::path& part : given) real = ChildIgnoringCase(real, part);
  return real;
}

// The file at the end of a chain of links, which may not be there yet.
fs::path LinkedFile(fs::path path) {
  constexpr int kMostLinks = 40;
  std::error_code error;
  // The count ends a circle of links, which would otherwise be followed forever.
  for (int link = 0; link < kMostLinks && fs::is_symlink(fs::symlink_status(path, error)); ++link) {
    const fs::path named = fs::read_symlink(path, error);
    if (error) break;
    // A relative link is meant from the folder that holds it, not from the working folder: "/a/b"
    // naming "c/d" leads to "/a/c/d".
    path = named.is_absolute() ? named : path.parent_path() / named;
  }
  return path;
}

// NUL bytes stand in no 8-bit text: they are half of every character of UTF-16 in the Latin range, and common in
// binary files. A byte-order mark of UTF-16 tells the rest, whatever the characters.
bool IsText(std::string_view text) {
  // The length is given because a view made from the literal alone would end at the NUL and be
  // empty.
  return !Contains(text, std::string_view("\0", 1)) && !text.starts_with("\xFF\xFE") && !text.starts_with("\xFE\xFF");
}

// A rename would replace the file whatever its permissions, where its folder may be written. A file without its
// owner's write permission, or that this user may not write, was made read-only, and is kept as it is.
bool IsReadOnly([[maybe_unused]] const fs::path& path, fs::file_status status) {
  if ((status.permissions() & fs::perms::owner_write) == fs::perms::none) return true;
#ifdef _WIN32
  return false;  // the permissions are the file's read-only attribute
#else
  // Only a refused permission counts. Other failures, such as a file that has just gone, are left
  // for the save itself to meet.
  return access(path.c_str(), W_OK) != 0 && errno == EACCES;
#endif
}

StoredText ReadWhole(const fs::path& path, std::uint64_t most_bytes) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) {
    // The status follows links, so a missing file and a link to nothing look alike until the link
    // itself is asked for.
    return {.fault = fs::is_symlink(fs::symlink_status(path, error)) ? FileFault::BrokenLink : FileFault::Missing};
  }
  if (status.type() != fs::file_type::regular) {
    // The type `none` means that the status could not be had, which says nothing about what kind
    // of thing is there.
    return {.fault = status.type() == fs::file_type::none ? FileFault::Unreadable : FileFault::NotAFile};
  }
  const auto size = fs::file_size(path, error);
  if (error) return {.fault = FileFault::Unreadable};
  if (size > most_bytes) return {.fault = FileFault::TooLarge};
  // What the name leads to now, which may have changed since it was looked at. One byte more than allowed is read, so
  // that a file that has grown since is refused too.
  OpenedFile file = OpenedFile::ToRead(path);
  if (!file.IsOpen()) return {.fault = file.Fault()};
  std::optional<std::string> contents =
      file.ReadAt(0, most_bytes == std::numeric_limits<std::uint64_t>::max() ? most_bytes : most_bytes + 1);
  if (!contents) return {.fault = FileFault::Unreadable};
  // With a limit of 100, up to 101 bytes were asked for, and 101 received means too large. The
  // highest limit is asked for unchanged, as one more would wrap round to 0.
  if (contents->size() > most_bytes) return {.fault = FileFault::TooLarge};
  return {.text = std::move(*contents)};
}

// Whether all of it reached the file.
bool WriteAll(OpenedFile file, std::string_view contents) { return file.Write(contents) && file.Close(); }

}  // namespace

std::string RealPath(std::string_view path) { return PathText(RealNativePath(path)); }

std::string RootPath(std::string_view relative) {
  // "\Navdata" and "Navdata" give the same path, without a doubled backslash at the join.
  if (relative.starts_with('\\')) relative.remove_prefix(1);
  return host->system->RootFolder().append("\\").append(relative);
}

std::string ProductPath(std::string_view relative) { return RootPath("Veltrane\\ZXK40\\").append(relative); }

bool IsPlainFileName(std::string_view name) {
  // Taken as unsigned, so that the bytes of letters outside ASCII are not negative and mistaken
  // for control characters.
  const auto is_forbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == ':'; };
  return !name.empty() && name != "." && !Contains(name, "..") && std::ranges::none_of(name, is_forbidden);
}

bool FileExists(std::string_view path) {
  std::error_code error;
  return fs::is_regular_file(RealNativePath(path), error);
}

bool HoldsFileOrStandIn(std::string_view path) {
  std::error_code error;
  const fs::path real = RealNativePath(path);
  // The first test looks at the link itself, so a link to nothing counts; the second follows it,
  // so a link to a folder does not.
  return fs::exists(fs::symlink_status(real, error)) && !fs::is_directory(real, error);
}

std::optional<std::int64_t> FileWriteTime(std::string_view path) {
  std::error_code error;
  const fs::file_time_type written = fs::last_write_time(RealNativePath(path), error);
  if (error) return std::nullopt;
  // The file clock may count from another epoch, hence the conversion. Rounding down holds before
  // 1970 too: half a second before it gives -1.
  return std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(written)).time_since_epoch().count();
}

// An empty file gives an empty string, which callers can tell from nullopt.
std::optional<std::string> ReadFile(std::string_view path, std::uint64_t most_bytes) {
  StoredText read = ReadWhole(RealNativePath(path), most_bytes);
  if (read.fault != FileFault::None) return std::nullopt;
  return std::move(read.text);
}

std::optional<std::vector<std::string>> ReadLines(std::string_view path, std::uint64_t most_bytes) {
  const std::optional<std::string> contents = ReadFile(path, most_bytes);
  if (!contents) return std::nullopt;
  const std::vector<std::string_view> lines = SplitLines(*contents);
  // The lines are views, so they are copied before `contents` goes.
  return std::vector<std::string>(lines.begin(), lines.end());
}

const char* FaultText(FileFault fault) {
  switch (fault) {
    case FileFault::None: break;
    case FileFault::Missing: return "NOT FOUND";
    case FileFault::BrokenLink: return "BROKEN LINK";
    case FileFault::NotAFile: return "NOT A FILE";
    case FileFault::TooLarge: return "TOO LARGE";
    case FileFault::Unreadable: return "NOT READABLE";
    case FileFault::NotText: return "NOT 8-BIT TEXT";
    case FileFault::CutOff: return "CUT OFF";
    case FileFault::Empty: return "EMPTY";
    case FileFault::ReadOnly: return "READ-ONLY";
  }
  return "";
}

// CRs alone, as some editors end lines, become LFs; CRLF stays as it is.
void TakeLoneCarriageReturns(std::string& text) {
  for (std::size_t at = text.find('\r'); at != text.npos; at = text.find('\r', at + 1)) {
    // The end is tested first, so that no character past it is read. "a\rb\r\nc\r" becomes
    // "a\nb\r\nc\n".
    if (at + 1 == text.size() || text[at + 1] != '\n') text[at] = '\n';
  }
}

StoredText ReadStoredText(std::string_view path, std::uint64_t most_bytes, const StoredKind& kind) {
  StoredText read = ReadWhole(RealNativePath(path), most_bytes);
  if (read.fault != FileFault::None) return read;
  if (!IsText(read.text)) return {.fault = FileFault::NotText};
  // Must come before the kind's tests: LacksLineEnd looks for an LF, and would call a file that
  // ends in a lone CR cut off.
  TakeLoneCarriageReturns(read.text);
  if (kind.cut_off && kind.cut_off(read.text)) return {.fault = FileFault::CutOff};
  if (kind.empty && kind.empty(read.text)) return {.fault = FileFault::Empty};
  return read;
}

bool LacksLineEnd(std::string_view text) { return !text.empty() && !text.ends_with('\n'); }

std::string_view LastLine(std::string_view text) {
  if (text.ends_with('\n')) text.remove_suffix(1);
  // Without an LF the search gives npos, and one more wraps to 0, so a single line is taken whole.
  return Trim(text.substr(text.find_last_of('\n') + 1));
}

// "A=1\nB" and "A=1\nB=" count as cut, while "A=1\nB=2" passes, since a shortened value cannot be
// told from a whole one. A section header without its closing bracket counts as a key without `=`,
// and so as cut.
bool EndsInCutKeyLine(std::string_view text) {
  if (!LacksLineEnd(text)) return false;
  const std::string_view line = LastLine(text);
  if (line.empty() || line.starts_with(';') || (line.starts_with('[') && line.ends_with(']'))) return false;
  const std::size_t equals = line.find('=');
  return equals == line.npos || equals + 1 == line.size();
}

std::string FileOutcome::Told(std::string_view name) const {
  return why == FileFault::None ? std::string(name) : std::string(name) + "\n" + FaultText(why);
}

bool SaveFile(std::string_view path, std::string_view contents) {
  return SaveStoredText(path, contents, std::numeric_limits<std::uint64_t>::max()).done;
}

FileOutcome SaveStoredText(std::string_view path, std::string_view text, std::uint64_t most_bytes) {
  if (text.size() > most_bytes) return {.done = false, .why = FileFault::TooLarge};
  // The rename works on the name it is given, and would replace a link rather than the file behind
  // it.
  const fs::path target = LinkedFile(RealNativePath(path));
  std::error_code error;
  const fs::file_status status = fs::status(target, error);
  if (fs::exists(status) && !fs::is_regular_file(status)) return {.done = false, .why = FileFault::NotAFile};
  if (fs::exists(status) && IsReadOnly(target, status)) return {.done = false, .why = FileFault::ReadOnly};
  // In the target's own folder, so that the rename does not have to cross file systems. The suffix
  // is added to the whole name: "a.txt" is drafted as "a.txt.new".
  fs::path draft = target;
  draft += ".new";
  // A failure here is not looked at, since the draft then fails to open.
  fs::create_directories(draft.parent_path(), error);
  // What stands in the draft's place and is no file of ours is left as it is.
  OpenedFile file = OpenedFile::Draft(draft);
  // Returns ahead of the removal below, which would otherwise delete something that this save did
  // not create.
  if (!file.IsOpen()) return {.done = false};
  // The rename waits for both the write and the close to succeed, so a partly written draft does
  // not replace the old file.
  if (WriteAll(std::move(file), text)) {
    fs::rename(draft, target, error);
    if (!error) return {};
  }
  fs::remove(draft, error);
  return {.done = false};
}

// Written in place without a draft, so a failure midway can leave part of `contents` in the file.
bool AppendToFile(std::string_view path, std::string_view contents) {
  const fs::path real = RealNativePath(path);
  std::error_code error;
  fs::create_directories(real.parent_path(), error);
  return WriteAll(OpenedFile::ToAppend(real), contents);
}

// False also where there was nothing to remove. A link is removed itself, not the file that it
// names.
bool RemoveFile(std::string_view path) {
  std::error_code error;
  return fs::remove(RealNativePath(path), error);
}

std::vector<std::string> ListFolder(std::string_view folder) { return SortedNames(RealNativePath(folder), false); }

std::vector<std::string> ListFiles(std::string_view folder, std::string_view suffix) {
  std::vector<std::string> names = SortedNames(RealNativePath(folder), true);
  std::erase_if(names, [&](const std::string& name) { return !ToUpper(name).ends_with(ToUpper(suffix)); });
  return names;
}

}  // namespace k40
