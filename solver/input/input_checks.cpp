/*
 * Checks each record of the analysis input as it is read, returning a Refusal (message and the
 * record's number) or nothing to let reading go on. Each check looks at the read status first and
 * then at ranges, so a record that ends the file or holds a bad value gets the record's general
 * message. The order of the tests picks the message: a layer with E > 0, H > 0 and MU of 0.6 gets
 * PoissonRatio, while MU of 0 gets LayerProperties. checkPointPlace needs the depths that
 * layerTopDepths builds.
 */
#include "solver/input/input_checks.h"

#include <cmath>
#include <string_view>

#include "protocol/file_name_rules.h"

namespace torvi {

CheckResult checkOutputName(const std::string& name, MessageId id) {
    // The blanks after the last other byte pad the line to its width: the name ends before them.
    const std::size_t end = name.find_last_not_of(' ');
    // An empty name or one of blanks only leaves npos and is refused.
    if (end == std::string::npos) return Refusal{id};
    // For "out.txt   " end is 6, so the name checked is "out.txt".
    const std::string_view used(name.data(), end + 1);
    if (holdsFolderSeparator(used) || holdsControlCharacter(used)) return Refusal{id};
    return std::nullopt;
}

CheckResult checkCounts(ReadStatus status, int NL, int NLOAD, int NPOINT) {
    if (status == ReadStatus::EndOfFile || status == ReadStatus::BadValue || NL <= 0 || NLOAD <= 0 || NPOINT <= 0)
        return Refusal{MessageId::Counts};
    return std::nullopt;
}

CheckResult checkLayer(ReadStatus status, int layer, double E, double MU, double H, double SLIP) {
    if (status == ReadStatus::EndOfFile || status == ReadStatus::BadValue || !(H > 0) || !(E > 0) || !(MU > 0) ||
        !std::isfinite(H) || !std::isfinite(E))
        return Refusal{MessageId::LayerProperties, layer};
    // MU is already positive here, so this refuses values above 0.5, infinity included.
    if (!(MU <= 0.5)) return Refusal{MessageId::PoissonRatio, layer};
    // A SLIP that is NaN fails this test and gets the NegativeSlip message.
    if (!(SLIP >= 0)) return Refusal{MessageId::NegativeSlip, layer};
    if (!(SLIP < 1.0)) return Refusal{MessageId::SlipOneOrMore, layer};
    return std::nullopt;
}

CheckResult checkBottomLayer(ReadStatus status, int layer, double E, double MU) {
    if (status == ReadStatus::EndOfFile || status == ReadStatus::BadValue || !(E > 0) || !(MU > 0) || !std::isfinite(E))
        return Refusal{MessageId::BottomProperties, layer};
    if (!(MU <= 0.5)) return Refusal{MessageId::BottomPoissonRatio, layer};
    return std::nullopt;
}

CheckResult checkLoad(ReadStatus status, int load, double radiusAsRead, const LoadRecord& c) {
    if (status == ReadStatus::EndOfFile || status == ReadStatus::BadValue || !(radiusAsRead > 0))
        return Refusal{MessageId::Load, load};
    // A radius so small that its area underflows would turn the load into an infinite pressure.
    for (double v : {c.P, c.A, c.X, c.Y, c.Q, c.ANG})
        if (!std::isfinite(v)) return Refusal{MessageId::Load, load};
    // The radius is tested again after conversion, so one that converts to zero is refused.
    if (!(c.A > 0)) return Refusal{MessageId::Load, load};
    return std::nullopt;
}

CheckResult checkPointRecord(ReadStatus status, int point) {
    if (status == ReadStatus::EndOfFile || status == ReadStatus::BadValue)
        return Refusal{MessageId::PointRecord, point};
    return std::nullopt;
}

std::vector<double> layerTopDepths(const std::vector<double>& H, int NL) {
    // H needs at least NL - 1 entries; with H = {0.1, 0.2} and NL = 3 the depths are {0, 0.1,
    // 0.3}.
    std::vector<double> depth(static_cast<std::size_t>(NL), 0.0);
    for (int i = 1; i < NL; ++i)
        depth[static_cast<std::size_t>(i)] =
            depth[static_cast<std::size_t>(i - 1)] + H[static_cast<std::size_t>(i - 1)];
    return depth;
}

CheckResult checkPointPlace(int point, int layer, double Z, const std::vector<double>& depth, int NL) {
    if (layer < 1 || layer > NL) return Refusal{MessageId::PointLayerNumber, point};
    const auto k = static_cast<std::size_t>(layer);
    const double top = depth[k - 1];
    bool accepted;
    if (NL == 1 || layer == NL) {
        accepted = Z >= top - kDepthTolerance;  // the bottom layer has no lower bound
    } else {
        // depth[k] is the top of the next layer; the tolerance at both ends lets a point on an
        // interface belong to either layer.
        accepted = Z >= top - kDepthTolerance && Z <= depth[k] + kDepthTolerance;
    }
    if (!accepted) return Refusal{MessageId::PointDepth, point};
    return std::nullopt;
}

}  // namespace torvi
