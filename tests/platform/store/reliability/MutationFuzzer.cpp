// Feeds the settings reader's fuzz entry point with seeded mutations of real settings files,
// where no coverage-guided fuzzer is at hand. Usage: settings_format_fuzz [runs [seed]].
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

const std::vector<std::string> seeds = {
    "touchline-settings 1\n",
    "touchline-settings 1\ni \"isMusicOn\" 1\ni \"isSFXOn\" 0\ni \"matchNumber\" 4\n",
    "touchline-settings 1\ns \"message\" \"Congratulation!\\nYou won the International Cup.\"\ni \"lost\" -2147483648\n",
    "touchline-settings 1\ns \"ke\\x01y\\\\\" \"v\\\"a\\tl\\r\"\ni \"match7score2\" 2147483647\n",
};

// The tokens the format is made of, so that mutations reach past the first byte that is off.
const std::vector<std::string> tokens = {"\n", "\"", "\\", "\\x", "\\n", "i ", "s ", " ", "-", "0", "9",
                                         "touchline-settings 1\n", "\\xff", "\xc3\xa9", std::string(1, '\0')};

std::string mutate(std::string text, std::mt19937& random) {
    std::uniform_int_distribution<int> steps(1, 6);
    for (int n = steps(random); n > 0; --n) {
        const std::size_t at = text.empty() ? 0 : random() % (text.size() + 1);
        switch (random() % 5) {
            case 0: if (at < text.size()) text[at] = static_cast<char>(random()); break;
            case 1: text.insert(at, tokens[random() % tokens.size()]); break;
            case 2: if (at < text.size()) text.erase(at, 1 + random() % 8); break;
            case 3: text.insert(at, text.substr(at / 2, random() % 32)); break;
            case 4: text.resize(at); break;
        }
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const long runs = argc > 1 ? std::atol(argv[1]) : 200000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : std::random_device{}();
    std::mt19937 random(seed);
    std::vector<std::string> corpus = seeds;
    for (long run = 0; run < runs; ++run) {
        std::string input = mutate(corpus[random() % corpus.size()], random);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        // Keep some mutants as starting points, so damage can build on damage.
        if (random() % 64 == 0 && input.size() < 4096) corpus.push_back(std::move(input));
    }
    std::cout << "settings reader fuzzed: " << runs << " executions, seed " << seed << ", nothing broke\n";
    return 0;
}
