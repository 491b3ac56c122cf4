// The night's outcome as one table: the record as the night left it, then
// who is out, what the result screen says, the log, the alerts and sounds.
#include <algorithm>
#include <functional>

#include "night_fixture.h"

namespace ravi::test {
namespace {

using lines = std::vector<std::string>;

// The log's pieces, one helper per kind of line.
std::string shot(const std::string& n, const std::string& r) { return "تیم مافیا به " + n + " با نقش: (" + r + ") شلیک کرد"; }
std::string hostage(const std::string& n, const std::string& r) { return "گروگانگیر " + n + " با نقش: (" + r + ") گروگان گرفت"; }
// Takes no role argument because the role is part of the sentence: it is the guard's line for the
// one target that is the hostage-taker. Other targets get guarded.
std::string guarded_taker(const std::string& n) {
    return "نگهبان " + n + " را با نقش گروگانگیر نگهبانی کرد و او نمیتواند امشب کسی را گروگان بگیرد";
}
std::string guarded(const std::string& n, const std::string& r) {
    return "نگهبان " + n + " با نقش: (" + r + ") نگهبانی کرد و امشب گروگان گیر نمیتواند او را گروگان بگیرد";
}
// r is the role the player has, as the role the mafia named. A right guess has both equal, kargah
// and kargah; a wrong one reads kargah, then doctor. The double space after the bracket belongs to
// the text, since the log is compared character for character.
std::string guess(const std::string& n, const std::string& r, const std::string& as) {
    return "تیم مافیا " + n + " را با نقش (" + r + ")  برای تقش " + as + " ناتویی کرد";
}
// w is not about n alone: it carries the answer to the night's inquiry, whoever was asked. With
// the joker on cit and the godfather asked, the row expects not_mafia here; with nato asked,
// is_mafia; with nobody asked, not_mafia.
std::string jokered(const std::string& n, const std::string& r, const std::string& w) {
    return "جوکر " + n + " را با نقش (" + r + ")  جوکری کرد و استعلام او مافیا " + w;
}
std::string saved(const std::string& n, const std::string& r) { return "دکتر " + n + " را با نقش (" + r + ") نجات داد"; }
// Begins with a space, and w brings spaces of its own on both sides, so the finished text has two
// spaces before the answer and one at the end.
std::string inquiry(const std::string& n, const std::string& r, const std::string& w) {
    return " کارگاه استعلام " + n + " را با نقش (" + r + ") گرفت و مافیا " + w;
}
std::string sniped(const std::string& n, const std::string& r) { return "تک تیرانداز به " + n + " با نقش: (" + r + ") شلیک کرد"; }
std::string fired(const std::string& n, const std::string& r) { return "تکاور به " + n + " با نقش: (" + r + ") شلیک کرد"; }
// Stands in for fired when the commando chose a target but the mafia shot somebody else. No bullet
// is spent then: the row for it expects nm_takavar_shot still at 1.
std::string aimed(const std::string& n, const std::string& r) {
    return "تکاور به سمت " + n + " با نقش: (" + r + ") نشانه گیری کرد اما مورد حمله قرار نگرفت";
}
// The trailing space is part of the text. These lines close the log, one for each of the dead, in
// the same order as the dead list.
std::string died(const std::string& n) { return n + " کشته شد "; }
const std::string tried = "تیم مافیا برای مذاکره تلاش کرد";
std::string chose(const std::string& n) { return "تیم مافیا برای مذاکره " + n + " را انتخاب کرد"; }
const std::string won_over = "مذاکره با موفقیت انجام شد";
const std::string is_mafia = " هست ", not_mafia = " نیست ";

// Neither alert names the target or says whether the act worked: a wrong guess and a failed
// negotiation are announced like a successful one.
const std::string alert_guess = "مافیا دیشب برای ناتویی تلاش کردن";
const std::string alert_negotiation = "مافیا دیشب مذاکره کردند";

// Builds the first line of the result screen from the count of the dead. return_fire adds its
// sentence to either form: a return shot at the godfather kills nobody, so the text is the
// no-deaths form plus the commando's sentence.
std::string heading(const lines& dead, bool return_fire) {
    std::string h = dead.empty() ? "کشته نداشتیم" : " افراد کشته شده ی دیشب: " + std::to_string(dead.size());
    if (return_fire) h += " همچنین تکاور دیشب مورد حمله قرار گرفت و شلیک کرد";
    return h;
}

struct night_outcome : night_fixture {};

// Each row sets the night's choices on a fresh table, lets result() resolve them, and compares the
// dead, the heading, the log, the alerts and the sounds with the row. The rows fix which act wins
// when several meet, for example that a shot at a living player cancels both the guess and the
// negotiation.
TEST_F(night_outcome, precedence_table) {
    using setup = std::function<void(night_fixture&, night_controller&)>;
    // Rows are filled by position, so the order of these fields matters: dead, log and alerts
    // share one type, and swapping two of them would still compile.
    struct row {
        const char* what;
        setup set;
        lines dead;  // reported tonight, in seat order
        // True when the commando fired back, whatever the shot did. A target chosen on a night
        // when the mafia shot elsewhere leaves it false, and so does an attack on a commando
        // without a target.
        bool return_fire;
        lines log;
        lines alerts;
        std::vector<int> sounds;  // voice clips
        setup check;
    };
    auto none = [](night_fixture&, night_controller&) {};
    // Puts zer where the row for the shield leaves him: health 0 and the name, display name and id
    // of citizen4. Health alone is a different state: the row that sets only NmHealth keeps the
    // zerehpoosh name in the log. It takes the fixture alone, so rows call it from within a lambda
    // of their own.
    auto spent_shield = [](night_fixture& f) {
        f.first_role("zer").NmHealth = 0;
        f.g.seat_of("zer")->name_baserol = role::citizen4.name;
        f.first_role("zer").Displayname = role::citizen4.name;
        f.first_role("zer").nameRol = role::citizen4.id;
    };
    // The lambdas only record what to do; nothing touches a game until the loop below calls them.
    // Those with [&] use spent_shield, which outlives the table.
    const std::vector<row> table = {
        // the mafia's shot and what stops it
        {"shot, no save", [](auto&, auto& n) { n.shot_mafia = "cit"; }, {"cit"}, false,
         {shot("cit", role::citizen1.name), died("cit")}, {}, {}, none},
        {"shot, the doctor saves", [](auto&, auto& n) { n.shot_mafia = "cit"; n.save_by_doctor = "cit"; }, {}, false,
         {shot("cit", role::citizen1.name), saved("cit", role::citizen1.name)}, {}, {},
         [](auto&, auto& n) { EXPECT_FALSE(n.dr_save_self); }},
        {"shot at the doctor who saved himself", [](auto&, auto& n) { n.shot_mafia = "doc"; n.save_by_doctor = "doc"; },
         {}, false, {shot("doc", role::doctor.name), saved("doc", role::doctor.name)}, {}, {},
         [](auto&, auto& n) { EXPECT_TRUE(n.dr_save_self); }},
        {"the shield takes the shot", [](auto&, auto& n) { n.shot_mafia = "zer"; }, {}, false,
         {shot("zer", role::citizen4.name)}, {}, {},
         [](auto& f, auto&) {
             // The shot costs him the role instead of his life: all three fields that name it must
             // change together. The log line of this row already says citizen4, so it is expected
             // to be worded after the change.
             const base_rol& s = *f.g.seat_of("zer");
             EXPECT_EQ(s.name_baserol, role::citizen4.name);
             EXPECT_EQ(s.all_rols[0].Displayname, role::citizen4.name);
             EXPECT_EQ(s.all_rols[0].nameRol, role::citizen4.id);
             EXPECT_EQ(s.all_rols[0].NmHealth, 0);
             EXPECT_FALSE(s.all_rols[0].is_mafia_rol);
         }},
        {"the shield does not wait for the doctor", [](auto&, auto& n) { n.shot_mafia = "zer"; n.save_by_doctor = "zer"; },
         {}, false, {shot("zer", role::citizen4.name), saved("zer", role::citizen4.name)}, {}, {},
         [](auto& f, auto&) { EXPECT_EQ(f.first_role("zer").NmHealth, 0); }},
        {"a spent shield: the shot kills",
         [&](auto& f, auto& n) { spent_shield(f); n.shot_mafia = "zer"; }, {"zer"}, false,
         {shot("zer", role::citizen4.name), died("zer")}, {}, {}, none},
        {"an armoured seat at health 0 is shot like anyone",
         [](auto& f, auto& n) { f.first_role("zer").NmHealth = 0; n.shot_mafia = "zer"; }, {"zer"}, false,
         {shot("zer", role::zerehpoosh.name), died("zer")}, {}, {}, none},
        {"a spent shield, saved", [&](auto& f, auto& n) { spent_shield(f); n.shot_mafia = "zer"; n.save_by_doctor = "zer"; },
         {}, false, {shot("zer", role::citizen4.name), saved("zer", role::citizen4.name)}, {}, {}, none},

        // the commando's return fire
        {"return fire kills a mafia member", [](auto&, auto& n) { n.shot_mafia = "com"; n.shot_by_takavar = "sm"; },
         {"sm"}, true, {shot("com", role::takavar.name), fired("sm", role::simplemafia1.name), died("sm")}, {}, {},
         [](auto&, auto& n) { EXPECT_EQ(n.nm_takavar_shot, 0); }},
        {"return fire at a citizen costs the commando",
         [](auto&, auto& n) { n.shot_mafia = "com"; n.shot_by_takavar = "cit"; }, {"com"}, true,
         {shot("com", role::takavar.name), fired("cit", role::citizen1.name), died("com")}, {}, {}, none},
        {"return fire at the godfather does nothing",
         [](auto&, auto& n) { n.shot_mafia = "com"; n.shot_by_takavar = "gf"; }, {}, true,
         {shot("com", role::takavar.name), fired("gf", role::godfather.name)}, {}, {}, none},
        {"return fire at a member the mafia doctor saves",
         [](auto&, auto& n) { n.shot_mafia = "com"; n.shot_by_takavar = "sm"; n.save_by_dr_lector_mafia = "sm"; }, {},
         true, {shot("com", role::takavar.name), fired("sm", role::simplemafia1.name)}, {}, {}, none},
        {"the doctor's save does not pay the commando's price",
         [](auto&, auto& n) { n.shot_mafia = "com"; n.shot_by_takavar = "cit"; n.save_by_doctor = "com"; }, {"com"},
         true, {shot("com", role::takavar.name), saved("com", role::takavar.name), fired("cit", role::citizen1.name), died("com")}, {},
         {}, none},
        {"a commando without a target dies", [](auto&, auto& n) { n.shot_mafia = "com"; }, {"com"}, false,
         {shot("com", role::takavar.name), died("com")}, {}, {}, [](auto&, auto& n) { EXPECT_EQ(n.nm_takavar_shot, 1); }},
        {"a commando without a target, saved", [](auto&, auto& n) { n.shot_mafia = "com"; n.save_by_doctor = "com"; },
         {}, false, {shot("com", role::takavar.name), saved("com", role::takavar.name)}, {}, {}, none},
        {"the commando aimed but was not attacked",
         [](auto&, auto& n) { n.shot_mafia = "cit"; n.shot_by_takavar = "sm"; }, {"cit"}, false,
         {shot("cit", role::citizen1.name), aimed("sm", role::simplemafia1.name), died("cit")}, {}, {},
         [](auto&, auto& n) { EXPECT_EQ(n.nm_takavar_shot, 1); }},

        // the sniper and his price
        {"sniper at a mafia member", [](auto&, auto& n) { n.shot_by_taktirandaz = "sm"; }, {"sm"}, false,
         {sniped("sm", role::simplemafia1.name), died("sm")}, {}, {}, [](auto&, auto& n) { EXPECT_EQ(n.nm_taktirandaz_shot, 0); }},
        {"sniper at a member the doctor saves",
         [](auto&, auto& n) { n.shot_by_taktirandaz = "sm"; n.save_by_doctor = "sm"; n.nm_taktirandaz_shot = 3; }, {},
         false, {saved("sm", role::simplemafia1.name), sniped("sm", role::simplemafia1.name)}, {}, {},
         [](auto&, auto& n) { EXPECT_EQ(n.nm_taktirandaz_shot, 0); }},
        {"sniper at a member the mafia doctor saves",
         [](auto&, auto& n) { n.shot_by_taktirandaz = "nato"; n.save_by_dr_lector_mafia = "nato"; }, {}, false,
         {sniped("nato", role::nato.name)}, {}, {}, none},
        {"sniper at the godfather: he survives the first shot", [](auto&, auto& n) { n.shot_by_taktirandaz = "gf"; },
         {}, false, {sniped("gf", role::godfather.name)}, {}, {},
         [](auto&, auto& n) {
             // Remembered for a later shot: the next row presets this flag, and there the same
             // choice kills.
             EXPECT_TRUE(n.godfather_shooted);
             // The bullet is gone although nobody died. The row that starts with 3 bullets also
             // ends at 0, so a shot empties the count rather than taking one from it.
             EXPECT_EQ(n.nm_taktirandaz_shot, 0);
         }},
        {"sniper at the godfather a second time",
         [](auto&, auto& n) { n.godfather_shooted = true; n.shot_by_taktirandaz = "gf"; }, {"gf"}, false,
         {sniped("gf", role::godfather.name), died("gf")}, {}, {}, none},
        {"sniper at a citizen: the sniper pays", [](auto&, auto& n) { n.shot_by_taktirandaz = "cit"; }, {"snp"}, false,
         {sniped("cit", role::citizen1.name), died("snp")}, {}, {}, none},
        {"the mafia and the sniper at the same citizen",
         [](auto&, auto& n) { n.shot_mafia = "cit"; n.shot_by_taktirandaz = "cit"; }, {"snp", "cit"}, false,
         {shot("cit", role::citizen1.name), sniped("cit", role::citizen1.name), died("snp"), died("cit")}, {}, {}, none},
        {"two die: seat order, not roster order",
         [](auto&, auto& n) { n.shot_mafia = "cit"; n.shot_by_taktirandaz = "sm"; }, {"sm", "cit"}, false,
         {shot("cit", role::citizen1.name), sniped("sm", role::simplemafia1.name), died("sm"), died("cit")}, {}, {}, none},

        // the guess and the negotiation
        {"a right guess puts out even a saved player",
         [](auto&, auto& n) { n.nato_mafia = "det"; n.rol_for_nato_mafia = role::kargah.name; n.save_by_doctor = "det"; },
         {"det"}, false, {guess("det", role::kargah.name, role::kargah.name), saved("det", role::kargah.name), died("det")},
         {alert_guess}, {snd::guessed_role}, none},
        {"a wrong guess changes nothing",
         [](auto&, auto& n) { n.nato_mafia = "det"; n.rol_for_nato_mafia = role::doctor.name; }, {}, false,
         {guess("det", role::kargah.name, role::doctor.name)}, {alert_guess}, {snd::guessed_role}, none},
        {"a shot at a living player cancels the guess",
         [](auto&, auto& n) { n.shot_mafia = "cit"; n.nato_mafia = "det"; n.rol_for_nato_mafia = role::kargah.name; },
         {"cit"}, false, {shot("cit", role::citizen1.name), died("cit")}, {}, {},
         [](auto&, auto& n) { EXPECT_EQ(n.nato_mafia, ""); }},
        {"negotiation wins a plain citizen over", [](auto&, auto& n) { n.mozakere_mafia = "cit"; }, {}, false,
         {tried, chose("cit"), won_over}, {alert_negotiation}, {snd::negotiated},
         [](auto& f, auto& n) {
             // A win rewrites the seat and its first role: the citizen stays in his seat, but
             // citizen1 turns into simplemafia1 in name, id and side.
             const base_rol& s = *f.g.seat_of("cit");
             EXPECT_EQ(s.name_baserol, role::simplemafia1.name);
             EXPECT_EQ(s.all_rols[0].Displayname, role::simplemafia1.name);
             EXPECT_EQ(s.all_rols[0].nameRol, "simplemafia1");
             EXPECT_TRUE(s.all_rols[0].is_mafia_rol);
             EXPECT_EQ(s.all_rols[0].pic, "role_simplemafia3");
             EXPECT_EQ(s.all_rols[0].NmHealth, 0);
             EXPECT_TRUE(n.must_alert_citizen_converted);
         }},
        {"negotiation with a spent shield", [&](auto& f, auto& n) { spent_shield(f); n.mozakere_mafia = "zer"; }, {},
         false, {tried, chose("zer"), won_over}, {alert_negotiation}, {snd::negotiated},
         [](auto& f, auto&) {
             // The role taken on depends on the present one: a spent shield counts as citizen4, so
             // zer is won over as simplemafia4, not as simplemafia1 like cit.
             EXPECT_EQ(f.g.seat_of("zer")->name_baserol, "مافیا ساده4");
             EXPECT_EQ(f.first_role("zer").nameRol, "simplemafia4");
         }},
        {"negotiation with the doctor fails", [](auto&, auto& n) { n.mozakere_mafia = "doc"; }, {}, false,
         {tried, chose("doc")}, {alert_negotiation}, {snd::negotiated},
         [](auto& f, auto& n) {
             // The attempt is still logged, announced and heard; what is missing is won_over, and
             // the seat and its role stay as they were.
             EXPECT_EQ(f.g.seat_of("doc")->name_baserol, role::doctor.name);
             EXPECT_FALSE(f.first_role("doc").is_mafia_rol);
             EXPECT_FALSE(n.must_alert_citizen_converted);
         }},
        {"a shot at a living player cancels the negotiation",
         [](auto&, auto& n) { n.shot_mafia = "cit2"; n.mozakere_mafia = "cit"; }, {"cit2"}, false,
         {shot("cit2", role::citizen2.name), died("cit2")}, {}, {},
         [](auto& f, auto& n) {
             EXPECT_FALSE(f.first_role("cit").is_mafia_rol);
             // The cancelled choice is emptied, not just ignored, as nato_mafia is in the row for
             // the cancelled guess.
             EXPECT_EQ(n.mozakere_mafia, "");
         }},
        {"a guess cancels the negotiation",
         [](auto&, auto& n) { n.nato_mafia = "det"; n.rol_for_nato_mafia = role::doctor.name; n.mozakere_mafia = "cit"; }, {},
         false, {guess("det", role::kargah.name, role::doctor.name)}, {alert_guess}, {snd::guessed_role},
         [](auto& f, auto&) { EXPECT_FALSE(f.first_role("cit").is_mafia_rol); }},
        {"a shot at a player already out cancels nothing",
         [](auto& f, auto& n) { f.put_out("cit"); n.shot_mafia = "cit"; n.mozakere_mafia = "cit2"; }, {}, false,
         {tried, chose("cit2"), won_over, shot("cit", role::citizen1.name)}, {alert_negotiation}, {snd::negotiated}, none},
        {"a guess at a player already out does nothing",
         [](auto& f, auto& n) { f.put_out("det"); n.nato_mafia = "det"; n.rol_for_nato_mafia = role::kargah.name; n.mozakere_mafia = "cit"; },
         {}, false, {tried, chose("cit"), won_over, guess("det", role::kargah.name, role::kargah.name)}, {alert_negotiation},
         {snd::negotiated}, none},
        {"the mafia's acts ended: no guess, no negotiation",
         [](auto& f, auto& n) { f.g.mafia_act_end = true; n.nato_mafia = "det"; n.rol_for_nato_mafia = role::kargah.name; n.mozakere_mafia = "cit"; },
         {}, false, {guess("det", role::kargah.name, role::kargah.name)}, {}, {},
         [](auto& f, auto&) { EXPECT_FALSE(f.first_role("cit").is_mafia_rol); }},

        // lines without an effect here, and the memories
        {"hostage and guard", [](auto&, auto& n) { n.arest_mafia = "doc"; n.protected_by_negahban = "det"; }, {}, false,
         {hostage("doc", role::doctor.name), guarded("det", role::kargah.name)}, {}, {},
         [](auto&, auto& n) {
             // Tonight's choices move into the last_ fields. The row for a night without a choice
             // checks the other half of the rule: an empty choice leaves the earlier name in
             // place.
             EXPECT_EQ(n.last_arest, "doc");
             EXPECT_EQ(n.last_protected_by_negahban, "det");
         }},
        {"the guard holds the hostage-taker", [](auto&, auto& n) { n.arest_mafia = "doc"; n.protected_by_negahban = "hos"; },
         {}, false, {hostage("doc", role::doctor.name), guarded_taker("hos")}, {}, {}, none},
        {"the joker, and nobody asked", [](auto&, auto& n) { n.joker_mafia = "cit"; }, {}, false,
         {jokered("cit", role::citizen1.name, not_mafia)}, {}, {}, [](auto&, auto& n) { EXPECT_EQ(n.last_jokered, "cit"); }},
        {"an inquiry about a mafia member", [](auto&, auto& n) { n.research_by_kargah = "sm"; }, {}, false,
         {inquiry("sm", role::simplemafia1.name, is_mafia)}, {}, {}, none},
        {"an inquiry about a jokered citizen", [](auto&, auto& n) { n.joker_mafia = "cit"; n.research_by_kargah = "cit"; },
         {}, false, {jokered("cit", role::citizen1.name, is_mafia), inquiry("cit", role::citizen1.name, is_mafia)}, {}, {}, none},
        {"an inquiry about the protected godfather",
         [](auto&, auto& n) { n.number_godfather_research = 2; n.research_by_kargah = "gf"; }, {}, false,
         {inquiry("gf", role::godfather.name, not_mafia)}, {}, {},
         [](auto&, auto& n) {
             // One protected answer is spent, so 2 becomes 1 and the answer is not_mafia. With 0
             // left and no joker on him the godfather is answered with is_mafia, and the count
             // stays at 0 instead of going below it.
             EXPECT_EQ(n.number_godfather_research, 1);
             EXPECT_TRUE(n.use_joker_godfather);
         }},
        {"the joker's line gives the godfather's protected answer too",
         [](auto&, auto& n) { n.joker_mafia = "cit"; n.research_by_kargah = "gf"; }, {}, false,
         {jokered("cit", role::citizen1.name, not_mafia), inquiry("gf", role::godfather.name, not_mafia)}, {}, {},
         [](auto&, auto& n) { EXPECT_EQ(n.number_godfather_research, 0); }},
        {"the godfather's protection used up",
         [](auto&, auto& n) { n.number_godfather_research = 0; n.research_by_kargah = "gf"; }, {}, false,
         {inquiry("gf", role::godfather.name, is_mafia)}, {}, {},
         [](auto&, auto& n) { EXPECT_EQ(n.number_godfather_research, 0); }},
        {"the jokered godfather, protection used up",
         [](auto&, auto& n) { n.number_godfather_research = 0; n.joker_mafia = "gf"; n.research_by_kargah = "gf"; }, {},
         false, {jokered("gf", role::godfather.name, not_mafia), inquiry("gf", role::godfather.name, not_mafia)}, {}, {}, none},
        {"the mafia doctor saved himself", [](auto&, auto& n) { n.save_by_dr_lector_mafia = "lek"; }, {}, false, {}, {},
         {}, [](auto&, auto& n) { EXPECT_TRUE(n.dr_lector_save_self); }},
        {"a night without a choice keeps the memories",
         [](auto&, auto& n) { n.last_jokered = "doc"; n.last_arest = "det"; n.last_protected_by_negahban = "cit"; }, {},
         false, {}, {}, {},
         [](auto&, auto& n) {
             EXPECT_EQ(n.last_jokered, "doc");
             EXPECT_EQ(n.last_arest, "det");
             EXPECT_EQ(n.last_protected_by_negahban, "cit");
         }},

        // every line at once, in the log's order
        {"a full night",
         [](auto&, auto& n) {
             // The log does not follow the order of these assignments but its own: hostage, guard,
             // the mafia's shot, joker, doctor, inquiry, sniper, return fire, then the dead.
             n.arest_mafia = "cit2";
             n.protected_by_negahban = "det";
             // Aimed at the commando, who has a target, so the attack turns into return fire and
             // he survives without a save.
             n.shot_mafia = "com";
             // The joker dies tonight, yet the choice of cit below still counts: its line is
             // expected in the log.
             n.shot_by_takavar = "jok";
             n.nato_mafia = "det";  // cancelled by the shot
             n.rol_for_nato_mafia = role::kargah.name;
             n.joker_mafia = "cit";
             n.save_by_doctor = "doc";
             n.research_by_kargah = "nato";
             n.shot_by_taktirandaz = "sm";
         },
         {"jok", "sm"}, true,
         {hostage("cit2", role::citizen2.name), guarded("det", role::kargah.name), shot("com", role::takavar.name),
          jokered("cit", role::citizen1.name, is_mafia), saved("doc", role::doctor.name), inquiry("nato", role::nato.name, is_mafia),
          sniped("sm", role::simplemafia1.name), fired("jok", role::joker.name), died("jok"), died("sm")},
         {}, {}, none},
    };

    for (const row& r : table) {
        SCOPED_TRACE(r.what);
        // Comes before the setup, or it would wipe the row's choices. A fresh start also keeps the
        // deaths and memories of one row out of the next.
        fresh_table();
        r.set(*this, night());
        // Counted after the setup, because some rows put a player out themselves: with cit already
        // out and shot again, nobody may be added.
        const size_t out_before = out_of_game().size();
        result();
        EXPECT_EQ(dead_rows(), r.dead);
        EXPECT_EQ(g.txt_name_pl_act_night.text, heading(r.dead, r.return_fire));
        // Catches a player who leaves the game without being listed: two names in dead must mean
        // two more out, no more and no fewer.
        EXPECT_EQ(out_of_game().size(), out_before + r.dead.size());
        for (const auto& name : r.dead) EXPECT_FALSE(g.seat_of(name)->alive()) << name;
        EXPECT_EQ(g.all_action_game, r.log);
        // Both this list and the clips must be empty when a row gives none, so a cancelled act may
        // not be announced or heard.
        EXPECT_EQ(alert_texts(), r.alerts);
        EXPECT_EQ(clips_on_src(), r.sounds);
        r.check(*this, night());
    }
}

TEST_F(night_outcome, result_screen_controls) {
    // These three start in the opposite state from the one expected, so that the checks below
    // prove result() hid them.
    g.btn_next_act_night.shown = true;
    g.btn_show_myact_night.shown = true;
    g.panel_pl_act_night.shown = true;
    night().remain_estelam = 1;
    night().shot_mafia = "cit";
    result();
    EXPECT_TRUE(g.panel_act_night.shown);
    EXPECT_FALSE(g.panel_pl_act_night.shown);
    EXPECT_FALSE(g.btn_next_act_night.shown);
    EXPECT_FALSE(g.btn_show_myact_night.shown);
    EXPECT_TRUE(g.btn_next_result_night.shown);
    EXPECT_TRUE(g.btn_show_status_city.shown);
    EXPECT_EQ(g.txt_remain_estelam.text, "استعلام باقی مانده: 1");
    EXPECT_EQ(g.txt_hint_game.text, "نتیجه ی شب گذشته");
    EXPECT_TRUE(hp.sound.events.empty());  // phase 7 has no sound of its own
    // The rows name the dead and do nothing when tapped.
    ASSERT_EQ(g.content_act_night.size(), 1u);
    const auto row = g.content_act_night.row_json(0);
    EXPECT_EQ(row["txt_btn"], "cit");
    EXPECT_EQ(row["str_btn"], "");
    EXPECT_EQ(row["txt_rol"], "");
    EXPECT_EQ(row["base_titr"], false);
    EXPECT_FALSE(done(ui.tap("content_act_night", 0)));
    const auto touch = ui.touchable();
    EXPECT_NE(std::find(touch.begin(), touch.end(), nlohmann::json{{"click", "btn_next_result_night"}}), touch.end());
    EXPECT_NE(std::find(touch.begin(), touch.end(), nlohmann::json{{"click", "btn_show_status_city"}}), touch.end());

    // The inquiry on the result screen pays once; the remaining line is not refreshed.
    ASSERT_TRUE(done(ui.click("btn_show_status_city")));
    // cit is the one player out, so the counts read 0 mafia and 1 city.
    EXPECT_EQ(last_alert(), std::string(" از بازی ") + "0" + " مافیا  و " + "1" + " شهر، خارج شده اند");
    EXPECT_EQ(night().remain_estelam, 0);
    // Still the text written when the result opened: the count is 0 now, the line says 1.
    EXPECT_EQ(g.txt_remain_estelam.text, "استعلام باقی مانده: 1");
    // The button still takes the click with nothing left; the answer is a refusal, not a second
    // count.
    ASSERT_TRUE(done(ui.click("btn_show_status_city")));
    EXPECT_EQ(last_alert(), "استعلامی نمانده");
}

// Resolves twice in a row on one table, so whatever the first call listed would show up in the
// second if the list were not started anew.
TEST_F(night_outcome, the_result_rebuilds_the_list) {
    night().shot_mafia = "cit";
    result();
    // Without the shot there is nobody to report, so a name on the list could come only from the
    // first call.
    night().shot_mafia.clear();
    result();  // the night's list is not added to
    EXPECT_TRUE(dead_rows().empty());
    EXPECT_EQ(g.txt_name_pl_act_night.text, "کشته نداشتیم");
}

}  // namespace
}  // namespace ravi::test
