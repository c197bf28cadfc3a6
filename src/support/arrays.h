// Arrays with documented index ranges (both bounds included). An index outside the range
// raises 9 "Subscript out of range" instead of touching memory it does not own.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "support/runtime_error.h"

namespace torvel {

template <typename T, int Lo, int Hi>
class Array1 {
    static_assert(Hi >= Lo);

public:
    static constexpr int kLower = Lo;
    static constexpr int kUpper = Hi;

    T& operator[](int i) { return data_[Offset(i)]; }
    const T& operator[](int i) const { return data_[Offset(i)]; }

    // Unchecked access for inner loops whose indices are proven in range.
    T* data() { return data_.data(); }
    const T* data() const { return data_.data(); }

    void Fill(const T& value) { data_.fill(value); }
    bool operator==(const Array1&) const = default;

private:
    static std::size_t Offset(int i) {
        if (i < Lo || i > Hi) RaiseError(kErrSubscript);
        return static_cast<std::size_t>(i - Lo);
    }
    std::array<T, Hi - Lo + 1> data_{};
};

template <typename T, int Lo1, int Hi1, int Lo2, int Hi2>
class Array2 {
    static_assert(Hi1 >= Lo1 && Hi2 >= Lo2);
    static constexpr int kCols = Hi2 - Lo2 + 1;

public:
    T& operator()(int i, int j) { return data_[Offset(i, j)]; }
    const T& operator()(int i, int j) const { return data_[Offset(i, j)]; }

    void Fill(const T& value) { data_.fill(value); }
    bool operator==(const Array2&) const = default;

private:
    static std::size_t Offset(int i, int j) {
        if (i < Lo1 || i > Hi1 || j < Lo2 || j > Hi2) RaiseError(kErrSubscript);
        return static_cast<std::size_t>(i - Lo1) * kCols + static_cast<std::size_t>(j - Lo2);
    }
    std::array<T, static_cast<std::size_t>(Hi1 - Lo1 + 1) * kCols> data_{};
};

// A one-dimensional array whose bounds are set at run time (a re-dimensioned array).
template <typename T>
class DynArray1 {
public:
    DynArray1() = default;
    DynArray1(int lo, int hi) { Resize(lo, hi); }

    // New bounds, every element reset; hi < lo gives an empty array.
    void Resize(int lo, int hi) {
        lo_ = lo;
        hi_ = hi;
        data_.assign(hi >= lo ? static_cast<std::size_t>(hi - lo + 1) : 0, T{});
    }
    int Lower() const { return lo_; }
    int Upper() const { return hi_; }
    bool Empty() const { return data_.empty(); }

    T& operator[](int i) { return data_[Offset(i)]; }
    const T& operator[](int i) const { return data_[Offset(i)]; }

private:
    std::size_t Offset(int i) const {
        if (data_.empty() || i < lo_ || i > hi_) RaiseError(kErrSubscript);
        return static_cast<std::size_t>(i - lo_);
    }
    int lo_ = 0;
    int hi_ = -1;
    std::vector<T> data_;
};

// A two-dimensional array whose bounds are set at run time.
template <typename T>
class DynArray2 {
public:
    DynArray2() = default;
    DynArray2(int lo1, int hi1, int lo2, int hi2) { Resize(lo1, hi1, lo2, hi2); }

    void Resize(int lo1, int hi1, int lo2, int hi2) {
        lo1_ = lo1;
        hi1_ = hi1;
        lo2_ = lo2;
        hi2_ = hi2;
        const std::size_t rows = hi1 >= lo1 ? static_cast<std::size_t>(hi1 - lo1 + 1) : 0;
        const std::size_t cols = hi2 >= lo2 ? static_cast<std::size_t>(hi2 - lo2 + 1) : 0;
        data_.assign(rows * cols, T{});
    }
    int Lower1() const { return lo1_; }
    int Upper1() const { return hi1_; }
    int Lower2() const { return lo2_; }
    int Upper2() const { return hi2_; }

    T& operator()(int i, int j) { return data_[Offset(i, j)]; }
    const T& operator()(int i, int j) const { return data_[Offset(i, j)]; }

private:
    std::size_t Offset(int i, int j) const {
        if (data_.empty() || i < lo1_ || i > hi1_ || j < lo2_ || j > hi2_) {
            RaiseError(kErrSubscript);
        }
        return static_cast<std::size_t>(i - lo1_) * static_cast<std::size_t>(hi2_ - lo2_ + 1) +
               static_cast<std::size_t>(j - lo2_);
    }
    int lo1_ = 0, hi1_ = -1, lo2_ = 0, hi2_ = -1;
    std::vector<T> data_;
};

}  // namespace torvel
