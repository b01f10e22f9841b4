#include "host/root_folder.h"

#include <cstdlib>
#include <filesystem>

#include "host/usage_error.h"

namespace k40::sim {
namespace {

namespace fs = std::filesystem;

// Nothing ever writes these, so a link does for a copy, and follows each new build.
bool IsBuildProduct(const fs::path& file) { return file.extension() == ".so" || file.extension() == ".wav"; }

void AddMissingFiles(const fs::path& from, const fs::path& to) {
  if (!fs::is_directory(from)) throw UsageError("there is no simulator root at " + from.string());
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const fs::path copy = to / entry.path().filename();
    if (entry.is_directory()) {
      AddMissingFiles(entry, copy);
    } else if (IsBuildProduct(copy) && (fs::is_symlink(copy) || !fs::exists(copy))) {
      fs::remove(copy);
      fs::create_symlink(fs::absolute(entry), copy);
    } else {
      fs::copy_file(entry, copy, fs::copy_options::skip_existing);
    }
  }
}

std::string UsersDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "k40";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/k40";
  throw UsageError("neither XDG_DATA_HOME nor HOME is set: give --root");
}

}  // namespace

std::string BuiltRoot() { return fs::read_symlink("/proc/self/exe").replace_filename("root"); }

std::string UsersRoot() {
  const std::string root = UsersDataFolder() + "/root";
  AddMissingFiles(BuiltRoot(), root);
  return root;
}

ScratchRoot::ScratchRoot(const std::string& original) : path_(fs::temp_directory_path() / "k40-XXXXXX") {
  if (!mkdtemp(path_.data())) throw UsageError("cannot make a temporary folder like " + path_);
  AddMissingFiles(original, path_);
}

ScratchRoot::~ScratchRoot() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace k40::sim
