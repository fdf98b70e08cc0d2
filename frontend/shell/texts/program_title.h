// Version title texts of the front-end, built from the program version.
#pragma once

#include <QString>

namespace torvi {

inline constexpr const char* kProgramVersion = "2.3";

// mode 0 "2.3"; 1 "<TORVI Ver2.3>" (the version line); 2 "- TORVI Ver2.3 -" (window captions);
// 3 "TORVI Ver2.3" (message-box titles, first line of the CSV grid file); any other mode "NA".
QString programTitle(int mode);

}  // namespace torvi
