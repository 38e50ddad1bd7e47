// The compression strips give, bit for bit, the sums of the literal strip-by-strip
// rule, whatever the top strain, strip count and widths, and when the same strain and
// count come again.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/taivutus.h"

using namespace morvik;

namespace {

void kirjaimellisesti(const Kaistaleveys& k, int N, double x, double epsC, double fcd, double& Fc, double& M) {
    const float t = static_cast<float>(x / N);
    const double td = t;
    Fc = 0;
    M = 0;
    for (int i = 1; i <= N; ++i) {
        const double e = epsC * (N - i + 1) / N;
        double b = k.ylaLeveys;
        if (k.tapa == Kaistaleveys::Raja::AlareunaEnintaan && !(i * td <= k.raja)) b = k.alaLeveys;
        if (k.tapa == Kaistaleveys::Raja::AlareunaAlle && !(i * td < k.raja)) b = k.alaLeveys;
        const double F = e > 0.002 ? td * b * fcd : td * b * fcd * (1 - (1 - e / 0.002) * (1 - e / 0.002));
        const double y = (i - 1) * td + td / 2;
        Fc += F;
        M += y * F;
    }
}

TEST(Kaistat, SameSumsAsTheLiteralRule) {
    using R = Kaistaleveys::Raja;
    const std::vector<Kaistaleveys> leveydet = {{300, 300, 0, R::Ei}, {900, 300, 100, R::AlareunaEnintaan},
                                               {300, 600, 90, R::AlareunaAlle}};
    const int strips[] = {1, 2, 3, 100, 101, 577, 999, 1000};
    const double venymat[] = {0.0035, 0.002, 0.0020000000000001, 0.0019999999, 0.0027, 0.0001, 0, -0.001};
    for (const Kaistaleveys& k : leveydet)
        for (int N : strips)
            for (double epsC : venymat)
                for (int kerta = 0; kerta < 2; ++kerta) {  // the second time from the kept factors
                    double Fc = 0, M = 0, Fr = 0, Mr = 0;
                    puristuskaistat(k, N, 123.4567, epsC, 17, Fc, M);
                    kirjaimellisesti(k, N, 123.4567, epsC, 17, Fr, Mr);
                    EXPECT_EQ(Fc, Fr) << N << " " << epsC;
                    EXPECT_EQ(M, Mr) << N << " " << epsC;
                }
}

}  // namespace
