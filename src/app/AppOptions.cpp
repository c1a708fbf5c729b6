#include "app/AppOptions.h"

#include <charconv>

namespace app {

namespace {

template <class T>
bool parseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

}  // namespace

const char* AppOptions::usage() {
    return "usage: touchline [options]\n"
           "  --headless         run without a window, as fast as the machine allows\n"
           "  --demo             play a whole quick match headless, print the match report\n"
           "  --cup              with --demo: play a whole international cup through the menus\n"
           "  --screenshot FILE  render a frame of the start scene offscreen to a PNG (no display needed)\n"
           "  --fullscreen       fill the screen\n"
           "  --quick-half       a half lasts 2700 frames instead of 270 seconds of play\n"
           "  --width N, --height N   window size in pixels (default 1280x720)\n"
           "  --frames N         headless: frames to run (default 600, 1/60 s each)\n"
           "  --seed N           seed the random source, so a headless run repeats exactly\n"
           "  --scene NAME       start in the scene NAME\n"
           "  --data-dir DIR     keep settings in DIR (default: $TOUCHLINE_DATA_DIR,\n"
           "                     else $XDG_DATA_HOME/touchline-cup)\n"
           "  --help             show this text\n";
}

std::optional<AppOptions> AppOptions::parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.showHelp = true;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--cup") {
            o.cup = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--quick-half") {
            o.quickHalf = true;
        } else if (a == "--width" || a == "--height") {
            const std::string* v = value("a size in pixels");
            if (!v) return std::nullopt;
            int& size = a == "--width" ? o.width : o.height;
            if (!parseNumber(*v, size) || size < 64 || size > 8192) {
                error = a + " needs a size from 64 to 8192 pixels, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            const std::string* v = value("a file name");
            if (!v) return std::nullopt;
            o.screenshot = *v;
        } else if (a == "--frames") {
            const std::string* v = value("a number of frames");
            if (!v) return std::nullopt;
            if (!parseNumber(*v, o.frames) || o.frames < 0) {
                error = "--frames needs a whole number of frames, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            const std::string* v = value("a number");
            if (!v) return std::nullopt;
            std::uint64_t s = 0;
            if (!parseNumber(*v, s)) {
                error = "--seed needs a whole number, not '" + *v + "'";
                return std::nullopt;
            }
            o.seed = s;
        } else if (a == "--scene") {
            const std::string* v = value("a scene name");
            if (!v) return std::nullopt;
            o.scene = *v;
        } else if (a == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    if (o.cup && !o.demo) {
        error = "--cup plays a cup demo and needs --demo";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
