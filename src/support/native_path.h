// The file system's form of the product's paths, for the few places that call the file system themselves.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace k40 {

// The product's paths are UTF-8. On Windows the C++ library would read a plain string in the C locale's code page
// but write one as UTF-8, and a file stream would open one in the system's code page; as char8_t a path crosses the
// same way in both directions. Elsewhere the bytes pass unchanged.
inline std::filesystem::path NativePath(std::string_view path) { return std::u8string(path.begin(), path.end()); }

inline std::string PathText(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

}  // namespace k40
