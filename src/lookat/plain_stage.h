// A plain stage for the fighter's own look-at scenes (the line-up and the duel): a main
// camera at the origin and a flat brown floor whose top is at `floorTop`.
#pragma once

namespace platform {
class Runtime;
}

namespace game {

// viewHalfHeight: the camera's orthographic size in world units (fighters are ~9.5 tall).
void BuildPlainStage(platform::Runtime& rt, float floorTop, float viewHalfHeight);

class GameController;
// A Ragdoll of a side with its soles at (x, floorTop), counted on its side as a tap counts it.
void PlaceCountedRagdoll(platform::Runtime& rt, GameController& books, bool left, float x, float floorTop);

}  // namespace game
