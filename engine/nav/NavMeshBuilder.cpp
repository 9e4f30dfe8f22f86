/*
 * Turns collider boxes into a Detour navigation mesh. AddGround collects triangles and AddObstacle
 * collects footprints with a height range; Build then runs the Recast steps in order, from voxels
 * through regions and contours to polygons, and packs the result into a single tile. Every failure
 * returns null with a reason in the error text. Build leaves the collected input unchanged.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

namespace engine {

// The mesh comes from dtAllocNavMesh, so it has to go back through Detour's own free function.
void DetourMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

namespace {

// Detour's default query filter passes a polygon only if it has some flag set, so walkable
// polygons need a nonzero one.
constexpr unsigned short kWalkFlag = 1;

std::array<glm::vec3, 8> Corners(const glm::mat4& toWorld, const ColliderBounds& b) {
    std::array<glm::vec3, 8> out;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of the index choose the side in x, y and z: corner 5 is +x, -y, +z. The
        // face table in AddGround relies on this numbering.
        const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        out[i] = glm::vec3(toWorld * glm::vec4(b.center + sign * b.halfExtents, 1.0f));
    }
    return out;
}

// Frees a Recast object on every way out of Build, including the early error returns. Copying is
// deleted because two owners would free it twice.
template <class T, void (*Free)(T*)>
struct RecastPtr {
    T* p;
    explicit RecastPtr(T* p) : p(p) {}
    ~RecastPtr() { Free(p); }
    RecastPtr(const RecastPtr&) = delete;
    RecastPtr& operator=(const RecastPtr&) = delete;
    T& operator*() const { return *p; }
};

}  // namespace

void NavMeshBuilder::AddGround(const glm::mat4& toWorld, const ColliderBounds& bounds) {
    const auto c = Corners(toWorld, bounds);
    // Indices count vertices, not floats: the second box starts at 8.
    const int base = static_cast<int>(verts_.size() / 3);
    for (auto& v : c) verts_.insert(verts_.end(), {v.x, v.y, v.z});
    // Each face as two triangles, wound so that Recast's normal points out of the box.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    // Corners 0 and 7 are opposite, so their midpoint is the centre of the box.
    const glm::vec3 middle = (c[0] + c[7]) * 0.5f;
    const float minUp = std::cos(glm::radians(settings_.agentMaxSlope));
    for (auto& f : kFaces) {
        for (auto tri : {std::array<int, 3>{f[0], f[1], f[2]}, std::array<int, 3>{f[0], f[2], f[3]}}) {
            glm::vec3 n = glm::cross(c[tri[1]] - c[tri[0]], c[tri[2]] - c[tri[0]]);
            // A transform that mirrors the box reverses the winding, so the direction is tested
            // for each triangle rather than taken from the table.
            if (glm::dot(n, c[tri[0]] - middle) < 0.0f) {
                std::swap(tri[1], tri[2]);
                n = -n;
            }
            const float len = glm::length(n);
            // A box flattened in one direction has faces without area, and their normal cannot be
            // normalised.
            if (len < 1e-9f) continue;
            tris_.insert(tris_.end(), {base + tri[0], base + tri[1], base + tri[2]});
            // With a limit of 45 degrees the normal's y must exceed about 0.707. Sides and steep
            // faces are still added, as unwalkable, so that they take up space in the voxels.
            areas_.push_back(n.y / len > minUp ? RC_WALKABLE_AREA : RC_NULL_AREA);
        }
    }
}

// Build blocks floor between minY less agentMaxClimb and maxY within the footprint. With a climb
// of 0.4, an obstacle whose underside is at 2 leaves floor at 0 walkable.
void NavMeshBuilder::AddObstacle(const glm::mat4& toWorld, const ColliderBounds& bounds) {
    const auto c = Corners(toWorld, bounds);
    Obstacle o;
    o.minY = o.maxY = c[0].y;
    std::vector<glm::vec2> points;
    for (auto& v : c) {
        o.minY = std::min(o.minY, v.y);
        o.maxY = std::max(o.maxY, v.y);
        points.emplace_back(v.x, v.z);
    }
    // The footprint: the convex hull of the corners seen from above (monotone chain).
    std::sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    // Room for both chains; k is the number of points in use. The `<= 0` tests also drop
    // duplicates and points on a straight edge, so an upright box's eight corners come down to
    // four.
    std::vector<glm::vec2> hull(points.size() * 2);
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The way back forms the other side; t keeps it from removing points of the first chain.
    for (std::size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    // The walk ends on its starting point, which is dropped here.
    hull.resize(k > 1 ? k - 1 : k);
    for (auto& p : hull) o.outline.insert(o.outline.end(), {p.x, o.minY, p.y});
    obstacles_.push_back(std::move(o));
}

DetourMesh NavMeshBuilder::Build(std::string& error) const {
    if (tris_.empty()) {
        error = "no walkable ground";
        return nullptr;
    }
    const NavMeshSettings& s = settings_;
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so the grid never allows more than the
    // settings do: a radius of 0.5 with cells of 0.3 takes 2 cells.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Areas are in cells: separate regions under 64 cells are dropped, and those under 400 are
    // merged into neighbours where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Six is Detour's own limit per polygon; dtCreateNavMeshData refuses more.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = 6.0f * cfg.cs;
    cfg.detailSampleMaxError = cfg.ch;
    const int vertCount = static_cast<int>(verts_.size() / 3);
    const int triCount = static_cast<int>(tris_.size() / 3);
    rcCalcBounds(verts_.data(), vertCount, cfg.bmin, cfg.bmax);
    cfg.bmax[1] += s.agentHeight;
    // Recast's grid grows with the area and overflows its int sizes on huge ground: refuse it first.
    const double cellsX = (static_cast<double>(cfg.bmax[0]) - cfg.bmin[0]) / cfg.cs;
    const double cellsZ = (static_cast<double>(cfg.bmax[2]) - cfg.bmin[2]) / cfg.cs;
    const double cellsY = (static_cast<double>(cfg.bmax[1]) - cfg.bmin[1]) / cfg.ch;
    // Written as a negated "all within limits" so that a NaN extent, which fails every comparison,
    // is refused too.
    if (!(cellsX <= kMaxGridCellsPerSide && cellsZ <= kMaxGridCellsPerSide && cellsX * cellsZ <= kMaxGridCells &&
          cellsY <= kMaxGridCellsPerSide)) {
        error = fmt::format(
            "the walkable ground spans {:.0f} x {:.0f} x {:.0f} cells of {} units; at most {} per side and {} in all",
            cellsX, cellsY, cellsZ, cfg.cs, kMaxGridCellsPerSide, kMaxGridCells);
        return nullptr;
    }
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    RecastPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) ||
        !rcRasterizeTriangles(&ctx, verts_.data(), vertCount, tris_.data(), areas_.data(), triCount, *solid,
                              cfg.walkableClimb)) {
        error = "could not voxelise the ground";
        return nullptr;
    }
    // The first filter can make spans walkable, such as low kerbs; the next two take away ledges
    // and places without headroom. It therefore has to run first.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        error = "could not compact the heightfield";
        return nullptr;
    }
    // Obstacles go before the erosion so that the agent radius is kept from them too.
    for (auto& o : obstacles_)
        rcMarkConvexPolyArea(&ctx, o.outline.data(), static_cast<int>(o.outline.size() / 3), o.minY - s.agentMaxClimb,
                             o.maxY, RC_NULL_AREA, *chf);
    // Erosion keeps the agent's centre a radius away from edges, so path queries can treat the
    // agent as a point. The regions are grown from the distance field, which must exist by then.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "could not split the ground into regions";
        return nullptr;
    }
    RecastPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    RecastPtr<rcPolyMesh, rcFreePolyMesh> poly(rcAllocPolyMesh());
    RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly) ||
        !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
        error = "could not build the polygons";
        return nullptr;
    }
    // Caught here because the packing step would also fail on an empty mesh, but with a less
    // helpful message.
    if ((*poly).npolys == 0) {
        error = "no walkable ground is left after the obstacles";
        return nullptr;
    }
    for (int i = 0; i < (*poly).npolys; ++i) (*poly).flags[i] = (*poly).areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    // The arrays are borrowed from poly and detail, which live until Build returns; packing copies
    // them into data. The agent sizes here are in world units, unlike the cell counts in cfg.
    dtNavMeshCreateParams params{};
    params.verts = (*poly).verts;
    params.vertCount = (*poly).nverts;
    params.polys = (*poly).polys;
    params.polyAreas = (*poly).areas;
    params.polyFlags = (*poly).flags;
    params.polyCount = (*poly).npolys;
    params.nvp = (*poly).nvp;
    params.detailMeshes = (*detail).meshes;
    params.detailVerts = (*detail).verts;
    params.detailVertsCount = (*detail).nverts;
    params.detailTris = (*detail).tris;
    params.detailTriCount = (*detail).ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, (*poly).bmin);
    rcVcopy(params.bmax, (*poly).bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The tree lets findNearestPoly look up polygons by box instead of testing all of them.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        error = "could not pack the navigation data (too many vertices?)";
        return nullptr;
    }
    DetourMesh mesh(dtAllocNavMesh());
    // DT_TILE_FREE_DATA hands the buffer to the mesh, which frees it along with the tile.
    if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "could not load the navigation data";
        return nullptr;
    }
    return mesh;
}

}  // namespace engine
