#pragma once

#include "content/pictures/KitDetail.h"
#include "content/teams/Kit.h"
#include "platform/core/Color.h"
#include "platform/core/Rect.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Texture;
}

namespace content {

class Canvas;

// Paints kit textures in the layout of KitLayout (see there for where each garment sits).
class KitPainter {
public:
    static constexpr int normalSize = 128;
    static constexpr int highDetailSize = 256;

    // gloves: a keeper's; outfield kits have none. shirtNumber shows on high-detail kits only.
    static std::shared_ptr<platform::Texture> paint(const Kit& kit, KitDetail detail, int shirtNumber,
                                                    std::optional<platform::Color> gloves, std::string name);

private:
    static void paintShirtPanel(Canvas& canvas, const Kit& kit, platform::Rect panel, bool front);
    static void paintSleeve(Canvas& canvas, const Kit& kit);
    static void paintShorts(Canvas& canvas, const KitPart& shorts, platform::Rect panel);
    static void paintSock(Canvas& canvas, const KitPart& socks);
    static void paintBoot(Canvas& canvas, const KitPart& socks);
    static void paintGloves(Canvas& canvas, platform::Color gloves);
    static void paintNumbers(Canvas& canvas, const Kit& kit, int shirtNumber);
    static void paintBadge(Canvas& canvas, const Kit& kit);
    static void paintFabric(Canvas& canvas);
};

}  // namespace content
