/*
 * Checks the adverts by making them twice, once with the shared font and once with none, and
 * comparing each pair, so that what differs is the lettering. The lettered set is built on first
 * use and shared by the tests. Store links are passed through a real UrlOpener whose launch step
 * is replaced by a recorder, so nothing is started on the machine running the tests.
 */
#include "PictureTestSupport.h"

#include "content/pictures/HouseAdvertPictures.h"
#include "platform/system/UrlOpener.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using content::HouseAdvertPictures;
using namespace pictures_test;

namespace {

const HouseAdvertPictures& pictures() {
    static const HouseAdvertPictures made(sharedFont());
    return made;
}

TEST(HouseAdvertPictures, EveryAdvertIsItsOwnLetteredPictureOfItsSize) {
    // Comes before the first use of pictures() in this test, because that set is built with
    // whatever sharedFont() returns, null included.
    ASSERT_TRUE(sharedFont());
    const HouseAdvertPictures unlettered(nullptr);
    struct Case {
        const platform::Texture* lettered;
        const platform::Texture* plain;
        int width, height;
    };
    std::vector<Case> cases;
    // The cards' count also indexes the banners and wide banners, so the three lists must stay
    // equally long.
    for (std::size_t i = 0; i < pictures().cards().size(); ++i) {
        cases.push_back({pictures().cards()[i].get(), unlettered.cards()[i].get(), 512, 288});
        cases.push_back({pictures().banners()[i].get(), unlettered.banners()[i].get(), 512, 80});
        cases.push_back({pictures().wideBanners()[i].get(), unlettered.wideBanners()[i].get(), 1024, 45});
    }
    cases.push_back({pictures().darkSplash().get(), unlettered.darkSplash().get(), 512, 288});
    cases.push_back({pictures().lightSplash().get(), unlettered.lightSplash().get(), 512, 288});
    cases.push_back({pictures().exitCard().get(), unlettered.exitCard().get(), 512, 288});
    for (std::size_t i = 0; i < pictures().promotedGames().size(); ++i)
        cases.push_back({pictures().promotedGames()[i].picture.get(), unlettered.promotedGames()[i].picture.get(), 256,
                         256});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lettered->name());
        EXPECT_EQ(c.lettered->width(), c.width);
        EXPECT_EQ(c.lettered->height(), c.height);
        // For a 512 by 288 card, 1% means at least 1475 of its 147456 pixels must differ.
        EXPECT_GT(differingShare(*c.lettered, *c.plain), 0.01f) << "no lettering";
    }
    EXPECT_GT(differingShare(*pictures().cards()[0], *pictures().cards()[1]), 0.3f);
    EXPECT_GT(differingShare(*pictures().darkSplash(), *pictures().lightSplash()), 0.5f);
}

TEST(HouseAdvertPictures, TheCloseControlIsARoundMarkOnClearCorners) {
    const platform::Texture& close = *pictures().closeControl();
    EXPECT_TRUE(cornersTransparent(close));
    EXPECT_GT(close.pixel(32, 32).r, 0.9f);  // the cross's middle
}

TEST(HouseAdvertPictures, EachOtherGameHasItsOwnStorePageThatTheSafeOpenerOpens) {
    std::vector<std::string> launched;
    // Stands in for the launch: it keeps the last argument and reports success, which lets open()
    // return true.
    const platform::UrlOpener opener("opener", [&](const std::vector<std::string>& argv) {
        launched.push_back(argv.back());
        return true;
    });
    std::set<std::string> links;
    for (const auto& game : pictures().promotedGames()) {
        EXPECT_TRUE(opener.open(game.storeLink)) << game.name;
        links.insert(game.storeLink);
    }
    // The set drops duplicates, so equal counts mean no two games share a link. The launch count
    // shows that each link got through the opener.
    EXPECT_EQ(links.size(), pictures().promotedGames().size());
    EXPECT_EQ(launched.size(), pictures().promotedGames().size());
}

}  // namespace
