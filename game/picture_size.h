// The size a picture file claims in its header, read before the picture itself, so that a
// damaged or hostile header can be refused before it costs its claimed size in memory.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace kelmot {

struct PictureSize {
    int width = 0;  // pixels across
    int height = 0; // pixels down
};

// Largest side of a picture the game takes (an end picture is 640 × 480, the sheet 640 × 4096).
inline constexpr int kMaxPictureSide = 4096;

// The size in the header of a BMP, PNG or JPEG picture, from its first bytes; empty for any
// other kind or a header too short to tell.
std::optional<PictureSize> PictureSizeOf(std::string_view head);

// PictureSizeOf for the first 64 KiB of a regular file; empty when it cannot be read.
std::optional<PictureSize> PictureFileSize(const std::filesystem::path& path);

// True for a size the game takes: both sides 1..maxSide.
inline bool AcceptablePicture(const std::optional<PictureSize>& size, int maxWidth = kMaxPictureSide,
                              int maxHeight = kMaxPictureSide) {
    return size && size->width > 0 && size->height > 0 && size->width <= maxWidth &&
           size->height <= maxHeight;
}

} // namespace kelmot
