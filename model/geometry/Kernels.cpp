// The numeric kernels: Acos, integrateSimpson and integrand.
#include "model/geometry/Kernels.h"
#include "model/geometry/KernelDetail.h"

#include <array>

namespace {

// Evaluates the integrand kinds through the shared face-point helpers, at one angle or summed by
// Simpson's rule. Both paths first turn away a value outside the enumeration, then form the
// angle-independent terms once.
bool known(Integrand kind) {
    return kind >= Integrand::SegmentSweep && kind <= Integrand::ConeSurface;
}

} // namespace

IntegrandInputs integrandInputs(const Dimensions &d, double fixedDepth) {
    return {d, d.coneRadius / d.coneHeight, -d.coneHeight / d.coneRadius, fixedDepth};
}

double Acos(double x) {
    return model_detail::acosOf(x);
}

double integrand(const IntegrandInputs &in, double theta, Integrand kind) {
    if (!known(kind))
        return 0;
    // ConeSurface is the one kind that reads the slant, so a single evaluation skips that power
    // for the others; integrateSimpson forms it whatever the kind, once per integral.
    const model_detail::KernelInputs c(in, kind == Integrand::ConeSurface);
    return model_detail::kindValue(c, model_detail::facePoint(c, theta), kind);
}

double integrateSimpson(const IntegrandInputs &in, double lower, double upper, int intervals,
                        Integrand kind) {
    if (!known(kind))
        return 0; // every integrand value is 0, so is every sum
    const model_detail::KernelInputs c(in);
    return model_detail::simpsonMulti<1>(lower, upper, intervals, [&](double theta) {
        return std::array<double, 1>{
            model_detail::kindValue(c, model_detail::facePoint(c, theta), kind)};
    })[0];
}
