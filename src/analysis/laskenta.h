#pragma once
// The stages of the calculation driver Poikkileikkausten_tarkastelut (a procedure of
// the main window), in the order it runs them. Each reads the main window's controls
// and the design state and writes the design state and the controls it corrects.
// The checks of the sizes and of the geometry are the only ones that can stop a run: they
// show the message, put the cursor into the box to fix and return false.
#include <vector>

#include "state/ohjelma.h"

namespace morvik {

// Beam types: result rows 9 to 11 shown again.
void tulosrivitNakyviin(Ohjelma& o);
// Narrow slab: first support kind and a simply supported span.
void kapeanLaatanTuenta(Ohjelma& o);
// The size boxes of the section being designed, before any size is read: a text that is
// no number (an empty box where a size is required) or a size beyond its largest stops the
// run, with one message naming the box and the cursor in it.
[[nodiscard]] bool mittakoteloidenTarkistus(Ohjelma& o);
// Identifier, grade, class, fire class, diameters, dimensions, aggregate.
void syottojenLuku(Ohjelma& o);
// Given bar count or wide-slab spacing of box 17.
void tankolukuTaiJako(Ohjelma& o);
// Bar sizes against the steel grade, designations, bar index.
void tankokoot(Ohjelma& o);
// Section type settled, type dimensions, slab spacing limits and support kind,
// crossing bars of a slab's upper layer. The sizes are read as magnitudes and a negative
// one is written back as its magnitude.
void poikkileikkaustyyppi(Ohjelma& o);
// The smallest sizes and the proportions of the settled type, before the covers and the
// fire table raise anything: a beam's width, a height with room for its flange or ledges,
// a slab's thickness and a narrow slab's width.
[[nodiscard]] bool mittasuhteet(Ohjelma& o);
// Minimum and nominal covers of every face.
void suojabetonit(Ohjelma& o);
// Fire-resistance minimum width, thickness and axis distance applied.
void palomitoitus(Ohjelma& o);
// Mandrel of the main bar.
void paaterasTela(Ohjelma& o);
// Beam types: web covers, two-leg stirrup, main bar between the legs.
[[nodiscard]] bool uumanLeveys(Ohjelma& o);
// Covers over the height; a ledge high enough for its covers, its stirrup and a bar.
[[nodiscard]] bool korkeus(Ohjelma& o);
// Slab width kind; a narrow slab's width-to-thickness rule; slab hint.
[[nodiscard]] bool laatanLeveys(Ohjelma& o);
// The checks are passed: flags of a calculated run.
void tarkistettu(Ohjelma& o);

}  // namespace morvik
