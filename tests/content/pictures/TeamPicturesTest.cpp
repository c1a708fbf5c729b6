/*
 * Checks the flags, name pictures and kits made for the 32 teams against the team table. The set
 * is built once per suite, because every test only reads it, and each test first asserts that it
 * exists. Teams are reached by index or by code, and a code is turned into its index in the table,
 * so pictures and table must keep the same order. Kit tests sample at fractions of the layout's
 * regions, which lets the same points serve both texture sizes.
 */
#include "content/pictures/TeamPictures.h"

#include "content/pictures/KitLayout.h"
#include "content/pictures/KitPainter.h"
#include "content/pictures/PictureTestSupport.h"
#include "content/teams/TeamTable.h"
#include "content/teams/TeamsTestSupport.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

using content::KitLayout;
using content::Team;
using content::TeamPictures;
using content::TeamPictureSet;
using content::TeamTable;
using pictures_test::atUv;
using pictures_test::within;
using platform::Color;
using platform::Texture;
using teams_test::colourDistance;

namespace {

// Byte rounding in the texture and the high-detail shading leave a small difference.
constexpr float sameColour = 0.02f;

// Perceived brightness from 0 for black to 1 for white. The weights add up to 1 and green counts
// most, so pure blue gives only about 0.07.
float luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// Returns a reference into the standard table. An unknown code throws, which fails the test with
// the code in the message instead of comparing against a wrong team.
const Team& teamCoded(const std::string& code) {
    for (const Team& team : TeamTable::standard().teams())
        if (team.code == code) return team;
    throw std::runtime_error("no team " + code);
}

}  // namespace

// The whole kit is made once for these tests, as the game makes it once at start-up.
class TeamPicturesTest : public ::testing::Test {
protected:
    // Without a font the set stays null and no test body runs: the assertion in SetUp fails each
    // test before it can dereference the pointer.
    static void SetUpTestSuite() {
        std::string why;
        platform::Font* font = pictures_test::sharedFont(&why);
        if (!font) return;
        pictures = std::make_unique<TeamPictures>(TeamTable::standard().teams(), *font);
    }
    // Frees the pictures at the end of the suite; a static member would otherwise hold them until
    // the program exits.
    static void TearDownTestSuite() { pictures.reset(); }
    void SetUp() override { ASSERT_TRUE(pictures) << "the system font is missing"; }

    // The position found in the table is used as the index into the pictures, so this holds only
    // while both are in the same order.
    static const TeamPictureSet& of(const std::string& code) {
        auto teams = TeamTable::standard().teams();
        for (int i = 0; i < static_cast<int>(teams.size()); ++i)
            if (teams[i].code == code) return pictures->of(i);
        throw std::runtime_error("no team " + code);
    }

    // Static because the suite-wide set-up fills it before a fixture object exists, and all the
    // tests share it.
    static inline std::unique_ptr<TeamPictures> pictures;
};

TEST_F(TeamPicturesTest, EveryTeamHasEveryPictureInTeamOrder) {
    ASSERT_EQ(pictures->size(), TeamTable::teamCount);
    // Pointers to members let one loop body cover every kind of picture: all(which) gathers that
    // member across the teams, and of(i).*which reads it from one team.
    for (auto which :
         {&TeamPictureSet::flag, &TeamPictureSet::name, &TeamPictureSet::kit, &TeamPictureSet::kitHighDetail,
          &TeamPictureSet::keeperKit, &TeamPictureSet::keeperKitHighDetail}) {
        auto all = pictures->all(which);
        ASSERT_EQ(all.size(), 32u);
        for (int i = 0; i < 32; ++i) {
            ASSERT_TRUE(all[i]) << i;
            // Compares the pointers, not the pixels: both ways of asking must lead to the same
            // texture object.
            EXPECT_EQ(all[i], pictures->of(i).*which) << "shared, not copied";
        }
    }
    EXPECT_NE(pictures->of(0).flag->name().find("BRA"), std::string::npos);
}

TEST_F(TeamPicturesTest, AMissingTeamIsLoggedAndShowsNothing) {
    LogCapture log;
    // 32 and -1 lie just outside the valid range 0 to 31. Both still return a set that can be
    // read, with empty pictures in it.
    EXPECT_FALSE(pictures->of(32).flag);
    EXPECT_FALSE(pictures->of(-1).kit);
    EXPECT_TRUE(log.said("no team 32"));
}

TEST_F(TeamPicturesTest, FlagsAreFullPicturesThatNoTwoTeamsShare) {
    auto flags = pictures->all(&TeamPictureSet::flag);
    for (int i = 0; i < 32; ++i) {
        const Texture& flag = *flags[i];
        EXPECT_EQ(flag.height(), TeamPictures::flagHeight);
        EXPECT_EQ(flag.width(), TeamPictures::flagHeight * 3 / 2);
        EXPECT_FLOAT_EQ(flag.pixel(0, 0).a, 1) << "a flag fills its rectangle";
        // Not one colour: something differs clearly from the top-left corner's colour.
        Texture uniform("uniform", flag.width(), flag.height(), flag.pixel(0, 0));
        EXPECT_GT(pictures_test::differingShare(flag, uniform), 0.05f) << TeamTable::standard().teams()[i].name;
    }
    // Starting j at i + 1 compares each pair once and no flag with itself: 32 * 31 / 2 = 496
    // pairs.
    for (int i = 0; i < 32; ++i)
        for (int j = i + 1; j < 32; ++j)
            EXPECT_GT(pictures_test::differingShare(*flags[i], *flags[j]), 0.04f)
                << TeamTable::standard().teams()[i].name << " and " << TeamTable::standard().teams()[j].name;
}

TEST_F(TeamPicturesTest, FlagsShowTheirDesign) {
    // Japan: white field, red disc in the middle.
    const Texture& japan = *of("JPN").flag;
    EXPECT_LT(colourDistance(japan.pixel(japan.width() / 2, japan.height() / 2), Color::fromBytes(0xBC, 0, 0x2D)),
              sameColour);
    EXPECT_EQ(japan.pixel(4, 4), Color::white());
    // Germany's bands run top to bottom black, red, gold; texture row 0 is the bottom.
    const Texture& germany = *of("GER").flag;
    // Five rows below the top edge, since rows count upwards; the gold check below reads row 5,
    // near the bottom edge.
    EXPECT_EQ(germany.pixel(10, germany.height() - 5), Color::black());
    EXPECT_LT(colourDistance(germany.pixel(10, 5), Color::fromBytes(0xFF, 0xCE, 0)), sameColour);
    // France's run from the hoist: blue, white, red.
    const Texture& france = *of("FRA").flag;
    EXPECT_GT(france.pixel(5, 64).b, 0.5f);
    EXPECT_EQ(france.pixel(france.width() / 2, 64), Color::white());
    EXPECT_GT(france.pixel(france.width() - 5, 64).r, 0.9f);
}

TEST_F(TeamPicturesTest, NamePicturesAreWhiteOnClearAndAsWideAsTheName) {
    int height = pictures->of(0).name->height();
    for (int i = 0; i < 32; ++i) {
        const Texture& name = *pictures->of(i).name;
        EXPECT_EQ(name.height(), height) << "names of one size line up";
        EXPECT_TRUE(pictures_test::cornersTransparent(name)) << name.name();
        // Counts nearly opaque texels only, so the soft edges of the letters fall in neither
        // group. Each texel is four bytes with alpha last, hence k + 3.
        int white = 0, dark = 0;
        auto p = name.pixels();
        for (std::size_t k = 0; k < p.size(); k += 4) {
            white += p[k + 3] > 240 && p[k] > 240 && p[k + 1] > 240 && p[k + 2] > 240;
            dark += p[k + 3] > 240 && p[k] < 60 && p[k + 1] < 60 && p[k + 2] < 60;
        }
        EXPECT_GT(white, 100) << name.name();
        EXPECT_GT(dark, 100) << name.name() << " has its outline";
    }
    // A strict order of widths across three teams rules out a fixed canvas with the name centred
    // in it.
    EXPECT_LT(of("PER").name->width(), of("SUI").name->width());
    EXPECT_LT(of("SUI").name->width(), of("KOR").name->width());
}

TEST_F(TeamPicturesTest, KitsWearTheTeamsColoursWhereTheLayoutSays) {
    const Team& brazil = teamCoded("BRA");
    const TeamPictureSet& set = of("BRA");
    for (const auto& texture : {set.kit, set.kitHighDetail}) {
        const Texture& kit = *texture;
        // Turns a fraction of a region into a uv and then a texel. For a region starting at u 0.5
        // and 0.25 wide, 0.5 across gives u 0.625, which is column 640 of a texture 1024 wide.
        auto near = [&](platform::Rect region, float across, float up, Color expected, float tolerance) {
            EXPECT_LT(colourDistance(atUv(kit, within(region, across, up)), expected), tolerance)
                << kit.name() << " at " << across << "," << up;
        };
        // High detail shades the cloth, so it is compared loosely.
        float tolerance = texture == set.kit ? sameColour : 0.35f;
        near(KitLayout::shirtFront, 0.5f, 0.15f, brazil.kit.shirt.primary, tolerance);
        // Trim is looked for at the edges of the regions: the top of the shirt and socks, the
        // bottom of the sleeve and both sides of the shorts.
        near(KitLayout::shirtFront, 0.2f, 0.98f, brazil.kit.shirt.trim, tolerance);
        near(KitLayout::shirtBack, 0.1f, 0.98f, brazil.kit.shirt.trim, tolerance);
        near(KitLayout::sleeve, 0.5f, 0.6f, brazil.kit.shirt.primary, tolerance);
        near(KitLayout::sleeve, 0.5f, 0.03f, brazil.kit.shirt.trim, tolerance);
        near(KitLayout::shortsFront, 0.5f, 0.4f, brazil.kit.shorts.primary, tolerance);
        near(KitLayout::shortsBack, 0.03f, 0.4f, brazil.kit.shorts.trim, tolerance);
        near(KitLayout::shortsBack, 0.97f, 0.4f, brazil.kit.shorts.trim, tolerance);
        near(KitLayout::sock, 0.5f, 0.3f, brazil.kit.socks.primary, tolerance);
        near(KitLayout::sock, 0.5f, 0.95f, brazil.kit.socks.trim, tolerance);
        // An outfield player has no gloves, so this region takes the shirt's main colour; on
        // keeper kits the same spot holds the glove colour.
        near(KitLayout::gloves, 0.5f, 0.4f, brazil.kit.shirt.primary, tolerance);
        EXPECT_LT(luminance(atUv(kit, within(KitLayout::boot, 0.1f, 0.5f))), 0.2f) << "dark boots";
    }
    EXPECT_EQ(set.kit->width(), content::KitPainter::normalSize);
    EXPECT_EQ(set.kitHighDetail->width(), content::KitPainter::highDetailSize);
}

TEST_F(TeamPicturesTest, HighDetailKitsCarryTheNumberAndFabric) {
    const Team& france = teamCoded("FRA");
    const Texture& normal = *of("FRA").kit;
    const Texture& high = *of("FRA").kitHighDetail;
    // The back's middle shows the number in white on the dark shirt, only in high detail.
    auto whiteInBack = [](const Texture& kit) {
        int count = 0;
        // Steps of 0.02 from 0.3 to 0.7 give about 20 samples each way, roughly 400 in all. More
        // than 30 near white is enough for a number, and the normal kit must have none.
        for (float across = 0.3f; across <= 0.7f; across += 0.02f)
            for (float up = 0.3f; up <= 0.7f; up += 0.02f)
                count += colourDistance(atUv(kit, within(KitLayout::shirtBack, across, up)), Color::white()) < 0.2f;
        return count;
    };
    EXPECT_GT(whiteInBack(high), 30);
    EXPECT_EQ(whiteInBack(normal), 0);
    // The fabric: neighbouring texels of one plain panel are not all the same.
    std::set<std::tuple<float, float, float>> shades;
    for (float across = 0.4f; across < 0.6f; across += 0.01f) {
        Color c = atUv(high, within(KitLayout::shirtFront, across, 0.1f));
        shades.insert({c.r, c.g, c.b});
        // The weave may vary the cloth only slightly: every sample stays close to the shirt's
        // colour, while the set must still hold at least three distinct shades.
        EXPECT_LT(colourDistance(c, france.kit.shirt.primary), 0.1f);
    }
    EXPECT_GT(shades.size(), 2u);
}

TEST_F(TeamPicturesTest, PatternsAndKeeperGlovesShow) {
    const Team& argentina = teamCoded("ARG");
    int sky = 0, white = 0;
    // One row of about 49 samples across the shirt at half height. Over ten must match each
    // colour, so a plain shirt or a single thin stripe fails.
    for (float across = 0.02f; across < 1; across += 0.02f) {
        Color c = atUv(*of("ARG").kit, within(KitLayout::shirtFront, across, 0.5f));
        sky += colourDistance(c, argentina.kit.shirt.primary) < sameColour;
        white += colourDistance(c, argentina.kit.shirt.trim) < sameColour;
    }
    EXPECT_GT(sky, 10);
    EXPECT_GT(white, 10);

    for (int i = 0; i < 32; ++i) {
        const Team& team = TeamTable::standard().teams()[i];
        const Texture& keeper = *pictures->of(i).keeperKit;
        EXPECT_LT(colourDistance(atUv(keeper, within(KitLayout::gloves, 0.5f, 0.4f)), team.keeperGloves), sameColour)
            << team.name;
        EXPECT_LT(colourDistance(atUv(keeper, within(KitLayout::shirtFront, 0.5f, 0.2f)), team.keeperKit.shirt.primary),
                  sameColour)
            << team.name;
    }
}
