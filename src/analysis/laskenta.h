#pragma once
// The stages of the calculation driver Poikkileikkausten_tarkastelut (a procedure of
// the main window), in the order it runs them. Each reads the main window's controls
// and the design state and writes the design state and the controls it corrects.
// The three geometric checks (uumanLeveys, korkeus, laatanLeveys) are the only ones
// that can stop a run: they show the message, put the cursor into the box to fix and
// return false.
#include "state/ohjelma.h"

namespace morvik {

// Beam types: result rows 9 to 11 shown again.
void tulosrivitNakyviin(Ohjelma& o);
// Narrow slab: first support kind and a simply supported span.
void kapeanLaatanTuenta(Ohjelma& o);
// Identifier, grade, class, fire class, diameters, dimensions, aggregate.
void syottojenLuku(Ohjelma& o);
// Given bar count or wide-slab spacing of box 17.
void tankolukuTaiJako(Ohjelma& o);
// Bar sizes against the steel grade, designations, bar index.
void tankokoot(Ohjelma& o);
// Section type settled, type dimensions, slab spacing limits and support kind,
// crossing bars of a slab's upper layer. False, with the limits untouched, when a slab's
// spacing limit overflows: the run stops as out of range.
bool poikkileikkaustyyppi(Ohjelma& o);
// Minimum and nominal covers of every face.
void suojabetonit(Ohjelma& o);
// Fire-resistance minimum width, thickness and axis distance applied.
void palomitoitus(Ohjelma& o);
// Mandrel of the main bar.
void paaterasTela(Ohjelma& o);
// Beam types: width, web covers, two-leg stirrup, main bar between the legs.
[[nodiscard]] bool uumanLeveys(Ohjelma& o);
// Height, covers over the height, flange and ledge proportions.
[[nodiscard]] bool korkeus(Ohjelma& o);
// Slab width kind; a narrow slab's width-to-thickness rule; slab hint.
[[nodiscard]] bool laatanLeveys(Ohjelma& o);
// The checks are passed: flags of a calculated run.
void tarkistettu(Ohjelma& o);

}  // namespace morvik
