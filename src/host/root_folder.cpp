/*
 * Finds or makes the simulator root that a run works in: the built one beside the program, the
 * user's lasting copy, or a scratch copy deleted with its object. Both copies are filled by the
 * same recursive merge, which adds what is missing and keeps regular files that are already there.
 */
#include "host/root_folder.h"

#include <cstdlib>
#include <filesystem>

#include "host/services/operating_system.h"
#include "host/usage_error.h"
#include "support/native_path.h"

namespace k40::sim {
namespace {

namespace fs = std::filesystem;

// Nothing ever writes these, so a link does for a copy, and follows each new build.
bool IsBuildProduct(const fs::path& file) {
  return LinksBuildProducts() && (file.extension() == ".so" || file.extension() == ".wav");
}

void AddMissingFiles(const fs::path& from, const fs::path& to) {
  if (!fs::is_directory(from)) throw UsageError("there is no simulator root at " + PathText(from));
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const fs::path copy = to / entry.path().filename();
    if (entry.is_directory()) {
      AddMissingFiles(entry, copy);
    } else if (IsBuildProduct(copy) && (fs::is_symlink(copy) || !fs::exists(copy))) {
      // A link is made anew even when its target is gone, for exists() follows links and
      // is_symlink() does not. A regular file of that name goes to the branch below and is kept.
      fs::remove(copy);
      fs::create_symlink(fs::absolute(entry), copy);
    } else {
      fs::copy_file(entry, copy, fs::copy_options::skip_existing);
    }
  }
}

std::string UsersDataFolder() {
  // An empty variable counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return PathText(fs::path(data) / "k40");
  if (const char* home = std::getenv("HOME"); home && *home) return PathText(fs::path(home) / ".local/share/k40");
  throw UsageError("neither XDG_DATA_HOME nor HOME is set: give --root");
}

}  // namespace

std::string BuiltRoot() { return PathText(NativePath(ProgramFolder()) / "root"); }

std::string UsersRoot() {
  const std::string root = UsersDataFolder() + "/root";
  AddMissingFiles(NativePath(BuiltRoot()), NativePath(root));
  return root;
}

ScratchRoot::ScratchRoot(const std::string& original) : path_(MakeTemporaryFolder()) {
  if (path_.empty()) throw UsageError("cannot make a temporary folder in " + PathText(fs::temp_directory_path()));
  AddMissingFiles(NativePath(original), NativePath(path_));
}

ScratchRoot::~ScratchRoot() {
  // With an error code, a file that cannot be removed does not throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(NativePath(path_), ignored);
}

}  // namespace k40::sim
