#pragma once

namespace content {

// The continent a national team plays its qualifiers in. The cup's draw keeps each group to
// at most two European teams and one from every other continent.
enum class Confederation { Europe, SouthAmerica, NorthAmerica, Africa, Asia };

}  // namespace content
