/*
 * Turns a fraction of the path into a point by way of a length table. The constructor adds up the
 * chords between samples into lengths_; At searches that table for the wanted distance and turns
 * the sample it finds back into a segment and a parameter for OnSegment. Fewer than two points
 * leave the table empty, and At then returns the lone point or the origin.
 */
#include "engine/tween/CatmullRomPath.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<glm::vec3> points, int resolution)
    : points_(std::move(points)), resolution_(std::max(1, resolution)) {
    const int segments = static_cast<int>(points_.size()) - 1;
    if (segments < 1) return;
    // Three points at resolution 10 give 2 * 10 + 1 = 21 entries, the first being 0.
    lengths_.reserve(segments * resolution_ + 1);
    lengths_.push_back(0.0f);
    glm::vec3 last = points_.front();
    for (int seg = 0; seg < segments; ++seg)
        for (int i = 1; i <= resolution_; ++i) {
            const glm::vec3 p = OnSegment(seg, static_cast<float>(i) / resolution_);
            lengths_.push_back(lengths_.back() + glm::distance(last, p));
            last = p;
        }
}

glm::vec3 CatmullRomPath::OnSegment(int segment, float s) const {
    const int n = static_cast<int>(points_.size());
    const glm::vec3& p1 = points_[segment];
    const glm::vec3& p2 = points_[segment + 1];
    // The ends mirror their neighbours, so the curve leaves and arrives along its first and last chord.
    const glm::vec3 p0 = segment > 0 ? points_[segment - 1] : 2.0f * p1 - p2;
    const glm::vec3 p3 = segment + 2 < n ? points_[segment + 2] : 2.0f * p2 - p1;
    const float s2 = s * s, s3 = s2 * s;
    // s = 0 gives p1 and s = 1 gives p2, so neighbouring segments meet.
    return 0.5f * (2.0f * p1 + (p2 - p0) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * s3);
}

glm::vec3 CatmullRomPath::At(float u) const {
    if (points_.empty()) return glm::vec3(0.0f);
    if (lengths_.empty() || u >= 1.0f) return points_.back();
    if (u <= 0.0f) return points_.front();
    const float total = lengths_.back();
    // Points that all coincide have no length to divide up.
    if (total <= 0.0f) return points_.back();
    const float d = u * total;
    const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
    const int sample = static_cast<int>(it - lengths_.begin()) - 1;  // d lies in [sample, sample + 1)
    const float span = lengths_[sample + 1] - lengths_[sample];
    const float within = span > 0.0f ? (d - lengths_[sample]) / span : 0.0f;
    // At resolution 10, sample 23 with within 0.5 is segment 2 at s = (3 + 0.5) / 10 = 0.35.
    const int segment = sample / resolution_;
    const float s = (static_cast<float>(sample % resolution_) + within) / resolution_;
    return OnSegment(segment, s);
}

}  // namespace engine
