// SPDX-License-Identifier: MIT
#pragma once

// A growing array that works in a constant expression with both compilers and standard
// libraries the library supports: the limits engine does not know beforehand how many cones a
// diagram has, and std::vector's growth is not a constant expression everywhere.

#include <cstddef>
#include <utility>

namespace Tarvelic::detail {

// Owns one heap array and grows it by moving the elements into a larger one, which invalidates
// earlier pointers and references. Every slot up to capacity_ holds a live T, so adding an element
// assigns rather than constructs, and T must be default-constructible. Indexing is unchecked.
template <class T> class LimitBuffer {
  public:
    constexpr LimitBuffer() = default;
    constexpr explicit LimitBuffer(std::size_t size, const T& value = T{}) { resize(size, value); }
    constexpr LimitBuffer(const LimitBuffer& other)
    {
        // size_ is still 0 here, so nothing is moved. Capacity becomes the source's size, not its
        // capacity, and an empty source allocates nothing.
        reserve(other.size_);
        for (std::size_t i = 0; i < other.size_; ++i) {
            data_[i] = other.data_[i];
        }
        size_ = other.size_;
    }
    constexpr LimitBuffer(LimitBuffer&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
          capacity_(std::exchange(other.capacity_, 0))
    {
    }
    // The by-value parameter is already a copy or a moved-from source; after the swaps its
    // destructor frees the old array.
    constexpr LimitBuffer& operator=(LimitBuffer other) noexcept
    {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
        return *this;
    }
    constexpr ~LimitBuffer() { delete[] data_; }

    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr T& operator[](std::size_t i) { return data_[i]; }
    constexpr const T& operator[](std::size_t i) const { return data_[i]; }
    constexpr T* data() { return data_; }
    constexpr const T* data() const { return data_; }

    constexpr void reserve(std::size_t capacity)
    {
        if (capacity <= capacity_) {
            return;
        }
        T* grown = new T[capacity]{};
        for (std::size_t i = 0; i < size_; ++i) {
            grown[i] = std::move(data_[i]);
        }
        delete[] data_;
        data_ = grown;
        capacity_ = capacity;
    }
    constexpr void push_back(const T& value)
    {
        if (size_ == capacity_) {
            // Capacity runs 8, 16, 32 when growing from empty, so repeated appends move each
            // element a constant number of times on average.
            reserve(capacity_ == 0 ? 8 : 2 * capacity_);
        }
        data_[size_++] = value;
    }
    constexpr void resize(std::size_t size, const T& value = T{})
    {
        reserve(size);
        // Slots past size_ can hold stale values: shrinking from 5 to 2 and then resizing to 4
        // overwrites slots 2 and 3.
        for (std::size_t i = size_; i < size; ++i) {
            data_[i] = value;
        }
        size_ = size;
    }
    // Keeps the array and its old elements alive for reuse; their destructors wait until the array
    // is freed.
    constexpr void clear() { size_ = 0; }

  private:
    T* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace Tarvelic::detail
