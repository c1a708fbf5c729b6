/*
 * Writes RGBA8 pixels through stb_image_write, flipping bottom-up pictures by stride instead of
 * copying them.
 */
#include "platform/gles/PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace platform {

bool writePng(const std::string& path, int width, int height, const unsigned char* rgba, bool bottomUp,
              std::string& error) {
    const int stride = width * 4;
    // For 2 x 3 pixels given bottom up, first is at byte 16 and the stride is -8.
    const unsigned char* first = bottomUp ? rgba + static_cast<std::size_t>(height - 1) * stride : rgba;
    if (!stbi_write_png(path.c_str(), width, height, 4, first, bottomUp ? -stride : stride)) {
        error = "cannot write the picture " + path;
        return false;
    }
    return true;
}

}  // namespace platform
