#pragma once
// A printer that keeps every delivered page, so a scenario can show what was printed.
#include <functional>
#include <string>
#include <vector>

#include "platform/draw/printer.h"

namespace scenario {

class RecordingPrinter : public platform::PrintSink {
public:
    bool deliver(const std::vector<platform::PrintedPage>& pages) override {
        if (fail || (failNext && failNext())) return false;
        documents.push_back(pages);
        return true;
    }
    // Each page's display list, page by page.
    std::vector<std::string> dumpLines() const {
        std::vector<std::string> out;
        int doc = 0;
        for (const auto& d : documents) {
            ++doc;
            int page = 0;
            for (const auto& p : d) {
                out.push_back("document " + std::to_string(doc) + " page " + std::to_string(++page));
                for (const std::string& l : p.list.dump()) out.push_back("  " + l);
            }
        }
        return out;
    }
    std::vector<std::vector<platform::PrintedPage>> documents;
    bool fail = false;
    // Asked at each EndDoc that has pages; true fails that document.
    std::function<bool()> failNext;
};

}  // namespace scenario
