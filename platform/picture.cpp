// The picture loader: a memory image saved by the BASIC of the time, with its 7-byte header.

#include "platform/picture.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/failure.h"

namespace platform {

constexpr std::size_t HeaderBytes = 7;

void loadPicture(const Disk& disk, std::string_view name, ImageBuffer& into) {
    const std::string file(name);
    // The header and what the buffer can hold; any bytes beyond are never read.
    std::vector<uint8_t> bytes;
    try {
        bytes = disk.readBytes(name, HeaderBytes + into.capacity());
    } catch (const PlatformFailure& failure) {
        throw PlatformFailure("load picture", file, failure.reason());
    }
    if (bytes.size() < HeaderBytes)
        throw PlatformFailure("load picture", file,
                              "only " + std::to_string(bytes.size()) +
                                  " bytes, shorter than the 7-byte header");
    if (bytes[0] != 0xFD) {
        char found[8];
        std::snprintf(found, sizeof found, "0x%02X", bytes[0]);
        throw PlatformFailure("load picture", file,
                              std::string("first byte ") + found + ", not the marker 0xFD");
    }
    const std::size_t announced = bytes[5] | bytes[6] << 8;
    const std::size_t present = bytes.size() - HeaderBytes;
    if (announced > into.capacity())
        throw PlatformFailure("load picture", file,
                              std::to_string(announced) + " data bytes do not fit in a buffer of " +
                                  std::to_string(into.capacity()));
    if (present < announced)
        throw PlatformFailure("load picture", file,
                              "the header announces " + std::to_string(announced) +
                                  " data bytes, the file holds " + std::to_string(present));
    std::copy_n(bytes.begin() + HeaderBytes, announced, into.bytes().begin());
}

} // namespace platform
