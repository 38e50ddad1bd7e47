#pragma once
// The size boxes of the main window: what a refusal calls each, the largest size it takes,
// and whether it must hold a size. The calculation refuses a size beyond its largest, and
// nothing that reads a box before it takes one as a size.
#include <vector>

namespace morvik {

// One size box: its index in Syottokotelo, its name at the head of a sentence, the largest
// size it takes (mm), whether it must hold a size (where not, 0 or an empty box means
// none), and whether 0 is no size of it (a flange of no thickness is no flange). The flange
// thickness must hold one only while an overhang makes a flange.
struct Mittakotelo {
    int kotelo;
    const char* nimi;
    double suurin;
    bool tarvitaan;
    bool nollaEiKoko = false;
};

// Every size box, in the order a calculation checks them.
const std::vector<Mittakotelo>& mittakotelot();
// The largest size box kotelo takes; 0 for a box that holds no size.
double suurinKoko(int kotelo);

}  // namespace morvik
