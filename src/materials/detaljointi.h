#pragma once
// Four small rules of reinforcement detailing that the driver, the bar layouts and
// the drawings share. None keeps state of its own.
#include <string>

#include "state/suunnittelutila.h"

namespace morvik {

class Ohjelma;

// Mandrel (bending former) diameter in mm for a bar of diameter D of the steel
// grade laatu. "A500HW" and "B500B" by their table up to 32 mm and 7·D beyond it;
// "B500K" and "B600KX" 6·D; every other grade 4·D up to 16 mm and 7·D beyond.
double Taivutustelanhalk(const std::string& laatu, double D);

// The bar index of D in the bar catalogue into tankoIndeksi, tankoIndeksi2 and
// tankoIndeksiI. A diameter that the catalogue does not hold leaves all three.
void Tankoindeksin_valinta(Suunnittelutila& t);

// Catalogue index 1..15 of the diameter D, or 0 when the catalogue has no such bar.
int tankoindeksi(const Suunnittelutila& t, double D);

// Width in mm of one row of k bars of diameter Da and m bars of diameter Db with the
// clear spacing s (20 mm when s is 0) into leveys; the larger bars widen the gaps
// next to them. A row without bars leaves leveys as the caller had it.
void Tankorivin_leveys(double k, double Da, double m, double Db, double s, double& leveys);

// The note that a beam should have two tension bars, shown when the web between the
// stirrup legs of width B has room for two main bars at the clear spacing tankovali.
void Kahden_tangon_tarkistus(Ohjelma& o, double B);

}  // namespace morvik
