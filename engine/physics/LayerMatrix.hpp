#pragma once

#include <array>
#include <cstdint>

namespace glumo {

// Which collision layers meet: a symmetric matrix of kLayerCount layers, every pair meeting until
// told otherwise. A layer is a number; the scene names its own.
class LayerMatrix {
public:
    static constexpr int kLayerCount = 32;
    // A set of layers, one bit each.
    using Mask = std::uint32_t;

    LayerMatrix() { Reset(); }

    // Whether the layer is one of the kLayerCount.
    [[nodiscard]] static constexpr bool Valid(int layer) { return layer >= 0 && layer < kLayerCount; }
    // The set holding only that layer; a layer out of range is layer 0.
    [[nodiscard]] static constexpr Mask Bit(int layer) {
        return Mask{1} << static_cast<unsigned>(Valid(layer) ? layer : 0);
    }

    // Every layer meets every other.
    void Reset() { rows_.fill(~Mask{0}); }
    // Lets a and b meet or keeps them apart, both ways; both must be valid. Whether it changed.
    bool Set(int a, int b, bool meet);
    // Whether layers a and b meet; false when either is out of range.
    [[nodiscard]] bool Meet(int a, int b) const {
        return Valid(a) && Valid(b) && (rows_[static_cast<std::size_t>(a)] & Bit(b)) != 0;
    }
    // Whether some layer of `a` meets some layer of `b`.
    [[nodiscard]] bool Meet(Mask a, Mask b) const;
    bool operator==(const LayerMatrix&) const = default;

private:
    std::array<Mask, kLayerCount> rows_{};
};

}  // namespace glumo
