#pragma once

#include "platform/sdl/Gl.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {
class Texture;
struct TextureRect;
} // namespace engine

namespace platform {

// GPU copies of engine textures, uploaded again whenever a texture's version moves (painting, video):
// only the changed area when the copy was current before it, the whole texture otherwise.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture to sample; a plain white one for none.
    GLuint texture(const std::shared_ptr<engine::Texture>& texture);
    GLuint white() const { return white_; }
    void sweep();

private:
    struct Entry {
        std::weak_ptr<engine::Texture> texture;
        GLuint name = 0;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        // Sampling as last set; none yet on a fresh texture object.
        bool samplingSet = false;
        bool repeat = true;
        bool point = false;
    };

    static void upload(engine::Texture& texture, Entry& entry);
    static void uploadArea(const engine::Texture& texture, const engine::TextureRect& area);
    static void applySampling(const engine::Texture& texture, Entry& entry);

    GLuint white_ = 0;
    std::unordered_map<std::uint64_t, Entry> entries_;
};

} // namespace platform
