#pragma once

#include "engine/core/SceneSystem.h"

#include <algorithm>
#include <vector>

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;

// What a renderer draws in one scene: the enabled cameras, lights, mesh renderers and particle systems
// on active objects, each list in the order its members were enabled. Components join when they are
// enabled and leave when they are disabled or destroyed, so the lists never hold a dead one.
class RenderWorld : public SceneSystem {
public:
    explicit RenderWorld(Scene& scene) : SceneSystem(scene, SystemOrder::Render) {}

    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<MeshRenderer*>& meshRenderers() const { return meshRenderers_; }
    const std::vector<ParticleSystem*>& particleSystems() const { return particleSystems_; }

    // Called by the components themselves from onEnable and onDisable.
    void add(Camera& camera) { enlist(cameras_, camera); }
    void remove(Camera& camera) { dismiss(cameras_, camera); }
    void add(Light& light) { enlist(lights_, light); }
    void remove(Light& light) { dismiss(lights_, light); }
    void add(MeshRenderer& renderer) { enlist(meshRenderers_, renderer); }
    void remove(MeshRenderer& renderer) { dismiss(meshRenderers_, renderer); }
    void add(ParticleSystem& system) { enlist(particleSystems_, system); }
    void remove(ParticleSystem& system) { dismiss(particleSystems_, system); }

private:
    template <class T> static void enlist(std::vector<T*>& list, T& item) {
        if (std::find(list.begin(), list.end(), &item) == list.end()) {
            list.push_back(&item);
        }
    }
    template <class T> static void dismiss(std::vector<T*>& list, T& item) { std::erase(list, &item); }

    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<MeshRenderer*> meshRenderers_;
    std::vector<ParticleSystem*> particleSystems_;
};

} // namespace engine
