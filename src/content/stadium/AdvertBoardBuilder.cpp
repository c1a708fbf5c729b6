/*
 * Builds one side's boards as a group that is placed and turned once, so each board needs only an
 * offset along the group's x. The number of boards follows from the side's span, and each takes
 * the next advert in turn. The mesh for an advert gets its picture through the uvs of AdvertArt,
 * which lets all boards share one material.
 */
#include "content/stadium/AdvertBoardBuilder.h"

#include "content/stadium/AdvertArt.h"
#include "content/stadium/MeshBuilder.h"
#include "content/stadium/StadiumMaterials.h"
#include "content/stadium/StageObject.h"

#include <string>

namespace content {

using platform::Vec2;
using platform::Vec3;

namespace {

// A board in its own frame: printed face at z = 0 toward +z, x along the board, standing
// on y = 0. Its back, top and ends take the dark frame colour.
std::shared_ptr<platform::Mesh> boardMesh(int advert) {
    const float x = AdvertArt::boardLength / 2, h = AdvertArt::boardHeight, t = AdvertBoardBuilder::thickness;
    const Vec2 frame = AdvertArt::frameUv();
    MeshBuilder board;
    // Someone facing the print looks along -z and has +x on their left, so the bottom-left corner
    // is at +x; swapping the signs would turn the face away.
    board.rectangle({x, 0, 0}, {-x, 0, 0}, {-x, h, 0}, {x, h, 0}, AdvertArt::uvMin(advert), AdvertArt::uvMax(advert));
    // Passing the same uv twice makes the whole face sample one point of the dark band. There is
    // no underside, as the board stands on the ground.
    board.rectangle({-x, 0, -t}, {x, 0, -t}, {x, h, -t}, {-x, h, -t}, frame, frame);
    board.rectangle({-x, h, -t}, {x, h, -t}, {x, h, 0}, {-x, h, 0}, frame, frame);
    board.rectangle({x, 0, -t}, {x, 0, 0}, {x, h, 0}, {x, h, -t}, frame, frame);
    board.rectangle({-x, 0, 0}, {-x, 0, -t}, {-x, h, -t}, {-x, h, 0}, frame, frame);
    return board.finish("stadium/advert-board-" + std::to_string(advert));
}

}  // namespace

platform::GameObject& AdvertBoardBuilder::build(platform::Engine& engine, platform::Transform* parent,
                                                const StadiumSide& side, int firstAdvert) {
    auto material = StadiumMaterials(engine).adverts();
    platform::GameObject& row = StageObject::group(engine, std::string(side.name) + "AdvertBoards", parent,
                                                   side.outward * side.boardDistance, side.facingPitch());
    // The cast drops any part board, and the row stays centred: a half span of 52 gives 104 / 5 =
    // 20 boards, with centres from -47.5 to 47.5.
    const int count = static_cast<int>(2 * side.boardHalfSpan / AdvertArt::boardLength);
    const float firstCentre = -static_cast<float>(count - 1) * AdvertArt::boardLength / 2;
    for (int i = 0; i < count; ++i) {
        const int advert = (firstAdvert + i) % AdvertArt::advertCount;
        auto mesh = StageObject::sharedMesh(engine, "stadium/advert-board-" + std::to_string(advert),
                                            [=] { return boardMesh(advert); });
        StageObject::visible(engine, "AdvertBoard", &row.transform(), mesh, material,
                             {firstCentre + static_cast<float>(i) * AdvertArt::boardLength, 0, 0});
    }
    return row;
}

}  // namespace content
