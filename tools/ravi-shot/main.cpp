// ravi-shot: renders the views offscreen on the headless platform and takes
// screenshots, driven by JSON Lines commands (see README.md beside this file).
#include <fstream>
#include <functional>
#include <sstream>
#include <iostream>
#include <string>

#include <QDir>
#include <QGuiApplication>
#include <QUrl>
#include <QtQml/QQmlExtensionPlugin>

#include <nlohmann/json.hpp>

#include "platform/headless/scripted_services.h"
#include "services/settings.h"
#include "ui/headless_view.h"
#include "ui/look.h"

// Pulls the statically linked QML plugin into the program, so its types are there when the engine
// imports the module. Nothing else here refers to the plugin, and the linker could drop it without
// this reference.
Q_IMPORT_QML_PLUGIN(RaviPlugin)

namespace {

using nlohmann::json;

// What one run keeps from line to line: the view, the size asked for, the line number and the
// settle time of the current shot. The methods that carry out commands return an error text, and
// an empty string means success. main() prints a text that is not empty and ends the run there.
struct shot_session {
    explicit shot_session(ravi::services::deploy_settings settings) : view(std::move(settings)) {}
    ravi::headless_view view;
    // The size ensure_started() hands to the view when no size command came first.
    int width = 450, height = 900;
    int line = 0;

    // The flush at the end of the line lets a program on the other end of a pipe read an answer
    // before it sends its next command.
    void print(const json& j) { std::cout << j.dump() << std::endl; }

    // Start-up runs once, at an explicit start or before the first command that needs the screen.
    std::string ensure_started() {
        // A second call changes nothing and reports success, so a command can ask for the screen
        // without knowing whether an earlier one did.
        if (view.started()) return {};
        if (!view.start(width, height)) return "views did not load: " + view.error().toStdString();
        return {};
    }

    // Runs a command that has one key. The branches above the ensure_started() call work on a view
    // that is not started yet, so a script can set up store, random numbers and device first. The
    // branches below it start the view themselves.
    std::string run(const json& cmd) {
        if (!cmd.is_object() || cmd.size() != 1) return "a command is an object with exactly one key";
        const auto& [key, arg] = *cmd.items().begin();
        if (key == "size") {
            if (!arg.is_array() || arg.size() != 2 || !arg[0].is_number_integer() || !arg[1].is_number_integer())
                return "size takes [width, height]";
            // The numbers are kept as well as passed on, because ensure_started() reads them: a
            // size of [600, 800] before the first shot makes the view start at 600 by 800.
            width = arg[0].get<int>();
            height = arg[1].get<int>();
            view.resize(width, height);
            return {};
        }
        if (key == "call") return "call takes \"args\": {\"call\": \"script.ad\", \"args\": [..]}";
        if (key == "store") {
            if (view.started()) return "store must come before start";
            if (!arg.is_object()) return "store takes an object";
            for (const auto& [k, v] : arg.items()) {
                // An integer stays an integer in the store and a string stays a string. A value of
                // another kind ends the command, and with it the run, with the name of its key in
                // the error.
                if (v.is_number_integer()) view.hp.store.values[k] = v.get<int32_t>();
                else if (v.is_string()) view.hp.store.values[k] = v.get<std::string>();
                else return "store values are integers or strings: " + k;
            }
            return {};
        }
        if (key == "random") {
            if (!arg.is_array()) return "random takes an array of integers";
            for (const auto& v : arg) {
                if (!v.is_number_integer()) return "random takes an array of integers";
                // Numbers are added behind those still queued, so [1] followed by [2, 3] leaves 1,
                // 2, 3 if nothing was drawn in between.
                view.hp.random.queue.push_back(v.get<int32_t>());
            }
            return {};
        }
        if (key == "seed") {
            // The JSON parser stores a whole number without a sign as unsigned, so 7 passes here
            // while -7 and 7.0 are refused.
            if (!arg.is_number_unsigned()) return "seed takes a whole number";
            view.hp.random.seed(arg.get<uint32_t>());
            return {};
        }
        if (key == "start") {
            if (view.started()) return "already started";
            // An object sets both device flags, and a key left out takes its default. {"start":
            // {}} thus puts the device online even after a script.online with false. An argument
            // of another kind, such as true, leaves the device as it was set before.
            if (arg.is_object()) {
                view.hp.device.android = arg.value("android", false);
                view.hp.device.online = arg.value("online", true);
            }
            return ensure_started();
        }
        // From here on a command needs the screen. A script may leave out the start command, and
        // the first such command then starts the view with the device and size set so far.
        if (auto err = ensure_started(); !err.empty()) return err;
        auto& b = view.bridge;
        auto text_of = [](const json& v) { return QString::fromStdString(v.get<std::string>()); };
        if (key == "click" || key == "press" || key == "release") {
            if (!arg.is_string()) return key + " takes a control name";
            const QString name = text_of(arg);
            // The three share one form: a control name goes in, and an empty text comes back when
            // the bridge accepted the action.
            const QString err = key == "click" ? b.click(name) : key == "press" ? b.press(name) : b.release(name);
            return err.toStdString();
        }
        if (key == "set") {
            // {"set": "inp_pl_name", "text": "..."} has two keys; handled in run_line.
            return "set needs \"text\" or \"on\"";
        }
        if (key == "close_alert") {
            if (!arg.is_number_integer()) return "close_alert takes a position";
            return b.closeAlert(arg.get<int>()).toStdString();
        }
        if (key == "advance_ms") {
            // The kind is tested before the value is read, since reading a number out of a string
            // would throw. Zero is accepted, a negative time is not.
            if (!arg.is_number_integer() || arg.get<int64_t>() < 0) return "advance_ms takes a whole number of ms";
            view.advance(arg.get<int64_t>());
            return {};
        }
        if (key == "shot") {
            if (!arg.is_string()) return "shot takes a file name";
            const QString file = text_of(arg);
            // run_line() has just set the settle time for this shot, so a value from an earlier
            // shot does not carry over.
            const QImage img = view.grab(settle_ms_);
            if (img.isNull()) return "nothing was rendered";
            // Qt picks the image format from the ending of the file name, so a name with an ending
            // it cannot write fails here. A relative name counts from the current directory.
            if (!img.save(file)) return "cannot write " + arg.get<std::string>();
            // The answer comes after the file is saved, so a reader of the output can open the
            // file as soon as it sees this line. The size is that of the image itself, not the one
            // asked for.
            print({{"shot", arg}, {"width", img.width()}, {"height", img.height()}});
            return {};
        }
        if (key == "dump") {
            if (!arg.is_array()) return "dump takes an array of names";
            // The items are gathered first and printed as one object. An unknown name returns
            // before the print, so no partial dump is put out.
            json out = json::object();
            for (const auto& item : arg) {
                if (!item.is_string()) return "dump takes an array of names";
                const auto name = item.get<std::string>();
                if (name == "touchable") out[name] = view.ui.touchable();
                else if (name == "shown_panel") out[name] = view.ui.shown_panel();
                else if (name == "now_ms") out[name] = view.hp.clock.now;
                else if (name == "sounds") { out[name] = view.hp.sound.events; view.hp.sound.events = json::array(); }
                else if (const int i = view.ui.index_of(name); i >= 0) out[name] = view.ui.dump_control(i);
                else return "unknown dump item: " + name;
            }
            print(out);
            return {};
        }
        return "unknown command: " + key;
    }

    // Entry point for a parsed line. Commands that carry a second key (set, tap, call, and shot
    // with its settle time) are picked out here, since run() refuses an object with more than one
    // key. The rest goes on to run() unchanged.
    std::string run_line(const json& cmd) {
        if (cmd.is_object() && cmd.contains("set")) {
            if (auto err = ensure_started(); !err.empty()) return err;
            if (!cmd["set"].is_string()) return "set takes a control name";
            const QString name = QString::fromStdString(cmd["set"].get<std::string>());
            // Text is looked at first: if a line gives both "text" and "on", the text is set and
            // "on" is ignored.
            if (cmd.contains("text") && cmd["text"].is_string())
                return view.bridge.setText(name, QString::fromStdString(cmd["text"].get<std::string>())).toStdString();
            if (cmd.contains("on") && cmd["on"].is_boolean()) return view.bridge.setOn(name, cmd["on"].get<bool>()).toStdString();
            return "set needs \"text\" or \"on\"";
        }
        if (cmd.is_object() && cmd.contains("tap")) {
            if (auto err = ensure_started(); !err.empty()) return err;
            if (!cmd["tap"].is_string()) return "tap takes a container name";
            const std::string name = cmd["tap"].get<std::string>();
            // A missing "op" becomes the empty operation, the one touchable() lists without an
            // "op" key.
            const std::string op = cmd.contains("op") && cmd["op"].is_string() ? cmd["op"].get<std::string>() : "";
            std::string err;
            // The row number wins when both "row" and "text" are given.
            if (cmd.contains("row") && cmd["row"].is_number_integer()) {
                err = view.bridge.tap(QString::fromStdString(name), cmd["row"].get<int>(), QString::fromStdString(op))
                          .toStdString();
            } else if (cmd.contains("text") && cmd["text"].is_string()) {
                // This goes to the bindings directly and not through the bridge, so the bridge has
                // to be refreshed by hand for the views to follow.
                err = view.ui.tap_text(name, cmd["text"].get<std::string>(), op).why();
                view.bridge.refresh();
            } else {
                return "tap needs \"row\" or \"text\"";
            }
            return err;
        }
        if (cmd.is_object() && cmd.contains("call")) return call(cmd);
        if (cmd.is_object() && cmd.contains("shot")) {
            // Without "settle_ms" the value goes back to 0, so it has to be given again for a
            // later shot that needs it.
            settle_ms_ = cmd.contains("settle_ms") && cmd["settle_ms"].is_number_integer() ? cmd["settle_ms"].get<int>() : 0;
            // The command is rebuilt with its one key, because run() would turn down the original
            // with "settle_ms" beside "shot".
            return run(json{{"shot", cmd["shot"]}});
        }
        return run(cmd);
    }

    // The services' scripts (as the driver takes them) and their operations without arguments.
    std::string call(const json& cmd) {
        if (!cmd["call"].is_string()) return "call takes a name";
        const std::string name = cmd["call"].get<std::string>();
        // Operations need no arguments, so "args" may be left out and counts as an empty list.
        const json args = cmd.contains("args") ? cmd["args"] : json::array();
        if (name == "script.http") {
            if (args.size() != 2 || !args[0].is_number_integer() || !args[1].is_string()) return "script.http takes [status, body]";
            ravi::http_response r;
            r.status = args[0].get<int>();
            r.body = args[1].get<std::string>();
            // Status 0 stands for a request that got no answer at all, so it carries an error text
            // along with it.
            if (r.status == 0) r.error = "connection error";
            view.hp.http.queue_answer(r);
            return {};
        }
        if (name == "script.online") {
            if (args.size() != 1 || !args[0].is_boolean()) return "script.online takes [reachable]";
            view.hp.device.online = args[0].get<bool>();
            return {};
        }
        // This tests for the prefix at position 0. script.http and script.online must be handled
        // above, or they would be passed on to the service scripts here. Scripts do not start the
        // view, so answers can be prepared before start-up makes its first request.
        if (name.rfind("script.", 0) == 0) return ravi::headless::run_service_script(view.svc, name, args);
        if (auto err = ensure_started(); !err.empty()) return err;
        auto& ads = view.sv.ads;
        auto& shop = view.sv.shop;
        // The table lives as long as this call, so its functions can safely refer to the local
        // names. The names must match the script's text exactly, since the loop below compares
        // them whole.
        const std::pair<const char*, std::function<void()>> ops[] = {
            {"ads_work.Request_reward_video", [&] { ads.Request_reward_video(); }},
            {"ads_work.Request_Interstitial", [&] { ads.Request_Interstitial(); }},
            {"ads_work.Show_Interstitial", [&] { ads.Show_Interstitial(); }},
            {"ads_work.Request_standard_banner", [&] { ads.Request_standard_banner(); }},
            {"ads_work.Show_standard_banner", [&] { ads.Show_standard_banner(); }},
            {"ads_work.Hide_standard_banner", [&] { ads.Hide_standard_banner(); }},
            {"ads_work.Request_native_banner", [&] { ads.Request_native_banner(); }},
            {"ads_work.Show_native_banner", [&] { ads.Show_native_banner(); }},
            {"shop_mngr.show_donate_panel", [&] { shop.show_donate_panel(); }},
            {"shop_mngr.retry_chk", [&] { shop.retry_chk(); }},
            {"google_singin.OnSignIn", [&] { view.sv.google.OnSignIn(); }},
        };
        for (const auto& [n, fn] : ops)
            if (name == n) {
                fn();
                // The operation ran on the service itself, behind the bridge's back, so the bridge
                // is told to read the state again.
                view.bridge.refresh();
                return {};
            }
        return "unknown operation: " + name;
    }

    int settle_ms_ = 0;
};

// Goes to the error stream, which keeps the standard output to JSON lines.
void usage() {
    std::cerr << "usage: ravi-shot [--root FILE.qml] [--settings FILE.ini] [SCRIPT.jsonl]    (reads standard input without a script)\n"
                 "One JSON command a line; see tools/ravi-shot/README.md.\n";
}

}  // namespace

// Reads the options, then runs the script line by line. The exit code is 0 when the whole input
// ran, 1 when a command failed, and 2 for bad options, a file that does not open or a line that is
// not JSON.
int main(int argc, char** argv) {
    // Always offscreen unless told otherwise: this tool never needs a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform setting above must be in place by now, since Qt reads it while the application
    // object is built.
    QGuiApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("ravi"));
    app.setApplicationName(QStringLiteral("ravi-shot"));
    ravi::prepare_look(app);

    std::ifstream file;
    std::istream* in = &std::cin;
    const QStringList args = app.arguments();
    QUrl root;
    ravi::services::deploy_settings settings;
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args[i];
        if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            usage();
            return 0;
        }
        if (a == QLatin1String("--root") && i + 1 < args.size()) {
            // The path is taken relative to the current directory, and a bare name such as
            // Main.qml is read as a file and not as a web host.
            root = QUrl::fromUserInput(args[++i], QDir::currentPath(), QUrl::AssumeLocalFile);
            continue;
        }
        if (a == QLatin1String("--settings") && i + 1 < args.size()) {
            std::ifstream ini(args[++i].toStdString());
            if (!ini) {
                std::cerr << "cannot open " << args[i].toStdString() << "\n";
                return 2;
            }
            std::stringstream text;
            text << ini.rdbuf();
            settings = ravi::services::deploy_settings::parse(text.str());
            continue;
        }
        // A second script name ends up here, as does an unknown option, or --root or --settings as
        // the last word with no value after it.
        if (file.is_open() || a.startsWith(QLatin1Char('-'))) {
            usage();
            return 2;
        }
        file.open(a.toStdString());
        if (!file) {
            std::cerr << "cannot open " << a.toStdString() << "\n";
            return 2;
        }
        in = &file;
    }
    // Built after the options are read, since the settings are moved into it. The root is set
    // next, before a command can start the view.
    shot_session s(std::move(settings));
    if (!root.isEmpty()) s.view.set_root(root);
    std::string text;
    while (std::getline(*in, text)) {
        // Blank lines are counted too, so the number in an error matches the line in the script
        // file.
        ++s.line;
        if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
        // With exceptions turned off the parser returns a discarded value for bad JSON, which the
        // next test turns into exit code 2.
        json cmd = json::parse(text, nullptr, false);
        if (cmd.is_discarded()) {
            s.print({{"error", "malformed line"}, {"line", s.line}});
            return 2;
        }
        std::string err;
        try {
            // A JSON value of the wrong kind can still throw while it is read. The catch below
            // reports it like any other error, with its line number.
            err = s.run_line(cmd);
        } catch (const std::exception& e) {
            err = e.what();
        }
        if (!err.empty()) {
            s.print({{"error", err}, {"line", s.line}});
            // The first failing command ends the run. Later lines usually build on earlier ones,
            // and the answers already printed stay valid.
            return 1;
        }
    }
    return 0;
}
