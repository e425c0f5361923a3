#pragma once
// The three services that live for the whole run: the game manager, the scene loader with its
// overlay and the sound manager. The entry scene's builder creates them first; on a reload of
// the entry scene the new copies remove themselves.
void KaliciServisleriKur();
