// The capital letters A to Z, Ä and Ö: 100 high, 66 wide (I 32, W 100), the origin at the
// lower left corner. A list that runs back over a stretch draws it twice, as the letters
// were drawn (the right leg of A, the head bar of T).
#include "lettering/glyfimoottori.h"
#include "lettering/kirjaimisto.h"

namespace morvik {

using kirjaimet::kUusiVeto;
using kirjaimet::piirra;
using kirjaimet::Piste;
using platform::Surface;

namespace {

// clang-format off
constexpr Piste kAaa[] = {{0, 0}, {0, -34}, {33, -100}, {66, -34}, {66, 0}, {66, -34}, {0, -34}};
// The stem stands at x = 16 while the foot and head bars start at x = 0, so both stick out 16
// units to the left; the waist is drawn out to (50, -50) and back so the stem can go on down.
constexpr Piste kbee[] = {{0, 0}, {50, 0}, {66, -16}, {66, -34}, {50, -50}, {66, -66}, {66, -84}, {50, -100},
    {0, -100}, {16, -100}, {16, -50}, {50, -50}, {16, -50}, {16, 0}};
constexpr Piste kCee[] = {{66, -16}, {50, 0}, {16, 0}, {0, -16}, {0, -84}, {16, -100}, {50, -100}, {66, -84}};
constexpr Piste kDee[] = {{0, 0}, {50, 0}, {66, -16}, {66, -84}, {50, -100}, {0, -100}, {16, -100}, {16, 0}, {0, 0}};
// The foot runs right to left so that one stroke can climb the stem and finish along the head bar
// at (66, -100), the end point kirjaimisto.h gives; another order would move it.
constexpr Piste kEee[] = {{66, 0}, {0, 0}, {0, -50}, {34, -50}, {0, -50}, {0, -100}, {66, -100}};
constexpr Piste kEff[] = {{0, 0}, {0, -50}, {34, -50}, {0, -50}, {0, -100}, {66, -100}};
constexpr Piste kGee[] = {{50, -50}, {66, -50}, {66, 0}, {16, 0}, {0, -16}, {0, -84}, {16, -100}, {66, -100}};
// Going back to (0, -50) for the bar, and up to (66, -100) before coming down, keeps this to one
// stroke; the upper half of both legs is drawn twice.
constexpr Piste khoo[] = {{0, 0}, {0, -100}, {0, -50}, {66, -50}, {66, -100}, {66, 0}};
// Only 32 wide, so the writer takes 0.5 k off the advance after it: a capital that follows starts
// 100 - 50 = 50 units from this origin, not 100.
constexpr Piste kIii[] = {{0, 0}, {32, 0}, {16, 0}, {16, -100}, {0, -100}, {32, -100}};
constexpr Piste kJii[] = {{0, -16}, {16, 0}, {50, 0}, {66, -16}, {66, -100}};
constexpr Piste kKoo[] = {{0, 0}, {0, -100}, {0, -50}, {16, -50}, {66, -100}, {16, -50}, {66, 0}};
constexpr Piste kEll[] = {{66, 0}, {0, 0}, {0, -100}};
constexpr Piste kEmm[] = {{0, 0}, {0, -100}, {33, -34}, {66, -100}, {66, 0}};
constexpr Piste kEnn[] = {{0, 0}, {0, -100}, {66, 0}, {66, -100}};
// The last point repeats the first because nothing closes a stroke by itself; without it the foot
// bar would be missing.
constexpr Piste kOoo[] = {{16, 0}, {0, -16}, {0, -84}, {16, -100}, {50, -100}, {66, -84}, {66, -16}, {50, 0},
    {16, 0}};
constexpr Piste kPee[] = {{0, 0}, {0, -100}, {50, -100}, {66, -84}, {66, -66}, {50, -50}, {0, -50}};
// The lower right cut, (66, -34) to (34, 0), is wider than that of O so that the tail crosses it
// at (50, -17). The tail needs the break before it, or a line would join (16, 0) to (34, -34). The
// break takes an entry too: these 11 points count as 12 against the limit in piirra.
constexpr Piste kQuu[] = {{16, 0}, {0, -16}, {0, -84}, {16, -100}, {50, -100}, {66, -84}, {66, -34}, {34, 0}, {16, 0},
    kUusiVeto, {34, -34}, {66, 0}};
constexpr Piste kErr[] = {{0, 0}, {0, -100}, {50, -100}, {66, -84}, {66, -66}, {50, -50}, {0, -50}, {16, -50},
    {66, 0}};
// One straight line from (66, -16) to (0, -84) serves as the spine; it passes through (33, -50),
// about which the letter is the same after a half turn.
constexpr Piste kEss[] = {{0, -16}, {16, 0}, {50, 0}, {66, -16}, {0, -84}, {16, -100}, {50, -100}, {66, -84}};
constexpr Piste kTee[] = {{33, 0}, {33, -100}, {0, -100}, {66, -100}};
constexpr Piste kUuu[] = {{0, -100}, {0, -16}, {16, 0}, {50, 0}, {66, -16}, {66, -100}};
constexpr Piste kVee[] = {{0, -100}, {33, 0}, {66, -100}};
// The middle peak reaches only half height. At 100 wide it fills the writer's whole advance, so a
// capital after it starts right at its edge.
constexpr Piste kWww[] = {{0, -100}, {32, 0}, {48, -50}, {66, 0}, {100, -100}};
constexpr Piste kExx[] = {{0, 0}, {66, -100}, {33, -50}, {0, -100}, {66, 0}};
constexpr Piste kYyy[] = {{33, 0}, {33, -50}, {0, -100}, {33, -50}, {66, -100}};
constexpr Piste kZzz[] = {{66, 0}, {0, 0}, {66, -100}, {0, -100}};
// The points of A, then two upright dashes in the free corners beside its peak. At y = -84 the
// left slope is at x = 25, well clear of the dash at x = 0.
constexpr Piste kÄää[] = {{0, 0}, {0, -34}, {33, -100}, {66, -34}, {66, 0}, {66, -34}, {0, -34}, kUusiVeto, {0, -84},
    {0, -100}, kUusiVeto, {66, -84}, {66, -100}};
// The body is a square-cornered box only 66 high, which leaves 18 units below the dashes and keeps
// the whole letter within 100.
constexpr Piste kÖöö[] = {{0, 0}, {0, -66}, {66, -66}, {66, 0}, {0, 0}, kUusiVeto, {16, -84}, {16, -100}, kUusiVeto,
    {50, -84}, {50, -100}};
// clang-format on

}  // namespace

// The array is passed by its own name, not as a pointer, so that piirra can deduce its length and
// check it at compile time. The same holds for every letter below.
void Aaa(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kAaa); }
void bee(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kbee); }
void Cee(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kCee); }
void Dee(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kDee); }
void Eee(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kEee); }
void Eff(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kEff); }
void Gee(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kGee); }
void hoo(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, khoo); }
void Iii(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kIii); }
void Jii(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kJii); }
void Koo(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kKoo); }
void Ell(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kEll); }
void Emm(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kEmm); }
void Enn(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kEnn); }
void Ooo(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kOoo); }
void Pee(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kPee); }
void Quu(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kQuu); }
void Err(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kErr); }
void Ess(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kEss); }
void Tee(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kTee); }
void Uuu(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kUuu); }
void Vee(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kVee); }
void Www(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kWww); }
// No key in the writer's table leads here, so an X in a written text leaves a gap; the glyph is
// drawn only when called directly. Zzz is in the same position.
void Exx(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kExx); }
void Yyy(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kYyy); }
void Zzz(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kZzz); }
void Äää(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kÄää); }
void Ööö(Surface& formi, double x, double y, double kike, double kikulma) { piirra(formi, x, y, kike, kikulma, kÖöö); }

}  // namespace morvik
