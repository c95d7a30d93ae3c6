#include "common/sprite_sheet.h"
#include "common/tiles.h"
#include "game/game.h"

#include <string>
#include <utility>
#include <vector>

namespace kelmot {

namespace {

constexpr int QuarterBit(int quarter) {
    return 1 << quarter;
}

// The plain pieces of the straight runs; their looks follow them.
constexpr int32_t kPlainWestEast = 1;
constexpr int32_t kPlainNorthSouth = 5;

// A picture hangs on the lit face of its wall (south or east); where that face is the outside
// of the building, the piece shows its plain look instead.
int32_t WallFaceShown(int32_t code, int quartersOutside) {
    const int southFace = QuarterBit(QuarterSouthWest) | QuarterBit(QuarterSouthEast);
    const int eastFace = QuarterBit(QuarterNorthEast) | QuarterBit(QuarterSouthEast);
    if (code == kPlainWestEast + kWallPictureLook && (quartersOutside & southFace) != 0)
        return kPlainWestEast;
    if (code == kPlainNorthSouth + kWallPictureLook && (quartersOutside & eastFace) != 0)
        return kPlainNorthSouth;
    return code;
}

} // namespace

void Game::DrawMap(int16_t viewX, int16_t viewY) {
    // C++ division truncates toward zero and % keeps the sign of its left operand.
    const int firstCol = -viewX / kCellSize;
    const int firstRow = -viewY / kCellSize;
    const int offX = kCellSize - (-viewX % kCellSize);
    const int offY = kCellSize - (-viewY % kCellSize);
    device.BeginMap(viewX, viewY);
    for (int i = 0; i <= 10; ++i) {
        for (int j = 0; j <= 8; ++j) {
            // Cells outside the map (a level without its floor frame) show floor.
            const int col = firstCol + i, row = firstRow + j;
            const int32_t code = level.cells.At(col, row);
            const bool floor = code == TileFloor || code == TileEnemyHeld;
            // Floor outside the building shows the pavement, also past the map's edge.
            const bool out =
                floor && hasOutside && (!level.InMap(col, row) || outsideCells.At(col, row) != 0);
            const int32_t sprite = out ? SpriteOutside : SpriteTiles;
            const int quarters = IsWallCode(code) ? wallOutside.At(col, row) : 0;
            const int32_t x = offX + kCellSize * i - kCellSize, y = offY + kCellSize * j - kCellSize;
            device.SetSpriteFrame(sprite, static_cast<int16_t>(out     ? (col + row) & 1
                                                               : floor ? TileFloor
                                                                       : WallFaceShown(code, quarters)));
            device.PositionSprite(sprite, x, y);
            device.DrawSprite(sprite);
            // The pavement runs on up to the wall's outer face.
            for (int q = QuarterNorthWest; q <= QuarterSouthEast && quarters != 0; ++q) {
                if ((quarters & QuarterBit(q)) == 0)
                    continue;
                const int32_t edge = WallEdgeSprite(q);
                device.SetSpriteFrame(edge, static_cast<int16_t>(WallEdgeFrame(q, WallJoins(code))));
                device.PositionSprite(edge, x + ((q & 1) != 0 ? kWallQuarterSize : 0),
                                      y + (q >= QuarterSouthWest ? kWallQuarterSize : 0));
                device.DrawSprite(edge);
            }
        }
    }
    device.EndMap();
}

namespace {
// The counts stand right of their markers, in the marker's 16-pixel row.
constexpr int32_t kFigureGap = 28;
constexpr int32_t kFigureWidth = 9; // figures are drawn this far apart

int PerStep(int value, int step) {
    return step > 0 && value > 0 ? value / step : 0;
}
} // namespace

void Game::DrawFigures(int value, int32_t x, int32_t y) {
    const std::string figures = std::to_string(value < 0 ? 0 : value);
    for (size_t i = 0; i < figures.size(); ++i) {
        device.SetSpriteFrame(SpriteFigures, static_cast<int16_t>(figures[i] - '0'));
        device.PositionSprite(SpriteFigures, x + kFigureWidth * static_cast<int32_t>(i), y);
        device.DrawSprite(SpriteFigures);
    }
}

void Game::MarkOutside() {
    outsideCells.Reset(level.width, level.height);
    hasOutside = false;
    std::vector<std::pair<int, int>> todo;
    const auto reach = [&](int x, int y) {
        if (!level.InMap(x, y) || outsideCells.At(x, y) != 0 ||
            HeroStepRule(level.cells.At(x, y)) == HeroStep::Block)
            return;
        outsideCells(x, y) = 1;
        todo.emplace_back(x, y);
    };
    for (int x = 0; x < level.width; ++x) {
        reach(x, 0);
        reach(x, level.height - 1);
    }
    for (int y = 0; y < level.height; ++y) {
        reach(0, y);
        reach(level.width - 1, y);
    }
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        reach(x - 1, y);
        reach(x + 1, y);
        reach(x, y - 1);
        reach(x, y + 1);
    }
    // A hero who starts outside has no building round him: the level is drawn as it always was.
    hasOutside = outsideCells.At(hero.tileX, hero.tileY) == 0;
    wallOutside.Reset(level.width, level.height);
    if (!hasOutside)
        return;
    for (int y = 0; y < level.height; ++y)
        for (int x = 0; x < level.width; ++x)
            if (IsWallCode(level.cells.At(x, y)))
                wallOutside(x, y) = WallQuartersOutside(x, y);
}

int Game::WallQuartersOutside(int x, int y) const {
    const unsigned joins = WallJoins(level.cells.At(x, y));
    // A pillar stands free of both sides; it keeps the floor round it.
    if (joins == 0)
        return 0;
    const auto outside = [&](int cx, int cy) { return !level.InMap(cx, cy) || outsideCells.At(cx, cy) != 0; };
    int quarters = 0;
    for (int q = QuarterNorthWest; q <= QuarterSouthEast; ++q) {
        const int dx = (q & 1) != 0 ? 1 : -1;
        const int dy = q >= QuarterSouthWest ? 1 : -1;
        const bool upDown = (joins & (dy < 0 ? JoinNorth : JoinSouth)) != 0;
        const bool across = (joins & (dx < 0 ? JoinWest : JoinEast)) != 0;
        // The quarter's floor is open to the neighbours on the sides the wall does not run
        // through; between two arms it is the corner's, open to the diagonal neighbour only.
        bool out;
        if (upDown && across)
            out = outside(x + dx, y + dy);
        else if (upDown)
            out = outside(x + dx, y);
        else if (across)
            out = outside(x, y + dy);
        else
            out = outside(x + dx, y) || outside(x, y + dy);
        if (out)
            quarters |= QuarterBit(q);
    }
    return quarters;
}

void Game::DrawStatus() {
    device.PositionSprite(SpriteStatusStrip, 0, 16);
    device.DrawSprite(SpriteStatusStrip);
    device.PositionSprite(SpriteMoneyMarker, level.moneyBar, 0);
    device.DrawSprite(SpriteMoneyMarker);
    device.PositionSprite(SpriteLifeMarker, settings.lifeCharge, 16);
    device.DrawSprite(SpriteLifeMarker);
    device.PositionSprite(SpriteTeleportMarker, settings.teleportCharge, 32);
    device.DrawSprite(SpriteTeleportMarker);
    device.PositionSprite(SpriteBottleMarker, 320 - level.bottleBar, 48);
    device.DrawSprite(SpriteBottleMarker);
    // Beside each marker what it stands for: money cells collected, lives and teleports in
    // reserve (16 pixels each), bottle spots still empty.
    DrawFigures(PerStep(level.moneyBar, level.moneyStep), level.moneyBar + kFigureGap, 0);
    DrawFigures(PerStep(settings.lifeCharge, 16), settings.lifeCharge + kFigureGap, 16);
    DrawFigures(PerStep(settings.teleportCharge, 16), settings.teleportCharge + kFigureGap, 32);
    DrawFigures(PerStep(level.bottleBar, level.bottleStep), 320 - level.bottleBar + kFigureGap, 48);
}

} // namespace kelmot
