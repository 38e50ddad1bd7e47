#pragma once
// What the stroke font left on a surface, read back from its display list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/draw/surface.h"

namespace morvik::testing {

// A drawn item in user coordinates: a segment, a dot (x1, y1), a circle (centre, r) or a
// note (x1, y1, its text).
struct Veto {
    platform::OpKind laji;
    double x1, y1, x2, y2, r;
    std::string teksti;
};

inline std::vector<Veto> vedot(const platform::Surface& s) {
    std::vector<Veto> v;
    for (const platform::DrawOp& op : s.displayList().ops())
        v.push_back({op.kind, op.x1, op.y1, op.x2, op.y2, op.radius, op.text});
    return v;
}

inline int lukumaara(const std::vector<Veto>& v, platform::OpKind laji) {
    int n = 0;
    for (const Veto& a : v) n += a.laji == laji ? 1 : 0;
    return n;
}

// Coordinates pass through single precision on the way: a few units of the last place of
// numbers in the hundreds and thousands.
inline constexpr double kToleranssi = 2e-3;

inline ::testing::AssertionResult lahella(double x, double y, double ox, double oy, double tol = kToleranssi) {
    if (std::abs(x - ox) <= tol && std::abs(y - oy) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is not (" << ox << ", " << oy << ")";
}

// Two drawings alike item for item, within the tolerance.
inline ::testing::AssertionResult samatVedot(const std::vector<Veto>& a, const std::vector<Veto>& b,
                                             double tol = kToleranssi) {
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << a.size() << " items against " << b.size();
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Veto &p = a[i], &q = b[i];
        if (p.laji != q.laji || p.teksti != q.teksti || !lahella(p.x1, p.y1, q.x1, q.y1, tol) ||
            !lahella(p.x2, p.y2, q.x2, q.y2, tol) || std::abs(p.r - q.r) > tol)
            return ::testing::AssertionFailure() << "item " << i << ": (" << p.x1 << ", " << p.y1 << ")-(" << p.x2
                                                 << ", " << p.y2 << ") against (" << q.x1 << ", " << q.y1 << ")-("
                                                 << q.x2 << ", " << q.y2 << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace morvik::testing
