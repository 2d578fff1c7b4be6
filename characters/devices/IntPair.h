#pragma once
// IntPair: two ints saved as "x" and "y" (a grid size, a cell, a range).

/// A pair of ints.
struct IntPair {
    int x = 0;
    int y = 0;

    friend bool operator==(const IntPair&, const IntPair&) = default;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("x", x);
        v("y", y);
    }
};
