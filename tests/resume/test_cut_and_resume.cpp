// Every game script in tests/resume/scripts/, and every driver scenario, is cut
// after each of its lines and resumed in a fresh session on the store it left
// (see cut_and_resume.h).
#include <algorithm>
#include <cctype>
#include <filesystem>

#include <gtest/gtest.h>

#include "cut_and_resume.h"

namespace ravi::test {
namespace {

std::vector<std::filesystem::path> scripts(const char* folder) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(std::string(RAVI_SOURCE_DIR) + folder))
        if (e.path().extension() == ".jsonl") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

std::string test_name(const std::filesystem::path& p) {
    std::string n = p.parent_path().filename().string() + "_" + p.stem().string();
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

struct cut_and_resume_script : ::testing::TestWithParam<std::filesystem::path> {};

// Each game script is cut after every line; a cut inside a private turn
// resumes at the turn's start. Scenarios of the other parts of the game are
// cut the same way, whatever they stop at; their resumed games are followed
// until they are one with the uninterrupted game again.
TEST_P(cut_and_resume_script, resumes_where_it_stood_shows_nothing_private_and_ends_as_without_the_cut) {
    const bool own = GetParam().parent_path().filename() == "scripts";
    const auto report = cut_and_resume(read_script(GetParam().string()), own);
    for (const auto& f : report.faults) ADD_FAILURE() << f;
    if (own) {
        EXPECT_GT(report.cuts, 0) << "the script never saved a running game";
        EXPECT_GT(report.turn_restarts, 0) << "the script never cut inside a private turn";
    }
}

std::vector<std::filesystem::path> all_scripts() {
    auto out = scripts("/tests/resume/scripts");
    for (auto& p : scripts("/tests/scenarios")) out.push_back(p);
    return out;
}

INSTANTIATE_TEST_SUITE_P(scripts, cut_and_resume_script, ::testing::ValuesIn(all_scripts()),
                         [](const auto& info) { return test_name(info.param); });

}  // namespace
}  // namespace ravi::test
