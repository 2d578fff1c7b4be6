#pragma once
// Screen: the size of the game's screen in pixels (default 1920 x 1080). The front end sets the
// real size; tests set what they need. Per engine: a fresh engine starts at the default.

namespace engine {

/// The screen's pixel size.
class Screen {
  public:
    /// Width in pixels when no engine runs.
    static constexpr int kDefaultWidth = 1920;
    /// Height in pixels when no engine runs.
    static constexpr int kDefaultHeight = 1080;

    /// Width in pixels (the default when no engine runs).
    static int Width();
    /// Height in pixels (the default when no engine runs).
    static int Height();
    /// Sets the size; values below 1 are refused with a warning.
    static void SetSize(int width, int height);
};

}  // namespace engine
