// A failure's message in the window's language: its headline from the window's table of English and
// Japanese headlines, then the detail (the file or program and the system's reason) on a line of its
// own when there is one.
#pragma once

#include <cstddef>
#include <string>

namespace torvi {

template <class Failure>
struct FailureHeadline {
    Failure failure;
    const char* english;
    const char* japanese;
};

template <class Failure, std::size_t N>
std::string failureMessageText(const FailureHeadline<Failure> (&headlines)[N], Failure failure, bool japanese,
                               const std::string& detail) {
    std::string text;
    for (const FailureHeadline<Failure>& h : headlines) {
        if (h.failure == failure) text = japanese ? h.japanese : h.english;
    }
    if (!detail.empty()) text += "\n" + detail;
    return text;
}

}  // namespace torvi
