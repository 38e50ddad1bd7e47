/*
 * Keeps a bar layout per bar index: counts, row counts, spacings, coordinates and steel areas,
 * read and written through members that check their subscripts first. Bar, row and position
 * numbers start at 1 and go through paikka, which throws std::out_of_range before an array is
 * touched, so a bad index changes nothing. The numeric setters that narrow a double go through the
 * platform stores and hand back their bool, so a bad index and the outcome of a store reach the
 * caller by different ways.
 */
#include "state/tankosijoittelu.h"

#include <stdexcept>
#include <string>

#include "platform/text/numbers.h"

namespace morvik {

namespace {

[[noreturn, gnu::cold, gnu::noinline]] void ulkona(int arvo, int ylaraja, const char* mika) {
    // With arvo 0, ylaraja 15 and mika "bar index" the text reads "Tankosijoittelu: bar index 0
    // outside 1..15".
    throw std::out_of_range(std::string("Tankosijoittelu: ") + mika + " " + std::to_string(arvo) + " outside 1.." +
                            std::to_string(ylaraja));
}

// Asked for at every bar the tension layout reads or writes: the check inline, the message
// built out of the way.
inline std::size_t paikka(int arvo, int ylaraja, const char* mika) {
    // Compared while still a signed int: after the cast below, -1 would be a huge subscript.
    if (arvo < 1 || arvo > ylaraja) [[unlikely]]
        ulkona(arvo, ylaraja, mika);
    // No 1 is subtracted, so number 1 reads slot 1 and slot 0 is never reached through here.
    return static_cast<std::size_t>(arvo);
}

std::size_t koko(int i) { return paikka(i, Tankosijoittelu::kKokoja, "bar index"); }

}  // namespace

std::int16_t Tankosijoittelu::nKoko(int i) const { return nKoko_[koko(i)]; }
std::int16_t Tankosijoittelu::rivitKoko(int i) const { return rivitKoko_[koko(i)]; }
float Tankosijoittelu::jako(int i) const { return jako_[koko(i)]; }
double Tankosijoittelu::AsTaulu(int i) const { return AsTaulu_[koko(i)]; }

std::int16_t Tankosijoittelu::nRivi(int i, int r) const {
    // The row limit is kRivilukuja, while the coordinates use kKoordinaattirivit; a row accepted
    // by one need not be accepted by the other.
    return nRivi_[koko(i)][paikka(r, kRivilukuja, "row")];
}

std::int16_t Tankosijoittelu::xTanko(int i, int r, int j) const {
    return xTanko_[koko(i)][paikka(r, kKoordinaattirivit, "row")][paikka(j, kRivinTankoja, "bar")];
}

std::int16_t Tankosijoittelu::yTanko(int i, int r, int j) const {
    return yTanko_[koko(i)][paikka(r, kKoordinaattirivit, "row")][paikka(j, kRivinTankoja, "bar")];
}

double Tankosijoittelu::yRivi(int i, int r) const { return yRivi_[koko(i)][paikka(r, kKoordinaattirivit, "row")]; }

bool Tankosijoittelu::asetaNKoko(int i, double v) { return platform::storeInt16(nKoko_[koko(i)], v); }
bool Tankosijoittelu::asetaRivitKoko(int i, double v) { return platform::storeInt16(rivitKoko_[koko(i)], v); }
bool Tankosijoittelu::asetaJako(int i, double v) { return platform::storeSingle(jako_[koko(i)], v); }
// A double is stored as it comes, with no narrowing to check, hence no result to return.
void Tankosijoittelu::asetaAsTaulu(int i, double v) { AsTaulu_[koko(i)] = v; }

void Tankosijoittelu::asetaYRivi(int i, int r, double v) { yRivi_[koko(i)][paikka(r, kKoordinaattirivit, "row")] = v; }

bool Tankosijoittelu::asetaNRivi(int i, int r, double v) {
    return platform::storeInt16(nRivi_[koko(i)][paikka(r, kRivilukuja, "row")], v);
}

bool Tankosijoittelu::asetaXTanko(int i, int r, int j, double v) {
    return platform::storeInt16(
        xTanko_[koko(i)][paikka(r, kKoordinaattirivit, "row")][paikka(j, kRivinTankoja, "bar")], v);
}

bool Tankosijoittelu::asetaYTanko(int i, int r, int j, double v) {
    return platform::storeInt16(
        yTanko_[koko(i)][paikka(r, kKoordinaattirivit, "row")][paikka(j, kRivinTankoja, "bar")], v);
}

Tankosijoittelu::Kentat Tankosijoittelu::kentat(int i) {
    // One check of the bar index serves all eight fields; row and bar numbers are not checked
    // here.
    const std::size_t k = koko(i);
    return Kentat{nKoko_[k], rivitKoko_[k], nRivi_[k], jako_[k], xTanko_[k], yTanko_[k], yRivi_[k], AsTaulu_[k]};
}

// Clears the bars per row only; nKoko, rivitKoko and the coordinates keep their values.
void Tankosijoittelu::nollaaRivit(int i) { nRivi_[koko(i)].fill(0); }

// Resets every field that kentat hands out, for this bar index alone; a field added there needs
// its reset here too, or old values survive.
void Tankosijoittelu::tyhjennaPaikka(int i) {
    const std::size_t k = koko(i);
    nKoko_[k] = 0;
    rivitKoko_[k] = 0;
    nRivi_[k].fill(0);
    jako_[k] = 0;
    xTanko_[k] = {};
    yTanko_[k] = {};
    yRivi_[k] = {};
    AsTaulu_[k] = 0;
}

}  // namespace morvik
