// The role grid: composing seats from the catalogue, and the saved role set.
#include <algorithm>

#include "core/game_ctrl.h"
#include "core/messages.h"

namespace ravi {

namespace {
// Followed by index_role + 1, so with two seats committed the grid is headed with number 3, the
// seat being composed.
const char* const title_seat = "نقش شماره ی ";
const char* const title_selected = "نقش های انتخاب شده";
const char* const msg_merge_sides =
    "در صورت ادغام دو نقش با هم، حتما نقش ها بایستی همگی از شهروند یا همگی از مافیا باشند";
const char* const msg_pick_one = "بایستی یک نقش انتخاب کنید";
const char* const msg_too_few = "حداقل 5 نقش بایستی انتخاب شوند!";
const char* const msg_empty_set = " نقش ذخیره شده ای موجود نیست";
const char* const msg_bad_set = "نقش های ذخیره شده معتبر نیست و بارگذاری نشد";
const char* const msg_unknown_role = "نقش ذخیره شده در این نسخه وجود ندارد و بارگذاری نشد";
const char* const msg_not_in_catalogue = "نقشی انتخاب شده که در این نسخه وجود ندارد و ذخیره نشد";

using nlohmann::json;

// Roles are matched by nameRol here, not by Displayname, which serves as the caption.
bool holds(const std::vector<rol>& roles, const std::string& name_rol) {
    return std::any_of(roles.begin(), roles.end(), [&](const rol& r) { return r.nameRol == name_rol; });
}

bool committed(const std::vector<base_rol>& seats, const std::string& name_rol) {
    return std::any_of(seats.begin(), seats.end(), [&](const base_rol& s) { return holds(s.all_rols, name_rol); });
}

// The tile gets its own role and captions, so a later change to all_rols_tmp does not reach tiles
// already built.
btn_choose_rol make_tile(game_ctrl* g, const rol& r) {
    btn_choose_rol t;
    t.my_ctrler = g;
    t.myrol = r;
    t.txt_name_rol.text = r.Displayname;
    t.rol_img.pic = r.pic;
    return t;
}

// Keeps a damaged set apart from one that names a position outside the catalogue, because load_rol
// has a different message for each.
enum class set_fault { none, malformed, unknown_role };

// Reads a saved set into catalogue positions, refusing anything the grid could never have made.
set_fault read_role_set(const std::string& text, const std::vector<rol>& catalogue,
                        std::vector<std::vector<size_t>>& out) {
    const size_t catalogue_size = catalogue.size();
    // With exceptions turned off, bad text yields a discarded value, which the next line turns
    // into a fault.
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_array()) return set_fault::malformed;
    // Shared by all seats of the set: [{"nm_rol":[0,4]},{"nm_rol":[4]}] is refused at the second
    // 4.
    std::vector<bool> used(catalogue_size, false);
    for (const auto& seat : j) {
        if (!seat.is_object() || !seat.contains("nm_rol")) return set_fault::malformed;
        const auto& nm = seat["nm_rol"];
        // An empty seat is refused because load_rol takes the seat's name from its first role.
        if (!nm.is_array() || nm.empty()) return set_fault::malformed;
        std::vector<size_t> positions;
        for (const auto& v : nm) {
            // True for signed and unsigned integers alike; a fraction such as 2.0 is malformed.
            if (!v.is_number_integer()) return set_fault::malformed;
            // Unsigned and signed read apart, so a huge number never wraps into range.
            const bool in_range = v.is_number_unsigned() ? v.get<uint64_t>() < catalogue_size
                                                         : v.get<int64_t>() >= 0 &&
                                                               static_cast<uint64_t>(v.get<int64_t>()) < catalogue_size;
            if (!in_range) return set_fault::unknown_role;
            // The range check has passed, so neither conversion can change the value.
            const auto p = static_cast<size_t>(v.get<int64_t>());
            if (used[p]) return set_fault::malformed;  // one role, one seat
            // Comparing with the first position is enough, since those already in the list passed
            // the same test.
            if (!positions.empty() && catalogue[p].is_mafia_rol != catalogue[positions.front()].is_mafia_rol)
                return set_fault::malformed;  // a seat is all city or all mafia
            used[p] = true;
            positions.push_back(p);
        }
        // Seats read before a fault stay in out, so the caller may use it only when the result is
        // none.
        out.push_back(std::move(positions));
    }
    return set_fault::none;
}
}  // namespace

// Rebuilds the pool of free roles from the committed seats. tmp_role is left alone, so a seat
// being composed comes back with its tiles still marked.
void game_ctrl::open_panel_rol() {
    if (closed_while_game_runs()) return;
    show_panel(main_panel::roles);
    set_bg_img(bg_pic::setup);
    all_rols_tmp.clear();
    if (!selected_rols_game.empty()) {
        for (const auto& r : all_base_rols)
            if (!committed(selected_rols_game, r.nameRol)) all_rols_tmp.push_back(r);
    } else {
        selected_rols_game.clear();
        all_rols_tmp = all_base_rols;
    }
    // Set anew here because dealing uses the same counter as an index into the players.
    index_role = static_cast<int32_t>(selected_rols_game.size());
    sort_all_rol();
}

// Sorts nothing: it redraws the grid in the order of all_rols_tmp. A role of the unfinished seat
// stays in that list, so it can be tapped again to remove it.
void game_ctrl::sort_all_rol() {
    txt_name_rol.text = title_seat + std::to_string(index_role + 1);
    base_scroll_rol.clear();
    for (const auto& r : all_rols_tmp) {
        btn_choose_rol t = make_tile(this, r);
        // The mark is worked out from tmp_role at each rebuild, so whatever changes tmp_role has
        // to redraw the grid afterwards.
        t.choosed = holds(tmp_role.all_rols, r.nameRol);
        t.choose_img.shown = t.choosed;
        base_scroll_rol.add(std::move(t));
    }
}

void game_ctrl::choose_role(const rol& selectrol) {
    // Checking the first role covers the whole seat, because later ones were admitted by this same
    // test.
    if (!tmp_role.all_rols.empty() && tmp_role.all_rols.front().is_mafia_rol != selectrol.is_mafia_rol) {
        show_alert(msg_merge_sides);
        return;
    }
    // A role sits in a seat once.
    if (holds(tmp_role.all_rols, selectrol.nameRol)) return;
    tmp_role.all_rols.push_back(selectrol);
    tmp_role.name_baserol = tmp_role.all_rols.front().Displayname;
    // Redrawing comes last: selectrol may be the myrol of a tile that the redraw removes, so it
    // must not be read after this.
    sort_all_rol();
}

void game_ctrl::unchoose_role(const rol& selectrol) {
    auto& roles = tmp_role.all_rols;
    auto it = std::find_if(roles.begin(), roles.end(), [&](const rol& r) { return r.nameRol == selectrol.nameRol; });
    if (it != roles.end()) roles.erase(it);
    // If the first role was taken out, the seat is named after the one that moved up: removing A
    // from A, B leaves a seat called B.
    if (!roles.empty()) tmp_role.name_baserol = roles.front().Displayname;
    sort_all_rol();
}

// Commits the composed seat, takes its roles out of the pool and starts an empty one.
void game_ctrl::next_rol() {
    if (tmp_role.all_rols.empty()) {
        show_alert(msg_pick_one);
        return;
    }
    base_rol seat;
    seat.all_rols = tmp_role.all_rols;
    seat.name_baserol = seat.all_rols.front().Displayname;
    selected_rols_game.push_back(std::move(seat));
    index_role = static_cast<int32_t>(selected_rols_game.size());
    // Must run before tmp_role is emptied, since the test reads it; otherwise the committed roles
    // would still be on offer.
    std::erase_if(all_rols_tmp, [&](const rol& r) { return holds(tmp_role.all_rols, r.nameRol); });
    tmp_role.all_rols.clear();
    sort_all_rol();
}

void game_ctrl::prev_rol() {
    if (index_role == 0 || tmp_role.all_rols.empty()) return;
    next_rol();
}

// A merged seat gives one tile per role, all carrying the same seat index. The tiles are disabled,
// so a tap changes nothing.
void game_ctrl::show_selected_rol() {
    txt_name_rol.text = title_selected;
    base_scroll_rol.clear();
    for (size_t i = 0; i < selected_rols_game.size(); ++i)
        for (const auto& r : selected_rols_game[i].all_rols) {
            btn_choose_rol t = make_tile(this, r);
            t.is_disable = true;
            t.seat = static_cast<int32_t>(i);
            base_scroll_rol.add(std::move(t));
        }
}

void game_ctrl::reset_rol() {
    selected_rols_game.clear();
    all_rols_tmp.clear();
    index_role = 0;
    // With no seats committed, the reopened panel offers the whole catalogue again.
    open_panel_rol();
}

// Stores catalogue positions, for example [{"nm_rol":[0,4]},{"nm_rol":[7]}] for a merged seat and
// a single one. Reordering the catalogue would therefore change what an already saved set means.
void game_ctrl::save_rols() {
    json set = json::array();
    for (const auto& s : selected_rols_game) {
        std::vector<int32_t> nm;
        for (const auto& r : s.all_rols) {
            // A role the catalogue does not hold has no position to store.
            const auto at = find_index_rol(r.nameRol);
            if (!at) {
                show_alert(msg_not_in_catalogue);
                return;
            }
            nm.push_back(*at);
        }
        set.push_back(json::object({{"nm_rol", nm}}));
    }
    // Counts seats, not roles: four seats of two merged roles are still too few. Nothing has been
    // written to the store yet.
    if (selected_rols_game.size() < 5) {
        show_alert(msg_too_few);
        return;
    }
    plat.store.set_string("rols", set.dump());
    // "Saved" only once it is on the phone; otherwise the store's fault is said instead.
    if (!flush_store(true)) return;
    show_alert("تعداد " + std::to_string(selected_rols_game.size()) + " نقش ذخیره شد!");
}

void game_ctrl::load_rol() {
    const stored_kind kind = plat.store.kind("rols");
    const std::string text = plat.store.get_string("rols");
    if (kind == stored_kind::none || (kind == stored_kind::string && text.empty())) {
        show_alert(msg::nothing_stored);
        return;
    }
    // A number or anything else where the set's text belongs is a damaged set, not a missing one.
    if (kind != stored_kind::string) {
        show_alert(msg_bad_set);
        return;
    }
    // Filled apart from selected_rols_game, so a refused set leaves the current seats as they
    // were.
    std::vector<std::vector<size_t>> set;
    switch (read_role_set(text, all_base_rols, set)) {
        case set_fault::malformed: show_alert(msg_bad_set); return;
        case set_fault::unknown_role: show_alert(msg_unknown_role); return;
        case set_fault::none: break;
    }
    // A stored "[]" is well formed and arrives here without a fault.
    if (set.empty()) {
        show_alert(msg_empty_set);
        return;
    }
    selected_rols_game.clear();
    for (const auto& positions : set) {
        base_rol seat;
        for (size_t p : positions) seat.all_rols.push_back(all_base_rols[p]);
        seat.name_baserol = seat.all_rols.front().Displayname;
        selected_rols_game.push_back(std::move(seat));
    }
    // A role being composed that the loaded set already holds would end up in two seats.
    std::erase_if(tmp_role.all_rols, [&](const rol& r) { return committed(selected_rols_game, r.nameRol); });
    // The role that gave the unfinished seat its name may just have been removed.
    if (!tmp_role.all_rols.empty()) tmp_role.name_baserol = tmp_role.all_rols.front().Displayname;
    show_alert("تعداد " + std::to_string(selected_rols_game.size()) + " نقش، بارگذاری شد");
    // Needed after the seats are replaced: it recomputes the free roles and the next seat number
    // from them.
    open_panel_rol();
}

// The position found is what save_rols writes and read_role_set later checks against the catalogue
// size.
std::optional<int32_t> game_ctrl::find_index_rol(const std::string& namerol) const {
    for (size_t i = 0; i < all_base_rols.size(); ++i)
        if (all_base_rols[i].nameRol == namerol) return static_cast<int32_t>(i);
    return std::nullopt;
}

void btn_choose_rol::choose() const {
    if (is_disable || !my_ctrler) return;
    // choosed dates from the last redraw, which is why both calls below end with a new one.
    if (choosed) my_ctrler->unchoose_role(myrol);
    else my_ctrler->choose_role(myrol);
}

// The tile knows one operation, the empty name. True means the name was recognised, even when a
// disabled tile ignored the tap.
bool btn_choose_rol::call(std::string_view op) {
    if (op != "") return false;
    choose();
    return true;
}

}  // namespace ravi
