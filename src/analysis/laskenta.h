#pragma once
// The stages of the calculation driver Poikkileikkausten_tarkastelut (a procedure of
// the main window), in the order it runs them. Each reads the main window's controls
// and the design state and writes the design state and the controls it corrects.
// Stages 10 to 12 are the only ones that can stop a run: they show the message,
// put the cursor into the box to fix and return false.
#include "state/ohjelma.h"

namespace morvik {

// 1. Beam types: result rows 9 to 11 shown again.
void tulosrivitNakyviin(Ohjelma& o);
// 2. Narrow slab: first support kind and a simply supported span.
void kapeanLaatanTuenta(Ohjelma& o);
// 3. Identifier, grade, class, fire class, diameters, dimensions, aggregate.
void syottojenLuku(Ohjelma& o);
// 4. Given bar count or wide-slab spacing of box 17.
void tankolukuTaiJako(Ohjelma& o);
// 5. Bar sizes against the steel grade, designations, bar index.
void tankokoot(Ohjelma& o);
// 6. Section type settled, type dimensions, slab spacing limits and support kind,
//    crossing bars of a slab's upper layer.
void poikkileikkaustyyppi(Ohjelma& o);
// 7. Minimum and nominal covers of every face.
void suojabetonit(Ohjelma& o);
// 8. Fire-resistance minimum width, thickness and axis distance applied.
void palomitoitus(Ohjelma& o);
// 9. Mandrel of the main bar.
void paaterasTela(Ohjelma& o);
// 10. Beam types: width, web covers, two-leg stirrup, main bar between the legs.
[[nodiscard]] bool uumanLeveys(Ohjelma& o);
// 11. Height, covers over the height, flange and ledge proportions.
[[nodiscard]] bool korkeus(Ohjelma& o);
// 12. Slab width kind; a narrow slab's width-to-thickness rule; slab hint.
[[nodiscard]] bool laatanLeveys(Ohjelma& o);
// 13. The checks are passed: flags of a calculated run.
void tarkistettu(Ohjelma& o);

}  // namespace morvik
