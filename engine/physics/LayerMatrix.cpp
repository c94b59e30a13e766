/*
 * Changes both rows of a pair together, which keeps the matrix symmetric, and compares whole sets
 * of layers through their bits.
 */
#include "engine/physics/LayerMatrix.hpp"

#include <bit>

namespace glumo {

bool LayerMatrix::Set(int a, int b, bool meet) {
    if (!Valid(a) || !Valid(b) || Meet(a, b) == meet) return false;
    auto& rowA = rows_[static_cast<std::size_t>(a)];
    auto& rowB = rows_[static_cast<std::size_t>(b)];
    if (meet) {
        rowA |= Bit(b);
        rowB |= Bit(a);
    } else {
        rowA &= ~Bit(b);
        rowB &= ~Bit(a);
    }
    return true;
}

bool LayerMatrix::Meet(Mask a, Mask b) const {
    // Each round clears the lowest set bit: 0b1010 tests layer 1, then layer 3. An empty set meets
    // nothing.
    for (Mask rest = a; rest != 0; rest &= rest - 1) {
        const auto layer = static_cast<std::size_t>(std::countr_zero(rest));
        if ((rows_[layer] & b) != 0) return true;
    }
    return false;
}

}  // namespace glumo
