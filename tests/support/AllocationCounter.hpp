#pragma once

#include <cstddef>
#include <string>

namespace glumo::testing {

// Counts the calls to operator new (every form) made by one thread between Start and Stop, and
// keeps the call stack of the first one. Linking AllocationCounter.cpp replaces the program's
// operator new and delete, so it belongs in an executable of its own; link it with
// ENABLE_EXPORTS so that the stack names our functions.
class AllocationCounter {
public:
    // What a counted stretch allocated.
    struct Report {
        std::size_t count = 0;
        // The first allocation's call site: the innermost of our own functions on its stack
        // (outside the counter), or the innermost frame when none of ours is on it.
        std::string firstCallSite;
        // The whole stack of the first allocation, one frame a line, innermost first.
        std::string firstStack;
    };

    // Starts counting the calling thread's allocations (from 0).
    static void Start();
    // Stops counting and reports.
    static Report Stop();
};

}  // namespace glumo::testing
