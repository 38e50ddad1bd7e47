/*
 * Turns a reason code, and in some cases number strings from the caller, into the Finnish words
 * shown to the user. Nothing here reads or changes the program's state, so the functions can be
 * called in any order. Three of them build whole messages of two lines, while the service-state
 * one gives only a fragment that its caller puts after a lead-in.
 */
#include "analysis/selitykset.h"

namespace morvik {

namespace {

constexpr const char* kRivi = "\r\n";
// Three leading spaces match the width of the " - " that opens a message, so the second line
// starts under the first line's text.
constexpr const char* kVapaa = "   Tulokset ovat vapaan mitoituksen mukaiset.";

}  // namespace

std::string keskeytyksenSelitys(Keskeytys syy) {
    // The first operand must become a std::string, since two plain character pointers cannot be
    // added.
    auto kaksi = [](const char* mita, const char* tehtava) { return std::string(mita) + kRivi + tehtava; };
    switch (syy) {
        case Keskeytys::Tasapaino:
            return kaksi(" - Poikkileikkaukselle ei löytynyt tasapainotilaa mitoitusmomentilla, joten tuloksia ei ole.",
                         "   Suurenna poikkileikkausta tai käytä lujempaa betonia.");
        case Keskeytys::Tangot:
            return kaksi(" - Vetotangot eivät mahtuneet neutraaliakselin alapuolelle, joten tuloksia ei ole.",
                         "   Käytä suurempaa tankokokoa tai leveämpää poikkileikkausta.");
        case Keskeytys::EiMahdu:
            return kaksi(" - Pääteräs ei mahdu haan sisään, joten tuloksia ei ole.",
                         "   Käytä pienempää tankokokoa tai leveämpää poikkileikkausta.");
        case Keskeytys::AnnettuLuku:
            return kaksi(" - Annettu tankoluku tai -jako ei toteutunut, joten tuloksia ei ole.",
                         "   Tyhjennä tankoluvun tai -jaon kenttä tai muuta arvoa.");
        case Keskeytys::Lukualue:
            return kaksi(" - Laskenta keskeytyi, koska laskettu arvo ei mahtunut lukualueeseensa. Tuloksia ei ole.",
                         "   Tarkista annetut mitat ja kuormat.");
        case Keskeytys::Mitat:
            return kaksi(
                " - Poikkileikkausta ei voitu laskea: leveys, tehollinen korkeus tai betonin lujuus ei ole "
                "positiivinen.",
                "   Tarkista annetut mitat.");
        case Keskeytys::EiRatkaisua:
            return kaksi(" - Mitoitusmomentille ei löytynyt ratkaisua, joten tuloksia ei ole.",
                         "   Tarkista mitat, tankokoko ja materiaalit.");
    }
    // Reached only by a value outside the enumerators; the caller then gets an empty text.
    return {};
}

// The limits are only worded here and arvo is not checked against them, so a changed limit needs
// its text changed too. With JakoRajoista and "450" the first line says that 450 mm was not used
// because the spacing must be 50...400 mm.
std::string tankolukuEiKaytetty(EiKaytetty syy, const std::string& arvo) {
    const std::string jako = " - Annettua tankojakoa " + arvo + " mm ei käytetty, koska ";
    switch (syy) {
        case EiKaytetty::JakoRajoista: return jako + "jaon on oltava 50...400 mm." + kRivi + kVapaa;
        case EiKaytetty::LukuRajoista:
            return " - Annettua tankolukua " + arvo +
                   " kpl ei käytetty, koska kapean laatan tankoluvun on oltava 2...20." + kRivi + kVapaa;
        case EiKaytetty::EiTankoalaa: return jako + "tankokoolla ei ole pinta-alaa tankotaulukossa." + kRivi + kVapaa;
    }
    return {};
}

// Returns string literals, which stay valid for the whole run and must not be freed. They have no
// dash or full stop because they continue a sentence.
const char* kayttotilanPuute(Kayttotilanpuute syy) {
    switch (syy) {
        case Kayttotilanpuute::Ei: return "";
        case Kayttotilanpuute::EiKanna: return "Mk on vähintään poikkileikkauksen kantokyvyn suuruinen";
        case Kayttotilanpuute::EiMomenttia: return "käyttötilan momenttia Mk ei ole";
        case Kayttotilanpuute::EiTerasta: return "vetoteräksiä tai tehollista korkeutta ei ole";
    }
    return "";
}

// Both numbers are inserted as given, without comparing them.
std::string annettuEiKanna(const std::string& kapasiteetti, const std::string& MEd) {
    return std::string(" - Annettu tankojako tai -luku ei kanna mitoitusmomenttia: laskettu kapasiteetti ") +
           kapasiteetti + " kNm, MEd " + MEd + " kNm." + kRivi +
           "   Tihennä jakoa tai lisää tankoja, tai tyhjennä kenttä, jolloin raudoitus mitoitetaan.";
}

}  // namespace morvik
