/*
 * Builds one load-point context: every length is divided by the load radius a, which must be
 * non-zero, and the point's direction is measured from the load's direction ANG.
 */
#include "solver/model/integration_context.h"

#include <cmath>

namespace torvi {

IntegrationContext integrationContext(const LoadPointPair& p) {
    IntegrationContext ctx;
    const double w = 1.0 / p.a;
    ctx.ALOAD = p.a;
    ctx.RMAXA = p.RMAX * w;
    ctx.PRES = p.pressure;
    ctx.ZA = p.zloc * w;
    ctx.AA = p.a * w;
    ctx.LAYP = p.layer;
    ctx.RA = p.R * w;
    if (ctx.RA == 0.0) {  // on the load's axis
        ctx.SINPHI = 0.0;
        ctx.COSPHI = 1.0;
    } else {
        const double c = std::cos(p.ANG), s = std::sin(p.ANG);
        ctx.SINPHI = (p.DY * c - p.DX * s) / p.R;
        ctx.COSPHI = (p.DX * c + p.DY * s) / p.R;
    }
    return ctx;
}

}  // namespace torvi
