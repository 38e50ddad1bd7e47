// Where the real windows open on a screen of a chosen size, and the picture window's note box:
// the slab's note read whole on the screen and on the printed copy, without a caret.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <string>
#include <utility>
#include <vector>

#include "diagrams/kuva.h"
#include "materials/graafeja.h"
#include "materials/rasitusikkunat.h"
#include "platform/draw/font_metrics.h"
#include "qt_test_support.h"

namespace {

using namespace morvik_gui;

QRect outerPixels(const platform::Form& f) {
    constexpr double k = platform::kTwipsPerPixel;
    return QRect(static_cast<int>(std::lround(f.Left / k)), static_cast<int>(std::lround(f.Top / k)),
                 static_cast<int>(std::lround(f.Width() / k)), static_cast<int>(std::lround(f.Height() / k)));
}

class IkkunatQtTest : public ProgramFixture, public ::testing::WithParamInterface<QSize> {
protected:
    platform::FixedScreen screen{GetParam().width(), GetParam().height()};
    platform::ScreenService* naytto() override { return &screen; }

    void napsauta(platform::Control& c) {
        click(adapter->widgetFor(c));
        settle();
    }
    // The window as it stands on the screen, checked against the place the model gave it.
    QRect paikka(const platform::Form& f) {
        QWidget* w = adapter->windowWidget(f);
        EXPECT_NE(w, nullptr) << f.name();
        if (!w) return {};
        EXPECT_TRUE(w->isVisible()) << f.name();
        const QRect malli = outerPixels(f);
        EXPECT_EQ(w->frameGeometry().topLeft(), malli.topLeft()) << f.name();
        // The real window never outgrows the outer size the model places it by.
        EXPECT_LE(w->frameGeometry().width(), malli.width()) << f.name();
        EXPECT_LE(w->frameGeometry().height(), malli.height()) << f.name();
        return w->frameGeometry();
    }
};

TEST_P(IkkunatQtTest, TheWindowsOpenWhollyOnTheScreenAndThePictureBesideTheMainWindow) {
    const QRect ruutu(QPoint(0, 0), GetParam());
    morvik::Ohjelma& o = *ohjelma;
    const QRect emo = paikka(o.Emo());
    // The frame holds the main window whole, as large as the model says, no larger.
    EXPECT_EQ(adapter->frameWindow()->size(), QSize(static_cast<int>(o.Emo().clientPixelWidth()),
                                                    static_cast<int>(o.Emo().clientPixelHeight())));
    napsauta(o.Devezavi().Laskentakasky);
    const QRect kuva = paikka(o.Kuva());
    EXPECT_TRUE(ruutu.contains(emo));
    EXPECT_TRUE(ruutu.contains(kuva));
    // The main window's calculate button and result column, where the screen shows them.
    QWidget* paa = adapter->clientWidget(o.Devezavi());
    const QWidget* laske = adapter->widgetFor(o.Devezavi().Laskentakasky);
    const QRect laskeRuudulla(laske->mapTo(paa->window(), QPoint(0, 0)) + emo.topLeft(), laske->size());
    const QWidget* sarake = adapter->widgetFor(o.Devezavi().Tulostuskotelo[0]);
    const QRect sarakeRuudulla(sarake->mapTo(paa->window(), QPoint(0, 0)) + emo.topLeft(), sarake->size());
    EXPECT_FALSE(kuva.intersects(laskeRuudulla));
    EXPECT_FALSE(kuva.intersects(sarakeRuudulla));
    if (emo.width() + kuva.width() <= ruutu.width()) {
        EXPECT_FALSE(kuva.intersects(emo));
    }

    napsauta(o.Kuva().Command3);
    const QRect graafit = paikka(o.Graafeja());
    EXPECT_TRUE(ruutu.contains(graafit));
    // The exposure classes, opened from their label in the main window.
    click(adapter->widgetFor(o.Devezavi().LabelRas1));
    settle();
    const QRect rasitus = paikka(o.Rasitusluokat());
    EXPECT_TRUE(ruutu.contains(rasitus));

    // The screen as the windows stand on it, back to front, for a person to look at.
    QImage kuvaRuudusta(GetParam(), QImage::Format_RGB32);
    kuvaRuudusta.fill(Qt::black);
    {
        QPainter p(&kuvaRuudusta);
        for (const platform::Form* f : {static_cast<const platform::Form*>(&o.Emo()),
                                         static_cast<const platform::Form*>(&o.Kuva()),
                                         static_cast<const platform::Form*>(&o.Graafeja()),
                                         static_cast<const platform::Form*>(&o.Rasitusluokat())}) {
            QWidget* w = adapter->windowWidget(*f);
            p.drawPixmap(w->frameGeometry().topLeft(), w->grab());
        }
    }
    EXPECT_TRUE(kuvaRuudusta.save(
        pngPath(QStringLiteral("ikkunat_%1x%2.png").arg(GetParam().width()).arg(GetParam().height()))));
}

INSTANTIATE_TEST_SUITE_P(Naytot, IkkunatQtTest, ::testing::Values(QSize(1280, 1024), QSize(1600, 1200)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

// ------------------------------------------------------------------ the slab's note

// The lines the box lays its text out on, and whether any could be scrolled out of sight.
struct Asettelu {
    int rivit = 0;
    bool vierii = false;
};
Asettelu asettelu(QPlainTextEdit* e) {
    Asettelu a;
    for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next()) a.rivit += b.layout()->lineCount();
    a.vierii = e->verticalScrollBar()->maximum() > 0;
    return a;
}

int mallinRivit(const platform::TextBox& t) {
    const platform::FontSpec font{t.FontName(), t.FontSize(), t.FontBold(), t.FontItalic()};
    return platform::wrappedLineCount(font, t.Text(), t.pixelRect().w - 2 * platform::TextBox::kMultiLineInsetPx);
}

struct HuomautusQtTest : LaskentaFixture {
    QPlainTextEdit* laatikko() {
        return qobject_cast<QPlainTextEdit*>(adapter->widgetFor(ohjelma->Kuva().Text1));
    }
};

TEST_F(HuomautusQtTest, TheSlabsNoteShowsWholeGrowingUpward) {
    morvik::Kuva& kuva = ohjelma->Kuva();
    const platform::PixelRect ennen = kuva.Text1.pixelRect();
    leveaLaatta();
    laske();
    QPlainTextEdit* e = laatikko();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->isVisible());
    // The frame and margin the model counts are what the box draws.
    EXPECT_EQ(e->frameWidth() + e->document()->documentMargin(), platform::TextBox::kMultiLineInsetPx);
    const std::string& note = kuva.Text1.Text();
    ASSERT_NE(note.find("400 ja 450\r\n"), std::string::npos) << note;
    EXPECT_EQ(e->toPlainText(), QString::fromStdString(note).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Two lines and the empty one after the closing line break, all in sight; the box grew
    // upward by what they need, its bottom edge where it was.
    Asettelu a = asettelu(e);
    EXPECT_EQ(a.rivit, 3);
    EXPECT_EQ(a.rivit, mallinRivit(kuva.Text1));
    EXPECT_FALSE(a.vierii);
    EXPECT_EQ(e->geometry(), expectedRect(kuva.Text1));
    const platform::PixelRect nyt = kuva.Text1.pixelRect();
    EXPECT_DOUBLE_EQ(nyt.y + nyt.h, ennen.y + ennen.h);
    EXPECT_GT(nyt.h, ennen.h);
    EXPECT_TRUE(adapter->clientWidget(kuva)->grab().save(pngPath(QStringLiteral("laatta_huomautus.png"))));

    // A longer note wraps inside the box, which grows to hold every line, up to its limit;
    // the model and the box break it alike.
    kuva.Text1.setText(note + note);
    adapter->sync();
    settle();
    a = asettelu(e);
    EXPECT_EQ(a.rivit, 5);
    EXPECT_EQ(mallinRivit(kuva.Text1), 5);
    EXPECT_EQ(e->geometry(), expectedRect(kuva.Text1));
    EXPECT_NEAR(kuva.Text1.pixelRect().h, morvik::Kuva::kText1Rivit * 13 + 5, 0.001);
    std::string pitka = "Huom! Teräsjako";
    for (int i = 0; i < 7; ++i) pitka += " maksimimomenttien tai pistekuormien max-alueilla";
    kuva.Text1.setText(pitka);
    adapter->sync();
    settle();
    a = asettelu(e);
    EXPECT_EQ(a.rivit, mallinRivit(kuva.Text1));
    EXPECT_EQ(a.rivit, 3);
    EXPECT_FALSE(a.vierii);
    EXPECT_EQ(e->geometry(), expectedRect(kuva.Text1));
    // The side view empties it: the box is back at its designed place.
    kuva.Text1.setText("");
    adapter->sync();
    settle();
    EXPECT_EQ(e->geometry(), QRect(16, 632, 689, 41));
}

// The screen copy of a slab's picture on paper: both lines of the note, the distribution
// steel's limits at the end of the second included, and no caret in the box, although Qt
// gives the box the keyboard when the buttons are hidden for the copy.
TEST(HuomautusTulostus, TheNoteIsPrintedWholeWithoutACaret) {
    PdfTulostus tulostus;
    ASSERT_TRUE(tulostus.tmp.isValid());
    QString pdf;
    QRect laatikko;
    {
        PdfOhjelma p(tulostus);
        morvik::Ohjelma& ohjelma = p.ohjelma;
        QtAdapter& adapter = p.adapter;
        morvik::Devezavi& dz = ohjelma.Devezavi();
        platform::Application& app = ohjelma.app();
        app.userClick(dz.Picture4);
        app.userClick(dz.Syottokotelo[15]);
        app.userType("220");
        app.userClick(dz.Syottokotelo[6]);
        app.userType("40");
        adapter.sync();
        settle();
        click(adapter.widgetFor(dz.Laskentakasky));
        settle();
        morvik::Kuva& kuva = ohjelma.Kuva();
        ASSERT_TRUE(kuva.Text1.Visible());
        ASSERT_NE(kuva.Text1.Text().find("400 ja 450"), std::string::npos) << kuva.Text1.Text();
        laatikko = adapter.widgetFor(kuva.Text1)->geometry();
        tulostus.boxes.queue(MsgAnswer::OK);
        tulostus.boxes.queue(MsgAnswer::OK);  // the note that names the file
        {
            DocumentsFolder docs(tulostus.tmp.path());
            click(adapter.widgetFor(kuva.Command1));
            settle();
        }
        pdf = tulostus.out.lastPdfPath();
    }
    settle();
    ASSERT_TRUE(QFile::exists(pdf));
    constexpr int kDpi = 192;
    const QImage sivu = pdfSivu(pdf, QStringLiteral("tuloste_laatta_huomautus"), kDpi);
    ASSERT_FALSE(sivu.isNull());
    // The copy of the 731 x 730 window fills the sheet's width inside 10 mm margins.
    const double mm = kDpi / 25.4;
    const double mittakaava = (210 - 20) * mm / 731;
    auto sivulla = [&](double x0, double y0, double x1, double y1) {
        return QRect(QPoint(static_cast<int>(10 * mm + x0 * mittakaava), static_cast<int>(10 * mm + y0 * mittakaava)),
                     QPoint(static_cast<int>(10 * mm + x1 * mittakaava), static_cast<int>(10 * mm + y1 * mittakaava)));
    };
    auto muste = [&](const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (sivu.pixelColor(x, y).lightness() < 160) ++n;
        return n;
    };
    const double x = laatikko.x() + 2, y = laatikko.y() + 2;
    // Line 1 and line 2 carry their text; the second ends in the limits "400 ja 450".
    EXPECT_GT(muste(sivulla(x, y + 1, x + 470, y + 12)), 200);
    EXPECT_GT(muste(sivulla(x, y + 14, x + 420, y + 25)), 200);
    EXPECT_GT(muste(sivulla(x + 400, y + 14, x + 426, y + 25)), 20);
    // The empty third line, where the caret would stand at the end of the text, is blank.
    EXPECT_EQ(muste(sivulla(x - 1, y + 27, x + 200, y + 39)), 0);
}

}  // namespace
