#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Mesh;

// Swells the mesh of the renderer on its object. Each vertex moves straight away from the centre (or
// from the axis through it) by `factor` times its distance from it, faded smoothly to nothing at
// `radius` from the centre (measured along the axis for an axis bulge); normals turn with the surface.
// A negative factor pinches. On awake the renderer gets a copy of its mesh to draw, so the shared
// original is never touched, and the copy is rewritten only when the factor or the shape changes.
class BulgeDeformer : public Component {
public:
    enum class Around { Point, Axis };

    struct Shape {
        Around around = Around::Point;
        Vector3 centre;               // in the mesh's own coordinates
        Vector3 axis = Vector3::up(); // direction of the axis through the centre; normalised when set
        float radius = 1.0F;          // where the swelling has faded out; positive
    };

    BulgeDeformer() = default;
    explicit BulgeDeformer(Shape shape);

    float factor() const { return factor_; }
    void setFactor(float factor);
    const Shape& shape() const { return shape_; }
    // A zero axis or a radius that is not positive is pulled in with a log line.
    void setShape(Shape shape);

    // The renderer's mesh at awake, and the copy it draws since; null when there was none.
    const std::shared_ptr<const Mesh>& original() const { return original_; }
    std::shared_ptr<const Mesh> deformed() const { return deformed_; }

    void awake() override;

private:
    // What the shape makes of one vertex that it reaches, per unit of factor.
    struct Term {
        std::uint32_t vertex = 0;
        Vector3 move;        // of the position
        Vector3 turn;        // of the normal, times the factor
        Vector3 turnSquared; // of the normal, times the factor squared
    };

    static Shape checked(Shape shape);
    static std::optional<Term> termFor(const Shape& shape, std::uint32_t vertex, Vector3 position,
                                       Vector3 normal);
    void reshape();
    void prepare();
    void rewrite();

    Shape shape_;
    float factor_ = 0.0F;
    std::shared_ptr<const Mesh> original_;
    std::shared_ptr<Mesh> deformed_;
    std::vector<Term> terms_;        // the vertices the shape reaches
    std::vector<Vector3> positions_; // reused between rewrites
    std::vector<Vector3> normals_;
};

} // namespace engine
