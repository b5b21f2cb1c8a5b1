#pragma once

namespace engine {

/// SIGTERM and SIGINT end the game the orderly way: the frame loop ends after its frame, and a script that is running
/// stops at its next instruction, so that a script that takes long never makes the game deaf to them.
class QuitSignal {
public:
    /// Takes the signals over from the system's default. Call it before the window opens: the window's library leaves a
    /// signal alone that already has a handler, and would otherwise only queue the request for the next frame.
    static void Listen();
    /// Whether one of them has come. Safe to ask from anywhere, at any time.
    static bool Received();
};

} // namespace engine
