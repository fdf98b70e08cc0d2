// An internal numerical failure that ends the solver run.
#pragma once

#include <stdexcept>
#include <string>

namespace torvi {

// Thrown where the computation cannot go on (for example two equal extrapolation abscissae). The main
// program reports it on the console as
//     " nrerror: <text>"
//     "program terminated by nrerror"
// and ends the run without completing any result file.
class SolverStop : public std::runtime_error {
public:
    explicit SolverStop(const std::string& text) : std::runtime_error(text) {}
    std::string consoleLines() const {
        return std::string(" nrerror: ") + what() + "\nprogram terminated by nrerror\n";
    }
};

}  // namespace torvi
