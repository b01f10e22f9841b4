/*
 * Keeps decoded pictures by path and queues the paths that still need decoding. A first request
 * leaves a null entry, which keeps later requests from queueing the path again until it is
 * forgotten.
 */
#include "efb/pictures.h"

#include <map>
#include <utility>
#include "support/start_values.h"

namespace k40::deck {
namespace {

std::map<std::string, std::shared_ptr<const Picture>> pictures_by_path;
std::vector<std::string> wanted_paths;
[[maybe_unused]] const bool kept = start_values.Keep(pictures_by_path, wanted_paths);

}  // namespace

std::shared_ptr<const Picture> EfbPicture(const std::string& path) {
  const auto [entry, is_new] = pictures_by_path.try_emplace(path);
  if (is_new) wanted_paths.push_back(path);
  return entry->second;
}

void ForgetEfbPicture(const std::string& path) { pictures_by_path.erase(path); }

std::vector<std::string> TakeWantedEfbPictures() { return std::exchange(wanted_paths, {}); }

void StoreEfbPicture(const std::string& path, std::shared_ptr<const Picture> picture) {
  const auto entry = pictures_by_path.find(path);
  // A path forgotten while it was being decoded has no entry, so its late picture is dropped.
  if (entry != pictures_by_path.end()) entry->second = std::move(picture);
}

void ForgetEfbPictures() {
  pictures_by_path.clear();
  wanted_paths.clear();
}

}  // namespace k40::deck
