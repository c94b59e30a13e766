/*
 * Replaces the program's allocation functions so that a test can count one thread's allocations.
 * Start arms the shared state, every replaced operator new then passes through Note, and Stop
 * disarms it and turns the saved addresses into names. The state is global, so only one count can
 * run at a time. While counting, only raw return addresses are kept, because building strings
 * would itself call operator new.
 */
#include "tests/support/AllocationCounter.hpp"

#include <cxxabi.h>
#include <execinfo.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace glumo::testing {

namespace {

// Deeper stacks are cut to their innermost 48 frames.
constexpr int kMaxFrames = 48;

// Written only by the counted thread while counting; read after Stop.
std::atomic<bool> gCounting{false};
std::thread::id gThread;
std::size_t gCount = 0;
// A fixed array, so saving the stack asks for no memory.
void* gFirstStack[kMaxFrames];
int gFirstDepth = 0;

// The flag is constant-initialised, so allocations made before main find it false. Other threads
// fail the id comparison and leave the count alone.
void Note() {
    if (!gCounting.load(std::memory_order_relaxed) || std::this_thread::get_id() != gThread) return;
    if (gCount++ == 0) gFirstDepth = backtrace(gFirstStack, kMaxFrames);
}

// Counts before asking for memory, so a failed request counts too. Size 0 becomes 1 because
// malloc(0) may return null, while operator new must return a real pointer.
void* Allocate(std::size_t size) {
    Note();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

// With alignment 16, a size of 20 is rounded to 32 and a size of 0 to 16.
void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    Note();
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* memory = std::aligned_alloc(align, rounded == 0 ? align : rounded)) return memory;
    throw std::bad_alloc();
}

// "binary(mangled+0x12) [0x...]" becomes the demangled function name, when there is one.
std::string FrameName(const char* symbol) {
    const std::string text = symbol;
    const auto open = text.find('(');
    // The search starts at the parenthesis, so a plus sign in the binary's path is not taken for
    // the offset.
    const auto plus = text.find('+', open == std::string::npos ? 0 : open);
    // A frame without a symbol, such as "prog(+0x12) [0x40]", is returned whole.
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return text;
    const std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    // A name that is not a mangled C++ one, such as main, fails to demangle and is kept as it
    // stands.
    std::string name = status == 0 && demangled != nullptr ? demangled : mangled;
    std::free(demangled);
    return name;
}

}  // namespace

void AllocationCounter::Start() {
    // The first backtrace loads the unwinder, which allocates: get that done before counting.
    void* warm[2];
    backtrace(warm, 2);
    gThread = std::this_thread::get_id();
    gCount = 0;
    gFirstDepth = 0;
    // Armed last, once the thread and the zeroed counters are in place.
    gCounting.store(true);
}

AllocationCounter::Report AllocationCounter::Stop() {
    // Disarmed first, since the strings built below allocate through the same operator new.
    gCounting.store(false);
    Report report;
    report.count = gCount;
    if (gCount == 0) return report;
    char** symbols = backtrace_symbols(gFirstStack, gFirstDepth);
    for (int i = 0; i < gFirstDepth; ++i) {
        const std::string name = symbols != nullptr ? FrameName(symbols[i]) : std::string("?");
        report.firstStack += "  " + name + "\n";
        // A template's name starts with its return type: only the part before the arguments
        // says whose function it is.
        const std::string qualified = name.substr(0, name.find('('));
        // The last condition leaves out the counter's own frames, which are the innermost ones.
        const bool ours = qualified.rfind("glumo::", 0) == 0 &&
                          qualified.find("std::") == std::string::npos &&
                          qualified.rfind("glumo::testing::", 0) != 0;
        // Frames run from the innermost outwards, so the first match is the closest caller.
        if (report.firstCallSite.empty() && ours) report.firstCallSite = name;
    }
    if (report.firstCallSite.empty() && symbols != nullptr && gFirstDepth > 0)
        report.firstCallSite = FrameName(symbols[0]);
    // backtrace_symbols returns a single malloc block that holds the strings too, so one free
    // releases them all.
    std::free(symbols);
    return report;
}

}  // namespace glumo::testing

// The program's allocation functions: every form counts, and all of them end in malloc and free.
void* operator new(std::size_t size) {
    return glumo::testing::Allocate(size);
}
void* operator new[](std::size_t size) {
    return glumo::testing::Allocate(size);
}
// The exception has to be caught here: leaving a noexcept function would end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return glumo::testing::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return glumo::testing::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return glumo::testing::AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return glumo::testing::AllocateAligned(size, alignment);
}
// free takes null and memory from both malloc and aligned_alloc, so the forms below can ignore
// size and alignment.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return glumo::testing::AllocateAligned(size, alignment);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return glumo::testing::AllocateAligned(size, alignment);
    } catch (...) {
        return nullptr;
    }
}
// The nothrow forms of delete run when a constructor throws inside a new (std::nothrow)
// expression.
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
