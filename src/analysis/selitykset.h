#pragma once
// What the help panel and the report say when a calculation gives less than a full
// result: why a bending calculation ended without results, why a bar count or spacing
// typed into box 17 was not used, and the crack-width line of a service state that
// was not found. All these texts are here, in one place.
#include <string>

namespace morvik {

// Why a bending calculation ended without results. Each but the last names a cause the
// program has established; the last says only that there is no result.
enum class Keskeytys {
    Tasapaino,    // layouts carried the concrete force, or the concrete could not carry the
                  // moment at any depth, but no depth was accepted before the depth limit
    Tangot,       // the tension bars fell short of the concrete force (rows full)
    EiMahdu,      // not one bar fits in a row between the stirrup's legs
    AnnettuLuku,  // the count or spacing given in box 17 could not be laid out
    Lukualue,     // a computed value did not fit its store
    Mitat,        // no width, effective depth or concrete strength to search with
    EiRatkaisua,  // no result, and no cause established
};

// The panel text that explains the stop; its lines are joined by CR LF.
std::string keskeytyksenSelitys(Keskeytys syy);

// Why a wide slab's spacing or a narrow slab's count typed into box 17 was not used.
enum class EiKaytetty {
    JakoRajoista,    // a spacing outside 50..400 mm
    LukuRajoista,    // a narrow slab's count outside 2..20
    EiTankoalaa,     // a bar size without an area in the catalogue
};

// The panel text of such a value, its lines joined by CR LF, with the value as typed in the
// program's number form.
std::string tankolukuEiKaytetty(EiKaytetty syy, const std::string& arvo);

// The panel text of a slab's given spacing or count that does not carry the design moment:
// the capacity it has and MEd, each already in the program's number form.
std::string annettuEiKanna(const std::string& kapasiteetti, const std::string& MEd);

// A service figure that this run has not computed: the report's stress, and its crack
// width where the section was not searched (over-utilised).
inline constexpr const char* kEiLaskettu = "ei laskettu";
// The service view's one line in place of the diagram begins so, and goes on with why.
inline constexpr const char* kKayttotilanJannityksia = "Käyttötilan jännityksiä ei laskettu: ";
// Why: an over-utilised section is not searched.
inline constexpr const char* kYliraudoitettu = "poikkileikkaus yliraudoitettu";

// Why the service search found no state.
enum class Kayttotilanpuute {
    Ei,           // it found one
    EiKanna,      // no state up to the concrete's crushing strain carries Mk
    EiMomenttia,  // there is no service moment
    EiTerasta,    // no tension bars, steel area or effective depth to search with
};
// The words that say why, after "ei laskettu: " in the report's crack-width line and after
// kKayttotilanJannityksia in the service view.
const char* kayttotilanPuute(Kayttotilanpuute syy);

}  // namespace morvik
