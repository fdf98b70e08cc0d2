// Test helper: the process under a locale whose decimal point is a comma, as the program runs for a
// German user (Qt sets the C library's locale from the environment at start-up): the C library's
// locale, which printf, strtod and std::stod follow, the C++ streams' global locale and Qt's default
// locale, all restored at the end of the scope. The C library's locale must be installed
// (tools/setup-deps.sh generates de_DE.UTF-8); a test asserts active() first, so that a missing locale
// fails it rather than letting it pass under the C locale, where a writer using printf looks right.
#pragma once

#include <QLocale>
#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

namespace torvi::test {

class CommaDecimalLocale {
public:
    CommaDecimalLocale() : savedC_(std::setlocale(LC_ALL, nullptr)), savedQt_() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            try {
                std::locale::global(std::locale(name));  // also the C library's locale
                break;
            } catch (const std::runtime_error&) {
                // not installed: the next one
            }
        }
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~CommaDecimalLocale() {
        std::locale::global(savedCpp_);
        std::setlocale(LC_ALL, savedC_.c_str());
        QLocale::setDefault(savedQt_);
    }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    // True when the C library and the C++ streams both write a decimal comma.
    bool active() const {
        return std::string(std::localeconv()->decimal_point) == "," &&
               std::use_facet<std::numpunct<char>>(std::locale()).decimal_point() == ',';
    }

private:
    std::string savedC_;
    std::locale savedCpp_;
    QLocale savedQt_;
};

}  // namespace torvi::test
