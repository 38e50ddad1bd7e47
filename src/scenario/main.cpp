// morvik3-scenario: runs scenario files against the headless program.
//   morvik3-scenario FILE...           prints each scenario's output
//   morvik3-scenario --check FILE...   compares with FILE.expected (exit 1 on a difference)
//   morvik3-scenario --update FILE...  rewrites FILE.expected (only after reading the difference)
#include <clocale>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "scenario/program/ohjelma_skenaario.h"
#include "scenario/lib/scenario.h"

namespace {

std::string expectedPath(const std::string& scn) {
    auto dot = scn.rfind('.');
    auto slash = scn.rfind('/');
    std::string stem = (dot != std::string::npos && (slash == std::string::npos || dot > slash)) ? scn.substr(0, dot) : scn;
    return stem + ".expected";
}

// Prints the first lines where the two outputs part.
void showDifference(const std::string& want, const std::string& got) {
    std::istringstream a(want), b(got);
    std::string la, lb;
    int n = 0, shown = 0;
    for (;;) {
        bool ha = static_cast<bool>(std::getline(a, la));
        bool hb = static_cast<bool>(std::getline(b, lb));
        if (!ha && !hb) break;
        ++n;
        if (ha && hb && la == lb) continue;
        std::cerr << "line " << n << ":\n  expected: " << (ha ? la : "<end>") << "\n  got:      " << (hb ? lb : "<end>") << "\n";
        if (++shown == 10) break;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The C library's locale comes from the environment, as Qt sets it for the real program:
    // a scenario run under LANG=fi_FI.UTF-8 meets the process state the program meets there.
    // The program's own separator is still the one the scenario's `locale` line pins.
    std::setlocale(LC_ALL, "");
    enum class Mode { Print, Check, Update } mode = Mode::Print;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--check") mode = Mode::Check;
        else if (a == "--update") mode = Mode::Update;
        else files.push_back(a);
    }
    if (files.empty()) {
        std::cerr << "usage: morvik3-scenario [--check|--update] FILE...\n";
        return 2;
    }
    int status = 0;
    for (const std::string& file : files) {
        std::ifstream in(file);
        if (!in) {
            std::cerr << file << ": cannot read\n";
            status = 2;
            continue;
        }
        std::ostringstream out;
        int rc = scenario::runScenario(in, out, morvik::makeScenarioProgram);
        if (rc != 0) status = rc;
        if (mode == Mode::Print) {
            std::cout << out.str();
        } else if (mode == Mode::Update) {
            std::ofstream(expectedPath(file), std::ios::binary) << out.str();
        } else {
            std::ifstream ein(expectedPath(file), std::ios::binary);
            std::stringstream want;
            want << ein.rdbuf();
            if (!ein || want.str() != out.str()) {
                std::cerr << file << ": output differs from " << expectedPath(file) << "\n";
                showDifference(want.str(), out.str());
                if (status == 0) status = 1;
            }
        }
    }
    return status;
}
