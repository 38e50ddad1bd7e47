#pragma once
// What a drawing shows, in the client pixels of its surface, read from its display list once
// and kept as the drawing grows: the boxes of its texts, as tekstienAlat reads them, and the
// ink of its lines, boxes, circles, arcs and dots, with a query for the ink a box comes near.
// The picture's placements consult it for every label they place, so each operation of the
// list is read once per drawing, not once per label.
//
// The index follows its list by the list's lineage: while the list only grows at its end, a
// read takes only the operations added since the last one; when the list was cleared (Cls,
// a picture box's BackColor), replaced by another or a copy, or a line of it lengthened in
// place by coalescing, the index reads it anew on its next use. What an operation occupies
// depends on that operation and the scale recorded with it alone, so a later change of the
// surface's scale or size moves nothing already read.
//
// The picture window keeps one for its drawing (Kuva::hakemisto()). Reading the ink costs some
// three hundred instructions an operation that inks (a written text's strokes are passed over
// whole), once per drawing: a calculate press of the start-up rectangle reads some 300 of
// them, and with its texts the index takes about 5 % of the press. A call that finds nothing
// added since the last costs a few instructions; a query then costs the items in the box's
// bands (about 1500 instructions for a label beside the stress block).
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "drawing/tekstialat.h"
#include "platform/draw/display_list.h"

namespace morvik {

// One item of ink in client pixels: a stretch of a line as wide as its pen (Viiva: the
// segment from a to b and everything within puolileveys of it), a filled convex polygon
// (Alue: the corners alku .. alku + maara - 1 of Piirroshakemisto::kulmat, in order round
// it), a filled disc (Kiekko: within sade of a) or a ring (Rengas: from sade - puolileveys to
// sade + puolileveys from a). What the painter inks lies inside it:
//   - a line (of any pen style but invisible; a dashed line counts whole) is one stretch;
//   - a box outline four stretches, one a side; a filled box or a box filled by the fill
//     style a polygon of its four corners, besides its outline;
//   - a circle's outline a ring as wide as the pen, its inside filled by the fill style a
//     disc (an ellipse of a scale not the same both ways: the disc of its largest radius, the
//     ring from its smallest radius to its largest);
//   - an arc a chain of stretches along it, each widened by the most its chord strays from
//     the curve (a quarter of a pixel);
//   - a dot a square about it of the pen's width, at least the pixel that holds it;
//   - a picture painted on the surface the ink of its own drawing where it was painted.
// Printed texts and the stroke-font writer's notes are texts, not ink, and so are the strokes
// the writer draws for a note (the operations that follow it, as many as its glyphs draw): a
// label keeps clear of a text as a box, and of the ink of everything else.
struct Muste {
    enum class Laji { Viiva, Alue, Kiekko, Rengas };
    Laji laji = Laji::Viiva;
    Px a, b;                 // Viiva: the segment's ends; Kiekko, Rengas: a the centre
    double puolileveys = 0;  // Viiva: half its width; Rengas: half the ring's width
    double sade = 0;         // Kiekko: the radius; Rengas: the radius of the ring's middle
    std::uint32_t alku = 0, maara = 0;  // Alue: its corners
    platform::Rgb vari;      // the pen's colour, the fill's for a filled area
    std::size_t op = 0;      // the operation of the list it was drawn by
    // Its bounding box, the width included.
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

class Erillinen;

// The index of one display list, which must outlive it. Not for use from two threads at once.
class Piirroshakemisto {
public:
    explicit Piirroshakemisto(const platform::DisplayList& lista) : lista_(lista) {}

    // Every text of the drawing as it stands, the same as tekstienAlat(lista), in the same
    // order. Reading the operations added since the last call costs about what tekstienAlat
    // spends on them; nothing else is read again. The reference holds until the list changes.
    const std::vector<Tekstiala>& tekstit();
    // The bounds of each of them, in the same order.
    const std::vector<Rajat>& rajat() {
        tekstit();
        return rajat_;
    }

    // Every item of ink of the drawing as it stands, in the order of the list; built on the
    // first call after a change, from the operations added since the last.
    const std::vector<Muste>& muste();
    // The corners of the filled polygons.
    const std::vector<Px>& kulmat() {
        muste();
        return kulmat_;
    }

    // The ink a box comes within vara pixels of (a text's box: a convex quadrilateral, corner
    // after corner round it; a degenerate one is its segment or point), in the order of the
    // list, as indices of muste().
    // Bands kVyo pixels high across the client area find the items whose bounds meet the
    // box's; each of those is then tested exactly, so a query costs the items that reach into
    // the box's bands, not the drawing. Of a slanted box (a band from a figure to its line)
    // an item beyond its reach along its sides' axes has only the test of their meeting made.
    // The answers are kept until the ink changes: the same box asked again costs a look-up.
    std::vector<std::size_t> osumat(const std::array<Px, 4>& laatikko, double vara = 0);
    // Whether the item muste()[i] comes within vara pixels of the box, whoever drew it.
    bool koskee(std::size_t i, const std::array<Px, 4>& laatikko, double vara = 0);
    // Whether any such item is there; stops at the first.
    bool osuuko(const std::array<Px, 4>& laatikko, double vara = 0);
    // Whether any such item meets ehto (asked of them in no set order); stops at the first
    // that does. A test at a figure's every candidate place, which needs no list of them.
    bool osuuko(const std::array<Px, 4>& laatikko, double vara, const std::function<bool(std::size_t)>& ehto);
    // As osumat with vara 0, into v (emptied first) and not sorted: the ink a label keeps
    // clear of, asked for at every step of its search.
    void musteLahella(const std::array<Px, 4>& laatikko, std::vector<std::size_t>& v);

    // The labels placed on the drawing since it was last read anew: the boxes each drew where
    // it was asked for, and the move it was given (vapaaPaikka). A label drawn again the same
    // (a diagram drawn twice) takes the same move, to the bit.
    struct Sijoitus {
        std::vector<Tekstiala> alat;
        double dx = 0, dy = 0;
    };
    std::vector<Sijoitus>& sijoitukset();

    // The figures that stand apart from the section's drawing (a stirrup's detail beside it),
    // each a run of operations of the list from alku to loppu (exclusive): nothing else drawn
    // on the picture may cross one. A run is begun and ended while its figure is drawn
    // (Erillinen); one still open at a read reaches to the list's end.
    struct Jakso {
        std::size_t alku = 0, loppu = 0;
    };
    const std::vector<Jakso>& erilliset();
    // The bounds of each figure apart drawn to its end, in pixels: its ink and the boxes of
    // its texts. Nothing placed after it stands inside them.
    std::vector<Rajat> erillistenRajat();
    // Where the figure apart being drawn now began; none while none is.
    std::optional<std::size_t> avoinErillinen();
    // The least room the ink of the rest of the picture leaves between itself and a figure
    // apart, its lines and the boxes of its texts, in pixels.
    static constexpr double kErillisenVara = 2;
    // The dimension figures written on the drawing: the operation of each one's note, the
    // span it dimensions, its ends a and b in client pixels on its dimension line, and the
    // dimensioning it belongs to (the figures of one are placed together: their spans on one
    // line make a chain).
    struct Mitta {
        std::size_t op = 0;
        Px a, b;
        std::size_t mitoitus = 0;
    };
    const std::vector<Mitta>& mitat();
    // A dimension figure of the given dimensioning about to be written: its note will be the
    // list's next operation.
    void mittaTulossa(Px a, Px b, std::size_t mitoitus);
    // A number for a new dimensioning.
    std::size_t uusiMitoitus() { return ++mitoituksia_; }
    // The room that texts printed later will take (a report printed over the picture after
    // its figures and labels), in client pixels as the surface stands when it is asked for:
    // the placements keep what they place out of it as out of a text. It outlives a clearing
    // of the list; whoever draws replaces it (an empty function: none).
    using Varaaja = std::function<std::vector<Rajat>()>;
    void varaa(Varaaja v) { varaaja_ = std::move(v); }
    std::vector<Rajat> varaukset() const { return varaaja_ ? varaaja_() : std::vector<Rajat>{}; }

    static constexpr double kVyo = 16;

private:
    friend class morvik::Erillinen;
    // The figures and spans noted are those of the drawing as it stands: a list cleared or
    // replaced since they were noted drops them.
    void kirjauksetAjan();
    std::uint64_t kirjausLineage_ = 0;
    std::vector<Jakso> erilliset_;
    std::vector<Mitta> mitat_;
    std::size_t mitoituksia_ = 0;

    // Reads anew when the list is no longer the one read.
    void seuraa();
    // Whether the list is the one read and nothing was added since: its size, lineage and
    // lengthened lines as read (luettu the operations read).
    bool ennallaan(std::size_t koko, std::size_t luettu) const {
        return luettu == koko && lista_.lineage() == lineage_ && lista_.linesLengthened() == pidennetty_;
    }
    // Whether the item comes within vara of the polygon of n corners k. Without etaisyydet the
    // item is known to lie farther than that from it but for how the polygons' meeting is
    // tested, and only that test is made.
    bool lahella(const Muste& m, const std::array<Px, 4>& k, std::size_t n, double vara,
                 bool etaisyydet = true) const;
    // The items that come near the box, to f (which returns false to stop); false when
    // stopped.
    template <class F>
    bool kay(const std::array<Px, 4>& laatikko, double vara, F&& f);
    // The items of one operation of the list (i its index), or of one device operation.
    void lisaaOperaatio(const platform::DrawOp& op, std::size_t i);
    void lisaaMuste(const platform::DeviceOp& d, std::size_t op);
    void lisaaViiva(Px a, Px b, double puolileveys, platform::Rgb vari, std::size_t op);
    void lisaaAlue(std::span<const Px> pisteet, platform::Rgb vari, std::size_t op);
    void lisaaPiste(Px p, int kynanLeveys, platform::Rgb vari, std::size_t op);
    void lisaaYmpyra(Px keski, double rx, double ry, bool taytetty, platform::Rgb taytto, bool kyna,
                     double puolileveys, platform::Rgb vari, std::size_t op);
    // A new item at the end of muste_, to be filled in and then noted in its bands.
    Muste& uusi();
    // The last item noted in each band it reaches into.
    void vyohykkeisiin();
    std::pair<int, int> vyot(double minY, double maxY) const;

    const platform::DisplayList& lista_;
    std::uint64_t lineage_ = 0;
    std::vector<Sijoitus> sijoitukset_;
    Varaaja varaaja_;
    std::uint64_t pidennetty_ = 0;

    // The texts and the operations read for them.
    std::vector<Tekstiala> tekstit_;
    std::vector<Rajat> rajat_;
    std::size_t tekstitLuettu_ = 0;
    // Every text operation read but those drawn again: the hash of its text, its index and
    // that of its box in tekstit_ (-1 where it inks nothing), and the next one of its bucket.
    // Two of them are never drawn the same (the later one would not have been kept), so the
    // one a text matches is the only one.
    struct Nahty {
        std::size_t tiiviste, op;
        int teksti;
        std::uint32_t seuraava;
    };
    std::vector<Nahty> nahdyt_;
    // The first of nahdyt_ in each bucket of a hash table, by the hash of its text (kEi none);
    // a power of two buckets, at least twice as many as the texts.
    std::vector<std::uint32_t> nahtyKorit_;
    void nahtyKoreihin(std::uint32_t i);
    // The operations that are a stroke-font text's strokes: from, to (exclusive).
    struct Vedot {
        std::size_t alku, loppu;
    };
    std::vector<Vedot> vedot_;

    // The ink, its polygons' corners, and the bands across the client area.
    std::vector<Muste> muste_;
    std::vector<Px> kulmat_;
    std::size_t musteLuettu_ = 0;
    std::size_t vedotKohta_ = 0;
    int vyoLuku_ = 0;
    // The items of each band, in the order they were read: a chain of blocks of one pool
    // (kept with its room when the drawing is read anew), so that a band takes no allocation
    // of its own.
    static constexpr std::uint32_t kEi = 0xFFFFFFFF;
    struct Lohko {
        std::uint32_t seuraava = kEi;
        std::uint32_t maara = 0;
        std::array<std::uint32_t, 30> kappaleet;
    };
    struct Vyo {
        std::uint32_t eka = kEi, viimeinen = kEi;
    };
    std::vector<Lohko> lohkot_;
    std::vector<Vyo> vyot_;
    // The query that last met each item, so that one query meets it once.
    std::vector<std::uint32_t> tavattu_;
    std::uint32_t kysely_ = 0;
    std::vector<platform::DeviceOp> laite_;
    // The answers of osumat since the ink last changed (musteVersio_ counts its changes).
    struct Kysely {
        std::array<Px, 4> laatikko;
        double vara = 0;
        bool operator==(const Kysely& k) const;
        struct Tiiviste {
            std::size_t operator()(const Kysely& k) const;
        };
    };
    std::uint64_t musteVersio_ = 0, osumaVersio_ = 0;
    // The bounds of each figure apart drawn to its end, with the list as it was read for them.
    struct LuettuJakso {
        std::size_t alku = 0, loppu = 0;
        std::uint64_t lineage = 0, pidennetty = 0;
        std::optional<Rajat> rajat;
    };
    std::vector<LuettuJakso> erillisetLuetut_;
    std::unordered_map<Kysely, std::vector<std::size_t>, Kysely::Tiiviste> osumaMuisti_;
    // The colour of the operation read last, and what it stands for.
    platform::Color variKoodi_ = 0;
    platform::Rgb vari_ = platform::toRgb(0);
};

// A figure that stands apart, drawn while this lives: the operations added to the list from its
// start to its end make one run of Piirroshakemisto::erilliset().
class Erillinen {
public:
    explicit Erillinen(Piirroshakemisto& h);
    ~Erillinen();
    Erillinen(const Erillinen&) = delete;
    Erillinen& operator=(const Erillinen&) = delete;

private:
    Piirroshakemisto& h_;
    std::size_t indeksi_;
};

}  // namespace morvik
