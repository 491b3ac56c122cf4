// ravi-drive: plays the game controller from a JSON Lines script or from
// standard input. See README.md beside this file.
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/ravi-drive/driver.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << ravi::drive::driver::usage();
        return 2;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << ravi::drive::driver::usage();
        return 0;
    }
    std::ios::sync_with_stdio(false);
    ravi::drive::driver d;
    if (argc == 1 || std::strcmp(argv[1], "-") == 0) return d.run(std::cin, std::cout);
    std::string error;
    const auto lines = ravi::drive::read_script_lines(argv[1], error);
    if (!error.empty()) {
        std::cerr << "ravi-drive: " << error << '\n';
        return 2;
    }
    std::string text;
    for (const auto& l : lines) text += l + '\n';
    std::istringstream script(text);
    return d.run(script, std::cout);
}
