// The folders of src/ depend downwards only. This test reads every quoted #include under src/
// and fails on one that the matrix below does not allow, so a backward dependency is caught
// when it is written, not when it has grown into a loop.
//
// The one exception is a window's class header: the windows reach each other by name as the
// program's windows do (the main window's boxes are read by the material routines, the
// picture window is cleared by the input routines), so any domain folder may include the
// header that declares a window, wherever that window lives.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSrc = MORVIK_SOURCE_DIR "/src";

// The domain folders, lowest first: each may include the ones before it.
const std::vector<std::string> kDomainOrder = {"materials", "input",    "lettering",     "drawing",
                                               "diagrams",  "analysis", "serviceability"};

// Folder -> the folders it may include (itself always allowed).
std::map<std::string, std::set<std::string>> allowedMatrix() {
    std::map<std::string, std::set<std::string>> m;
    const std::set<std::string> platform = {"platform/text", "platform/draw", "platform/ui"};
    m["platform/text"] = {};
    m["platform/draw"] = {"platform/text"};
    m["platform/ui"] = {"platform/text", "platform/draw"};
    m["state"] = platform;
    std::set<std::string> below = platform;
    below.insert("state");
    for (const std::string& d : kDomainOrder) {
        m[d] = below;
        below.insert(d);
    }
    // app builds every window: everything but the front ends.
    m["app"] = below;
    std::set<std::string> all = below;
    all.insert("app");
    m["qt"] = all;
    m["scenario"] = all;
    for (auto& [folder, allowed] : m) allowed.insert(folder);
    return m;
}

// The folder a path under src/ belongs to: platform/<x> or the first component.
std::string folderOf(const std::string& rel) {
    const auto slash = rel.find('/');
    if (slash == std::string::npos) return "";
    const std::string first = rel.substr(0, slash);
    if (first != "platform") return first;
    const auto second = rel.find('/', slash + 1);
    return second == std::string::npos ? "" : rel.substr(0, second);
}

bool declaresWindow(const fs::path& header) {
    std::ifstream in(header);
    std::stringstream ss;
    ss << in.rdbuf();
    static const std::regex window(R"(class\s+\w+\s*(final\s*)?:\s*public\s+(platform::)?Form\b)");
    return std::regex_search(ss.str(), window);
}

struct Include {
    std::string from;  // path under src/
    int line;
    std::string target;
};

std::vector<Include> quotedIncludes() {
    std::vector<Include> out;
    static const std::regex inc(R"re(^\s*#\s*include\s*"([^"]+)")re");
    for (const auto& e : fs::recursive_directory_iterator(kSrc)) {
        if (!e.is_regular_file()) continue;
        const auto ext = e.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(e.path());
        std::string text;
        int n = 0;
        while (std::getline(in, text)) {
            ++n;
            std::smatch m;
            if (std::regex_search(text, m, inc))
                out.push_back({fs::relative(e.path(), kSrc).generic_string(), n, m[1].str()});
        }
    }
    return out;
}

bool isDomain(const std::string& folder) {
    return std::find(kDomainOrder.begin(), kDomainOrder.end(), folder) != kDomainOrder.end();
}

TEST(IncludeMatrix, EveryIncludeUnderSrcIsAllowed) {
    const auto matrix = allowedMatrix();
    const auto includes = quotedIncludes();
    ASSERT_FALSE(includes.empty()) << "no sources found under " << kSrc;
    std::vector<std::string> faults;
    for (const Include& i : includes) {
        const std::string from = folderOf(i.from);
        const std::string to = folderOf(i.target);
        const std::string where = i.from + ":" + std::to_string(i.line) + " includes \"" + i.target + "\"";
        auto row = matrix.find(from);
        if (row == matrix.end()) {
            faults.push_back(where + ": folder '" + from + "' has no row in the include matrix");
            continue;
        }
        if (!fs::exists(kSrc / i.target)) {
            faults.push_back(where + ": no such file under src/ (write includes from src/)");
            continue;
        }
        if (row->second.count(to)) continue;
        if (isDomain(from) && isDomain(to) && declaresWindow(kSrc / i.target)) continue;
        faults.push_back(where + ": '" + from + "' may not depend on '" + to + "'");
    }
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " include(s) outside the matrix:" << all;
}

}  // namespace
