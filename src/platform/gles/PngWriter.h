#pragma once

#include <string>

namespace platform {

// Writes RGBA8 pixels as a PNG file. Rows are given bottom row first when
// bottomUp, as OpenGL reads them back.
bool writePng(const std::string& path, int width, int height, const unsigned char* rgba, bool bottomUp,
              std::string& error);

}  // namespace platform
