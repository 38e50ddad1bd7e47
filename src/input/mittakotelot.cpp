#include "input/mittakotelot.h"

namespace morvik {

const std::vector<Mittakotelo>& mittakotelot() {
    // Sizes up to 5 m take in every beam and slab of a building, and each still gives a
    // picture, a bar layout and a box text of four digits; a T-beam's overhang, whose
    // effective width may reach a fifth of a long span, up to 10 m (five digits, in the
    // widest boxes); a slab-like member of given width stays within the 1.5 m its box takes.
    static const std::vector<Mittakotelo> taulu = {
        {3, "Palkin leveys b", 5000, true},
        {4, "Poikkileikkauksen korkeus h", 5000, true},
        {1, "Laatan paksuus hf", 5000, true, true},
        {2, "Vasemman laattaosan leveys", 10000, false},
        {7, "Oikean laattaosan leveys", 10000, false},
        {11, "Leuan korkeus", 5000, false},
        {8, "Vasemman leuan leveys", 5000, false},
        {14, "Oikean leuan leveys", 5000, false},
        {15, "Laatan paksuus h", 5000, true},
        {16, "Laatan leveys", 1500, true},
    };
    return taulu;
}

double suurinKoko(int kotelo) {
    for (const Mittakotelo& m : mittakotelot())
        if (m.kotelo == kotelo) return m.suurin;
    return 0;
}

}  // namespace morvik
