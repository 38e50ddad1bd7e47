#include "qt/services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "qt/painter.h"

namespace morvik::qtui {

using platform::MsgAnswer;
using platform::MsgButtons;

// ------------------------------------------------------------------------------- boxes

namespace {

// A box that can be refused closing: Yes/No has no answer to fall back on.
class AnswerBox : public QMessageBox {
public:
    bool closable = true;

protected:
    void closeEvent(QCloseEvent* e) override {
        if (!closable) {
            e->ignore();
            return;
        }
        QMessageBox::closeEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (!closable && e->matches(QKeySequence::Cancel)) {
            e->accept();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
};

}  // namespace

QString QtMessageBoxes::titleFor(const std::optional<std::string>& title) {
    if (!title) return QString::fromUtf8(platform::kProgramTitle);
    // The window system puts the program's name on a window without a title; a
    // zero-width space keeps an empty title empty.
    if (title->empty()) return QString(QChar(0x200B));
    return toQString(*title);
}

MsgAnswer QtMessageBoxes::show(const std::string& text, const std::optional<std::string>& title,
                               MsgButtons buttons) {
    if (beforeShow) beforeShow();
    AnswerBox box;
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(titleFor(title));
    box.setTextFormat(Qt::PlainText);
    QString shown = toQString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setText(shown);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    switch (buttons) {
        case MsgButtons::OK:
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            box.setDefaultButton(ok);
            box.setEscapeButton(ok);
            break;
        case MsgButtons::OKCancel:
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            cancel = box.addButton(QStringLiteral("Peruuta"), QMessageBox::RejectRole);
            box.setDefaultButton(ok);
            box.setEscapeButton(cancel);
            break;
        case MsgButtons::YesNo:
            yes = box.addButton(QStringLiteral("Kyllä"), QMessageBox::YesRole);
            no = box.addButton(QStringLiteral("Ei"), QMessageBox::NoRole);
            box.setDefaultButton(yes);
            box.closable = false;
            box.setWindowFlag(Qt::WindowCloseButtonHint, false);
            break;
    }
    // The window system's title bar cuts a title longer than the box ("Pois… masta"): keep the
    // box at least as wide as its title with room for the title bar's buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int titleWidth = QFontMetrics(QApplication::font()).horizontalAdvance(box.windowTitle()) + 120;
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0,
                      1, grid->columnCount());
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked && clicked == ok) return MsgAnswer::OK;
    if (clicked && clicked == cancel) return MsgAnswer::Cancel;
    if (clicked && clicked == yes) return MsgAnswer::Yes;
    if (clicked && clicked == no) return MsgAnswer::No;
    switch (buttons) {
        case MsgButtons::OK: return MsgAnswer::OK;
        case MsgButtons::OKCancel: return MsgAnswer::Cancel;
        case MsgButtons::YesNo: break;
    }
    // Yes/No closes only by an answer; should the event loop end under it, the
    // answer that changes nothing is the safe one.
    return MsgAnswer::No;
}

std::string QtClock::today() { return QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")).toStdString(); }

platform::ScreenArea QtScreen::availableArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect r = screen->availableGeometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

// ------------------------------------------------------------------------------- printing

namespace {

constexpr double kPxPerMm = 96.0 / 25.4;

QString uniquePdfPath(const QDir& dir) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = QStringLiteral("morvik3-%1.pdf").arg(stamp);
    for (int n = 2; QFileInfo::exists(dir.filePath(name)); ++n)
        name = QStringLiteral("morvik3-%1-%2.pdf").arg(stamp).arg(n);
    return dir.filePath(name);
}

}  // namespace

bool QtPrintOutput::print(int pageCount,
                          const std::function<void(int, QPainter&, const QRectF&)>& paint) {
    lastPdf_.clear();
    if (pageCount <= 0) return true;
    std::unique_ptr<QPrinter> printer;
    QString pdf;
    QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (destination_ == Destination::DefaultPrinterOrPdf && !system.isNull()) {
        printer = std::make_unique<QPrinter>(system, QPrinter::HighResolution);
    } else {
        QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (docs.isEmpty()) return false;
        QDir dir(docs);
        if (!dir.exists() && !QDir().mkpath(docs)) return false;
        if (!QFileInfo(docs).isDir()) return false;
        pdf = uniquePdfPath(dir);
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
    }
    printer->setDocName(QString::fromUtf8(platform::kProgramTitle));
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setFullPage(true);

    QPainter painter;
    if (!painter.begin(printer.get())) return false;
    const QRectF sheet = printer->paperRect(QPrinter::DevicePixel);
    const QRectF printableDev = printer->pageRect(QPrinter::DevicePixel);
    const double toDevice = sheet.width() / (210.0 * kPxPerMm);
    const QRectF printable(printableDev.x() / toDevice, printableDev.y() / toDevice,
                           printableDev.width() / toDevice, printableDev.height() / toDevice);
    for (int i = 0; i < pageCount; ++i) {
        if (i > 0 && !printer->newPage()) {
            painter.end();
            return false;
        }
        painter.save();
        painter.scale(toDevice, toDevice);
        painter.setClipRect(QRectF(0, 0, 210.0 * kPxPerMm, 297.0 * kPxPerMm));
        paint(i, painter, printable);
        painter.restore();
    }
    if (!painter.end()) return false;
    if (pdf.isEmpty()) return true;
    QFileInfo written(pdf);
    if (!written.exists() || written.size() == 0) return false;
    lastPdf_ = pdf;
    if (notify)
        notify("Oletustulostinta ei löytynyt. Tuloste tallennettiin PDF-tiedostoon:\r\n" +
               fromQString(QDir::toNativeSeparators(pdf)));
    return true;
}

bool QtPrintSink::deliver(const std::vector<platform::PrintedPage>& pages) {
    if (beforePage) beforePage();
    return out_.print(static_cast<int>(pages.size()), [&pages](int i, QPainter& p, const QRectF&) {
        const platform::PrintedPage& page = pages[static_cast<std::size_t>(i)];
        // The page's own pixels map onto the whole sheet.
        const double sheetW = 210.0 * kPxPerMm, sheetH = 297.0 * kPxPerMm;
        if (page.widthPx > 0 && page.heightPx > 0) p.scale(sheetW / page.widthPx, sheetH / page.heightPx);
        p.setClipRect(QRectF(0, 0, page.widthPx, page.heightPx));
        paintDeviceOps(p, page.list.deviceOps());
    });
}

bool QtScreenCopies::printScreenCopy(platform::Form& form) {
    if (beforeCopy) beforeCopy();
    QWidget* w = clientWidget ? clientWidget(form) : nullptr;
    if (!w || w->width() <= 0 || w->height() <= 0) return false;
    // Rendered at three times the screen's pixels so that texts stay sharp on paper.
    constexpr int kScale = 3;
    QImage image(w->size() * kScale, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // A sheet has no caret: a box of the window that holds the keyboard (the one Qt gave
        // it to when the buttons were hidden for the copy) gives it up while it is rendered.
        // Qt's own focus changes never reach the model.
        QPointer<QWidget> typing = QApplication::focusWidget();
        if (typing && !w->isAncestorOf(typing)) typing = nullptr;
        if (typing) typing->clearFocus();
        QPainter ip(&image);
        ip.scale(kScale, kScale);
        w->render(&ip, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        ip.end();
        if (typing) typing->setFocus(Qt::OtherFocusReason);
    }
    const QSizeF size = w->size();
    return out_.print(1, [&image, size](int, QPainter& p, const QRectF& printable) {
        // A 10 mm margin at least, and the copy scaled to the width that is left
        // (or to the height, for a window taller than the page allows).
        const double margin = 10.0 * kPxPerMm;
        QRectF area = QRectF(margin, margin, 210.0 * kPxPerMm - 2 * margin, 297.0 * kPxPerMm - 2 * margin)
                          .intersected(printable.isEmpty() ? QRectF(0, 0, 1e9, 1e9) : printable);
        if (area.isEmpty()) return;
        double scale = std::min(area.width() / size.width(), area.height() / size.height());
        QRectF target(area.topLeft(), size * scale);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(target, image);
    });
}

}  // namespace morvik::qtui
