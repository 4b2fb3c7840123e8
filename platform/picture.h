#pragma once
// Picture files: the marker byte 0xFD, two ignored 16-bit words, the data length n (16-bit
// little-endian) and n bytes copied into an image buffer from its first byte on.

#include <string_view>

#include "platform/files.h"
#include "platform/video.h"

namespace platform {

// A missing file, one that is not a regular file, a wrong marker, fewer bytes than announced or
// more than the buffer holds is a PlatformFailure naming the file and the reason. No more of
// the file is read than the header and the buffer's capacity.
void loadPicture(const Disk& disk, std::string_view name, ImageBuffer& into);

} // namespace platform
