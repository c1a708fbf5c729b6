/*
 * Builds the fixed list of national teams and answers lookups by team index. Small constexpr
 * helpers turn hex colour pairs into kit parts, kits and goalkeeper looks, and makeTeam joins
 * these with a name, code, confederation and flag into one Team. The constructor lists the teams
 * group by group, so a team's place in the list is its index and also decides its group letter.
 * Both team() and groupLetter() pass their index through validIndex first, and a bad index falls
 * back to team 0 after an error is logged.
 */
#include "content/teams/TeamTable.h"

#include "content/teams/HexColor.h"
#include "content/teams/NationalFlags.h"
#include "platform/core/Log.h"

#include <cstdint>
#include <string>
#include <utility>

namespace content {

namespace {

using C = Confederation;

// The main colour comes first and the trim second. Both are plain integers, so swapping them still
// compiles and simply inverts the garment.
constexpr KitPart part(std::uint32_t primary, std::uint32_t trim) { return {hexColor(primary), hexColor(trim)}; }

// The pattern describes the shirt alone. Leaving it out gives a plain shirt, so only the striped,
// checked and sashed teams in the table name one.
constexpr Kit kit(KitPart shirt, KitPart shorts, KitPart socks, ShirtPattern pattern = ShirtPattern::Plain) {
    return {shirt, shorts, socks, pattern};
}

// Goalkeepers wear one of a few colours no outfield kit uses; each team's is picked so that
// it stands apart from every outfield shirt of its group.
struct KeeperLook {
    Kit kit;
    // A Kit is built here from shirt, shorts, socks and pattern, so the glove colour travels
    // beside it until makeTeam copies it into the team.
    platform::Color gloves;
};

// Shirt and socks share one colour pair, while the shorts are always 0x111111 trimmed in the shirt
// colour. For purpleKeeper that gives a 0x8E44AD shirt and socks with 0xFFFFFF trim, and 0x111111
// shorts with 0x8E44AD trim.
constexpr KeeperLook keeperIn(std::uint32_t shirt, std::uint32_t trim, std::uint32_t gloves) {
    return {kit(part(shirt, trim), part(0x111111, shirt), part(shirt, trim)), hexColor(gloves)};
}

// The shirt is 0x1A1A1A rather than the 0x111111 of the shorts, so the two differ slightly even in
// the black look.
constexpr KeeperLook blackKeeper = keeperIn(0x1A1A1A, 0xA4D233, 0xA4D233);
constexpr KeeperLook purpleKeeper = keeperIn(0x8E44AD, 0xFFFFFF, 0xFFFFFF);
constexpr KeeperLook pinkKeeper = keeperIn(0xF06EAA, 0x111111, 0x111111);
// Gloves need not match the trim: here, as in the grey and orange looks, they have a colour of
// their own.
constexpr KeeperLook turquoiseKeeper = keeperIn(0x00B5B8, 0x0B3D5C, 0xF28C28);
constexpr KeeperLook limeKeeper = keeperIn(0xA4D233, 0x111111, 0x111111);
constexpr KeeperLook greyKeeper = keeperIn(0x8C9099, 0x111111, 0xFED100);
constexpr KeeperLook orangeKeeper = keeperIn(0xF28C28, 0x111111, 0xFFFFFF);

// The strings and the flag arrive by value and are moved into the team. The braces fill Team in
// the order its fields are declared, and outfield and keeper.kit have the same type, so swapping
// those two would compile and dress the keeper as an outfield player.
Team makeTeam(std::string name, std::string code, Confederation confederation, FlagDesign flag, Kit outfield,
              const KeeperLook& keeper) {
    return {std::move(name), std::move(code), confederation, std::move(flag), outfield, keeper.kit, keeper.gloves};
}

}  // namespace

// Runs once, from standard(), because the constructor is private and that is where the table is
// made.
TeamTable::TeamTable() {
    using F = NationalFlags;
    using P = ShirtPattern;
    // Position is meaning here: entries 0-3 form group A, 4-7 group B and so on, so Spain at 16
    // opens group E. Inserting or moving an entry shifts the index of every team between the old
    // and new places. The list must keep exactly teamCount entries, since indices are checked
    // against that constant and not against the vector's size. When a shirt colour changes,
    // compare it with the keeper looks of all four teams in its group.
    teams_ = {
        // Group A
        makeTeam("Brazil", "BRA", C::SouthAmerica, F::brazil(),
                 kit(part(0xFFDC02, 0x009C3B), part(0x0038A8, 0xFFFFFF), part(0xFFFFFF, 0x009C3B)), purpleKeeper),
        makeTeam("Switzerland", "SUI", C::Europe, F::switzerland(),
                 kit(part(0xD52B1E, 0xFFFFFF), part(0xFFFFFF, 0xD52B1E), part(0xD52B1E, 0xFFFFFF)), greyKeeper),
        makeTeam("Cameroon", "CMR", C::Africa, F::cameroon(),
                 kit(part(0x007A4D, 0xFCD116), part(0xCE1126, 0xFCD116), part(0xFCD116, 0x007A4D)), turquoiseKeeper),
        makeTeam("USA", "USA", C::NorthAmerica, F::unitedStates(),
                 kit(part(0xFFFFFF, 0x1F2A5C), part(0x1F2A5C, 0xFFFFFF), part(0xFFFFFF, 0xB22234)), pinkKeeper),
        // Group B
        makeTeam("Germany", "GER", C::Europe, F::germany(),
                 kit(part(0xFFFFFF, 0x111111), part(0x111111, 0xFFFFFF), part(0xFFFFFF, 0x111111)), purpleKeeper),
        makeTeam("Mexico", "MEX", C::NorthAmerica, F::mexico(),
                 kit(part(0x006847, 0xFFFFFF), part(0xFFFFFF, 0x006847), part(0xCE1126, 0xFFFFFF)), pinkKeeper),
        makeTeam("Sweden", "SWE", C::Europe, F::sweden(),
                 kit(part(0xFECC00, 0x005293), part(0x005293, 0xFECC00), part(0xFECC00, 0x005293)), greyKeeper),
        makeTeam("Korea Republic", "KOR", C::Asia, F::korea(),
                 kit(part(0xD71F2B, 0x111111), part(0x111111, 0xD71F2B), part(0xD71F2B, 0x111111)), turquoiseKeeper),
        // Group C
        makeTeam("Argentina", "ARG", C::SouthAmerica, F::argentina(),
                 kit(part(0x75AADB, 0xFFFFFF), part(0x111111, 0xFFFFFF), part(0xFFFFFF, 0x75AADB), P::Stripes),
                 purpleKeeper),
        makeTeam("Croatia", "CRO", C::Europe, F::croatia(),
                 kit(part(0xE4002B, 0xFFFFFF), part(0xFFFFFF, 0xE4002B), part(0x171796, 0xFFFFFF), P::Checks),
                 limeKeeper),
        makeTeam("Saudi Arabia", "KSA", C::Asia, F::saudiArabia(),
                 kit(part(0x006C35, 0xFFFFFF), part(0xFFFFFF, 0x006C35), part(0x006C35, 0xFFFFFF)), orangeKeeper),
        makeTeam("Ghana", "GHA", C::Africa, F::ghana(),
                 kit(part(0xFFFFFF, 0xCE1126), part(0xFFFFFF, 0xFCD116), part(0xFFFFFF, 0x006B3F)), turquoiseKeeper),
        // Group D
        makeTeam("France", "FRA", C::Europe, F::france(),
                 kit(part(0x1B2A56, 0xFFFFFF), part(0xFFFFFF, 0x1B2A56), part(0xED2939, 0xFFFFFF)), greyKeeper),
        makeTeam("Australia", "AUS", C::Asia, F::australia(),
                 kit(part(0xFFC72C, 0x00843D), part(0x00843D, 0xFFC72C), part(0xFFC72C, 0x00843D)), turquoiseKeeper),
        makeTeam("Denmark", "DEN", C::Europe, F::denmark(),
                 kit(part(0xC8102E, 0xFFFFFF), part(0xFFFFFF, 0xC8102E), part(0xC8102E, 0xFFFFFF)), pinkKeeper),
        makeTeam("Peru", "PER", C::SouthAmerica, F::peru(),
                 kit(part(0xFFFFFF, 0xD91023), part(0xFFFFFF, 0xD91023), part(0xFFFFFF, 0xD91023), P::Sash),
                 purpleKeeper),
        // Group E
        makeTeam("Spain", "ESP", C::Europe, F::spain(),
                 kit(part(0xC60B1E, 0xFFC400), part(0x1B2A56, 0xFFC400), part(0x1B2A56, 0xC60B1E)), blackKeeper),
        makeTeam("Colombia", "COL", C::SouthAmerica, F::colombia(),
                 kit(part(0xFCD116, 0x003893), part(0x003893, 0xFCD116), part(0xCE1126, 0xFCD116)), greyKeeper),
        makeTeam("Italy", "ITA", C::Europe, F::italy(),
                 kit(part(0x0064B4, 0xFFFFFF), part(0xFFFFFF, 0x0064B4), part(0x0064B4, 0xFFFFFF)), purpleKeeper),
        makeTeam("Senegal", "SEN", C::Africa, F::senegal(),
                 kit(part(0xFFFFFF, 0x00853F), part(0xFFFFFF, 0x00853F), part(0xFFFFFF, 0xFDEF42)), pinkKeeper),
        // Group F
        makeTeam("England", "ENG", C::Europe, F::england(),
                 kit(part(0xFFFFFF, 0x1B2A56), part(0x1B2A56, 0xFFFFFF), part(0xFFFFFF, 0x1B2A56)), limeKeeper),
        makeTeam("Uruguay", "URU", C::SouthAmerica, F::uruguay(),
                 kit(part(0x5CBFEB, 0xFFFFFF), part(0x111111, 0x5CBFEB), part(0x111111, 0x5CBFEB)), blackKeeper),
        makeTeam("Belgium", "BEL", C::Europe, F::belgium(),
                 kit(part(0xC8102E, 0xFDDA24), part(0xC8102E, 0x111111), part(0xC8102E, 0xFDDA24)), purpleKeeper),
        makeTeam("C\u00F4te d'Ivoire", "CIV", C::Africa, F::ivoryCoast(),
                 kit(part(0xF77F00, 0x009E60), part(0xFFFFFF, 0xF77F00), part(0x009E60, 0xF77F00)), pinkKeeper),
        // Group G
        makeTeam("Portugal", "POR", C::Europe, F::portugal(),
                 kit(part(0xA50021, 0x006600), part(0x006600, 0xA50021), part(0xA50021, 0x006600)), limeKeeper),
        makeTeam("Nigeria", "NGA", C::Africa, F::nigeria(),
                 kit(part(0x00A651, 0xFFFFFF), part(0x00703C, 0xFFFFFF), part(0x00A651, 0xFFFFFF)), greyKeeper),
        makeTeam("Poland", "POL", C::Europe, F::poland(),
                 kit(part(0xFFFFFF, 0xDC143C), part(0xDC143C, 0xFFFFFF), part(0xFFFFFF, 0xDC143C)), purpleKeeper),
        makeTeam("Japan", "JPN", C::Asia, F::japan(),
                 kit(part(0x0B2A7A, 0xFFFFFF), part(0xFFFFFF, 0x0B2A7A), part(0x0B2A7A, 0xFFFFFF)), orangeKeeper),
        // Group H
        makeTeam("Netherlands", "NED", C::Europe, F::netherlands(),
                 kit(part(0xFF6200, 0x111111), part(0xFFFFFF, 0xFF6200), part(0xFF6200, 0x111111)), blackKeeper),
        makeTeam("Jamaica", "JAM", C::NorthAmerica, F::jamaica(),
                 kit(part(0xFED100, 0x009B3A), part(0x111111, 0xFED100), part(0xFED100, 0x009B3A)), purpleKeeper),
        makeTeam("Iran", "IRN", C::Asia, F::iran(),
                 kit(part(0xFFFFFF, 0xDA0000), part(0xFFFFFF, 0x239F40), part(0xFFFFFF, 0xDA0000)), turquoiseKeeper),
        makeTeam("Morocco", "MAR", C::Africa, F::morocco(),
                 kit(part(0xC1272D, 0x006233), part(0x006233, 0xC1272D), part(0xC1272D, 0x006233)), greyKeeper),
    };
}

// A function-local static is built on the first call, and C++ guarantees that this happens once
// even if several threads arrive together. The returned reference stays valid until the program's
// static objects are destroyed.
const TeamTable& TeamTable::standard() {
    static const TeamTable table;
    return table;
}

// Logs as well as tests, so call it once per lookup. The asking word names the lookup in the
// message: groupLetter(32) reports "group of team index 32, which is outside 0..31".
bool TeamTable::validIndex(int index, const char* asking) {
    if (index >= 0 && index < teamCount) return true;
    platform::Log::error(std::string("team table: ") + asking + " of team index " + std::to_string(index) +
                         ", which is outside 0.." + std::to_string(teamCount - 1) + "; using team 0");
    return false;
}

// The fallback keeps the subscript inside the vector, so a negative or too large index yields
// Brazil, the first entry.
const Team& TeamTable::team(int index) const { return teams_[validIndex(index, "team") ? index : 0]; }

// Integer division gives the group number: index 13 is 13 / 4 = 3, hence 'D'. It is static and
// reads no team data, so it works before the table has been built.
char TeamTable::groupLetter(int index) {
    return static_cast<char>('A' + (validIndex(index, "group") ? index / groupSize : 0));
}

}  // namespace content
