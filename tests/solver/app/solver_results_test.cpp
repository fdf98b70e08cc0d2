// The numbers of whole solver runs: closed forms of a half-space, the surface tractions, superposition
// over loads, the principal values and the agreement of languages and unit systems.
#include "tests/solver/solver_run_support.h"

#include "protocol/cp932.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace torvi::test;

namespace {

constexpr double kPi = 3.141592653589793;
// Dividing a stress in kgf/cm2 by this gives MPa. For example, 10.19367991845056 kgf/cm2 becomes 1
// MPa.
constexpr double kKgf = 10.19367991845056;  // MPa to kgf/cm2
// Indexes into a ResultRow. Ex..Gyz sit at the same offsets from Ex as Sx..Syz do from Sx, so r[Sx
// + k] and r[Ex + k] pair a stress with its strain.
enum Column { X, Y, Z, Ux, Uy, Uz, Sx, Sy, Sz, Sxy, Sxz, Syz, Ex, Ey, Ez, Gxy, Gxz, Gyz };

// A fixture's results in cm and MPa: stresses of unit system 1 converted back.
std::vector<ResultRow> runRows(const std::string& fixture, const std::string& input, const std::string& results,
                               int language, int units) {
    RunFolder f(fixture);
    f.initialFile(language, units, input);
    const RunResult r = f.run("TORVI_PX12");
    // EXPECT rather than ASSERT, so the rows are still read and returned after a failed run. The
    // solver's stdout and stderr are printed with the failure.
    EXPECT_EQ(r.exitStatus, 0) << r.out << r.err;
    auto rows = resultRows(f.read(results));
    // Only unit system 1 is converted, and only the six stress columns. Coordinates and
    // displacements are left as read.
    if (units == 1)
        for (auto& row : rows)
            for (int k = Sx; k <= Syz; ++k) row[k] /= kKgf;
    return rows;
}

// Agreement of two report values within the rounding of their five printed digits.
void expectPrinted(double got, double want, double scale, const std::string& what) {
    // The allowance is 1e-4 of the wanted value plus 1e-6 of scale. Scale covers values near zero,
    // where the relative part vanishes. With scale 0 a wanted zero must be read as exactly zero.
    EXPECT_NEAR(got, want, 1e-4 * std::fabs(want) + 1e-6 * scale) << what;
}

}  // namespace

TEST(SolverResults, HalfSpaceUnderAVerticalLoadInEveryUnitSystem) {
    const double E = 2943.0, nu = 0.35, a = 0.15;
    // Pressure is the load spread over a circle of radius a. For example, 0.04905 / (0.0225 * pi)
    // is about 0.694 MPa.
    const double p = 0.04905 / (a * a * kPi);  // MPa
    const auto kn = runRows("halfspace-vertical-kn", "halfspace.eva", "halfspace.bre", 2, 3);
    const auto u1 = runRows("halfspace-vertical-kgf", "halfspace.eva", "halfspace.bre", 2, 1);
    const auto u2 = runRows("halfspace-vertical-kgf", "halfspace.eva", "halfspace.bre", 2, 2);
    ASSERT_EQ(kn.size(), 8u);
    ASSERT_EQ(u1.size(), 8u);
    ASSERT_EQ(u2.size(), 8u);
    for (std::size_t j = 0; j < kn.size(); ++j) {
        // Depth is printed in cm and turned into metres. c is the cosine of the angle from the
        // axis to the circle's edge, so c = 0 at the surface.
        const double z = kn[j][Z] / 100, R = std::sqrt(a * a + z * z), c = z / R;
        const double sz = -p * (1 - c * c * c);
        // At z = 0 this gives -(p/2)(1 + 2nu), which is -0.85p for nu = 0.35, while sz there is
        // -p.
        const double sr = -(p / 2) * ((1 + 2 * nu) - 2 * (1 + nu) * c + c * c * c);
        // At z = 0 the bracket is 2 - 2nu, giving the surface centre settlement 2(1 - nu^2)pa/E.
        // The result is in metres, and the factor 100 turns it into cm.
        const double uz = (1 + nu) * p * a / E * (a / R + (1 - 2 * nu) * (R - z) / a) * 100;  // cm
        // Hooke's law with both horizontal stresses equal to sr.
        const double ez = (sz - 2 * nu * sr) / E, er = (sr - nu * (sr + sz)) / E;
        // Nearer than 0.1 m to the surface the integrals are good to about 1e-4.
        const double tol = z < 0.1 ? 3e-4 : 1e-4;
        const std::string at = "z = " + std::to_string(z);
        EXPECT_NEAR(kn[j][Sz], sz, tol * p) << at;
        EXPECT_NEAR(kn[j][Sx], sr, tol * p) << at;
        EXPECT_NEAR(kn[j][Sy], sr, tol * p) << at;
        EXPECT_NEAR(kn[j][Uz], uz, tol * std::fabs(uz)) << at;
        EXPECT_NEAR(kn[j][Ez], ez, tol * p / E) << at;
        EXPECT_NEAR(kn[j][Ex], er, tol * p / E) << at;
        // On the load axis, symmetry leaves no horizontal displacement and no shear stress or
        // shear strain.
        for (int k : {Ux, Uy, Sxy, Sxz, Syz, Gxy, Gxz, Gyz}) EXPECT_NEAR(kn[j][k], 0.0, 1e-9) << at << " column " << k;
        // The three unit systems describe one problem and agree to their printed digits.
        for (int k = Ux; k <= Gyz; ++k) {
            // The absolute floor is 1e-3 cm for displacement columns, p for stress columns and p/E
            // for strain columns.
            const double scale = k <= Uz ? 1e-3 : (k <= Syz ? p : p / E);
            expectPrinted(u1[j][k], kn[j][k], scale, at + " unit system 1, column " + std::to_string(k));
            expectPrinted(u2[j][k], kn[j][k], scale, at + " unit system 2, column " + std::to_string(k));
        }
    }
}

TEST(SolverResults, HalfSpaceUnderAHorizontalLoadOnItsAxis) {
    const double E = 2943.0, nu = 0.35, a = 0.15;
    const double q = 0.04905 / (a * a * kPi);
    const auto rows = runRows("halfspace-horizontal-kn", "halfspace.eva", "halfspace.bre", 2, 3);
    ASSERT_EQ(rows.size(), 4u);
    for (const auto& row : rows) {
        const double z = row[Z] / 100, R = std::sqrt(a * a + z * z), c = z / R;
        // The closed form is -q at the surface (c = 0) and falls to zero as c approaches 1 far
        // below.
        EXPECT_NEAR(row[Sxz], -q * (1 - 1.5 * c + 0.5 * c * c * c), 1e-4 * q) << z;
        for (int k : {Sx, Sy, Sz, Sxy, Syz}) EXPECT_NEAR(row[k], 0.0, 1e-4 * q) << z << " column " << k;
    }
    // The closed form takes z = 0, so it is checked against the first row only, in cm.
    const double ux = (1 + nu) * (2 - nu) * q * a / E * 100;
    EXPECT_NEAR(rows[0][Ux], ux, 1e-4 * ux);
}

TEST(SolverResults, SurfaceTractionsOfTheLoadedCircle) {
    const double a = 0.15, ang = kPi / 6;
    // Vertical and horizontal loads are spread over the same circle, giving MPa.
    const double P = 0.04905 / (a * a * kPi), Q = 0.02 / (a * a * kPi);
    const auto rows = runRows("surface-loads", "surface.eva", "surface.bre", 2, 3);
    ASSERT_EQ(rows.size(), 7u);
    // Points at the surface: centre, inside, two on the edge, two outside; then one 10 cm down.
    const double share[] = {1, 1, 0.5, 0.5, 0, 0};
    for (int j = 0; j < 6; ++j) {
        const std::string at = "point " + std::to_string(j + 1);
        // Scale 0 makes the comparison purely relative to the expected traction.
        expectPrinted(rows[j][Sz], -share[j] * P, 0, at);
        expectPrinted(rows[j][Sxz], -share[j] * Q * std::cos(ang), 0, at);
        expectPrinted(rows[j][Syz], -share[j] * Q * std::sin(ang), 0, at);
        // Outside the circle the tractions must be exact zeros, not merely small values.
        if (share[j] == 0) {
            EXPECT_EQ(rows[j][Sz], 0.0) << at;
            EXPECT_EQ(rows[j][Sxz], 0.0) << at;
            EXPECT_EQ(rows[j][Syz], 0.0) << at;
        }
        EXPECT_NE(rows[j][Sx], 0.0) << at;  // the other components come from the integrals
    }
    // The row 10 cm down must differ from -P by more than 0.1%, showing its stress still comes
    // from the integrals.
    EXPECT_GT(std::fabs(rows[6][Sz] + P), 1e-3 * P);  // below the surface nothing is replaced
}

TEST(SolverResults, TwoLoadsGiveTheSumOfTheirOneLoadRuns) {
    RunFolder pair("two-loads"), first("two-loads-first"), second("two-loads-second");
    // Each folder holds its own fixture. All three runs must succeed before any file is read.
    for (const RunFolder* f : {&pair, &first, &second}) ASSERT_EQ(f->run("TORVI_PX12").exitStatus, 0);
    const std::string pairText = pair.read("pair.bre");
    // The combined run prints the total-results title instead of the analytical-results title that
    // a one-load run prints.
    EXPECT_NE(pairText.find("   ====  TOTAL STRESS AND DISPLACEMENT RESULTS  ===="), std::string::npos);
    EXPECT_EQ(pairText.find("ANALYTICAL RESULTS"), std::string::npos);
    EXPECT_NE(first.read("first.bre").find("   ===== ANALYTICAL RESULTS ====="), std::string::npos);
    const auto total = resultRows(pairText), a = resultRows(first.read("first.bre")),
               b = resultRows(second.read("second.bre"));
    ASSERT_EQ(total.size(), 6u);
    ASSERT_EQ(a.size(), 6u);
    ASSERT_EQ(b.size(), 6u);
    for (std::size_t j = 0; j < total.size(); ++j) {
        // Both runs use the same points, so coordinates must match exactly.
        for (int k = X; k <= Z; ++k) EXPECT_EQ(total[j][k], a[j][k]);
        for (int k = Ux; k <= Gyz; ++k) {
            const double sum = a[j][k] + b[j][k];
            // Each printed value is within half a unit of its fifth digit, at most 5e-5 of itself.
            const double printed = 5.0001e-5 * (std::fabs(a[j][k]) + std::fabs(b[j][k]) + std::fabs(total[j][k]));
            EXPECT_NEAR(total[j][k], sum, printed + 1e-300) << "point " << j + 1 << " column " << k;
        }
    }
    // The principal values come from the totals: the file has the same shape as with one load.
    EXPECT_EQ(reportLines(pair.read("pair.san")).size(), reportLines(first.read("first.san")).size());
}

TEST(SolverResults, PrincipalValuesAgreeWithTheStressRows) {
    struct Material {
        double E, nu;
    };
    struct Case {
        const char* fixture;
        const char* stem;
        std::vector<Material> points;
    };
    // Material of each point's layer in the given order. For example, the two-loads points go in
    // pairs to the top, middle and bottom layers.
    const Material top{3000, 0.35}, middle{300, 0.4}, bottom{80, 0.45}, half{2943, 0.35};
    const Case cases[] = {
        {"two-loads", "pair", {top, top, middle, middle, bottom, bottom}},
        {"surface-loads", "surface", std::vector<Material>(7, half)},
    };
    for (const Case& c : cases) {
        RunFolder f(c.fixture);
        ASSERT_EQ(f.run("TORVI_PX12").exitStatus, 0);
        const std::string stem = c.stem;
        const auto rows = resultRows(f.read(stem + ".bre"));
        const auto blocks = pointBlocks(f.read(stem + ".san"));
        ASSERT_EQ(blocks.size(), rows.size()) << c.fixture;
        // There must be one principal-value block and one material per result row, or the later
        // indexing would run past the ends.
        ASSERT_EQ(c.points.size(), rows.size()) << c.fixture;
        for (std::size_t j = 0; j < rows.size(); ++j) {
            const auto& r = rows[j];
            const auto& b = blocks[j];
            const std::string at = std::string(c.fixture) + " point " + std::to_string(j + 1);
            for (int k = 0; k < 3; ++k) EXPECT_EQ(b.xyz[k], r[X + k]) << at;
            const double sx = r[Sx], sy = r[Sy], sz = r[Sz], txy = r[Sxy], txz = r[Sxz], tyz = r[Syz];
            // The largest absolute stress component sets every tolerance for the point.
            const double scale =
                std::max({std::fabs(sx), std::fabs(sy), std::fabs(sz), std::fabs(txy), std::fabs(txz), std::fabs(tyz)});
            EXPECT_GE(b.stress[0], b.stress[1]) << at;
            EXPECT_GE(b.stress[1], b.stress[2]) << at;
            // The sum of principal stresses equals the trace of the stress tensor.
            EXPECT_NEAR(b.stress[0] + b.stress[1] + b.stress[2], sx + sy + sz, 2e-4 * scale) << at;
            // Determinant of the symmetric stress tensor, the third invariant. It equals the
            // product of the principal stresses, hence the cubed scale.
            const double det = sx * (sy * sz - tyz * tyz) - txy * (txy * sz - tyz * txz) + txz * (txy * tyz - sy * txz);
            EXPECT_NEAR(b.stress[0] * b.stress[1] * b.stress[2], det, 5e-4 * scale * scale * scale) << at;
            for (int m = 0; m < 3; ++m)
                for (int n = 0; n < 3; ++n) {
                    double dot = 0;
                    // Dot products of the three direction rows must form the identity, so the
                    // directions are unit length and mutually perpendicular.
                    for (int k = 0; k < 3; ++k) dot += b.direction[m][k] * b.direction[n][k];
                    EXPECT_NEAR(dot, m == n ? 1.0 : 0.0, 3e-4) << at;
                }
            // The strain energy is half the work of the stresses on their strains. (On the loaded
            // surface the row's stresses are the surface tractions while its strains stay those of the
            // integrals, so the strains are taken from the stresses here.)
            const auto [E, nu] = c.points[j];
            const double strain[6] = {(sx - nu * (sy + sz)) / E, (sy - nu * (sx + sz)) / E, (sz - nu * (sx + sy)) / E,
                                      2 * (1 + nu) * txy / E,    2 * (1 + nu) * txz / E,    2 * (1 + nu) * tyz / E};
            double work = 0, size = 0;
            for (int k = 0; k < 6; ++k) {
                work += r[Sx + k] * strain[k];
                // Summing absolute terms keeps the tolerance meaningful where positive and
                // negative work terms cancel.
                size += std::fabs(r[Sx + k] * strain[k]);
            }
            EXPECT_NEAR(b.energy, 0.5 * work, 2e-4 * size + 1e-12) << at;
            if (r[Z] != 0.0) {
                // Only points off the surface are checked, with a strain tolerance of 2e-4 of the
                // scale over E.
                for (int k = 0; k < 6; ++k) EXPECT_NEAR(r[Ex + k], strain[k], 2e-4 * scale / E) << at;
            }
            // Maximum shear is half the spread between the largest and smallest principal
            // stresses.
            EXPECT_NEAR(b.shear[0], (b.stress[0] - b.stress[2]) / 2, 1e-4 * scale) << at;
        }
    }
}

TEST(SolverResults, JapaneseRunGivesTheEnglishNumbers) {
    RunFolder en("two-loads"), ja("two-loads");
    // Only the language changes. The units and input stay those of the fixture's English run.
    ja.initialFile(1, 3, "pair.eva");
    ASSERT_EQ(en.run("TORVI_PX12").exitStatus, 0);
    ASSERT_EQ(ja.run("TORVI_PX12").exitStatus, 0);
    const std::string jaResults = ja.read("pair.bre"), jaValues = ja.read("pair.san");
    // Numbers are compared exactly, so the language must not change any digit of the report.
    EXPECT_EQ(resultRows(jaResults), resultRows(en.read("pair.bre")));
    const auto jb = pointBlocks(jaValues), eb = pointBlocks(en.read("pair.san"));
    ASSERT_EQ(jb.size(), eb.size());
    for (std::size_t j = 0; j < jb.size(); ++j) {
        EXPECT_EQ(jb[j].stress, eb[j].stress);
        EXPECT_EQ(jb[j].energy, eb[j].energy);
        EXPECT_EQ(jb[j].normal, eb[j].normal);
    }
    // The Japanese report must decode as code page 932. An empty optional means it did not.
    const auto text = torvi::cp932ToUtf8(jaResults);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("総計の解析結果"), std::string::npos);
    ASSERT_TRUE(torvi::cp932ToUtf8(jaValues).has_value());
    EXPECT_NE(torvi::cp932ToUtf8(jaValues)->find("ひずみエネルギ："), std::string::npos);
}
