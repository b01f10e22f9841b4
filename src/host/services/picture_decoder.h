/*
 * Loads picture files from real paths; the result is null on failure.
 */
#pragma once

#include "platform/pictures.h"

namespace k40::sim {

class PictureDecoder final : public Pictures {
 public:
  std::shared_ptr<const Picture> Load(const std::string& real_path) override;
};

}  // namespace k40::sim
