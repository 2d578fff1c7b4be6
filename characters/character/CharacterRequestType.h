#pragma once
// CharacterRequestType: what a character asks for (stored in designer data by value).

/// A character's request kind.
enum class CharacterRequestType : int {
    Food = 0,
    Drink = 1,
    Medicine = 2,
    Injection = 3,
    HairDressing = 4,
    SeeSaw = 5,
    Slide = 6,
    Bath = 7,
    None = 8,
};
