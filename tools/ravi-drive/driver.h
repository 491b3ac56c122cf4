#pragma once
// The scripted driver: plays the game controller on the headless platform
// from JSON Lines, one command a line, and answers dumps as JSON Lines.

#include <iosfwd>
#include <memory>
#include <string>

namespace ravi::drive {

struct session;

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
