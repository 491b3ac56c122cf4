// The player roster: names in table order, each with his code at the same index.
#include <algorithm>
#include <set>

#include "core/game_ctrl.h"
#include "core/messages.h"

namespace ravi {

namespace {
const char* const msg_empty_name = "نام نباید خالی باشد";
const char* const msg_duplicate_name = "نام بازیکنان نباید تکراری باشد";
const char* const msg_too_few = "تعداد بازیکنان حداقل 5 نفر باید باشد";
const char* const msg_bad_names = "فهرست ذخیره شده ی بازیکنان معتبر نیست و بارگذاری نشد";
const char* const msg_bad_codes = "رمزهای ذخیره شده ی بازیکنان کامل نیست و فهرست بارگذاری نشد";

using nlohmann::json;

// A name typed on a phone is always UTF-8; should a bad byte slip in, it is
// replaced rather than losing the whole save.
std::string to_json_text(const std::vector<std::string>& list) {
    return json(list).dump(-1, ' ', false, json::error_handler_t::replace);
}

// The stored text as a list of strings, or nothing when it is anything else.
std::optional<std::vector<std::string>> read_string_list(const std::string& text) {
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_array()) return std::nullopt;
    std::vector<std::string> out;
    for (const auto& e : j) {
        if (!e.is_string()) return std::nullopt;
        out.push_back(e.get<std::string>());
    }
    return out;
}

bool is_code(const std::string& c) {
    return c.size() == 3 && std::all_of(c.begin(), c.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}
}  // namespace

void game_ctrl::open_panel_users() {
    if (closed_while_game_runs()) return;
    show_panel(main_panel::roster);
    set_bg_img(bg_pic::setup);
    show_player();
}

void game_ctrl::show_player() {
    base_pl_name.clear();
    for (size_t i = 0; i < players.size(); ++i) {
        btn_pl_name row;
        row.myctrl = this;
        row.index = static_cast<int32_t>(i);
        row.txt_name.text = "-" + std::to_string(i + 1) + " " + players[i];
        base_pl_name.add(std::move(row));
    }
}

bool game_ctrl::chk_new_player_name(const std::string& name) {
    if (name.empty()) {
        show_alert(msg_empty_name);
        return false;
    }
    if (std::find(players.begin(), players.end(), name) != players.end()) {
        show_alert(msg_duplicate_name);
        return false;
    }
    return true;
}

void game_ctrl::add_player() {
    const std::string& name = inp_pl_name.text;
    if (!chk_new_player_name(name)) return;
    // He joins the roster only once his code is saved.
    show_panel_for_pl_pass();
}

void game_ctrl::delete_player(int32_t nm) {
    if (nm < 0 || static_cast<size_t>(nm) >= players.size()) return;
    players.erase(players.begin() + nm);
    if (static_cast<size_t>(nm) < players_pass.size()) players_pass.erase(players_pass.begin() + nm);
    show_player();
}

void game_ctrl::reset_pl() {
    players.clear();
    players_pass.clear();
    show_player();
}

void game_ctrl::save_players() {
    if (players.size() < 5) {
        show_alert(msg_too_few);
        return;
    }
    plat.store.set_string("players", to_json_text(players));
    plat.store.set_string("playerspass", to_json_text(players_pass));
    // "Saved" only once it is on the phone; otherwise the store's fault is said instead.
    if (!flush_store(true)) return;
    show_alert("تعداد " + std::to_string(players.size()) + " بازیکن، ذخیره شد");
}

void game_ctrl::load_players() {
    const stored_kind kind = plat.store.kind("players");
    if (kind == stored_kind::none || (kind == stored_kind::string && plat.store.get_string("players").empty())) {
        show_alert(msg::nothing_stored);
        return;
    }
    // Everything is checked before anything is replaced: a bad store leaves the roster as it was.
    std::optional<std::vector<std::string>> names;
    if (kind == stored_kind::string) names = read_string_list(plat.store.get_string("players"));
    bool names_ok = names.has_value();
    if (names_ok) {
        std::set<std::string> seen;
        for (const auto& n : *names)
            if (n.empty() || !seen.insert(n).second) names_ok = false;
    }
    if (!names_ok) {
        show_alert(msg_bad_names);
        return;
    }
    // A stored list of nobody has nothing to load; loaded, it would only wipe the roster.
    if (names->empty()) {
        show_alert(msg::nothing_stored);
        return;
    }
    std::optional<std::vector<std::string>> codes;
    if (plat.store.kind("playerspass") == stored_kind::string)
        codes = read_string_list(plat.store.get_string("playerspass"));
    if (!codes || codes->size() < names->size() ||
        !std::all_of(codes->begin(), codes->begin() + static_cast<long>(names->size()), is_code)) {
        show_alert(msg_bad_codes);
        return;
    }
    // Codes past the last name belong to nobody; kept, they would pair with the next player added.
    codes->resize(names->size());
    players = std::move(*names);
    players_pass = std::move(*codes);
    show_alert("تعداد " + std::to_string(players.size()) + " بازیکن، بارگذاری شد");
    show_player();
}

void game_ctrl::swap_players(int32_t oldpos, int32_t newpos) {
    const auto in = [](int32_t i, size_t n) { return i >= 0 && static_cast<size_t>(i) < n; };
    if (!in(oldpos, players.size()) || !in(newpos, players.size())) return;
    std::swap(players[static_cast<size_t>(oldpos)], players[static_cast<size_t>(newpos)]);
    if (in(oldpos, players_pass.size()) && in(newpos, players_pass.size()))
        std::swap(players_pass[static_cast<size_t>(oldpos)], players_pass[static_cast<size_t>(newpos)]);
    show_player();
}

void btn_pl_name::delete_() const { myctrl->delete_player(index); }

void btn_pl_name::change_up() const {
    if (index != 0) change_indexto(index, index - 1);
}

void btn_pl_name::change_down() const {
    if (static_cast<size_t>(index) + 1 != myctrl->players.size()) change_indexto(index, index + 1);
}

void btn_pl_name::change_indexto(int32_t oldpos, int32_t newpos) const { myctrl->swap_players(oldpos, newpos); }

bool btn_pl_name::call(std::string_view op) {
    if (!myctrl) return false;
    if (op == "delete") delete_();
    else if (op == "change_up") change_up();
    else if (op == "change_down") change_down();
    else return false;
    return true;
}

}  // namespace ravi
