/*
 * Answers sign-in, store and advertising calls from outcomes that scripts queue. Requests are
 * recorded as JSON, and those that expect an answer also join a waiting queue;
 * run_service_script() checks a script's arguments and queues an outcome under a sequence number.
 * deliver() has the collect() methods pair the two sides front to front into closures, sorts these
 * by number and only then runs them. Callbacks can therefore make new requests while they run,
 * since no request queue is being walked at that point.
 */
#include "platform/headless/scripted_services.h"

#include <algorithm>

namespace ravi::headless {

using nlohmann::json;
namespace sv = ravi::services;

// ---- sign-in ----

void scripted_sign_in::record(const char* op) {
    // The configuration is written out with each entry, sign_out and disconnect included, because
    // configure() itself leaves no entry. An entry keeps the values of its moment: a later
    // configure() does not alter it.
    requests.push_back({{"op", op},
                        {"config",
                         {{"web_client_id", config_.web_client_id},
                          {"request_id_token", config_.request_id_token},
                          {"use_games", config_.use_games},
                          {"request_email", config_.request_email},
                          {"request_profile", config_.request_profile}}}});
}

void scripted_sign_in::sign_in(sv::sign_in_mode mode, callback done) {
    // Silent wins over use_games: a silent sign-in with use_games set is recorded as "silent", and
    // only the entry's config shows the flag.
    record(mode == sv::sign_in_mode::silent ? "silent" : config_.use_games ? "games" : "interactive");
    waiting_.push_back(std::move(done));
}

void scripted_sign_in::collect(std::vector<delivery>& out) {
    // Stops when either side runs out and leaves the rest queued: with two sign-ins waiting and
    // one outcome, the first is answered and the second waits on.
    while (!waiting_.empty() && !outcomes_.empty()) {
        auto [seq, o] = std::move(outcomes_.front());
        outcomes_.pop_front();
        out.emplace_back(seq, [done = std::move(waiting_.front()), o = std::move(o)] { if (done) done(o); });
        waiting_.pop_front();
    }
}

// ---- store ----

namespace {
const char* type_name(sv::product_type t) {
    switch (t) {
        case sv::product_type::consumable: return "consumable";
        case sv::product_type::nonconsumable: return "nonconsumable";
        case sv::product_type::subscription: return "subscription";
    }
    return "";
}
}  // namespace

void scripted_store::connect(const std::vector<sv::product_def>& products, sv::store_listener& listener) {
    json list = json::array();
    for (const auto& p : products) list.push_back({{"id", p.id}, {"type", type_name(p.type)}});
    requests.push_back({{"op", "register"}, {"products", list}});
    requests.push_back({{"op", "connect"}});
    // Purchases report to the listener of the latest connect(), while a pending connection keeps
    // the one it was made with. Both are plain pointers, so a listener has to outlive the
    // deliveries meant for it.
    listener_ = &listener;
    waiting_connects_.push_back(&listener);
}

void scripted_store::purchase(const std::string& product, const std::string& payload) {
    requests.push_back({{"op", "buy"}, {"product", product}, {"payload", payload}});
    // A count is enough because the outcome names its own product: buying "a" with ["complete",
    // "b", "o1"] queued reports "b".
    ++waiting_purchases_;
}

void scripted_store::complete(const std::string& product, const std::string& transaction) {
    requests.push_back({{"op", "complete"}, {"product", product}, {"order", transaction}});
}

void scripted_store::collect(std::vector<delivery>& out) {
    while (!waiting_connects_.empty() && !connects_.empty()) {
        auto [seq, o] = std::move(connects_.front());
        connects_.pop_front();
        sv::store_listener* l = waiting_connects_.front();
        waiting_connects_.pop_front();
        out.emplace_back(seq, [l, o = std::move(o)] {
            if (o.ok) l->on_connected(o.products); else l->on_connect_failed(o.reason);
        });
    }
    // A purchase made before the first connect() has nobody to report to, so it and its outcome
    // stay queued. The test is for a listener, not for a successful connection.
    while (waiting_purchases_ > 0 && !purchases_.empty() && listener_) {
        auto [seq, o] = std::move(purchases_.front());
        purchases_.pop_front();
        --waiting_purchases_;
        // Taken now, so that a callback which calls connect() with another listener during the
        // delivery does not redirect closures already built.
        sv::store_listener* l = listener_;
        out.emplace_back(seq, [l, o = std::move(o)] {
            if (o.complete) l->on_purchase(o.product, o.order_or_reason);
            else l->on_purchase_failed(o.product, o.order_or_reason);
        });
    }
}

// ---- advertising ----

const char* scripted_ads::kind_name(sv::ad_kind k) {
    switch (k) {
        case sv::ad_kind::reward_video: return "reward_video";
        case sv::ad_kind::interstitial: return "interstitial";
        case sv::ad_kind::standard_banner: return "standard_banner";
        case sv::ad_kind::native_banner: return "native_banner";
    }
    return "";
}

void scripted_ads::initialize(const std::string& key, init_callback done) {
    requests.push_back({{"op", "init"}, {"key", key}});
    waiting_inits_.push_back(std::move(done));
}

void scripted_ads::request(sv::ad_kind kind, const std::string& zone, int size, answer_callback done) {
    json r = {{"op", "request"}, {"kind", kind_name(kind)}, {"zone", zone}};
    if (kind == sv::ad_kind::standard_banner) r["size"] = size;
    requests.push_back(r);
    // The zone is kept beside the callback because a scripted answer carries only a success flag
    // and a text; collect() puts the zone back into the ad_answer.
    waiting_requests_.push_back({zone, std::move(done)});
}

void scripted_ads::show(sv::ad_kind kind, const std::string& response_id, std::vector<int> gravity,
                        event_callback events) {
    json r = {{"op", "show"}, {"kind", kind_name(kind)}, {"response_id", response_id}};
    if (kind == sv::ad_kind::standard_banner) r["gravity"] = gravity;
    requests.push_back(r);
    // find() rather than [] so that an unknown id adds no entry; the ad is still shown, with an
    // empty zone in its events.
    auto z = zone_of_.find(response_id);
    shows_.push_back({z == zone_of_.end() ? std::string() : z->second, response_id, std::move(events)});
}

void scripted_ads::banner_op(const char* op, const std::string& response_id) {
    requests.push_back({{"op", op}, {"kind", "standard_banner"}, {"response_id", response_id}});
}

// A show() made by an answer's callback comes too late for events collected in the same round.
// With one request waiting and no ad up, ["response", "r1"] and ["opened"] queued together still
// arrive in one advance() if the callback shows the ad: the first deliver() brings the answer, the
// second the event.
void scripted_ads::collect(std::vector<delivery>& out) {
    while (!waiting_inits_.empty() && !inits_.empty()) {
        auto [seq, o] = std::move(inits_.front());
        inits_.pop_front();
        out.emplace_back(seq, [done = std::move(waiting_inits_.front()), o] { if (done) done(o.ok, o.text); });
        waiting_inits_.pop_front();
    }
    while (!waiting_requests_.empty() && !answers_.empty()) {
        auto [seq, a] = std::move(answers_.front());
        answers_.pop_front();
        auto w = std::move(waiting_requests_.front());
        waiting_requests_.pop_front();
        sv::ad_answer ans;
        ans.ok = a.first;
        ans.zone = w.zone;
        (a.first ? ans.response_id : ans.message) = a.second;
        // Stored while collecting, before the callback runs, so a show() inside that callback
        // already finds the zone. An id answered again takes the newer zone.
        if (ans.ok) zone_of_[ans.response_id] = w.zone;
        out.emplace_back(seq, [done = std::move(w.done), ans] { if (done) done(ans); });
    }
    // Events go to the ad shown last of those still on screen; one that closes or fails leaves it.
    while (!shows_.empty() && !events_.empty()) {
        auto [seq, e] = std::move(events_.front());
        events_.pop_front();
        // s refers into shows_, so the pop_back() has to come last, and the callback is copied
        // because one ad may get several events. With A shown, then B, the events opened, closed,
        // closed go to B, B and A.
        const auto& s = shows_.back();
        e.zone = s.zone;
        e.response_id = s.response_id;
        out.emplace_back(seq, [cb = s.events, e] { if (cb) cb(e); });
        if (e.what == sv::ad_event::kind::closed || e.what == sv::ad_event::kind::show_error) shows_.pop_back();
    }
}

// ---- scripts ----

const std::vector<script_form>& service_script_forms() {
    // These texts restate by hand what the script functions below accept, so a changed form has to
    // be changed here, in the check and in its error text. The list is built on the first call and
    // kept, so the returned reference stays valid.
    static const std::vector<script_form> forms = {
        {"script.sign_in", "([\"success\", EMAIL, NAME] | [\"cancel\"] | [\"error\", CODE_NAME, MESSAGE] | [\"failure\", TEXT])",
         "the outcome of the next sign-in (interactive, silent or games)"},
        {"script.store_connect", "([true, PRODUCTS] | [false, REASON])",
         "the outcome of the next store connection; PRODUCTS: [{\"id\", \"title\", \"price\", \"description\",\n"
         "      \"receipt\"}]"},
        {"script.purchase", "([\"complete\", PRODUCT, ORDER_ID] | [\"failed\", PRODUCT, REASON])",
         "what the store reports for the next purchase started"},
        {"script.ad",
         "([\"init_ok\", NETWORK] | [\"init_fail\", TEXT] | [\"response\", RESPONSE_ID] | [\"request_error\", MESSAGE]\n"
         "      | [\"opened\"] | [\"opened\", {\"title\", \"cta\", \"body\", \"image\"}] | [\"rewarded\"] | [\"closed\"]\n"
         "      | [\"show_error\", MESSAGE])",
         "the SDK's initialisation (queue it before start), the answer to the next ad request, or an\n"
         "      event of the ad now shown"},
    };
    return forms;
}

namespace {
bool strings_from(const json& a, size_t from) {
    for (size_t i = from; i < a.size(); ++i)
        if (!a[i].is_string()) return false;
    return true;
}

// An empty array or a first element that is not text gives "", which matches no script word and so
// ends in the caller's usage message.
std::string first_word(const json& a) { return !a.empty() && a[0].is_string() ? a[0].get<std::string>() : ""; }

// Copies the string members named in `fields` from obj; "" or why one is not a string.
std::string read_strings(const json& obj, std::initializer_list<std::pair<const char*, std::string*>> fields) {
    for (auto [key, field] : fields) {
        // contains() comes first because [] on a const json object must not be given a missing
        // key. An absent member leaves its field untouched.
        if (!obj.contains(key)) continue;
        if (!obj[key].is_string()) return std::string(key) + " must be a string";
        *field = obj[key].get<std::string>();
    }
    return {};
}

std::string script_sign_in(scripted_services& svc, const json& a) {
    const std::string what = first_word(a);
    sv::sign_in_outcome o;
    // Word, exact length and types are tested together, so a surplus element falls through to the
    // usage text instead of being ignored.
    if (what == "success" && a.size() == 3 && strings_from(a, 1)) {
        o.what = sv::sign_in_outcome::kind::success;
        o.email = a[1].get<std::string>();
        o.display_name = a[2].get<std::string>();
    } else if (what == "cancel" && a.size() == 1) {
        o.what = sv::sign_in_outcome::kind::cancelled;
    } else if (what == "error" && a.size() == 3 && strings_from(a, 1)) {
        o.errors.push_back({a[1].get<std::string>(), a[2].get<std::string>()});
    } else if (what == "failure" && a.size() == 2 && strings_from(a, 1)) {
        o.failure_text = a[1].get<std::string>();
    } else {
        return "takes [\"success\", EMAIL, NAME], [\"cancel\"], [\"error\", CODE_NAME, MESSAGE] or [\"failure\", TEXT]";
    }
    svc.sign_in.queue(std::move(o));
    return {};
}

std::string script_store_connect(scripted_services& svc, const json& a) {
    const std::string why = "takes [true, PRODUCTS] or [false, REASON]";
    if (a.size() != 2 || !a[0].is_boolean()) return why;
    scripted_store::connect_outcome o;
    o.ok = a[0].get<bool>();
    if (!o.ok) {
        if (!a[1].is_string()) return why;
        o.reason = a[1].get<std::string>();
    } else {
        // [true, []] is accepted, as a connection that offers no products. One bad product refuses
        // the whole script, since the outcome is queued only after the loop.
        if (!a[1].is_array()) return why;
        for (const auto& p : a[1]) {
            if (!p.is_object() || !p.contains("id") || !p["id"].is_string())
                return "each product is an object with a string id";
            sv::store_product sp;
            sp.id = p["id"].get<std::string>();
            if (auto err = read_strings(p, {{"title", &sp.title}, {"price", &sp.price}, {"description", &sp.description}});
                !err.empty())
                return "a product's " + err;
            if (p.contains("receipt")) {
                if (!p["receipt"].is_boolean()) return "a product's receipt must be true or false";
                sp.receipt = p["receipt"].get<bool>();
            }
            o.products.push_back(std::move(sp));
        }
    }
    svc.store.queue_connect(std::move(o));
    return {};
}

std::string script_purchase(scripted_services& svc, const json& a) {
    const std::string what = first_word(a);
    if ((what != "complete" && what != "failed") || a.size() != 3 || !strings_from(a, 1))
        return "takes [\"complete\", PRODUCT, ORDER_ID] or [\"failed\", PRODUCT, REASON]";
    svc.store.queue_purchase({what == "complete", a[1].get<std::string>(), a[2].get<std::string>()});
    return {};
}

std::string script_ad(scripted_services& svc, const json& a) {
    const std::string what = first_word(a);
    using E = sv::ad_event::kind;
    const bool one_text = a.size() == 2 && a[1].is_string();
    sv::ad_event e;
    // Init outcomes and request answers go to queues of their own and return early; what remains
    // is an event of a shown ad, built up in e.
    if ((what == "init_ok" || what == "init_fail") && one_text) {
        svc.ads.queue_init({what == "init_ok", a[1].get<std::string>()});
        return {};
    }
    if ((what == "response" || what == "request_error") && one_text) {
        svc.ads.queue_answer(what == "response", a[1].get<std::string>());
        return {};
    }
    if (what == "opened" && (a.size() == 1 || (a.size() == 2 && a[1].is_object()))) {
        e.what = E::opened;
        if (a.size() == 2)
            if (auto err = read_strings(a[1], {{"title", &e.content.title}, {"cta", &e.content.call_to_action},
                                               {"body", &e.content.description}, {"image", &e.content.image}});
                !err.empty())
                return "the native ad's " + err;
    } else if ((what == "rewarded" || what == "closed") && a.size() == 1) {
        e.what = what == "rewarded" ? E::rewarded : E::closed;
    } else if (what == "show_error" && one_text) {
        e.what = E::show_error;
        e.message = a[1].get<std::string>();
    } else {
        return "takes [\"init_ok\", NETWORK], [\"init_fail\", TEXT], [\"response\", RESPONSE_ID], "
               "[\"request_error\", MESSAGE], [\"opened\"], [\"opened\", {...}], [\"rewarded\"], [\"closed\"] or "
               "[\"show_error\", MESSAGE]";
    }
    // zone and response_id are not filled in here: which ad gets the event is decided only when
    // collect() pairs it.
    svc.ads.queue_event(std::move(e));
    return {};
}
}  // namespace

std::string run_service_script(scripted_services& svc, const std::string& name, const json& args) {
    if (!args.is_array()) return "the arguments are an array";
    if (name == "script.sign_in") return script_sign_in(svc, args);
    if (name == "script.store_connect") return script_store_connect(svc, args);
    if (name == "script.purchase") return script_purchase(svc, args);
    if (name == "script.ad") return script_ad(svc, args);
    return "unknown script: " + name;
}

// ---- delivery ----

void deliver(scripted_http& http, scripted_services* svc) {
    std::vector<delivery> out;
    http.collect(out);
    if (svc) {
        svc->sign_in.collect(out);
        svc->store.collect(out);
        svc->ads.collect(out);
    }
    // Collecting goes service by service, so the order of queuing is restored here: a purchase
    // outcome numbered 4 runs before a sign-in outcome numbered 5, though sign-in was collected
    // first. Equal numbers keep their collection order.
    std::stable_sort(out.begin(), out.end(), [](const delivery& a, const delivery& b) { return a.first < b.first; });
    for (auto& [seq, fn] : out) fn();
}

void advance(scheduler& s, headless_platform& hp, scripted_services* svc, int64_t ms) {
    deliver(hp.http, svc);
    advance(s, hp.clock, ms);
    // Answers requests that tasks made while time moved, and those made by callbacks of the first
    // delivery, when an outcome is already queued.
    deliver(hp.http, svc);
}

}  // namespace ravi::headless
