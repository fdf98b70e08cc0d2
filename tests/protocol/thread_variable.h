// Unsets TORVI_THREADS for a test and gives it back its value afterwards.
#pragma once

#include "protocol/work_threads.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace torvi {

struct ThreadVariable {
    std::optional<std::string> variable;
    ThreadVariable() {
        if (const char* v = std::getenv(kThreadsVariable)) variable = v;
        ::unsetenv(kThreadsVariable);
    }
    ~ThreadVariable() {
        if (variable)
            ::setenv(kThreadsVariable, variable->c_str(), 1);
        else
            ::unsetenv(kThreadsVariable);
    }
    ThreadVariable(const ThreadVariable&) = delete;
    ThreadVariable& operator=(const ThreadVariable&) = delete;
};

}  // namespace torvi
