// The libFuzzer target of one loader (TOWNLET_FUZZ_TARGET names it; see FuzzEntries.h).

#include <cstdlib>

#include "FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::FuzzTarget* target = fuzzing::FindTarget(TOWNLET_FUZZ_TARGET);
    if (!target)
        std::abort();
    target->entry(data, size);
    return 0;
}
