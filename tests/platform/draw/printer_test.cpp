/*
 * Checks a printer as a drawing surface with pages: sheet size and print positions, then the path
 * of a document from drawing through NewPage and EndDoc into a sink. A recording sink keeps each
 * delivered page as its text dump, so pages can be compared after EndDoc has emptied the printer.
 */
#include <gtest/gtest.h>

#include "platform/draw/printer.h"

namespace platform {
namespace {

// The verdict is what deliver returns, so a test can make the printout fail; pages from successive
// documents pile up in one list.
struct RecordingSink : PrintSink {
    bool verdict = true;
    std::vector<std::vector<std::string>> pages;
    int documents = 0;
    bool deliver(const std::vector<PrintedPage>& doc) override
    {
        ++documents;
        for (const PrintedPage& p : doc) pages.push_back(p.list.dump());
        return verdict;
    }
};

TEST(Printer, TheWholeA4SheetInMillimetresThenAUserScale)
{
    Printer printer;
    printer.setScaleMode(ScaleMode::Millimeters);
    EXPECT_EQ(printer.ScaleWidth(), 210.0f);
    EXPECT_EQ(printer.ScaleHeight(), 297.0f);
    EXPECT_EQ(printer.FontSize(), 10.0f);

    printer.Scale(0, 0, 2100, 2970);
    printer.setCurrentX(150);
    printer.setCurrentY(200);
    // 10 pt = 13 px: column 50 starts 49 * 7.53125 px from the left edge, a pixel being
    // 2100 / 793.70 units; the line is 14.515625 px high.
    printer.Print({"Betonin lujuusluokka ", PrintArg::Tab(50), "C30/37"});
    const auto d = printer.dump();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0], "scale (0,0)-(2100,2970) 793.7x1122.52px");
    EXPECT_EQ(d[2], "print (976.4,200) \"C30/37\"");
    // One line down from 200: 14.515625 px * 2970 / 1122.52 = 38.40593 units.
    EXPECT_FLOAT_EQ(printer.CurrentY(), 238.40593f);
}

TEST(Printer, EndDocHandsThePagesToTheSinkAndStartsAfresh)
{
    RecordingSink sink;
    Printer printer(&sink);
    printer.Scale(0, 0, 2100, 2970);
    printer.setFontSize(12);
    printer.Line(150, 200, 2000, 2900);
    printer.NewPage();
    EXPECT_EQ(printer.CurrentX(), 0.0f);
    printer.Print("2");
    // Only the page closed by NewPage counts as finished here; EndDoc adds the page still being
    // drawn, hence two in the sink.
    EXPECT_EQ(printer.finishedPages().size(), 1u);
    EXPECT_TRUE(printer.EndDoc());
    ASSERT_EQ(sink.pages.size(), 2u);
    EXPECT_EQ(sink.pages[0].back(), "line (150,200)-(2000,2900)");
    EXPECT_EQ(sink.pages[1].back(), "print (0,0) \"2\"");

    // A fresh document with the printer's defaults.
    EXPECT_TRUE(printer.displayList().empty());
    EXPECT_TRUE(printer.finishedPages().empty());
    EXPECT_EQ(printer.scaleMode(), ScaleMode::Twips);
    EXPECT_EQ(printer.FontSize(), 10.0f);

    // Nothing printed: nothing sent.
    EXPECT_TRUE(printer.EndDoc());
    EXPECT_EQ(sink.documents, 1);
}

TEST(Printer, AFailedPrintoutIsReported)
{
    RecordingSink sink;
    sink.verdict = false;
    Printer printer(&sink);
    printer.Print("x");
    EXPECT_FALSE(printer.EndDoc());
    EXPECT_TRUE(printer.displayList().empty());

    // Without a sink a printed page cannot be delivered, so EndDoc returns false.
    Printer noPrinter;
    noPrinter.Print("x");
    EXPECT_FALSE(noPrinter.EndDoc());
}

}  // namespace
}  // namespace platform
