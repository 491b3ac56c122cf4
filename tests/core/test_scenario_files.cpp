// The scenarios' files: fixtures read in place of their lines, and every
// scenario named in tests/scenarios/README.md with what it proves.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "tools/ravi-drive/driver.h"

namespace ravi::test {
namespace {

namespace fs = std::filesystem;

// The stream is a temporary, closed at the end of the statement, so the text is on disk before
// anything reads it.
void write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

// The outer fixture pulls in the inner one, which shows that expansion is recursive and keeps the
// order of the lines. The last line of the script has a second key beside the fixture name, so it
// is passed on as an ordinary line.
TEST(scenario_files, a_fixture_line_is_read_as_the_fixtures_lines) {
    const fs::path dir = fs::temp_directory_path() / "ravi_fixture_probe";
    fs::create_directories(dir / "fixtures");
    write(dir / "fixtures" / "outer.jsonl", "{\"b\": 1}\n{\"fixture\": \"inner\"}\n");
    write(dir / "fixtures" / "inner.jsonl", "{\"c\": 1}\n");
    write(dir / "fixtures" / "ring.jsonl", "{\"fixture\": \"ring\"}\n");
    write(dir / "s.jsonl", "{\"a\": 1}\n{\"fixture\": \"outer\"}\n{\"fixture\": \"outer\", \"x\": 1}\n");
    write(dir / "missing.jsonl", "{\"fixture\": \"none\"}\n");
    // A fixture that names itself would expand without end, so the reader has to notice the ring
    // and report it.
    write(dir / "ring_script.jsonl", "{\"fixture\": \"ring\"}\n");
    // The path leads to the script written above, which does exist. The refusal is therefore about
    // leaving the fixtures folder and not about a missing file.
    write(dir / "escape.jsonl", "{\"fixture\": \"../s\"}\n");

    std::string error;
    EXPECT_EQ(drive::read_script_lines((dir / "s.jsonl").string(), error),
              (std::vector<std::string>{"{\"a\": 1}", "{\"b\": 1}", "{\"c\": 1}", "{\"fixture\": \"outer\", \"x\": 1}"}));
    EXPECT_EQ(error, "");
    for (const char* bad : {"missing.jsonl", "ring_script.jsonl", "escape.jsonl"}) {
        drive::read_script_lines((dir / bad).string(), error);
        EXPECT_NE(error, "") << bad;
    }
    fs::remove_all(dir);
}

TEST(scenario_files, every_scenario_is_in_the_readme_with_what_it_proves) {
    const fs::path dir = fs::path(RAVI_SOURCE_DIR) / "tests" / "scenarios";
    std::set<std::string> scripts, listed;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".jsonl") scripts.insert(e.path().stem().string());
    std::ifstream readme(dir / "README.md");
    // The first cell must be a name of small letters, digits and underscores, and the second must
    // hold at least one character that is not blank. A row without a description is not counted,
    // so its script is reported as unlisted.
    static const std::regex row(R"(^\| ([a-z0-9_]+) \| .*\S.* \|$)");
    for (std::string line; std::getline(readme, line);) {
        std::smatch m;
        if (std::regex_match(line, m, row)) listed.insert(m[1].str());
    }
    // Both directions are checked, so a renamed script fails twice: once as a new name and once as
    // a stale row.
    for (const auto& s : scripts) EXPECT_TRUE(listed.count(s)) << s << " is not in tests/scenarios/README.md";
    for (const auto& s : listed) EXPECT_TRUE(scripts.count(s)) << s << " is in the README but has no script";
}

}  // namespace
}  // namespace ravi::test
