#pragma once
// The default printer: an A4 portrait sheet mapped whole onto a surface of 96-dpi pixels.
// Pages are recorded like any drawing; EndDoc hands the finished document to a sink (the Qt
// printer, or a test double) and starts a fresh one.
#include <vector>

#include "platform/draw/display_list.h"
#include "platform/draw/surface.h"

namespace platform {

struct PrintedPage {
    DisplayList list;     // in the page's user units; list.deviceOps() gives 96-dpi pixels
    double widthPx = 0;   // the sheet in pixels at 96 dpi
    double heightPx = 0;
};

class PrintSink {
public:
    virtual ~PrintSink() = default;
    // Prints the pages of one document; false when the printout failed.
    virtual bool deliver(const std::vector<PrintedPage>& pages) = 0;
};

class Printer : public Surface {
public:
    static constexpr double kA4WidthPx = 210.0 * 96.0 / 25.4;   // 793.70...
    static constexpr double kA4HeightPx = 297.0 * 96.0 / 25.4;  // 1122.52...

    // Liberation Sans 10 pt, twips, the whole sheet as the client area.
    explicit Printer(PrintSink* sink = nullptr);
    void setSink(PrintSink* sink) { sink_ = sink; }

    // Ends the current page (also an empty one) and starts the next at (0,0).
    void NewPage();
    // Sends the document to the sink and returns its verdict; false also when there is no
    // sink. A document with nothing on it sends nothing and succeeds. Either way a fresh
    // document follows, with every setting back to the printer's defaults.
    bool EndDoc();
    // Pages already ended by NewPage in the current document.
    const std::vector<PrintedPage>& finishedPages() const { return pages_; }

private:
    PrintSink* sink_;
    std::vector<PrintedPage> pages_;
};

}  // namespace platform
