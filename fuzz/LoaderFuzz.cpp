// The fuzz target of one resource kind: the build compiles this file once per kind, naming the kind's
// header (PARKLINE_FUZZ_HEADER) and type (PARKLINE_FUZZ_TYPE).
#include PARKLINE_FUZZ_HEADER

#include "fuzz/FuzzLoad.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzLoad<PARKLINE_FUZZ_TYPE>(data, size);
    return 0;
}
