#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace engine {
class GameObject;
class Material;
class Mesh;
class Scene;
class Transform;
} // namespace engine

namespace game {

// Low-poly props from procedural primitives with flat colours: the building blocks of every set.
class Props {
public:
    enum class Shape { Box, RoundedBox, Sphere, Cylinder, Capsule, Cone, Plane };

    // One shared material per colour, so sets of many props stay cheap to draw.
    static std::shared_ptr<engine::Material> material(engine::Color color);

    static engine::GameObject& group(engine::Scene& scene, engine::Transform* parent, const char* name,
                                     engine::Vector3 localPosition = {}, engine::Vector3 localEuler = {});
    static engine::GameObject& shape(engine::Scene& scene, engine::Transform* parent, const char* name,
                                     Shape shape, engine::Vector3 localPosition, engine::Vector3 localScale,
                                     engine::Color color, engine::Vector3 localEuler = {});
    static engine::GameObject& box(engine::Scene& scene, engine::Transform* parent, const char* name,
                                   engine::Vector3 localPosition, engine::Vector3 localScale,
                                   engine::Color color) {
        return shape(scene, parent, name, Shape::Box, localPosition, localScale, color);
    }
    // A tree: trunk and a cone crown; `size` scales the whole tree.
    static engine::GameObject& tree(engine::Scene& scene, engine::Transform* parent, engine::Vector3 at,
                                    float size, engine::Color crown);
    // A house: walls, a roof of two slanted boxes, a door and windows.
    static engine::GameObject& house(engine::Scene& scene, engine::Transform* parent, engine::Vector3 at,
                                     engine::Vector3 size, engine::Color walls, engine::Color roof);

private:
    static std::shared_ptr<const engine::Mesh> mesh(Shape shape);
};

} // namespace game
