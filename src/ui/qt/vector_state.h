// Qt's painting can leave the upper halves of the AVX registers in use. Until they are
// cleared, the engines' scalar SSE arithmetic runs a good deal slower (a fifth in the rigid
// engine), so every call from the engines into the windows clears them on its way back.
#pragma once

namespace torvel {

// Clears the upper halves of the vector registers where the processor has them (vzeroupper);
// does nothing elsewhere.
void ClearUpperVectorState();

// Clears them when it goes out of scope: the first line of a call-out from an engine.
struct VectorStateReset {
    VectorStateReset() = default;
    VectorStateReset(const VectorStateReset&) = delete;
    VectorStateReset& operator=(const VectorStateReset&) = delete;
    ~VectorStateReset() { ClearUpperVectorState(); }
};

}  // namespace torvel
