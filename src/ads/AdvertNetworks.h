#pragma once

#include "ads/BannerNetwork.h"
#include "ads/SplashNetwork.h"
#include "ads/VideoNetwork.h"

#include <memory>

namespace game {

// The three networks the advert manager shows adverts through. One left empty is taken
// as a network that never has an advert ready.
struct AdvertNetworks {
    std::unique_ptr<VideoNetwork> video;
    std::unique_ptr<BannerNetwork> banner;
    std::unique_ptr<SplashNetwork> splash;
};

}  // namespace game
