#include "fuzz/Targets.h"
#include "support/PrivateHome.h"

#include <cstddef>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static const test::PrivateHome home;
    fuzz::FUZZ_TARGET({data, size});
    return 0;
}
