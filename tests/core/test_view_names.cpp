// The views name controls and row operations as text; a name the control
// table does not know would only show up as a dead button. So every name in
// ui/qml is checked here against the table the app builds, new screens too.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "fixture.h"
#include "platform/headless/scripted_services.h"
#include "services/components.h"
#include "services/settings.h"

namespace ravi::test {
namespace {

// One name a view uses: where, which, and as what.
struct name_use {
    std::string where;  // file:line
    std::string name;
    std::string type;  // the QML type whose `ctl` it is, or Game.<call>
    std::string op;    // for Game.tap: the row operation
};

// The string literals of one QML expression: up to a `;` outside quotes.
std::vector<std::string> literals(const std::string& line) {
    size_t end = 0;
    for (bool quoted = false; end < line.size() && (quoted || line[end] != ';'); ++end)
        if (line[end] == '"') quoted = !quoted;
    const std::string text = line.substr(0, end);
    std::vector<std::string> out;
    static const std::regex quoted("\"([^\"]*)\"");
    for (std::sregex_iterator it(text.begin(), text.end(), quoted), end; it != end; ++it)
        if (!(*it)[1].str().empty()) out.push_back((*it)[1].str());
    return out;
}

std::vector<name_use> names_in(const std::filesystem::path& file, const std::string& shown_as) {
    static const std::regex opening(R"(^\s*([A-Z][A-Za-z0-9_.]*)\s*\{)");
    static const std::regex ctl_property(R"(\b([A-Za-z]*[cC]tl)\s*:\s*(.*)$)");
    // A name followed by `+` is the head of names made at run time ("btn_pass_" + digit).
    static const std::regex game_call(R"re(Game\.(control|click|press|release|setText|setOn)\(\s*"([^"]+)"\s*(\+)?)re");
    static const std::regex game_tap(R"re(Game\.tap\(\s*"([^"]+)"\s*,[^,)]*(?:,\s*"([^"]*)")?)re");
    std::vector<name_use> out;
    std::ifstream in(file);
    std::vector<std::pair<std::string, int>> open;  // QML type and the brace depth it opened at
    int depth = 0, n = 0;
    for (std::string line; std::getline(in, line);) {
        const std::string where = shown_as + ":" + std::to_string(++n);
        std::smatch m;
        if (std::regex_search(line, m, opening)) open.emplace_back(m[1].str(), depth);
        const std::string type = open.empty() ? "" : open.back().first;
        // `ctl` is the control an item shows; other *Ctl properties name a part of it.
        if (std::regex_search(line, m, ctl_property)) {
            const std::string user = m[1].str() == "ctl" ? type : type + "." + m[1].str();
            for (const auto& name : literals(m[2].str())) out.push_back({where, name, user, ""});
        }
        for (std::sregex_iterator it(line.begin(), line.end(), game_call), end; it != end; ++it)
            out.push_back({where, (*it)[2].str() + ((*it)[3].matched ? "*" : ""), "Game." + (*it)[1].str(), ""});
        for (std::sregex_iterator it(line.begin(), line.end(), game_tap), end; it != end; ++it)
            out.push_back({where, (*it)[1].str(), "Game.tap", (*it)[2].str()});
        for (char c : line) {
            if (c == '{') ++depth;
            if (c == '}' && --depth >= 0)
                while (!open.empty() && open.back().second >= depth) open.pop_back();
        }
    }
    return out;
}

std::vector<name_use> names_in_views() {
    const std::filesystem::path root = std::filesystem::path(RAVI_SOURCE_DIR) / "ui" / "qml";
    std::vector<name_use> out;
    for (const auto& f : std::filesystem::recursive_directory_iterator(root)) {
        if (f.path().extension() != ".qml") continue;
        auto found = names_in(f.path(), std::filesystem::relative(f.path(), root).string());
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

// What a control must be for the component or call that uses it.
const std::map<std::string, std::vector<control_kind>>& kinds_by_user() {
    using K = control_kind;
    static const std::map<std::string, std::vector<K>> kinds = {
        {"RButton", {K::button}},
        {"HoldButton", {K::hold_button}},
        {"RToggle", {K::toggle}},
        {"RInput", {K::text_input}},
        {"Overlay", {K::panel}},
        {"Game.click", {K::button}},
        {"Game.press", {K::hold_button}},
        {"Game.release", {K::hold_button}},
        {"Game.setText", {K::text_input}},
        {"Game.setOn", {K::toggle}},
        {"Game.tap", {K::container}},
    };
    return kinds;
}

TEST(view_names, every_control_and_row_operation_the_views_name_is_in_the_table) {
    headless::headless_platform hp;
    game_ctrl g(hp.view);
    headless::scripted_services svc;
    services::components sv(hp.view, g.sched, svc.view, services::deploy_settings{});
    bindings table(g, &sv);

    const auto uses = names_in_views();
    ASSERT_GT(uses.size(), 50u) << "the views' names were not found";
    for (const auto& u : uses) {
        SCOPED_TRACE(u.where + " " + u.type + " " + u.name);
        const control_entry* e = table.find(u.name);
        if (u.name.back() == '*') {  // a head: some control's name must start with it
            const std::string head = u.name.substr(0, u.name.size() - 1);
            for (const auto& c : table.controls())
                if (c.name.rfind(head, 0) == 0) e = &c;
        }
        ASSERT_NE(e, nullptr) << "not in the control table";
        if (auto k = kinds_by_user().find(u.type); k != kinds_by_user().end()) {
            const auto& allowed = k->second;
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), e->kind), allowed.end()) << "of the wrong kind";
        }
        // A view's overlay takes touches exactly where the table says a panel blocks.
        if (u.type == "Overlay") {
            EXPECT_TRUE(e->blocks) << "an overlay over a panel that does not block";
        }
        if (u.type == "Game.tap" && !u.op.empty() && e->kind == control_kind::container) {
            const auto ops = std::get<container_base*>(e->ref)->kind_ops();
            EXPECT_NE(std::find(ops.begin(), ops.end(), u.op), ops.end()) << "its rows have no operation " << u.op;
        }
    }
}

// The scan itself: each way a view names a control is found.
TEST(view_names, the_scan_finds_every_form) {
    const auto file = std::filesystem::temp_directory_path() / "ravi_view_names_probe.qml";
    {
        std::ofstream out(file);
        out << "Item {\n"
               "    RButton { ctl: \"btn_a\"; text: \"x\" }\n"
               "    HoldButton {\n"
               "        ctl: on ? \"btn_b\" : \"btn_c\"\n"
               "        fillCtl: \"fill_d\"\n"
               "    }\n"
               "    visible: Game.control(\"panel_e\").shown\n"
               "    onClicked: Game.tap(\"rows_f\", row.rowIndex, \"delete\")\n"
               "    function key(k) { Game.click(\"btn_g_\" + k) }\n"
               "    property string ctl: \"\"\n"
               "}\n";
    }
    const auto found = names_in(file, "probe");
    std::filesystem::remove(file);
    std::vector<std::string> seen;
    for (const auto& u : found) seen.push_back(u.type + " " + u.name + (u.op.empty() ? "" : " " + u.op));
    EXPECT_EQ(seen, (std::vector<std::string>{"RButton btn_a", "HoldButton btn_b", "HoldButton btn_c",
                                              "HoldButton.fillCtl fill_d", "Game.control panel_e",
                                              "Game.tap rows_f delete", "Game.click btn_g_*"}));
}

}  // namespace
}  // namespace ravi::test
