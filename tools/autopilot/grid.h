/*
 * Maps points of the sea to numbered cells and back, and stores a number for each cell. Cells are
 * numbered row by row from the top left. Points outside are clamped to the border, so lookups by
 * point always find a cell, while lookups by number are unchecked.
 */
#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace gullywump {

/// The sea from wall to wall and from surface to floor, cut into numbered squares.
namespace grid {

using Cell = int;

constexpr float cellSize = 12;
// The centre of cell 0, not its corner.
constexpr Vec2 origin{-1284, -228};
constexpr int columns = 209;
constexpr int rows = 53;
constexpr int cellCount = columns * rows;

// Reaches from the first centre to the last, hence one column and one row less: x from -1284 to
// 1212, y from -228 to 396.
constexpr Box area{origin.x, origin.y, origin.x + (columns - 1) * cellSize,
                   origin.y + (rows - 1) * cellSize};

constexpr bool isCell(Cell cell) { return cell >= 0 && cell < cellCount; }

inline int columnAt(float x) {
    // Adding a half makes the cast round to the nearest centre: x = -1277 gives column 1, and
    // -1279 gives 0. Clamping comes first, as casting a float too big for an int is undefined.
    return static_cast<int>(std::clamp((x - origin.x) / cellSize + 0.5F, 0.0F, columns - 1.0F));
}

inline int rowAt(float y) {
    return static_cast<int>(std::clamp((y - origin.y) / cellSize + 0.5F, 0.0F, rows - 1.0F));
}

/// The nearest, for a point outside the sea.
inline Cell cellAt(Vec2 point) { return rowAt(point.y) * columns + columnAt(point.x); }

inline Vec2 centreOf(Cell cell) {
    return origin +
           Vec2{static_cast<float>(cell % columns), static_cast<float>(cell / columns)} * cellSize;
}

constexpr Box squareAbout(Vec2 centre, float radius) {
    return Box::around(centre, {2 * radius, 2 * radius});
}

/// Calls `visit(cell, centre)`.
template <class Visit>
void forEachIn(const Box& box, Visit visit) {
    // A box wholly outside the sea still visits the border cells nearest to it.
    const int firstColumn = columnAt(box.left);
    const int lastColumn = columnAt(box.right);
    for (int row = rowAt(box.top), lastRow = rowAt(box.bottom); row <= lastRow; ++row) {
        for (Cell cell = row * columns + firstColumn; cell <= row * columns + lastColumn; ++cell) {
            visit(cell, centreOf(cell));
        }
    }
}

/// A number for each cell.
class Layer {
public:
    explicit Layer(float value = 0) : values_(cellCount, value) {}

    float& operator[](Cell cell) { return values_[cell]; }
    float operator[](Cell cell) const { return values_[cell]; }
    float at(Vec2 point) const { return values_[cellAt(point)]; }

private:
    std::vector<float> values_;
};

}  // namespace grid
}  // namespace gullywump
