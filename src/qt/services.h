#pragma once
// The real services behind the model's interfaces: message boxes, the date, the
// printer and screen copies, and the screen's size.
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/printer.h"
#include "platform/ui/services.h"

class QPainter;
class QRectF;
class QWidget;

namespace morvik::qtui {

// Application-modal QMessageBox without an icon. OK/Cancel closed by its title-bar
// box or Escape answers Cancel; Yes/No cannot be closed without an answer.
class QtMessageBoxes : public platform::MessageBoxService {
public:
    platform::MsgAnswer show(const std::string& text, const std::optional<std::string>& title,
                             platform::MsgButtons buttons) override;
    // Runs right before a box opens: handlers may have changed the windows before
    // asking, and the user must see that state behind the box.
    std::function<void()> beforeShow;
    // The title the box shows for a given or omitted title (exposed for tests).
    static QString titleFor(const std::optional<std::string>& title);
};

class QtClock : public platform::ClockService {
public:
    std::string today() override;  // "dd-mm-yyyy"
};

// The free area of the primary screen, where the windows open.
class QtScreen : public platform::ScreenService {
public:
    platform::ScreenArea availableArea() override;
};

// Where printouts go: the system's default printer, or when there is none a PDF
// file in the user's documents folder, named after the moment it was made.
class QtPrintOutput {
public:
    enum class Destination { DefaultPrinterOrPdf, PdfOnly };
    explicit QtPrintOutput(Destination d = Destination::DefaultPrinterOrPdf) : destination_(d) {}

    // Called with a Finnish sentence naming the PDF file once it is written; the
    // program shows it as an OK message.
    std::function<void(const std::string&)> notify;

    // Prints pageCount A4 portrait pages. paint draws page i in 96-dpi pixels of
    // the whole sheet (0,0 its upper-left corner); printable is the part of the
    // sheet the device can print on, in the same units. False when the printer or
    // the file could not be opened or written.
    bool print(int pageCount,
               const std::function<void(int page, QPainter& painter, const QRectF& printable)>& paint);
    // The file of the last PDF written ("" when it went to a printer).
    QString lastPdfPath() const { return lastPdf_; }

private:
    Destination destination_;
    QString lastPdf_;
};

// Receives the pages of the model's printer at EndDoc.
class QtPrintSink : public platform::PrintSink {
public:
    explicit QtPrintSink(QtPrintOutput& out) : out_(out) {}
    // Runs before the pages are made: a print road shows its notice window first, and the
    // user must see it while the printing blocks the program.
    std::function<void()> beforePage;
    bool deliver(const std::vector<platform::PrintedPage>& pages) override;

private:
    QtPrintOutput& out_;
};

// Prints a window's client area as it is on the screen, with its visible controls
// and drawing, on one page.
class QtScreenCopies : public platform::ScreenCopyService {
public:
    explicit QtScreenCopies(QtPrintOutput& out) : out_(out) {}
    // Brings the widgets up to date and paints what is shown, so that a print road's
    // notice window is on the screen while the copy is printed, and gives the widget
    // showing a window's client area (the adapter provides both).
    std::function<void()> beforeCopy;
    std::function<QWidget*(platform::Form&)> clientWidget;
    bool printScreenCopy(platform::Form& form) override;

private:
    QtPrintOutput& out_;
};

}  // namespace morvik::qtui
