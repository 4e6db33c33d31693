#pragma once

/// What every logout button does before it changes the scene, so that the next player meets nothing of the last one:
/// signs out, closes the game-server connection, drops the "Authorization" header and empties `ProfileData`.
void EndAccountPresence();
