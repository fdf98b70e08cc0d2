// Scalars shared by the main program and the load-response routines for one call.
#pragma once

namespace torvi {

struct IntegrationContext {
    int ICV = 0;          // vertical-load integral 1..6 being evaluated
    int ICH = 0;          // horizontal-load integral 1..10 being evaluated
    double RMAXA = 0.0;   // RMAX / a
    double SINPHI = 0.0;  // sine of the angle from the horizontal load's direction to the point's direction
    double COSPHI = 0.0;  // its cosine
    double AA = 0.0;      // a / a (1 up to rounding)
    double ZA = 0.0;      // ZLOC / a
    double PRES = 0.0;    // contact pressure of the load part being evaluated, MPa
    double RA = 0.0;      // R / a
    double ALOAD = 0.0;   // load radius a, m
    int NDAMP = 0;        // near-surface damping exponent
    int LAYP = 0;         // layer in force of the point (1-based)
    int IMODE = 2;        // 2: double-exponential quadrature on [0, infinity)
};

}  // namespace torvi
