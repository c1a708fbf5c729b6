/*
 * Checks which addresses UrlOpener passes on and how it reports the rest, with a fake launcher in
 * place of a real program. The fixture's launcher records each argument list and claims success,
 * so a test can tell what would have run. Accepted addresses must arrive unchanged as one
 * argument; refused ones must launch nothing and leave a short log message. The last tests cover a
 * launcher that fails and how an engine keeps its opener.
 */
#include "platform/core/Engine.h"
#include "platform/system/UrlOpener.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace platform;

class UrlOpenerTest : public ::testing::Test {
protected:
    std::vector<std::vector<std::string>> launched;
    UrlOpener opener{"xdg-open", [this](const std::vector<std::string>& argv) {
                         launched.push_back(argv);
                         return true;
                     }};
};

TEST_F(UrlOpenerTest, AWebAddressRunsTheOpenerWithExactlyThatOneArgument) {
    // The scheme may be in capitals, and the address is still handed over as written; query signs,
    // percent escapes, a user, an IPv6 host and a port are all allowed.
    const std::string addresses[] = {
        "https://example.org/x?a=1&b=2",
        "http://example.org",
        "HTTPS://Example.org/Store/Page#reviews",
        "https://play.example.com/store/apps/details?id=com.studio.cup&hl=en",
        "https://example.org/search?q=touchline%20cup",
        "https://user@[2001:db8::1]:8080/a,b+c=d!",
    };
    for (const std::string& address : addresses) {
        launched.clear();
        EXPECT_TRUE(opener.open(address)) << address;
        ASSERT_EQ(launched.size(), 1u) << address;
        EXPECT_EQ(launched.front(), (std::vector<std::string>{"xdg-open", address}));
    }
}

TEST_F(UrlOpenerTest, AnythingElseIsRefusedWithALogLineAndRunsNothing) {
    // Covers other schemes, text before the scheme, missing hosts, control characters, spaces,
    // shell and quoting signs, bytes outside ASCII, broken percent escapes and excess length. The
    // explicit 22 keeps the zero byte and the x after it: the text before them is 20 characters.
    // The last address is 20 characters over maxLength.
    const std::string addresses[] = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.org/file",
        "httpsx://example.org",
        "-https://example.org",
        " https://example.org",
        "",
        "https://",
        "http:///etc/passwd",
        "https://?a=1",
        "https://example.org/a\nb",
        "https://example.org/\r",
        std::string("https://example.org/\0x", 22),
        "https://example.org/a b",
        "https://example.org/$(reboot)",
        "https://example.org/`id`",
        "https://example.org/;rm -rf ~",
        "https://example.org/a|b",
        "https://example.org/'quoted'",
        "https://example.org/\"quoted\"",
        "https://example.org/a\\b",
        "https://example.org/<b>",
        "https://ex\xc3\xa4mple.org",
        "https://example.org/%zz",
        "https://example.org/%4",
        "https://example.org/" + std::string(UrlOpener::maxLength, 'a'),
    };
    for (const std::string& address : addresses) {
        LogCapture log;
        EXPECT_FALSE(opener.open(address));
        EXPECT_TRUE(log.said("not opening the address")) << address;
        for (const LogCapture::Line& line : log.lines()) {
            EXPECT_EQ(line.text.find('\n'), std::string::npos) << "the address cannot forge log lines";
            // The bound holds for the overlong address too.
            EXPECT_LT(line.text.size(), 400u);
        }
    }
    // The list is not cleared between addresses, so this one check covers the whole loop.
    EXPECT_TRUE(launched.empty());
}

TEST(UrlOpenerSetupTest, AnOpenerThatFailsToStartIsReported) {
    LogCapture log;
    UrlOpener broken{"xdg-open", [](const std::vector<std::string>&) { return false; }};
    EXPECT_FALSE(broken.open("https://example.org"));
    EXPECT_TRUE(log.said("could not open the address 'https://example.org' with xdg-open"));
}

TEST(UrlOpenerSetupTest, TheEngineKeepsTheOpenerATestInstalled) {
    Engine engine;
    int runs = 0;
    // Counts the launch and returns true, since the count is already 1 when compared.
    UrlOpener& fake = engine.addSystem<UrlOpener>("opener", [&](const std::vector<std::string>&) { return ++runs > 0; });
    EXPECT_EQ(&UrlOpener::of(engine), &fake);
    UrlOpener::of(engine).open("https://example.org");
    EXPECT_EQ(runs, 1);

    Engine plain;
    EXPECT_EQ(&UrlOpener::of(plain), &UrlOpener::of(plain)) << "installed once on first use";
}
