#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/pictures.h"

namespace k40::deck {

// The picture in a file, which is decoded once and kept. Null for a missing or bad file, and for the frame or two
// until a render thread has decoded it.
std::shared_ptr<const Picture> EfbPicture(const std::string& path);
// Frees the picture; the next request reads the file again.
void ForgetEfbPicture(const std::string& path);

// For the render threads, which decode outside the state lock.
std::vector<std::string> TakeWantedEfbPictures();
void StoreEfbPicture(const std::string& path, std::shared_ptr<const Picture> picture);

// Before the host that made the pictures goes away.
void ForgetEfbPictures();

}  // namespace k40::deck
