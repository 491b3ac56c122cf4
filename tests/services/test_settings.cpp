// Reading the deployment settings, and the example file that lists them.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "services/settings.h"

namespace ravi::test {
namespace {

using services::deploy_settings;

TEST(settings, lines_of_key_and_value) {
    // Covers a byte order mark before the first comment, a section header, both comment signs,
    // blanks around key and value, and a Windows line end.
    const auto s = deploy_settings::parse(
        "\xEF\xBB\xBF# comment\n"
        "[ravi]\n"
        "; another comment\n"
        "  service_host =  maker.test:8443  \r\n"
        "service_key=a=b;c # not a comment\n"
        "products = [{\"id\": \"a\", \"type\": \"consumable\"}, {\"id\": \"b\", \"type\": \"subscription\"}]\n"
        "market =\n"
        "this line has no equals sign\n"
        "=value without a key\n"
        "unheard_of = 1\n");
    EXPECT_EQ(s.get("service_host"), "maker.test:8443");
    // The line is split at its first equals sign, and a # inside a value is kept as part of it.
    EXPECT_EQ(s.get("service_key"), "a=b;c # not a comment");
    EXPECT_EQ(s.get("products"), R"([{"id": "a", "type": "consumable"}, {"id": "b", "type": "subscription"}])");
    EXPECT_FALSE(s.has("market"));  // empty is absent
    EXPECT_FALSE(s.has("ads_key"));
    // Lines count from 1, with comments and the section header included: the one without an equals
    // sign is 8, the one without a key is 9.
    EXPECT_EQ(s.bad_lines(), (std::vector<int>{8, 9}));
    EXPECT_EQ(s.unknown_keys(), (std::vector<std::string>{"unheard_of"}));
}

TEST(settings, the_transfer_timeout) {
    struct row {
        const char* text;
        int64_t ms;
    };
    // Only a whole number of seconds above zero is used, so 3 gives 3000. Zero, a negative, a
    // fraction, a word or a number too large gives the default of 15000.
    for (const row& r : {row{"", 15000}, row{"http_timeout_s = 3", 3000}, row{"http_timeout_s = 0", 15000},
                         row{"http_timeout_s = -2", 15000}, row{"http_timeout_s = 2.5", 15000},
                         row{"http_timeout_s = soon", 15000}, row{"http_timeout_s = 99999999999", 15000}})
        EXPECT_EQ(deploy_settings::parse(r.text).http_timeout_ms(), r.ms) << r.text;
}

TEST(settings, the_secrets_are_the_credentials) {
    deploy_settings s;
    s.set("service_key", "k");
    s.set("myket_token", "t");
    s.set("service_host", "h");
    s.set("zone_reward_video", "z");
    // Values are returned, not key names; the host and the zone are left out.
    EXPECT_EQ(s.secret_values(), (std::vector<std::string>{"k", "t"}));
}

TEST(settings, the_example_file_lists_every_key_empty_and_says_what_it_is) {
    std::ifstream f(RAVI_SOURCE_DIR "/deploy/settings.example.ini");
    ASSERT_TRUE(f) << "deploy/settings.example.ini";
    std::stringstream text;
    text << f.rdbuf();
    const auto s = deploy_settings::parse(text.str());
    EXPECT_TRUE(s.bad_lines().empty());
    EXPECT_TRUE(s.unknown_keys().empty());
    for (const auto& k : services::setting_keys()) {
        // The leading newline stops a key from matching the tail of a longer one. It also means
        // that no key may stand on the file's very first line.
        const std::string line = std::string("\n") + k.name + " =\n";
        EXPECT_NE(text.str().find(line), std::string::npos) << k.name;
        // Catches a second line that gives the same key a value, which the text search alone would
        // miss.
        EXPECT_FALSE(s.has(k.name)) << k.name << " has a value in the example";
    }
}

}  // namespace
}  // namespace ravi::test
