// Scalars shared by the main program and the load-response routines for one call, and the one way to
// set them up: integrationContext() of a load part seen from a point.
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

// One part of a circular load seen from one point (m, MPa, radians).
struct LoadPointPair {
    double a = 0.0;             // load radius
    double RMAX = 0.0;          // the largest load radius of the run
    double pressure = 0.0;      // contact pressure of the load part
    int layer = 1;              // layer in force of the point (1-based)
    double zloc = 0.0;          // depth of the point below the top of that layer
    double DX = 0.0, DY = 0.0;  // point minus load centre
    double R = 0.0;             // their horizontal distance, as the input stage computed it
    double ANG = 0.0;           // direction of the load's horizontal part
};

// Every field the kernel's verticalComponents and horizontalComponents read, set for the pair; the fields
// they write (ICV, ICH, NDAMP) start at 0. On the load's axis (R = 0) the point's direction is taken as
// the load's own.
IntegrationContext integrationContext(const LoadPointPair& pair);

}  // namespace torvi
