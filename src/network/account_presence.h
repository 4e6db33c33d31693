#pragma once

/// What every logout button does before it changes the scene, so that the next player meets nothing of the last one:
/// signs out, closes the game-server connection, drops the "Authorization" header and empties `ProfileData`.
void EndAccountPresence();

/// Said to a guest before any logout: nothing can sign in to a guest account again.
inline constexpr char GuestLogoutWarning[] =
    "You are playing as a guest. A guest account cannot be signed in to again: once you log out, its wallet, "
    "documents and bought items are gone for good.";
