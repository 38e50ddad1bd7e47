// The index of a drawing's texts and ink, kept as its display list grows.
#include "drawing/piirroshakemisto.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <numbers>
#include <span>
#include <string_view>

namespace morvik {

using namespace platform;

namespace {

double risti(Px o, Px a, Px b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double pisteenEtaisyys(Px p, Px a, Px b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double n = dx * dx + dy * dy;
    double t = n > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / n : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Whether q lies on the segment a-b, given that it lies on its line.
bool janalla(Px a, Px b, Px q) {
    return std::min(a.x, b.x) <= q.x && q.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= q.y &&
           q.y <= std::max(a.y, b.y);
}

double janojenEtaisyys(Px a, Px b, Px c, Px d) {
    const double d1 = risti(c, d, a), d2 = risti(c, d, b), d3 = risti(a, b, c), d4 = risti(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return 0;
    if ((d1 == 0 && janalla(c, d, a)) || (d2 == 0 && janalla(c, d, b)) || (d3 == 0 && janalla(a, b, c)) ||
        (d4 == 0 && janalla(a, b, d)))
        return 0;
    return std::min({pisteenEtaisyys(a, c, d), pisteenEtaisyys(b, c, d), pisteenEtaisyys(c, a, b),
                     pisteenEtaisyys(d, a, b)});
}

// Whether p lies in the convex polygon (either way round); never in one without area.
bool sisalla(Px p, const Px* q, std::size_t m) {
    if (m < 3) return false;
    bool plus = false, miinus = false;
    for (std::size_t i = 0; i < m; ++i) {
        const double r = risti(q[i], q[(i + 1) % m], p);
        plus |= r > 0;
        miinus |= r < 0;
    }
    return !(plus && miinus) && (plus || miinus);
}

// The distance between two convex polygons of one or more corners (one a point, two a
// segment); 0 where they meet.
double etaisyys(const Px* p, std::size_t n, const Px* q, std::size_t m) {
    if (sisalla(p[0], q, m) || sisalla(q[0], p, n)) return 0;
    double d = 1e300;
    const std::size_t np = n < 3 ? 1 : n, mq = m < 3 ? 1 : m;
    for (std::size_t i = 0; i < np; ++i) {
        for (std::size_t j = 0; j < mq; ++j) {
            d = std::min(d, janojenEtaisyys(p[i], p[(i + 1) % n], q[j], q[(j + 1) % m]));
            if (d == 0) return 0;
        }
    }
    return d;
}

// Whether pisteenEtaisyys(p, a, b) <= raja, to the same answer: the distance's square is
// compared first, and hypot is asked only where the square lies within a trillionth of the
// limit's (the square, its limit and hypot each err by a few units in the last place, so
// outside that margin the square decides as hypot would).
bool pisteenEtaisyysEnintaan(Px p, Px a, Px b, double raja) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double n = dx * dx + dy * dy;
    double t = n > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / n : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = p.x - (a.x + t * dx), ey = p.y - (a.y + t * dy);
    // (A limit this small or large leaves the square to underflow or overflow.)
    if (raja >= 1e-100 && raja <= 1e100) {
        const double s = ex * ex + ey * ey, r2 = raja * raja;
        if (s < r2 * (1 - 1e-12)) return true;
        if (s > r2 * (1 + 1e-12)) return false;
    }
    return std::hypot(ex, ey) <= raja;
}

// Whether etaisyys(p, n, q, m) <= raja, to the same answer for finite corners: the tests by
// which it finds the polygons meeting are made as it makes them, and each distance it takes
// the least of is compared with the limit, the first within it ending the search.
// Without etaisyydet the distances are not taken: the caller knows them all beyond the limit.
bool etaisyysEnintaan(const Px* p, std::size_t n, const Px* q, std::size_t m, double raja, bool etaisyydet) {
    if (!(raja >= 0)) return false;
    if (sisalla(p[0], q, m) || sisalla(q[0], p, n)) return true;
    const std::size_t np = n < 3 ? 1 : n, mq = m < 3 ? 1 : m;
    for (std::size_t i = 0; i < np; ++i) {
        const Px a = p[i], b = p[(i + 1) % n];
        for (std::size_t j = 0; j < mq; ++j) {
            const Px c = q[j], d = q[(j + 1) % m];
            const double d1 = risti(c, d, a), d2 = risti(c, d, b), d3 = risti(a, b, c), d4 = risti(a, b, d);
            if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
                return true;
            if ((d1 == 0 && janalla(c, d, a)) || (d2 == 0 && janalla(c, d, b)) || (d3 == 0 && janalla(a, b, c)) ||
                (d4 == 0 && janalla(a, b, d)))
                return true;
            if (etaisyydet && (pisteenEtaisyysEnintaan(a, c, d, raja) || pisteenEtaisyysEnintaan(b, c, d, raja) ||
                               pisteenEtaisyysEnintaan(c, a, b, raja) || pisteenEtaisyysEnintaan(d, a, b, raja)))
                return true;
        }
    }
    return false;
}

// The corners of a box without repeats: a degenerate box is its segment or its point (corners
// on one line have no inside, and their sides cover the segment).
std::size_t kulmatIlmanToistoja(const std::array<Px, 4>& laatikko, std::array<Px, 4>& k) {
    std::size_t n = 0;
    for (const Px p : laatikko)
        if (std::find(k.begin(), k.begin() + static_cast<std::ptrdiff_t>(n), p) == k.begin() + static_cast<std::ptrdiff_t>(n))
            k[n++] = p;
    return n;
}

// The points of an ellipse's outline from t0 over the span, at most kSuurinPoikkeama from the
// curve between them: the chord of an angle step a strays r (1 - cos(a/2)) from the arc.
constexpr double kSuurinPoikkeama = 0.25;

int jaot(double r, double jannekulma) {
    if (r <= kSuurinPoikkeama) return std::max(1, static_cast<int>(std::ceil(jannekulma / (std::numbers::pi / 2))));
    const double askel = 2 * std::acos(1 - kSuurinPoikkeama / r);
    return std::clamp(static_cast<int>(std::ceil(jannekulma / askel)), 4, 1024);
}

// toRgb, inline: a colour is read for every operation.
Rgb rgb(Color c) {
    const Color r = resolveColor(c);
    return Rgb{static_cast<std::uint8_t>(r & 0xFF), static_cast<std::uint8_t>((r >> 8) & 0xFF),
               static_cast<std::uint8_t>((r >> 16) & 0xFF)};
}

}  // namespace

void Piirroshakemisto::seuraa() {
    const std::vector<DrawOp>& ops = lista_.ops();
    const bool sama = lista_.lineage() == lineage_ && tekstitLuettu_ <= ops.size() && musteLuettu_ <= ops.size();
    if (sama && lista_.linesLengthened() == pidennetty_) return;
    if (!sama) {
        sijoitukset_.clear();
        tekstit_.clear();
        rajat_.clear();
        nahdyt_.clear();
        std::fill(nahtyKorit_.begin(), nahtyKorit_.end(), kEi);
        vedot_.clear();
        tekstitLuettu_ = 0;
    }
    // A line lengthened in place changes the ink only.
    ++musteVersio_;
    muste_.clear();
    kulmat_.clear();
    lohkot_.clear();
    for (Vyo& v : vyot_) v = Vyo{};
    tavattu_.clear();
    musteLuettu_ = 0;
    vedotKohta_ = 0;
    vyoLuku_ = 0;
    lineage_ = lista_.lineage();
    pidennetty_ = lista_.linesLengthened();
}

void Piirroshakemisto::kirjauksetAjan() {
    if (lista_.lineage() == kirjausLineage_) return;
    kirjausLineage_ = lista_.lineage();
    erilliset_.clear();
    mitat_.clear();
}

const std::vector<Piirroshakemisto::Jakso>& Piirroshakemisto::erilliset() {
    kirjauksetAjan();
    const std::size_t koko = lista_.ops().size();
    for (Jakso& e : erilliset_) e.loppu = std::min(e.loppu, koko);
    return erilliset_;
}

std::vector<Rajat> Piirroshakemisto::erillistenRajat() {
    kirjauksetAjan();
    std::vector<Rajat> v;
    const std::vector<DrawOp>& ops = lista_.ops();
    const std::vector<Muste>& m = muste();
    for (const Jakso& e : erilliset_) {
        const std::size_t loppu = std::min(e.loppu, ops.size());
        // One still being drawn is not yet in anyone's way.
        if (e.loppu == static_cast<std::size_t>(-1) || e.alku >= loppu) continue;
        // A run drawn to its end is read once (asked for before every label): its operations
        // and their ink stay as they are until the list is read anew.
        const auto luettu = std::find_if(erillisetLuetut_.begin(), erillisetLuetut_.end(), [&](const LuettuJakso& l) {
            return l.alku == e.alku && l.loppu == loppu && l.lineage == lineage_ && l.pidennetty == pidennetty_;
        });
        if (luettu != erillisetLuetut_.end()) {
            if (luettu->rajat) v.push_back(*luettu->rajat);
            continue;
        }
        Rajat r = Rajat::tyhjat();
        auto i = std::lower_bound(m.begin(), m.end(), e.alku, [](const Muste& a, std::size_t op) { return a.op < op; });
        for (; i != m.end() && i->op < loppu; ++i) {
            Rajat q;
            q.minX = i->minX;
            q.minY = i->minY;
            q.maxX = i->maxX;
            q.maxY = i->maxY;
            r.lisaa(q);
        }
        for (std::size_t j = e.alku; j < loppu; ++j) {
            Tekstiala t;
            if (tekstinAla(lista_, ops[j], t)) r.lisaa(Rajat(t));
        }
        const bool jotain = r.minX <= r.maxX && r.minY <= r.maxY;
        if (jotain) v.push_back(r);
        if (erillisetLuetut_.size() >= 64) erillisetLuetut_.clear();
        erillisetLuetut_.push_back({e.alku, loppu, lineage_, pidennetty_, jotain ? std::optional<Rajat>(r) : std::nullopt});
    }
    return v;
}

std::optional<std::size_t> Piirroshakemisto::avoinErillinen() {
    kirjauksetAjan();
    for (const Jakso& e : erilliset_)
        if (e.loppu == static_cast<std::size_t>(-1)) return e.alku;
    return std::nullopt;
}

const std::vector<Piirroshakemisto::Mitta>& Piirroshakemisto::mitat() {
    kirjauksetAjan();
    return mitat_;
}

void Piirroshakemisto::mittaTulossa(Px a, Px b, std::size_t mitoitus) {
    kirjauksetAjan();
    mitat_.push_back({lista_.ops().size(), a, b, mitoitus});
}

Erillinen::Erillinen(Piirroshakemisto& h) : h_(h) {
    h_.kirjauksetAjan();
    indeksi_ = h_.erilliset_.size();
    const std::size_t alku = h_.lista_.ops().size();
    h_.erilliset_.push_back({alku, static_cast<std::size_t>(-1)});
}

Erillinen::~Erillinen() {
    // A list cleared meanwhile dropped the run.
    if (h_.lista_.lineage() != h_.kirjausLineage_ || indeksi_ >= h_.erilliset_.size()) return;
    h_.erilliset_[indeksi_].loppu = h_.lista_.ops().size();
}

std::vector<Piirroshakemisto::Sijoitus>& Piirroshakemisto::sijoitukset() {
    seuraa();
    return sijoitukset_;
}

void Piirroshakemisto::nahtyKoreihin(std::uint32_t i) {
    Nahty& n = nahdyt_[i];
    std::uint32_t& eka = nahtyKorit_[n.tiiviste & (nahtyKorit_.size() - 1)];
    n.seuraava = eka;
    eka = i;
}

const std::vector<Tekstiala>& Piirroshakemisto::tekstit() {
    const std::vector<DrawOp>& ops = lista_.ops();
    // Asked for at every label: nothing to do while nothing was added.
    if (ennallaan(ops.size(), tekstitLuettu_)) return tekstit_;
    seuraa();
    const std::size_t koko = ops.size();
    for (std::size_t i = tekstitLuettu_; i < koko; ++i) {
        const DrawOp& op = ops[i];
        if (op.kind != OpKind::Text && op.kind != OpKind::Annotation) continue;
        const std::size_t tiiviste = std::hash<std::string_view>{}(op.text);
        int teksti = -1;
        std::uint32_t aiempi = nahtyKorit_.empty() ? kEi : nahtyKorit_[tiiviste & (nahtyKorit_.size() - 1)];
        while (aiempi != kEi &&
               !(nahdyt_[aiempi].tiiviste == tiiviste && samaTeksti(lista_, ops[nahdyt_[aiempi].op], op)))
            aiempi = nahdyt_[aiempi].seuraava;
        if (aiempi != kEi) {
            teksti = nahdyt_[aiempi].teksti;
        } else {
            if (tekstit_.capacity() == 0) {
                tekstit_.reserve(64);
                rajat_.reserve(64);
            }
            // Read into its place, and taken back where it inks nothing.
            if (tekstinAla(lista_, op, tekstit_.emplace_back())) {
                teksti = static_cast<int>(tekstit_.size() - 1);
                rajat_.emplace_back(tekstit_.back());
            } else {
                tekstit_.pop_back();
            }
            nahdyt_.push_back(Nahty{tiiviste, i, teksti, kEi});
            if (2 * nahdyt_.size() > nahtyKorit_.size()) {
                // Twice the buckets, every text put in anew.
                nahtyKorit_.assign(std::max<std::size_t>(64, 2 * nahtyKorit_.size()), kEi);
                for (std::uint32_t i = 0; i < nahdyt_.size(); ++i) nahtyKoreihin(i);
            } else {
                nahtyKoreihin(static_cast<std::uint32_t>(nahdyt_.size() - 1));
            }
        }
        // The strokes of a written text follow its note.
        if (op.kind == OpKind::Annotation && teksti >= 0) {
            const std::size_t n = tekstit_[static_cast<std::size_t>(teksti)].vedot;
            if (n > 0) vedot_.push_back(Vedot{i + 1, i + 1 + n});
        }
    }
    tekstitLuettu_ = koko;
    return tekstit_;
}

std::pair<int, int> Piirroshakemisto::vyot(double minY, double maxY) const {
    // Bands off the window are its edge bands: an item and a box that meet still share one.
    auto vyo = [n = vyoLuku_](double y) {
        const double v = y * (1 / kVyo);
        return !(v >= 1) ? 0 : v >= n ? n - 1 : static_cast<int>(v);
    };
    return {vyo(minY), vyo(maxY)};
}

// Inline in every adder: an item costs little more than its bands.
[[gnu::always_inline]] inline void Piirroshakemisto::vyohykkeisiin() {
    const auto i = static_cast<std::uint32_t>(muste_.size() - 1);
    const auto [v0, v1] = vyot(muste_.back().minY, muste_.back().maxY);
    for (int v = v0; v <= v1; ++v) {
        Vyo& vyo = vyot_[static_cast<std::size_t>(v)];
        if (vyo.viimeinen == kEi || lohkot_[vyo.viimeinen].maara == std::tuple_size_v<decltype(Lohko::kappaleet)>) {
            const auto uusi = static_cast<std::uint32_t>(lohkot_.size());
            lohkot_.emplace_back();
            (vyo.viimeinen == kEi ? vyo.eka : lohkot_[vyo.viimeinen].seuraava) = uusi;
            vyo.viimeinen = uusi;
        }
        Lohko& l = lohkot_[vyo.viimeinen];
        l.kappaleet[l.maara++] = i;
    }
}

Muste& Piirroshakemisto::uusi() { return muste_.emplace_back(); }

void Piirroshakemisto::lisaaViiva(Px a, Px b, double puolileveys, Rgb vari, std::size_t op) {
    Muste& m = uusi();
    m.laji = Muste::Laji::Viiva;
    m.a = a;
    m.b = b;
    m.puolileveys = puolileveys;
    m.vari = vari;
    m.op = op;
    m.minX = std::min(a.x, b.x) - puolileveys;
    m.maxX = std::max(a.x, b.x) + puolileveys;
    m.minY = std::min(a.y, b.y) - puolileveys;
    m.maxY = std::max(a.y, b.y) + puolileveys;
    vyohykkeisiin();
}

void Piirroshakemisto::lisaaAlue(std::span<const Px> pisteet, Rgb vari, std::size_t op) {
    Muste& m = uusi();
    m.laji = Muste::Laji::Alue;
    m.alku = static_cast<std::uint32_t>(kulmat_.size());
    m.maara = static_cast<std::uint32_t>(pisteet.size());
    m.vari = vari;
    m.op = op;
    m.minX = m.minY = 1e300;
    m.maxX = m.maxY = -1e300;
    for (const Px p : pisteet) {
        kulmat_.push_back(p);
        m.minX = std::min(m.minX, p.x);
        m.maxX = std::max(m.maxX, p.x);
        m.minY = std::min(m.minY, p.y);
        m.maxY = std::max(m.maxY, p.y);
    }
    vyohykkeisiin();
}

void Piirroshakemisto::lisaaYmpyra(Px keski, double rx, double ry, bool taytetty, Rgb taytto, bool kyna,
                                   double puolileveys, Rgb vari, std::size_t op) {
    // An ellipse of a scale not the same both ways is taken at its largest radius, and its
    // outline as the ring from the smallest to the largest.
    Muste m;
    m.a = keski;
    m.op = op;
    auto lisaa = [&] {
        uusi() = m;
        vyohykkeisiin();
    };
    if (taytetty) {
        m.laji = Muste::Laji::Kiekko;
        m.sade = std::max(rx, ry);
        m.vari = taytto;
        m.minX = keski.x - m.sade;
        m.maxX = keski.x + m.sade;
        m.minY = keski.y - m.sade;
        m.maxY = keski.y + m.sade;
        lisaa();
    }
    if (kyna) {
        m.laji = Muste::Laji::Rengas;
        m.sade = (rx + ry) / 2;
        m.puolileveys = puolileveys + std::abs(rx - ry) / 2;
        m.vari = vari;
        const double ulko = m.sade + m.puolileveys;
        m.minX = keski.x - ulko;
        m.maxX = keski.x + ulko;
        m.minY = keski.y - ulko;
        m.maxY = keski.y + ulko;
        lisaa();
    }
}

void Piirroshakemisto::lisaaMuste(const DeviceOp& d, std::size_t op) {
    const bool kyna = d.penStyle != PenStyle::None;
    const double puoli = d.penWidth / 2.0;
    switch (d.kind) {
        case DeviceOp::Kind::Line:
            if (kyna) lisaaViiva(Px{d.x1, d.y1}, Px{d.x2, d.y2}, puoli, d.pen, op);
            return;
        case DeviceOp::Kind::Rect: {
            const Px k[4] = {{d.x1, d.y1}, {d.x2, d.y1}, {d.x2, d.y2}, {d.x1, d.y2}};
            if (d.filled) lisaaAlue(k, d.fill, op);
            if (kyna)
                for (int i = 0; i < 4; ++i) lisaaViiva(k[i], k[(i + 1) % 4], puoli, d.pen, op);
            return;
        }
        case DeviceOp::Kind::Ellipse:
            lisaaYmpyra(Px{d.x1, d.y1}, d.rx, d.ry, d.filled, d.fill, kyna, puoli, d.pen, op);
            return;
        case DeviceOp::Kind::Arc: {
            // A chain of chords, each widened by the most it strays from the curve.
            const double r = std::max(d.rx, d.ry);
            const int n = jaot(r, d.spanAngle);
            const double askel = d.spanAngle / n;
            auto kohta = [&](double t) { return Px{d.x1 + d.rx * std::cos(t), d.y1 - d.ry * std::sin(t)}; };
            const double poikkeama = r * (1 - std::cos(askel / 2));
            if (kyna) {
                // Each chord's end is the next one's start.
                Px p = kohta(d.startAngle + 0 * askel);
                for (int i = 0; i < n; ++i) {
                    const Px q = kohta(d.startAngle + (i + 1) * askel);
                    lisaaViiva(p, q, puoli + poikkeama, d.pen, op);
                    p = q;
                }
            }
            return;
        }
        case DeviceOp::Kind::Dot:
            lisaaPiste(Px{d.x1, d.y1}, d.penWidth, d.pen, op);
            return;
        case DeviceOp::Kind::Text: return;
    }
}

void Piirroshakemisto::lisaaPiste(Px p, int kynanLeveys, Rgb vari, std::size_t op) {
    // The pen's width about the point, and at least the pixel that holds it.
    const double s = std::max(kynanLeveys / 2.0, 1.0);
    const Px k[4] = {{p.x - s, p.y - s}, {p.x + s, p.y - s}, {p.x + s, p.y + s}, {p.x - s, p.y + s}};
    lisaaAlue(k, vari, op);
}

void Piirroshakemisto::lisaaOperaatio(const DrawOp& op, std::size_t i) {
    // The kinds a drawing is made of, converted as deviceOps converts them (a line, box or
    // circle that lies far outside the window is kept whole: it is in no text's way); an arc
    // and a painted picture through deviceOps itself.
    const DrawState& tila = lista_.stateOf(op);
    const ScaleSnapshot& s = tila.scale;
    const Px a{s.toDeviceX(op.x1), s.toDeviceY(op.y1)};
    const bool kyna = tila.drawStyle != 5;
    const double puoli = tila.penWidthPx() / 2.0;
    if (op.color != variKoodi_) {
        variKoodi_ = op.color;
        vari_ = rgb(op.color);
    }
    const Rgb vari = vari_;
    switch (op.kind) {
        case OpKind::Line:
            if (kyna) lisaaViiva(a, Px{s.toDeviceX(op.x2), s.toDeviceY(op.y2)}, puoli, vari, i);
            return;
        case OpKind::Box:
        case OpKind::FilledBox: {
            const Px b{s.toDeviceX(op.x2), s.toDeviceY(op.y2)};
            const Px k[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
            const bool taytetty = op.kind == OpKind::FilledBox || tila.fillStyle == 0;
            if (taytetty) lisaaAlue(k, op.kind == OpKind::FilledBox ? vari : rgb(tila.fillColor), i);
            if (kyna || op.kind == OpKind::FilledBox)
                for (int j = 0; j < 4; ++j) lisaaViiva(k[j], k[(j + 1) % 4], puoli, vari, i);
            return;
        }
        case OpKind::Dot: lisaaPiste(a, tila.penWidthPx(), vari, i); return;
        case OpKind::Circle:
            lisaaYmpyra(a, op.radius * std::fabs(s.pixelsPerUnitX), op.radius * std::fabs(s.pixelsPerUnitY),
                        tila.fillStyle == 0, rgb(tila.fillColor), kyna, puoli, vari, i);
            return;
        case OpKind::Text:
        case OpKind::Annotation: return;
        case OpKind::Arc:
        case OpKind::Picture:
            laite_.clear();
            lista_.appendDeviceOps(op, laite_);
            for (const DeviceOp& d : laite_) lisaaMuste(d, i);
            return;
    }
}

const std::vector<Muste>& Piirroshakemisto::muste() {
    const std::vector<DrawOp>& ops = lista_.ops();
    // Asked for at every label: nothing to do while nothing was added.
    if (tekstitLuettu_ == ops.size() && ennallaan(ops.size(), musteLuettu_)) return muste_;
    tekstit();
    if (musteLuettu_ == ops.size()) return muste_;
    if (vyoLuku_ == 0) {
        // The bands span the client area the list's first operation was drawn for.
        const ScaleSnapshot& s = lista_.stateOf(ops[musteLuettu_]).scale;
        vyoLuku_ = std::clamp(static_cast<int>(std::ceil(s.pixelHeight / kVyo)), 1, 4096);
        if (vyot_.size() < static_cast<std::size_t>(vyoLuku_)) vyot_.resize(static_cast<std::size_t>(vyoLuku_));
    }
    // Room for what is to be read, grown as a vector grows (an item or so an operation).
    const std::size_t tulossa = muste_.size() + (ops.size() - musteLuettu_) + 8;
    if (muste_.capacity() < tulossa) muste_.reserve(std::max(tulossa, 2 * muste_.capacity()));
    if (lohkot_.capacity() == 0) lohkot_.reserve(static_cast<std::size_t>(2 * vyoLuku_) + 16);
    if (kulmat_.capacity() == 0) kulmat_.reserve(64);
    const std::size_t koko = ops.size();
    for (std::size_t i = musteLuettu_; i < koko; ++i) {
        const DrawOp& op = ops[i];
        if (op.kind == OpKind::Text || op.kind == OpKind::Annotation) continue;
        // A text's strokes are the text's: the rest of them are passed over at once.
        while (vedotKohta_ < vedot_.size() && vedot_[vedotKohta_].loppu <= i) ++vedotKohta_;
        if (vedotKohta_ < vedot_.size() && vedot_[vedotKohta_].alku <= i) {
            i = std::min(koko, vedot_[vedotKohta_].loppu) - 1;
            continue;
        }
        lisaaOperaatio(op, i);
    }
    musteLuettu_ = koko;
    ++musteVersio_;
    tavattu_.resize(muste_.size(), 0);
    return muste_;
}

bool Piirroshakemisto::lahella(const Muste& m, const std::array<Px, 4>& k, std::size_t n, double vara,
                               bool etaisyydet) const {
    // Corners beyond what a double holds are left to the whole measure, to its last quirk.
    const bool tarkka = !std::isfinite(m.minX) || !std::isfinite(m.maxX) || !std::isfinite(m.minY) ||
                        !std::isfinite(m.maxY) || !std::all_of(k.begin(), k.begin() + static_cast<std::ptrdiff_t>(n),
                                                                [](Px p) { return std::isfinite(p.x) && std::isfinite(p.y); });
    auto enintaan = [&](const Px* p, std::size_t pn, double raja) {
        return tarkka ? etaisyys(p, pn, k.data(), n) <= raja : etaisyysEnintaan(p, pn, k.data(), n, raja, etaisyydet);
    };
    switch (m.laji) {
        case Muste::Laji::Viiva: {
            const Px jana[2] = {m.a, m.b};
            return enintaan(jana, 2, m.puolileveys + vara);
        }
        case Muste::Laji::Alue: return enintaan(&kulmat_[m.alku], m.maara, vara);
        case Muste::Laji::Kiekko: return enintaan(&m.a, 1, m.sade + vara);
        case Muste::Laji::Rengas: {
            // The ring meets the box unless the box lies wholly outside it or wholly within its
            // hole: its nearest point beyond the outer edge, or its farthest inside the inner.
            if (!enintaan(&m.a, 1, m.sade + m.puolileveys + vara)) return false;
            double kaukaisin = 0;
            for (std::size_t i = 0; i < n; ++i) kaukaisin = std::max(kaukaisin, std::hypot(k[i].x - m.a.x, k[i].y - m.a.y));
            return kaukaisin >= m.sade - m.puolileveys - vara;
        }
    }
    return false;
}

bool Piirroshakemisto::koskee(std::size_t i, const std::array<Px, 4>& laatikko, double vara) {
    muste();
    std::array<Px, 4> k{};
    const std::size_t n = kulmatIlmanToistoja(laatikko, k);
    return lahella(muste_.at(i), k, n, vara);
}

template <class F>
bool Piirroshakemisto::kay(const std::array<Px, 4>& laatikko, double vara, F&& f) {
    muste();
    if (muste_.empty()) return true;
    std::array<Px, 4> k{};
    const std::size_t n = kulmatIlmanToistoja(laatikko, k);
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (std::size_t i = 0; i < n; ++i) {
        minX = std::min(minX, k[i].x);
        maxX = std::max(maxX, k[i].x);
        minY = std::min(minY, k[i].y);
        maxY = std::max(maxY, k[i].y);
    }
    minX -= vara;
    minY -= vara;
    maxX += vara;
    maxY += vara;
    if (++kysely_ == 0) {
        std::fill(tavattu_.begin(), tavattu_.end(), 0);
        kysely_ = 1;
    }
    // A slanted box (a figure's box at an angle, a band from a figure to its line) reaches
    // far less than its bounds: an item whose extent along either axis square to its sides
    // lies beyond the box's by more than the limit, with room for the rounding, is too far
    // to be near it, and only the test of their meeting is made for it.
    struct Akseli {
        double nx = 0, ny = 0, lo = 0, hi = 0;
    };
    std::array<Akseli, 2> akselit{};
    std::size_t akseleita = 0;
    double suurin = 0;
    for (std::size_t i = 0; i < n; ++i) suurin = std::max({suurin, std::abs(k[i].x), std::abs(k[i].y)});
    if (n >= 3 && std::isfinite(suurin)) {
        for (std::size_t e = 0; e < 2; ++e) {
            const double ex = k[e + 1].x - k[e].x, ey = k[e + 1].y - k[e].y;
            if (ex == 0 || ey == 0) continue;
            const double pituus = std::hypot(ex, ey);
            Akseli a{-ey / pituus, ex / pituus, 1e300, -1e300};
            for (std::size_t i = 0; i < n; ++i) {
                const double t = k[i].x * a.nx + k[i].y * a.ny;
                a.lo = std::min(a.lo, t);
                a.hi = std::max(a.hi, t);
            }
            akselit[akseleita++] = a;
        }
    }
    auto kaukana = [&](const Muste& m) {
        if (akseleita == 0) return false;
        double raja = vara;
        const Px* p = &m.a;
        std::size_t pn = 1;
        switch (m.laji) {
            case Muste::Laji::Viiva:
                raja += m.puolileveys;
                pn = 2;
                break;
            case Muste::Laji::Alue:
                p = &kulmat_[m.alku];
                pn = m.maara;
                break;
            case Muste::Laji::Kiekko: raja += m.sade; break;
            case Muste::Laji::Rengas: raja += m.sade + m.puolileveys; break;
        }
        const double mm = std::max({suurin, std::abs(m.minX), std::abs(m.maxX), std::abs(m.minY), std::abs(m.maxY)});
        if (!std::isfinite(mm) || !(raja >= 0)) return false;
        const double ohi = raja + 1e-9 * (1 + mm);
        const Px jana[2] = {m.a, m.b};
        if (m.laji == Muste::Laji::Viiva) p = jana;
        for (std::size_t j = 0; j < akseleita; ++j) {
            const Akseli& a = akselit[j];
            double lo = 1e300, hi = -1e300;
            for (std::size_t i = 0; i < pn; ++i) {
                const double t = p[i].x * a.nx + p[i].y * a.ny;
                lo = std::min(lo, t);
                hi = std::max(hi, t);
            }
            if (lo - a.hi > ohi || a.lo - hi > ohi) return true;
        }
        return false;
    };
    const auto [v0, v1] = vyot(minY, maxY);
    // Nothing here changes the items or their bands while they are walked.
    const Muste* const kappaleet = muste_.data();
    const Lohko* const lohkot = lohkot_.data();
    for (int v = v0; v <= v1; ++v) {
        for (std::uint32_t b = vyot_[static_cast<std::size_t>(v)].eka; b != kEi; b = lohkot[b].seuraava) {
            const Lohko& l = lohkot[b];
            const std::uint32_t* const loppu = l.kappaleet.data() + l.maara;
            for (const std::uint32_t* p = l.kappaleet.data(); p != loppu; ++p) {
                const std::uint32_t i = *p;
                const Muste& m = kappaleet[i];
                if (m.maxX < minX || m.minX > maxX || m.maxY < minY || m.minY > maxY) continue;
                // An item across several bands is met once.
                if (v > v0 && tavattu_[i] == kysely_) continue;
                tavattu_[i] = kysely_;
                if (lahella(m, k, n, vara, !kaukana(m)) && !f(i)) return false;
            }
        }
    }
    return true;
}

std::size_t Piirroshakemisto::Kysely::Tiiviste::operator()(const Kysely& k) const {
    std::size_t h = std::bit_cast<std::uint64_t>(k.vara);
    for (const Px p : k.laatikko)
        for (const double x : {p.x, p.y}) h = (h ^ std::bit_cast<std::uint64_t>(x)) * 0x100000001B3ULL + (h >> 29);
    return h;
}

bool Piirroshakemisto::Kysely::operator==(const Kysely& k) const {
    // Bit for bit: the same box asks the same, a zero of either sign and a NaN included.
    auto bitit = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    if (bitit(vara) != bitit(k.vara)) return false;
    for (std::size_t i = 0; i < 4; ++i)
        if (bitit(laatikko[i].x) != bitit(k.laatikko[i].x) || bitit(laatikko[i].y) != bitit(k.laatikko[i].y))
            return false;
    return true;
}

std::vector<std::size_t> Piirroshakemisto::osumat(const std::array<Px, 4>& laatikko, double vara) {
    muste();
    // A placement asks for the same boxes again (its second pass, a figure placed anew): the
    // answers given since the ink last changed are kept.
    if (osumaVersio_ != musteVersio_) {
        osumaMuisti_.clear();
        osumaVersio_ = musteVersio_;
    }
    const Kysely kysely{laatikko, vara};
    if (const auto i = osumaMuisti_.find(kysely); i != osumaMuisti_.end()) return i->second;
    std::vector<std::size_t> v;
    kay(laatikko, vara, [&](std::size_t i) {
        v.push_back(i);
        return true;
    });
    std::sort(v.begin(), v.end());
    if (osumaMuisti_.size() >= 4096) osumaMuisti_.clear();
    osumaMuisti_.emplace(kysely, v);
    return v;
}

void Piirroshakemisto::musteLahella(const std::array<Px, 4>& laatikko, std::vector<std::size_t>& v) {
    v.clear();
    kay(laatikko, 0, [&](std::size_t i) {
        v.push_back(i);
        return true;
    });
}

bool Piirroshakemisto::osuuko(const std::array<Px, 4>& laatikko, double vara) {
    return !kay(laatikko, vara, [](std::size_t) { return false; });
}

bool Piirroshakemisto::osuuko(const std::array<Px, 4>& laatikko, double vara,
                              const std::function<bool(std::size_t)>& ehto) {
    return !kay(laatikko, vara, [&](std::size_t i) { return !ehto(i); });
}

}  // namespace morvik
