// The numeric kernels: Acos, integral_simpson and calc_func.
#include "model/Kernels.h"
#include "model/KernelDetail.h"

#include <array>

double Acos(double x) {
    return model_detail::acosOf(x);
}

// Checks the kind before reading the model, so kind 0 or 7 gives 0 whatever the state.
double calc_func(const ModelState &m, double theta, int16_t kind) {
    if (kind < 1 || kind > 6)
        return 0;
    const model_detail::KernelInputs c(m, kind == 6);
    return model_detail::kindValue(c, model_detail::facePoint(c, theta), kind);
}

double integral_simpson(const ModelState &m, double lower, double upper, int32_t intervals,
                        int16_t kind) {
    if (kind < 1 || kind > 6)
        return 0; // every integrand value is 0, so is every sum
    // Built once and captured by reference, so every sampled angle uses the same inputs. The rule
    // sums arrays of values, hence the one-element array and the [0] that unwraps its result.
    const model_detail::KernelInputs c(m);
    return model_detail::simpsonMulti<1>(lower, upper, intervals, [&](double theta) {
        return std::array<double, 1>{
            model_detail::kindValue(c, model_detail::facePoint(c, theta), kind)};
    })[0];
}
