// The checks the solver makes on each record of the analysis input file as soon as it is read.
//
// Each check returns the refusal (message and number) or nothing. Every comparison is written so that
// a value that is not finite cannot pass.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/free_form_reader.h"
#include "protocol/shared_limits.h"
#include "solver/input/console_messages.h"
#include "solver/input/unit_conversion.h"

namespace torvi {

struct Refusal {
    MessageId id;
    long long number = 0;
    long long second = 0;  // the second number of a message that has two
    bool operator==(const Refusal&) const = default;
};
using CheckResult = std::optional<Refusal>;

// An output name read whole: refused when blank, when it holds a path separator ("/" or "\"), since
// result files are written in the working folder only, or when it holds a control character (a byte
// below 0x20, or 0x7F: a NUL would cut the name where the file is opened). The blanks that pad the
// line to its width are no part of the name. A name is read as code page 932 and keeps its characters
// whose second byte is that of "\" (ソ, 十, 表, ...), also when its bytes would read as UTF-8 with a
// backslash, as the windows do (holdsFolderSeparator).
CheckResult checkOutputName(const std::string& name, MessageId id);

// The counts record.
CheckResult checkCounts(ReadStatus status, int NL, int NLOAD, int NPOINT);

// Layer `layer` above the bottom layer, values as read.
CheckResult checkLayer(ReadStatus status, int layer, double E, double MU, double H, double SLIP);

// The bottom layer `layer` (= NL), values as read.
CheckResult checkBottomLayer(ReadStatus status, int layer, double E, double MU);

// Load `load`: `radiusAsRead` as read; `converted` after conversion (its contact pressures must be finite).
CheckResult checkLoad(ReadStatus status, int load, double radiusAsRead, const LoadRecord& converted);

// Point record `point`.
CheckResult checkPointRecord(ReadStatus status, int point);

// Depth of the top of each layer as read, m: DEPTH(1) = 0, DEPTH(i+1) = DEPTH(i) + H(i).
std::vector<double> layerTopDepths(const std::vector<double>& H, int NL);

// A point's layer number and depth (m) against the layers as read (`depth` from layerTopDepths).
CheckResult checkPointPlace(int point, int layer, double Z, const std::vector<double>& depth, int NL);

}  // namespace torvi
