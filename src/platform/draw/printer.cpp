/*
 * Gathers recorded pages in pages_ and hands them to the sink in one call when the document ends.
 */
#include "platform/draw/printer.h"

#include <utility>

namespace platform {

Printer::Printer(PrintSink* sink) : Surface(SurfaceKind::Printer), sink_(sink)
{
    setClientPixels(kA4WidthPx, kA4HeightPx);
}

void Printer::NewPage()
{
    pages_.push_back(PrintedPage{takeDisplayList(), clientPixelWidth(), clientPixelHeight()});
    setCurrentX(0);
    setCurrentY(0);
}

bool Printer::EndDoc()
{
    // Only a last page with something on it is added, so a document that ends with NewPage gains
    // no blank sheet.
    if (!displayList().empty()) pages_.push_back(PrintedPage{takeDisplayList(), clientPixelWidth(), clientPixelHeight()});
    bool ok = true;
    if (!pages_.empty()) ok = sink_ != nullptr && sink_->deliver(pages_);
    pages_.clear();
    takeDisplayList();
    resetState();
    return ok;
}

}  // namespace platform
