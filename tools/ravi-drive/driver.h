#pragma once
// The scripted driver: plays the game controller on the headless platform
// from JSON Lines, one command a line, and answers dumps as JSON Lines.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace ravi::drive {

struct session;

// The lines of a script file, each line {"fixture": "NAME"} replaced by the
// lines of fixtures/NAME.jsonl beside the script (a fixture may name others):
// the openings many scenarios share are written once. On a fixture that
// cannot be read, `error` says why and the lines read so far are returned.
std::vector<std::string> read_script_lines(const std::string& path, std::string& error);

class driver {
public:
    driver();
    ~driver();
    driver(const driver&) = delete;
    driver& operator=(const driver&) = delete;

    // Runs one line (n counts from 1) and writes its answer, if any, to out.
    // 0: ran (or blank); 1: the command could not run; 2: the line is malformed.
    int run_line(const std::string& line, int n, std::ostream& out);
    // Runs line by line, flushing each answer, up to the first failure.
    int run(std::istream& in, std::ostream& out);

    static std::string usage();

    // The session itself, for tests that play scripts in-process.
    session& state();

private:
    std::unique_ptr<session> s_;
};

}  // namespace ravi::drive
