// Web addresses: only clean http and https addresses reach the platform's opener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.hpp"
#include "engine/sdk/UrlOpener.hpp"

namespace glumo {
namespace {

// Opens addresses through a UrlOpener whose platform callback only records what it is given, so a
// refusal can be told from a hand-over without starting a browser. A refused address must return
// false, leave the list empty and log one error; accepted ones must arrive in order with their
// text untouched. The last test does without the recorder, to cover a missing opener and one that
// reports failure.
struct OpenerFixture {
    Log log{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};
    UrlOpener web{log};
    std::vector<std::string> opened;
    OpenerFixture() {
        // The callback captures this, so a fixture has to be used where it was built: a copied
        // callback would still record into the first object's list.
        web.SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    [[nodiscard]] std::size_t errors() const {
        std::size_t n = 0;
        for (const auto& line : log.lines()) n += line.level == LogLevel::Error ? 1 : 0;
        return n;
    }
};

TEST(UrlOpenerTest, OtherSchemesAndControlCharactersAreRefusedAndNothingOpens) {
    using namespace std::string_literals;
    // The s suffix on the entry with \0 keeps the bytes after the zero; a plain literal would end
    // there and lose the very byte under test.
    const std::vector<std::string> refused{
        "",
        "example.com",
        "ftp://example.com/file",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "mailto:someone@example.com",
        "intent://scan/#Intent;scheme=zxing;end",
        "http:example.com",
        "http:/example.com",
        "https://",
        "https:///path",
        "https://user@/path",
        " https://example.com",
        "https://exa mple.com",
        "https://example.com/\n--shell",
        "https://example.com/\r\nHeader: x",
        "\thttps://example.com",
        "https://example.com/\x7f",
        "https://example.com/\x1b[31m",
        "https://example.com/a\0b"s,
        "https://example.com/\xc2\x85",  // NEL, a C1 control character
        "https://example.com/\xff\xfe",  // not UTF-8
        "https://example.com/\xc0\xaf",  // overlong encoding
        "https://example.com/\xe2\x82",  // cut short
    };
    for (const std::string& url : refused) {
        SCOPED_TRACE(testing::PrintToString(url));
        // A new fixture for each address lets every count below be exact instead of a running
        // total.
        OpenerFixture f;
        EXPECT_FALSE(f.web.Open(url));
        EXPECT_TRUE(f.opened.empty());
        EXPECT_EQ(f.errors(), 1u);
        EXPECT_EQ(f.log.Count("Refused to open the web address"), 1u);
        // The log line stays one printable line whatever the address held.
        const std::string line = f.log.lines().back().text;
        // The cast matters where char is signed: a byte such as 0xC2 would be negative there and
        // fail the comparison although it is not below 0x20.
        for (const char c : line) EXPECT_GE(static_cast<unsigned char>(c), 0x20);
    }
}

TEST(UrlOpenerTest, HttpAndHttpsAddressesAreHandedOnUnchanged) {
    const std::vector<std::string> accepted{
        "https://example.com",
        "http://example.com/",
        "HTTPS://Example.com/path?query=1#part",
        "https://play.example.com/store/apps/details?id=com.example.glumo",
        "https://invite.example.gg/AbC123",
        "https://user@example.com:8443/x",
        "https://\xe4\xbe\x8b\xe3\x81\x88.jp/\xc3\xa9t\xc3\xa9",
    };
    OpenerFixture f;
    for (const std::string& url : accepted) EXPECT_TRUE(f.web.Open(url)) << url;
    EXPECT_EQ(f.opened, accepted);
    EXPECT_EQ(f.errors(), 0u);
}

TEST(UrlOpenerTest, WithoutAnOpenerOrWhenItFailsNothingBreaks) {
    Log log{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};
    UrlOpener web{log};
    EXPECT_FALSE(web.Open("https://example.com"));
    EXPECT_EQ(log.Count("No browser on this platform"), 1u);

    // From here an opener exists but reports failure, which Open must pass on as false and log
    // with a different line.
    web.SetOpener([](const std::string&) { return false; });
    EXPECT_FALSE(web.Open("https://example.com"));
    EXPECT_EQ(log.Count("The platform could not open"), 1u);
}

}  // namespace
}  // namespace glumo
