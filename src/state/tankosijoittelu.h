#pragma once
// Where the main bars of one layer set lie in the section: rows used, bars per row,
// the centre of every bar, the spacing and the area provided. The design state holds
// two of them, the tension bars and the top bars.
//
// Every per-size array has a slot for each catalogue size 1..15, so that a grade
// admitting the small sizes never addresses a slot that does not exist. An index
// outside its range is a fault in the calling code: it throws std::out_of_range and
// writes nothing. The 16-bit fields are written through the checked store (nearest,
// halves to even); a value that does not fit is refused and the field keeps its
// value.
#include <array>
#include <cstdint>

namespace morvik {

class Tankosijoittelu {
public:
    static constexpr int kKokoja = 15;         // bar index 1..15
    static constexpr int kRivilukuja = 30;     // nRivi rows 1..30
    static constexpr int kKoordinaattirivit = 20;  // coordinate rows 1..20
    static constexpr int kRivinTankoja = 30;   // bars 1..30 of a row

    std::int16_t nKoko(int i) const;
    std::int16_t rivitKoko(int i) const;
    std::int16_t nRivi(int i, int r) const;
    float jako(int i) const;
    std::int16_t xTanko(int i, int r, int j) const;
    std::int16_t yTanko(int i, int r, int j) const;
    // The depth of row r's bars as the layout worked it out, to the fraction (a T25 row at
    // 499.5), in the units of yTanko, which keeps it to the whole millimetre for the drawing.
    double yRivi(int i, int r) const;
    double AsTaulu(int i) const;

    // False when the value does not fit a 16-bit integer (or a single); the field is
    // then left as it was.
    bool asetaNKoko(int i, double v);
    bool asetaRivitKoko(int i, double v);
    bool asetaNRivi(int i, int r, double v);
    bool asetaJako(int i, double v);
    bool asetaXTanko(int i, int r, int j, double v);
    bool asetaYTanko(int i, int r, int j, double v);
    void asetaYRivi(int i, int r, double v);
    void asetaAsTaulu(int i, double v);

    // nRivi of rows 1..30 of slot i to zero, as a tension layout starts.
    void nollaaRivit(int i);
    // Every field of slot i to zero.
    void tyhjennaPaikka(int i);

    using Rivit = std::array<std::int16_t, kRivilukuja + 1>;
    using Koordinaatit = std::array<std::array<std::int16_t, kRivinTankoja + 1>, kKoordinaattirivit + 1>;
    using RivienSyvyydet = std::array<double, kKoordinaattirivit + 1>;

    // The fields of one bar index, for a writer that places many bars: the index is
    // checked once here (std::out_of_range as above), and the writer keeps rows and
    // bars within 1..30 and 1..20 x 1..30 itself, and stores 16-bit values by the
    // checked store. Indexed from 1 like the rest; element 0 is unused.
    struct Kentat {
        std::int16_t& nKoko;
        std::int16_t& rivitKoko;
        Rivit& nRivi;
        float& jako;
        Koordinaatit& xTanko;
        Koordinaatit& yTanko;
        RivienSyvyydet& yRivi;
        double& AsTaulu;
    };
    Kentat kentat(int i);

private:

    std::array<std::int16_t, kKokoja + 1> nKoko_{};
    std::array<std::int16_t, kKokoja + 1> rivitKoko_{};
    std::array<Rivit, kKokoja + 1> nRivi_{};
    std::array<float, kKokoja + 1> jako_{};
    std::array<Koordinaatit, kKokoja + 1> xTanko_{};
    std::array<Koordinaatit, kKokoja + 1> yTanko_{};
    std::array<RivienSyvyydet, kKokoja + 1> yRivi_{};
    std::array<double, kKokoja + 1> AsTaulu_{};
};

}  // namespace morvik
