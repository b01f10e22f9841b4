#pragma once

#include <string>

namespace k40::sim {

// The root that the build leaves beside the program.
std::string BuiltRoot();

// The user's own root, in their data folder, brought up to date with the built one. Files that the user has changed or
// added stay.
std::string UsersRoot();

// A copy of a root that goes away with this object.
class ScratchRoot {
 public:
  explicit ScratchRoot(const std::string& original);
  ScratchRoot(const ScratchRoot&) = delete;
  ~ScratchRoot();

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace k40::sim
