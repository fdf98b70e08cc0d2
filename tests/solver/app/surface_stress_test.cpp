// A whole run over three thick stiff layers separated by soft ones with slip (the fixture of
// tests/solver/kernel/layer_precision_test.cpp): at the surface 5 cm outside every load the vertical
// stress vanishes. With the product of the layers' transfer matrices as it stands (the literal path) it
// comes out at more than a megapascal there.
#include "tests/solver/solver_run_support.h"

#include "solver/app/analysis_run.h"
#include "solver/app/load_loop.h"
#include "solver/input/input_data.h"
#include "solver/kernel/layered_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace torvi;
using namespace torvi::test;

namespace {

TEST(LayerPrecision, NoVerticalStressAtTheSurfaceOutsideTheLoads) {
    RunFolder f("layer-precision");
    const fs::path cwd = fs::current_path();
    fs::current_path(f.dir());
    std::ostringstream console, errors;
    InputOutcome outcome = readSolverInput(SolverBuild::Point, console, errors, ".");
    int status = outcome.exitStatus;
    if (status == 0) status = runAnalysis(SolverBuild::Point, outcome.input, console, errors, RunOptions{});
    fs::current_path(cwd);
    ASSERT_EQ(status, 0) << console.str() << errors.str();
    const SolverInput& in = outcome.input;
    EXPECT_NEAR(in.results.TOTRES[0][5], 0.0, 1e-3);  // STRz at (7.6, -24.2, 0.1) cm

    // sigma_z about each load's axis is STRz; summed over the load parts on the literal path.
    LayeredKernel literal(in.layers, in.NL, {KernelPath::Literal});
    double STRz = 0;
    for (std::size_t l = 0; l < static_cast<std::size_t>(in.NLOAD); ++l)
        for (const bool horizontal : {false, true}) {
            IntegrationContext ctx = pairContext(in, l, 0, horizontal ? LoadPart::Horizontal : LoadPart::Vertical);
            if (ctx.PRES != 0.0)
                STRz += (horizontal ? literal.horizontalComponents(ctx) : literal.verticalComponents(ctx))[5];
        }
    EXPECT_GT(std::fabs(STRz), 1.0);
}

}  // namespace
