// The saved game must know every member of the game's records, rows and
// controller: a member added to a header and not to core/saved_fields.inc
// (saved, or skipped with its reason) fails here, naming it.
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/saved_fields.h"

namespace ravi::test {
namespace {

// A file that cannot be opened gives an empty text; the test then finds no types in it and fails
// on that header.
std::string read_file(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The text without comments, string and character literals.
std::string code_only(const std::string& src) {
    std::string out;
    for (size_t i = 0; i < src.size(); ++i) {
        if (src.compare(i, 2, "//") == 0) {
            while (i < src.size() && src[i] != '\n') ++i;
            // The loop stops on the line's end and the outer step passes it, so it is put back
            // here to keep the words of two lines apart.
            out += '\n';
        } else if (src.compare(i, 2, "/*") == 0) {
            // Lands on the star; one step more and the loop's own step pass the slash. A comment
            // left open drops the rest of the text.
            i = src.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
        } else if (src[i] == '"' || src[i] == '\'') {
            // A literal shrinks to its two quotes, so that "x;y" cannot end a statement and a
            // brace in a text cannot upset the depth. A backslash takes the next character with
            // it, so an escaped quote does not close the literal.
            const char q = src[i];
            for (++i; i < src.size() && src[i] != q; ++i)
                if (src[i] == '\\') ++i;
            out += q;
            out += q;
        } else {
            out += src[i];
        }
    }
    return out;
}

std::string without_template_args(const std::string& s) {
    // Needed because a parenthesis is the sign of a function further down:
    // std::function<void(game_ctrl&)> action becomes std::function action and counts as a member.
    std::string out;
    int depth = 0;
    for (char c : s) {
        if (c == '<') ++depth;
        else if (c == '>' && depth > 0) --depth;
        else if (depth == 0) out += c;
    }
    return out;
}

// The data members declared directly in each struct or class at namespace level.
std::map<std::string, std::vector<std::string>> data_members(const std::string& header) {
    const std::string code = code_only(header);
    std::map<std::string, std::vector<std::string>> found;
    // A forward declaration has a semicolon where the brace should be and does not match.
    const std::regex head(R"((?:struct|class)\s+(\w+)\s*(?::[^{;]*)?\{)");
    const std::regex ident(R"((\w+)\s*$)");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), head); it != std::sregex_iterator(); ++it) {
        const std::string type = (*it)[1];
        size_t i = static_cast<size_t>(it->position() + it->length());
        // Only types at namespace level: the brace depth before the head must be that of the namespace.
        int outer = 0;
        for (size_t k = 0; k < static_cast<size_t>(it->position()); ++k)
            outer += code[k] == '{' ? 1 : code[k] == '}' ? -1 : 0;
        // Depth 1 is the inside of the namespace. A type nested in another stands at 2 or deeper
        // and is passed over.
        if (outer != 1) continue;
        // Makes the entry even if no member follows, so the test knows the type was declared.
        auto& members = found[type];
        std::string stmt;
        for (int depth = 1; i < code.size() && depth > 0; ++i) {
            const char c = code[i];
            if (c == '{') {
                // The text gathered so far decides what the brace opens: after "image pic" it is
                // an initialiser and the statement goes on to its semicolon, after "json to_json()
                // const" it is a body.
                const bool body = without_template_args(stmt).find('(') != std::string::npos;
                int d = 1;
                for (++i; i < code.size() && d > 0; ++i) d += code[i] == '{' ? 1 : code[i] == '}' ? -1 : 0;
                // The inner loop ends one past the closing brace, and the outer loop is about to
                // step on as well.
                --i;
                if (body) stmt.clear();  // a function's body: the function is no member to save
                continue;
            }
            if (c == '}') { --depth; continue; }
            if (c == ';') {
                // A label such as public: has no semicolon, so it is still stuck to the front of
                // the next declaration. It has to go, and the blanks with it, for the keyword test
                // below to match at the start.
                std::string s = std::regex_replace(stmt, std::regex(R"(\b(public|private|protected)\s*:)"), "");
                s = std::regex_replace(s, std::regex(R"(^\s+|\s+$)"), "");
                stmt.clear();
                const std::string bare = without_template_args(s);
                if (s.empty() || bare.find('(') != std::string::npos) continue;
                if (std::regex_search(s, std::regex(R"(^(static|using|friend|typedef|enum|struct|class|template)\b)")))
                    continue;
                // Without "=" find gives npos, and min then keeps the whole text. Otherwise
                // "game_ctrl* my_ctrler = nullptr" is cut before the sign and the last word left
                // is the name.
                std::string decl = bare.substr(0, std::min(bare.find('='), bare.size()));
                std::smatch m;
                if (std::regex_search(decl, m, ident)) members.push_back(m[1]);
                continue;
            }
            stmt += c;
        }
    }
    return found;
}

TEST(saved_fields, every_member_of_the_records_rows_and_controller_is_saved_or_skipped_on_purpose) {
    // Saved and skipped members go into one set, as either is enough here.
    std::map<std::string, std::set<std::string>> listed;
    for (const auto& r : listed_members())
        for (auto m : r.members) listed[std::string(r.type)].insert(std::string(m));
    std::set<std::string> seen_types;
    for (const char* header : {"/core/records.h", "/core/game_ctrl.h"}) {
        const auto members = data_members(read_file(std::string(RAVI_SOURCE_DIR) + header));
        // Without this an unreadable header would pass as having nothing to save.
        ASSERT_FALSE(members.empty()) << header;
        for (const auto& [type, names] : members) {
            seen_types.insert(type);
            if (names.empty()) continue;  // a row that only derives, or a class of functions
            ASSERT_TRUE(listed.count(type)) << type << " (" << header
                                            << ") has no list in core/saved_fields.inc: add its members there";
            for (const auto& n : names)
                EXPECT_TRUE(listed[type].count(n)) << type << "::" << n
                                                  << " is neither saved nor skipped in core/saved_fields.inc";
            // The other direction: a name left in the list after its member was removed or
            // renamed.
            for (const auto& n : listed[type])
                EXPECT_NE(std::find(names.begin(), names.end(), n), names.end())
                    << type << "::" << n << " is listed in core/saved_fields.inc but no longer declared";
        }
    }
    // Needs both headers to have been read, so it stands after the loop.
    for (const auto& [type, names] : listed) EXPECT_TRUE(seen_types.count(type)) << type << " is listed but not declared";
}

// The parser itself, on the shapes the headers use.
TEST(saved_fields, the_header_reader_finds_data_members_and_passes_over_functions) {
    // The sample mixes members with what could be taken for them: a semicolon in a text, nested
    // braces in a body, a deleted operator and a label before the last member.
    const auto m = data_members(R"(namespace x {
struct row : base {
    game_ctrl* my_ctrler = nullptr;
    image pic{false, ""};  // a brace initialiser
    std::function<void(game_ctrl&)> action;
    std::array<panel, main_panel::count> list_panel{};
    static constexpr const char* name = "x;y";
    nlohmann::json to_json() const { return {{"a", a}}; }
    std::vector<std::string_view> ops() const {
        if (action) return {""};
        return {};
    }
    explicit row(int a);
    row& operator=(const row&) = delete;
    bool call(std::string_view op);
public:
    int32_t index = 0;
};
})");
    ASSERT_TRUE(m.count("row"));
    // Compared as a list, so the order of declaration counts too.
    EXPECT_EQ(m.at("row"), (std::vector<std::string>{"my_ctrler", "pic", "action", "list_panel", "index"}));
}

}  // namespace
}  // namespace ravi::test
