#pragma once

namespace content {

// The two kit textures of a team: Normal for the match's many small players, High for
// close-ups (the kick-off scene and celebrations), with fabric, badge and shirt number.
enum class KitDetail { Normal, High };

}  // namespace content
