#include "ui/qt/vector_state.h"

namespace torvel {

void ClearUpperVectorState() {
#if defined(__x86_64__) || defined(__i386__)
    // vzeroupper only exists on processors with AVX; it keeps the lower halves, which is all
    // that code compiled without AVX uses.
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx) asm volatile("vzeroupper");
#endif
}

}  // namespace torvel
