// What the checks of both data windows share: the message pair of a refusal, and the value rules of a
// layer and of a load that DATA OK! and OPEN FILE apply.
#pragma once

#include "frontend/data_entry/text_ids.h"

namespace torvi::data_entry {

// A refusal is reported by two message boxes: text messageId with the exclamation icon, then text
// followUpId ("ANALYSIS STOPPED - CHECK INPUT DATA") with the critical icon.
struct MessagePair {
    int messageId = 0;
    int followUpId = text::kAnalysisStopped;
    friend bool operator==(const MessagePair&, const MessagePair&) = default;
};

// The value rules that opening a file applies to the numbers it reads (no tests of empty cells there).
// A layer above the bottom: E > 0, 0 < mu <= 0.5, h > 0, 0 <= s <= 0.99; the bottom layer: E > 0,
// 0 < mu <= 0.5 (h and s not looked at). Infinite values are refused.
bool layerValuesAccepted(double e, double mu, double h, double s, bool bottom);
// A load: a > 0, P and Q not both 0, every value finite.
bool loadValuesAccepted(double p, double a, double x, double y, double q, double angle);

}  // namespace torvi::data_entry
