// The digits and the signs ">", "<", "," and "=": grid points as 16-bit constants, the
// strokes in the order drawn. A stretch that a list runs back over is drawn twice (the
// foot of "1", the middle bars of "3" and "8"), and ">" and "<" draw their bar on the
// baseline first, so they read as greater-or-equal and less-or-equal signs.
#include "lettering/glyfimoottori.h"
#include "lettering/kirjaimisto.h"

namespace morvik {

using kirjaimet::kUusiVeto;
using kirjaimet::piirra;
using kirjaimet::Piste;
using platform::Surface;

namespace {

// clang-format off
constexpr Piste kYksi[] = {{0, 0}, {30, 0}, {15, 0}, {15, -100}, {-5, -75}};
// The foot is drawn out to (65, 0) and back to the origin before the pen climbs the left side, so
// the figure is one unbroken stroke. At 65 units it is wider than the foot of "1", which ends at
// 30.
constexpr Piste kKaksi[] = {{0, 0}, {65, 0}, {0, 0}, {0, -35}, {18, -50}, {50, -50}, {65, -65}, {65, -82}, {50, -100},
    {18, -100}, {0, -82}};
// The lower left hook comes first and is run back over, because the pen has to return to (0, 0)
// before it can go right round the lower bowl. The figure reaches 17 units left of its origin.
constexpr Piste kKolme[] = {{0, 0}, {-17, -18}, {0, 0}, {33, 0}, {50, -17}, {50, -35}, {33, -50}, {17, -50},
    {33, -50}, {50, -65}, {50, -82}, {33, -100}, {0, -100}, {-17, -82}};
// The origin is the foot of the stem, not the left edge: the figure spans x from -50 to 15, so
// most of it lies left of the point passed in.
constexpr Piste kNelja[] = {{0, 0}, {0, -100}, {-50, -35}, {15, -35}};
// Drawn from the bottom up: hook, bowl, left side, and the top bar last, from x = -17 to 50.
constexpr Piste kViisi[] = {{0, 0}, {-17, -17}, {0, 0}, {35, 0}, {50, -17}, {50, -50}, {35, -65}, {-17, -65},
    {-17, -100}, {50, -100}};
// After the bowl the pen goes up to the tip at (33, -100), returns the same way and runs down the
// left side to (0, 0), which closes the bowl.
constexpr Piste kKuusi[] = {{0, 0}, {35, 0}, {50, -17}, {50, -35}, {35, -50}, {-17, -50}, {-17, -65}, {17, -100},
    {33, -100}, {17, -100}, {-17, -65}, {-17, -17}, {0, 0}};
constexpr Piste kSeitseman[] = {{0, 0}, {50, -100}, {-15, -100}};
// The right side is drawn upwards and the left side downwards; the waist at y = -50 is crossed on
// the way, and the last point equals the first, so both loops close.
constexpr Piste kKahdeksan[] = {{0, 0}, {33, 0}, {50, -17}, {50, -35}, {33, -50}, {50, -65}, {50, -82}, {33, -100},
    {0, -100}, {-17, -82}, {-17, -65}, {0, -50}, {33, -50}, {0, -50}, {-17, -35}, {-17, -17}, {0, 0}};
// The last point, (50, -50), lies on the right side between (50, -35) and (50, -82); that is where
// the upper loop closes.
constexpr Piste kYhdeksan[] = {{0, 0}, {16, 0}, {50, -35}, {50, -82}, {35, -100}, {0, -100}, {-17, -82}, {-17, -65},
    {0, -50}, {50, -50}};
constexpr Piste kNolla[] = {{0, 0}, {17, 0}, {34, -17}, {34, -83}, {17, -100}, {0, -100}, {-17, -83}, {-17, -17},
    {0, 0}};
// kUusiVeto parts the bar from the angle; without it the list would run on from (50, 0) to (0,
// -25).
constexpr Piste kSuurempi[] = {{0, 0}, {50, 0}, kUusiVeto, {0, -25}, {50, -50}, {0, -75}};
// The mirror image of kSuurempi about x = 25, each x becoming 50 - x; a change to one list belongs
// in the other too.
constexpr Piste kPienempi[] = {{0, 0}, {50, 0}, kUusiVeto, {50, -25}, {0, -50}, {50, -75}};
// Positive y lies below the baseline, and this is the one list here that goes there.
constexpr Piste kPilkku[] = {{0, 0}, {0, 6}, {-8, 17}};
// The one list that does not start at (0, 0): the bars are centred on the given x, and the lower
// one lies 35 units above the given y.
constexpr Piste kYhtasuuri[] = {{-25, -35}, {25, -35}, kUusiVeto, {-25, -65}, {25, -65}};
// clang-format on

}  // namespace

void Yksi(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kYksi);
}
void Kaksi(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kKaksi);
}
void Kolme(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kKolme);
}
void Nelja(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kNelja);
}
void Viisi(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kViisi);
}
void Kuusi(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kKuusi);
}
void Seitseman(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kSeitseman);
}
void Kahdeksan(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kKahdeksan);
}
void Yhdeksan(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kYhdeksan);
}
void Nolla(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kNolla);
}
void Suurempi(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kSuurempi);
}
void Pienempi(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kPienempi);
}
void Pilkku(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kPilkku);
}
void Yhtasuuri(Surface& formi, double x, double y, double kike, double kikulma) {
    piirra(formi, x, y, kike, kikulma, kYhtasuuri);
}

}  // namespace morvik
