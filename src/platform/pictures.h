#pragma once

#include <memory>
#include <string>

#include "platform/geometry.h"
#include "platform/host.h"

namespace k40 {

class Picture {
 public:
  virtual ~Picture() = default;
  virtual Size PixelSize() const = 0;
};

class Pictures {
 public:
  // Decodes a PNG, JPEG or BMP file, which is slow. Null for one that is missing, corrupt or huge, and for what is no
  // plain file: a pipe or a device in its place is never opened, so that nothing waits on it.
  virtual std::shared_ptr<const Picture> Load(const std::string& real_path) = 0;

 protected:
  ~Pictures() = default;
};

}  // namespace k40
