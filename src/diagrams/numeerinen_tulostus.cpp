// The numeric report: the input and the results of the last calculation on one printed page,
// with the crack width of the crack-width window and the deflection of the deflection window
// when they were computed after it; after a calculation without a design, its inputs and why
// there is no design. It reads the design state only and changes nothing in it.
#include <string>
#include <string_view>
#include <vector>

#include "input/devezavi.h"
#include "platform/text/numbers.h"
#include "state/ohjelma.h"
#include "state/tulostesivu.h"
#include "state/tulostusilmoitus.h"

namespace morvik {

using namespace platform;

void Devezavi::Tulosta_numeerinen() {
    Application& a = app();
    if (a.MsgBox("Tulostetaan numeerinen tulostus oletuskirjoittimella", MsgButtons::OKCancel,
                 std::string("Kirjoitintulostus")) != MsgAnswer::OK)
        return;
    tulostaIlmoituksin(a, [this] { return Numeerinen_tulostus(); });
}

bool Devezavi::Numeerinen_tulostus() {
    const Suunnittelutila& t = ohjelma_.tila;
    Printer& p = app().printer();
    const char sep = ohjelma_.locale().decimalSeparator;
    Tulostesivu sivu(p);
    // The frame round the text area; the lines are printed inside it.
    p.Box(150, 200, 2000, 2900);
    p.setFontSize(10);

    auto rivi = [&sivu](const std::vector<PrintArg>& osat) { sivu.seuraava(osat); };
    // A label, the value at column n of the line (on the next line when the label passes it).
    auto arvo = [&rivi](std::string_view selite, int sarake, PrintArg v) {
        rivi({selite, PrintArg::Tab(sarake), std::move(v)});
    };
    // A blank printed where the last line left the position; it shows nothing.
    auto valilyonti = [&p] { p.Print(" "); };
    // A single stays a single in its pattern (" 1,15", never its double's digits).
    auto muoto = [sep](auto v, std::string_view kuvio) { return formatNumber(v, kuvio, sep); };
    // Three decimals cut downwards, in the sign-blank form (" .169").
    auto tuhannesosina = [](double v) { return signBlank(Int(1000 * v) / 1000); };

    // The last run found a design; without one the page has the inputs (where the run read
    // them: a run refused before has only an earlier run's in the state) and the help panel's
    // words on why there is no design, and no figure of a design.
    const bool mitoitus = t.mitoitusHyvaksytty;
    auto leikkauksenSyotot = [&] {
        rivi({"******************* Leikkaus ******************"});
        arvo("Murtorajatilan leikkausvoima [kN]=", 65, t.VEd);
        arvo("Ripustettu osuus leikk voimasta [kN] =", 65, t.ripustettu);
    };

    rivi({t.tunnus});
    rivi({t.tyhjaTeksti, PrintArg::Tab(65), " Pvm " + app().today()});
    valilyonti();
    if (t.syototLuettu) {
        rivi({"Työn luokka / osavarm. kert. ter/bet...", PrintArg::Tab(66), t.tyonLuokka, "  ", t.gammaS, t.gammaC});
        rivi({"Betonin lujuusluokka /fcd ", PrintArg::Tab(66), t.betoniluokka, "  ", muoto(t.fcd, "fixed")});
        rivi({"Teräslaatu / fyd/fywd", PrintArg::Tab(66), t.terasLaatu, "  ", muoto(t.fyd, "000"), " ",
              muoto(t.fywd, "000")});
        if (t.tyyppi == "Laatta") {
            arvo("Poikkileikkauksen leveys   B[mm]=", 65, t.bLaatta);
            arvo("Poikkileikkauksen korkeus H[mm]=", 65, t.hLaatta);
            arvo("Poikkileikk tehollinen kork  D[mm]=", 65, t.dLaatta);
        } else {
            arvo("Poikkileikkauksen leveys   B[mm]=", 65, t.B);
            arvo("Poikkileikkauksen korkeus H[mm]=", 65, t.H);
            // Without a design, the depth from the covers that box 5 shows, not the last
            // trial layout's.
            if (mitoitus) arvo("Poikkileikk tehollinen kork  D[mm]=", 65, t.dTanko);
            else arvo("Poikkileikk tehollinen kork  D[mm]=", 65, t.d);
        }
        arvo("Murtorajatilan momentti Mud[kNm]=", 65, t.MEd);
    }
    rivi({" "});

    // ---- Bending ----
    rivi({"****************** Taivutus *******************"});
    rivi({t.tyhjaTeksti});
    if (!mitoitus) {
        std::string_view selitys = t.keskeytysSelitys;
        while (!selitys.empty()) {
            const std::size_t loppu = selitys.find("\r\n");
            rivi({std::string(selitys.substr(0, loppu))});
            selitys = loppu == std::string_view::npos ? std::string_view{} : selitys.substr(loppu + 2);
        }
        if (t.syototLuettu) {
            rivi({" "});
            leikkauksenSyotot();
        }
        return p.EndDoc();
    }
    if (t.rasitusaste < 1) {
        rivi({"w/µ= ", PrintArg::Tab(65), tuhannesosina(t.omega), "  ", tuhannesosina(t.myy)});
        arvo("Laskennallinen vetoteräsmäärä Asv[mm2]=", 65, Int(t.As));
        if (t.palkki == 1) {
            arvo("Vaadittava minimiteräsmäärä Asvmin[mm2]=", 65, Int(t.Asmin));
            arvo("Pääteräkset", 66, t.tankoTeksti);
            if (t.Aspinta > 0) rivi({"As uuma yht[mm]/ 300=" + signBlank(Int(t.Aspinta))});
        }
        if (t.palkki == 0) {
            arvo("Asv min laatta[mm2]=", 65, signBlank(Int(t.Asmin)));
            arvo("Laatan raudoitus ", 66, t.tankoTeksti2);
        }
    }
    arvo("Mumax [kNm]= ", 66, muoto(t.Mumax, "fixed"));
    if (t.rasitusaste >= 1) rivi({PrintArg::Tab(51), "Poikkileikkaus yliraudoitettu!"});
    rivi({"Sallittu tukimomentin pienennys (A500HW, A700HW) " + signBlank(t.tukimomPienennys) + "%"});
    rivi({"Tukimom redusoinnin vaikutus kenttämomentteja suurentavasti otettava huomioon"});
    rivi({" "});
    valilyonti();

    // ---- Shear ----
    leikkauksenSyotot();
    rivi({});
    arvo("VRdmax [kN]=", 66, muoto(t.VRdmax, "Fixed"));
    if (t.VEd <= t.VRdmax) {
        arvo("Tarvittavat leikkaushaat", 65, t.hakatekstiT);
        arvo("Hakojen leikkeisyys ", 65, t.leikkTeksti);
    } else {
        rivi({"Suurenna poikkileikkausta tai betonilujuutta!"});
    }
    valilyonti();
    rivi({"Lisätietoja:"});
    arvo("RakMk B4 mukainen max jako [mm] ", 65, signBlank(t.smaxHaka));
    arvo("Minimi leikkausteräspinta-ala [mm2/m]=", 65, signBlank(Int(t.AswMin)));
    arvo("Teor minimihaat ", 65, t.minhakateksti);
    arvo("Leikkausraudoittamatt rak kapas [kN]", 66, muoto(t.VRdc, "fixed"));
    if (t.VEd <= t.VRdc) {
        rivi({"Leikkausraudoitusta ei tarvita (Vco>=Vud)"});
        if (t.ripustettu > 0) rivi({"Ripustusraudoitus vaaditaan."});
    }

    // ---- Crack width of the crack-width window ----
    if (t.halkeamaLaskettu == 1) {
        rivi({"  "});
        rivi({"************** Halkeaman ominaisleveys ***************"});
        rivi({t.tyhjaTeksti});
        // What the window computed from: the main calculation it was opened on.
        const Suunnittelutila::Halkeamanarvot& oma = t.halkeama;
        arvo("Käyttötilan momentti Mk [kNm]= ", 70, muoto(oma.Mk, "Fixed"));
        rivi({"Teräslaatu/teräslaatua vastaava kerroin kw   ", PrintArg::Tab(70), formatText(oma.terasLaatu, "#######"),
              "  ", muoto(oma.kw, "##.###")});
        const char* asvSelite = "Toimiva vetoteräspinta-ala Asv [mm2]=";
        if (t.palkki == 0) {
            // The spacing that gives Asv per metre with bars of this size; there is none
            // without steel.
            std::vector<PrintArg> osat = {asvSelite, PrintArg::Tab(70), Int(t.Asv), " ", "(", "T", t.paaterKoko};
            if (t.Asv > 0) {
                osat.emplace_back("k");
                osat.emplace_back(Int(785 * t.paaterKoko * t.paaterKoko / t.Asv));
            }
            osat.emplace_back(")");
            rivi(osat);
        }
        if (t.palkki == 1) rivi({asvSelite, PrintArg::Tab(70), Int(t.Asv), " ", "( ", "T", t.paaterKoko, " )"});
        arvo("Raudoituksen vaikutusalueen pinta-ala Ace [mm2]=", 70, t.Ace);
        rivi({"- " + t.tyhjaTeksti + " --"});
        arvo("Laskettu puristuspinnan korkeus x käyttötilassa [mm]=", 70, muoto(t.xHalk, "fixed"));
        arvo("Laskettu sisäinen momenttivarsi z käyttötilassa [mm]=", 70, muoto(t.zHalk, "fixed"));
        arvo("Laskettu halkeamamomentti Mr [kNm]=", 70, muoto(t.MrHalk / 1000000, "Fixed"));
        arvo("Laskettu vetoraud. jänn. käyttötilassa Sigmas [MN/m2]=", 70, muoto(t.sigmaSHalk, "Fixed"));
        arvo("Laskettu raudoituksen venyma käyttötilassa=", 70, muoto(t.epsSm, "##.#######"));
        arvo("Laskettu halkeaman leveys (pitkäaikaiset kuormat)rakenteen pinnassa [mm]=", 70,
             muoto(t.wkBY, "0.000"));
    }

    // ---- Deflection of the deflection window; every value at column 50 ----
    if (t.taipumaLaskettu == 1) {
        rivi({"  "});
        rivi({"********* 1-aukkoisen palkin likim. taipuma ************"});
        // The window's own values, which the main results never are.
        const Suunnittelutila::Taipumanarvot& v = t.taipuma;
        arvo("Käyttötilan momentti Mk[kNm]=", 50, muoto(v.Mk, "Fixed"));
        arvo("Puristuster. et. reunasta [mm]", 50, signBlank(v.a));
        arvo("Palkin vetoteräsmäärä [mm2]", 50, muoto(v.As, "fixed"));
        arvo("Palkin puristusteräsala [mm2] ", 50, muoto(v.Asp, "fixed"));
        arvo("Virumaluku ", 50, signBlank(t.viruma));
        arvo("Kutistuma promillea ", 50, signBlank(t.kutistuma));
        arvo("Pysyvän kuorman suht osuus ", 50, signBlank(v.MkpMk));
        arvo("Halkeamamomentti ", 50, muoto(v.Mr, "fixed"));
        arvo("EI halkeillut poikkil ", 50, muoto(t.EIhalk, "fixed"));
        arvo("EI id  ", 50, muoto(t.EIid, "fixed"));
        arvo("EI efektiivinen ", 50, muoto(t.EIef, "fixed"));
        // The depth the window showed: the main calculation's service depth beside its own
        // section, none beside another (the bending's x would be another run's figure).
        if (v.xTiedossa) arvo("Puristuspuolen kork x[mm] ", 50, muoto(v.xKt, "fixed"));
        else rivi({"Puristuspuolen kork x[mm] "});
        rivi({"--------------------------"});
        rivi({"Taipumaosuudet [mm]:"});
        arvo("f kimmoinen  ", 50, muoto(t.fKimm, "fixed"));
        arvo("f kimmoinen +viruma ", 50, muoto(t.fViruma, "fixed"));
        arvo("f kokonais  ", 50, muoto(t.fKok, "fixed"));
    }
    return p.EndDoc();
}

}  // namespace morvik
