#include "support/files.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/system.h"
#include "support/native_path.h"
#include "support/text.h"

namespace k40 {
namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

std::vector<std::string> SortedNames(const fs::path& folder, bool files_only) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator(); it.increment(error)) {
    std::error_code unreadable;
    if (!files_only || it->is_regular_file(unreadable)) names.push_back(PathText(it->path().filename()));
  }
  std::ranges::sort(names, {}, [](const std::string& name) { return std::pair(ToUpper(name), name); });
  return names;
}

fs::path ChildIgnoringCase(const fs::path& folder, const fs::path& name) {
  if (Exists(folder / name)) return folder / name;
  for (const std::string& entry : SortedNames(folder.empty() ? "." : folder, false)) {
    if (EqualsIgnoringCase(entry, PathText(name))) return folder / NativePath(entry);
  }
  return folder / name;
}

bool Write(const fs::path& path, std::string_view contents, std::ios::openmode mode) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  std::ofstream file(path, std::ios::binary | mode);
  file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  file.close();
  return !file.fail();
}

fs::path RealNativePath(std::string_view path) {
  const fs::path given = NativePath(ReplaceAll(path, "\\", "/"));
  if (Exists(given)) return given;
  fs::path real;
  for (const fs::path& part : given) real = ChildIgnoringCase(real, part);
  return real;
}

}  // namespace

std::string RealPath(std::string_view path) { return PathText(RealNativePath(path)); }

std::string RootPath(std::string_view relative) {
  if (relative.starts_with('\\')) relative.remove_prefix(1);
  return host->system->RootFolder().append("\\").append(relative);
}

std::string ProductPath(std::string_view relative) { return RootPath("Veltrane\\ZXK40\\").append(relative); }

bool IsPlainFileName(std::string_view name) {
  const auto is_forbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == ':'; };
  return !name.empty() && name != "." && !Contains(name, "..") && std::ranges::none_of(name, is_forbidden);
}

bool FileExists(std::string_view path) {
  std::error_code error;
  return fs::is_regular_file(RealNativePath(path), error);
}

std::optional<std::int64_t> FileWriteTime(std::string_view path) {
  std::error_code error;
  const fs::file_time_type written = fs::last_write_time(RealNativePath(path), error);
  if (error) return std::nullopt;
  return std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(written)).time_since_epoch().count();
}

std::optional<std::string> ReadFile(std::string_view path, std::uint64_t most_bytes) {
  const fs::path real = RealNativePath(path);
  std::error_code error;
  const auto size = fs::file_size(real, error);
  std::ifstream file;
  if (!error && size <= most_bytes) file.open(real, std::ios::binary);
  if (!file.is_open()) return std::nullopt;
  std::string contents(size, '\0');
  file.read(contents.data(), static_cast<std::streamsize>(size));
  contents.resize(file.gcount());
  return contents;
}

std::optional<std::vector<std::string>> ReadLines(std::string_view path, std::uint64_t most_bytes) {
  const std::optional<std::string> contents = ReadFile(path, most_bytes);
  if (!contents) return std::nullopt;
  const std::vector<std::string_view> lines = SplitLines(*contents);
  return std::vector<std::string>(lines.begin(), lines.end());
}

bool IsLargerThan(std::string_view path, std::uint64_t bytes) {
  std::error_code error;
  const auto size = fs::file_size(RealNativePath(path), error);
  return !error && size > bytes;
}

bool SaveFile(std::string_view path, std::string_view contents) {
  const fs::path real = RealNativePath(path);
  fs::path draft = real;
  draft += ".new";
  std::error_code error;
  if (Write(draft, contents, std::ios::trunc)) {
    fs::rename(draft, real, error);
    if (!error) return true;
  }
  fs::remove(draft, error);
  return false;
}

bool AppendToFile(std::string_view path, std::string_view contents) {
  return Write(RealNativePath(path), contents, std::ios::app);
}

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
