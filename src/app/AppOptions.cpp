/*
 * Turns the command line into an AppOptions in two passes, and writes the usage text. The first
 * pass walks the arguments left to right, each option taking its own value, and stops at the first
 * that can't be read. The second looks at the finished set for options that clash, so their order
 * on the command line doesn't matter there. Both report failure the same way, with no options
 * returned and one sentence in the caller's error string.
 */
#include "app/AppOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace app {

namespace {

// The whole text must be the number: "12px" stops at the p and fails, as do an empty text, a
// leading space or plus sign, and a value too large for T. An unsigned T refuses a minus sign too.
// After a failure out may already hold the leading digits, so callers must not use it then.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

// A value that looks like an option is one: the value itself was left out.
bool looksLikeAnOption(const std::string& text) { return text.rfind("--", 0) == 0 || text == "-h"; }

bool endsInPng(const std::string& name) {
    constexpr std::size_t extension = 4;
    if (name.size() < extension) return false;
    std::string end = name.substr(name.size() - extension);
    // The cast to unsigned char matters: tolower is undefined for the negative values a plain char
    // can hold in a non-ASCII name.
    std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
    return end == ".png";
}

std::string listed(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
    return list;
}

// The options parsed one by one; what they ask for together is checked afterwards.
class OptionReader {
public:
    // Keeps references only, so both arguments must outlive the reader.
    OptionReader(const std::vector<std::string>& args, std::string& error) : args_(args), error_(error) {}

    std::optional<AppOptions> read() {
        AppOptions o;
        // The index is a member because value() moves it onto the value it takes. With "--width
        // 800 --demo" it goes from 0 to 1 inside readOne, and the loop's step then lands on 2, the
        // next option.
        for (i_ = 0; i_ < args_.size(); ++i_)
            if (!readOne(o)) return std::nullopt;
        return o;
    }

private:
    bool readOne(AppOptions& o) {
        const std::string& a = args_[i_];
        if (a == "--headless") return set(o.headless);
        if (a == "--help" || a == "-h") return set(o.showHelp);
        if (a == "--demo") return set(o.demo);
        if (a == "--cup") return set(o.cup);
        if (a == "--fullscreen") return set(o.fullscreen);
        if (a == "--quick-half") return set(o.quickHalf);
        if (a == "--eager-keeper") return set(o.eagerKeeper);
        if (a == "--width") return readSize(a, o.width);
        if (a == "--height") return readSize(a, o.height);
        if (a == "--screenshot") return readText(a, "a file name", o.screenshot);
        if (a == "--frames") return readFrames(o);
        if (a == "--seed") return readSeed(o);
        if (a == "--scene") return readText(a, "a scene name", o.scene);
        if (a == "--data-dir") return readText(a, "a folder", o.dataDir);
        return fail("unknown option '" + a + "'");
    }

    // Returns true so that readOne can store a flag and report success in one statement; fail is
    // its counterpart with false.
    static bool set(bool& flag) {
        flag = true;
        return true;
    }

    bool fail(std::string why) {
        error_ = std::move(why);
        return false;
    }

    // The option's value: present, not empty and not another option.
    const std::string* value(const std::string& option, const char* what) {
        if (i_ + 1 >= args_.size()) {
            fail(option + " needs " + what);
            return nullptr;
        }
        const std::string& v = args_[++i_];
        if (v.empty()) {
            fail(option + " needs " + what + ", not an empty one");
            return nullptr;
        }
        // Catches "--screenshot --headless", which would otherwise swallow the second option as a
        // file name. A negative number such as "-5" gets through here and is left to the number
        // checks.
        if (looksLikeAnOption(v)) {
            fail(option + " needs " + what + ", not the option '" + v + "'");
            return nullptr;
        }
        return &v;
    }

    bool readText(const std::string& option, const char* what, std::string& out) {
        const std::string* v = value(option, what);
        if (!v) return false;
        out = *v;
        return true;
    }

    bool readSize(const std::string& option, int& size) {
        const std::string* v = value(option, "a size in pixels");
        if (!v) return false;
        // Both limits are accepted. A refused number may already be in size, but read() then drops
        // the whole set.
        if (!parseNumber(*v, size) || size < 64 || size > 8192)
            return fail(option + " needs a size from 64 to 8192 pixels, not '" + *v + "'");
        return true;
    }

    bool readFrames(AppOptions& o) {
        const std::string* v = value("--frames", "a number of frames");
        if (!v) return false;
        int frames = 0;
        if (!parseNumber(*v, frames) || frames < 0)
            return fail("--frames needs a whole number of frames, not '" + *v + "'");
        // Stored only once checked. 0 is accepted and still counts as given, so "--demo --frames
        // 0" is refused as a clash.
        o.frames = frames;
        return true;
    }

    bool readSeed(AppOptions& o) {
        const std::string* v = value("--seed", "a number");
        if (!v) return false;
        std::uint64_t seed = 0;
        if (!parseNumber(*v, seed)) return fail("--seed needs a whole number, not '" + *v + "'");
        o.seed = seed;
        return true;
    }

    const std::vector<std::string>& args_;
    std::string& error_;
    std::size_t i_ = 0;
};

// What the options ask for together, and of the scenes the game has.
std::optional<std::string> whyNotHonoured(const AppOptions& o, const std::vector<std::string>& sceneNames) {
    // The first clash found is the one reported, so the order of these checks decides the message
    // when there are several.
    if (!o.screenshot.empty() && !endsInPng(o.screenshot))
        return "a screenshot is written as PNG, so its file name must end in .png, not '" + o.screenshot + "'";
    if (!o.scene.empty() && std::find(sceneNames.begin(), sceneNames.end(), o.scene) == sceneNames.end())
        return "there is no scene named '" + o.scene + "'; the scenes are " + listed(sceneNames);
    if (o.cup && !o.demo) return "--cup plays a cup demo and needs --demo";
    if (o.demo && !o.scene.empty()) return "--demo always plays the match scene, so it takes no --scene";
    if (o.demo && o.frames) return "--demo plays a whole match, so it takes no --frames";
    if (o.demo && !o.screenshot.empty()) return "--demo prints a match report and takes no --screenshot";
    if (o.fullscreen && (o.headless || o.demo || !o.screenshot.empty()))
        return "--fullscreen needs a window, and --headless, --demo and --screenshot run without one";
    return std::nullopt;
}

}  // namespace

std::string AppOptions::usage(const std::vector<std::string>& sceneNames) {
    // The defaults are typed into this text, so a change to those in AppOptions must be repeated
    // here.
    return "usage: touchline [options]\n"
           "  --headless         run without a window, as fast as the machine allows\n"
           "  --demo             play a whole quick match headless, print the match report\n"
           "  --cup              with --demo: play a whole international cup through the menus\n"
           "  --screenshot FILE.png  render a frame offscreen to a PNG (no display needed)\n"
           "  --fullscreen       fill the screen\n"
           "  --quick-half       a half lasts 2700 frames instead of 270 seconds of play\n"
           "  --eager-keeper     the human's keeper dives at any ball near him, shot or not\n"
           "  --width N, --height N   window size in pixels (default 1280x720)\n"
           "  --frames N         headless: frames to run (default 600, 1/60 s each);\n"
           "                     with --screenshot: frames before the picture (default 30)\n"
           "  --seed N           seed the random source, so a headless run repeats exactly\n"
           "  --scene NAME       start in the scene NAME: " +
           listed(sceneNames) +
           "\n"
           "  --data-dir DIR     keep settings in DIR (default: $TOUCHLINE_DATA_DIR,\n"
           "                     else $XDG_DATA_HOME/touchline-cup)\n"
           "  --help             show this text\n";
}

std::optional<AppOptions> AppOptions::parse(const std::vector<std::string>& args,
                                             const std::vector<std::string>& sceneNames, std::string& error) {
    std::optional<AppOptions> o = OptionReader(args, error).read();
    // A request for help skips the clash checks, so "--help --cup" still succeeds, but an
    // unreadable option beside it fails as usual.
    if (!o || o->showHelp) return o;
    if (std::optional<std::string> why = whyNotHonoured(*o, sceneNames)) {
        error = *why;
        return std::nullopt;
    }
    return o;
}

}  // namespace app
