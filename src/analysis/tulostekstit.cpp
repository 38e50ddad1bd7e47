// The numeric result texts of the result column: required and minimum steel, the bar
// or spacing designation, the relative moment and z/d, the redistribution limit, the
// stirrups and the shear resistances; over-utilisation and an exceeded shear
// resistance in red. Also the bar and stirrup texts that the reports reuse.
#include <cstdint>
#include <string>

#include "analysis/taivutus.h"
#include "input/devezavi.h"
#include "materials/materiaalit.h"

namespace morvik {

using namespace platform;

namespace {

constexpr Color kMusta = QBColor(0);
constexpr Color kPunainen = QBColor(12);

}  // namespace

Laatanjaot laatanJaot(const Suunnittelutila& t, double As) {
    Laatanjaot j;
    j.laskettu = t.tankojakoLaskettu;
    const double D2 = t.D * t.D;
    // Without a required area (no design moment) the spacing is the one of the minimum
    // area; so too where the area is so small (a tiny moment) that its spacing is no whole
    // number to show.
    const double sMin = t.Asmin > 0 ? Int(t.bLaatta * 0.785 * D2 / t.Asmin) : 0;
    const double sAs = As > 0 ? Int(t.bLaatta * 0.785 * D2 / As) : 0;
    j.taivutuksesta = As > 0 && sAs <= INT32_MAX;
    if (j.taivutuksesta) j.laskettu = yksittainen(sAs);
    else if (t.Asmin > 0) j.laskettu = yksittainen(sMin);
    const bool annettu = t.annettuTankolukuI != 0;
    if (annettu) j.laskettu = yksittainen(t.annettuJako);
    j.hallitseva = sMin < j.laskettu ? sMin : j.laskettu;
    j.minimista = !annettu && As < t.Asmin;
    return j;
}

void Num_tulostuksia(Ohjelma& o) {
    Suunnittelutila& t = o.tila;
    Devezavi& dz = o.Devezavi();
    auto& r = dz.Tulostuskotelo;
    const char sep = o.locale().decimalSeparator;
    auto plain = [sep](double v) { return defaultText(v, sep); };
    const bool laatta = t.poikkileikkaus() == Tyyppi::Laatta;
    // A bar counts as 0.785 D2, a stirrup leg as 0.785 Dw2; the factor is taken in
    // the order the products are written.
    const double D2 = t.D * t.D;
    const double Dw2 = t.Dw * t.Dw;
    const double tankoala = 0.785 * D2;

    // z/d to three decimals, the product taken as a single so that a value already
    // cut stays as it is (0.9 stays 0.9).
    t.zd = yksittainen(Int(static_cast<double>(yksittainen(1000.0f * t.zd))) / 1000);
    t.As = t.As0;
    t.AsMitoittava = yksittainen(t.As);
    if (t.As < t.Asmin) t.AsMitoittava = yksittainen(t.Asmin);
    // A slab's spacing from the required area is this run's also when it is over-utilised;
    // the spacing of its bars is the one the bending named.
    Laatanjaot jaot;
    if (laatta) {
        r[2].setText(" ");
        r[3].setText(" ");
        jaot = laatanJaot(t, t.As);
        t.tankojakoLaskettu = jaot.laskettu;
    }

    // The steel rows, unless over-utilised.
    if (t.rasitusaste < 1) {
        // The bar count of the text: the required area, or the minimum with the required in
        // brackets. A count is rounded up to the tenth, so that it never stands for less steel
        // than is needed (on its 15-digit form: a tenth computed a hair above stays that tenth).
        const double nAs = roundUpDecimals(t.As / tankoala, 1);
        const double nMin = roundUpDecimals(t.Asmin / tankoala, 1);
        if (t.As >= t.Asmin) t.tankoTeksti = t.paaTeksti + "  " + signBlank(nAs) + " kpl";
        else t.tankoTeksti = t.paaTeksti + "  " + signBlank(nMin) + " kpl" + " (" + signBlank(nAs) + ")";

        // A slab gives its steel as a spacing, with the spacing limits and the distribution steel.
        if (laatta) {
            const bool annettu = t.annettuTankolukuI != 0;
            if (annettu) t.As = t.AsvKt;

            r[13].setText(" ");

            // Red where the spacing of the bars named is too wide.
            const bool liianHarva = t.tankojako > t.smaxPaaMuu;
            r[12].setForeColor(liianHarva ? kPunainen : kMusta);
            r[12].setFontBold(liianHarva);
            r[12].setText("Jako max " + plain(t.smaxPaaMax) + "  (" + defaultText(t.smaxPaaMuu, sep) + ")");

            // The bars named: a wide strip's spacing, where the minimum steel governs with the
            // bending's in brackets, as a beam shows its counts; a member's count.
            t.tankoTeksti2 = t.paaTeksti + "  " + "k/k" + signBlank(t.tankojako);
            if (jaot.minimista && jaot.taivutuksesta)
                t.tankoTeksti2 = t.paaTeksti + "  k/k" + signBlank(t.tankojako) + " (" +
                                 signBlank(t.tankojakoLaskettu) + ")";
            if (t.laattatyyppi == "Kapea") {
                if (t.annettuTankoluku) t.As = t.tankolukuV * 0.785 * D2;
                const std::string jako = t.tankojako > 0 ? " k" + signBlank(Int(t.tankojako)) : std::string();
                t.tankoTeksti2 = t.paaTeksti + jako + "  " + plain(t.tankolukuV) + " kpl";
            }

            r[3].setFontBold(t.Asmin > t.As);
            r[3].setText("As,min =" + signBlank(Int(t.Asmin)));
            r[13].setText("");
            r[2].setText(t.tankoTeksti2);
            if (t.laattatyyppiPalo == 0 || t.laattatyyppiPalo == 3) {
                r[13].setText("As jakoraud =" + signBlank(t.AsJako));
                r[14].setText("Jako enint.    " + plain(t.smaxJakoMax));
            }
        }

        // The steel area, the bar text and the minimum area.
        r[1].setFontBold(!(t.Asmin > t.As));
        r[1].setText("As=  " + signBlank(Int(t.As)));
        if (!laatta) {
            r[2].setText(t.tankoTeksti);
            r[14].setText(" ");
            r[12].setText(" ");
            r[3].setFontBold(t.Asmin > t.As);
            r[3].setText("As,min=" + signBlank(Int(t.Asmin)));
        }
    }

    // The relative moment and z/d, or the over-utilisation in red; a slab's given steel
    // that does not carry MEd, in red with the capacity it has.
    if (t.rasitusaste < 1 && laatta && !t.laattaKantaa) {
        r[5].setForeColor(kPunainen);
        r[5].setText("Kapasiteetti " + defaultText(t.MRdL, sep) + " < MEd !");
    } else if (t.rasitusaste < 1) {
        r[5].setForeColor(kMusta);
        r[5].setText(std::string("(") + " µ= " + signBlank(Int(1000 * t.myy) / 1000) + "   z/d= " + signBlank(t.zd) +
                     " )");
    } else {
        r[5].setForeColor(kPunainen);
        r[5].setText("Rasitusaste !");
        r[1].setText("");
        r[2].setText("");
        r[14].setText("");
    }

    // The redistribution limit, and the shear force red when the struts crush.
    r[6].setText("Mred/Mkimm enintään " + formatNumber(t.MredMkimm, "0.00", sep));
    TextBox& vEd = dz.Syottokotelo[9];
    vEd.setText(signBlank(t.VEd, sep));
    vEd.setForeColor(t.VEd > t.VRdmax ? kPunainen : kMusta);

    // The stirrup texts are built anew every run; fewer than two legs counted
    // (possible for a slab) read as the legs there are.
    r[7].setText("Asw=" + (t.AswMit > 1 ? signBlank(Int(t.AswMit)) : signBlank(0)));
    if (t.AswMit > 0) t.hakajako = Int(t.leikkeisyys * 1000 * 0.785 * Dw2 / t.AswMit);
    const std::string p = t.hakaTeksti + " k";
    t.hakatekstiT = "";
    t.leikkTeksti = "";
    // A spacing wider than the largest allowed is given as the largest, the computed one
    // in brackets.
    auto hakajakoTeksti = [&](double jako) {
        if (jako > t.smaxHaka) return p + signBlank(t.smaxHaka) + " (" + signBlank(jako) + ")";
        return p + signBlank(jako);
    };
    if (t.AswMit > 0) {
        t.leikkTeksti = signBlank(t.leikkeisyys) + " -leikk haat";
        t.hakatekstiT = hakajakoTeksti(t.hakajako);
    }
    if (t.AswS == 0) {
        t.hakatekstiT = "";
        t.leikkTeksti = "";
    } else if (t.AswS > 0) {
        t.hakatekstiT = t.hakatekstiT + " " + plain(t.leikkeisyys) + "-leikkeiset";
    }
    r[8].setText(t.hakatekstiT);
    if (t.VEd > t.VRdmax) {
        r[8].setText("LEIKKAUSKEST. YLI!");
        r[7].setText("LEIKKAUSKEST. YLI!");
    }

    // The shear capacities.
    r[15].setText("VRd,max (45 ast)=" + formatNumber(t.VRdmax45, "####", sep));
    r[16].setText("VRd,max (22 ast)=" + formatNumber(t.VRdmax25, "####", sep));
    r[17].setText("VRd,c(kN)           =" + formatNumber(t.VRdc, "####", sep));

    // The stirrup spacing limit and the minimum stirrups. A slab shows them only where it
    // needs shear reinforcement.
    if (t.AswMin > 0) {
        r[9].setText("Max hakajako " + signBlank(t.smaxHaka));
        r[10].setText("Asw,min s=1000 " + signBlank(Int(t.AswMin)));
    }
    if (laatta)
        for (int i : {9, 10, 11}) r[i].setVisible(t.VEd > t.VRdc);
    if (!laatta) {
        if (t.AswMin > 0)
            t.minhakateksti = hakajakoTeksti(Int(t.leikkeisyys * 1000 * 0.785 * Dw2 / t.AswMin)) + " " +
                              plain(t.leikkeisyys) + "-leikk";
        else
            t.minhakateksti = " ";
        r[11].setText(t.minhakateksti);
    } else {
        // A slab names no minimum stirrups; the report must not print a beam's before it.
        t.minhakateksti = " ";
    }

    // The material values of the strength table.
    Lujuustaulukko(o);
}

}  // namespace morvik
