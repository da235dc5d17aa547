/*
 * Loads a particle file and its picture, steps an emitter each frame and turns its live particles
 * into textured quads. create reads the config, finds the texture and schedules update, which
 * feeds the emitter the node's current world origin. draw then places each particle relative to
 * the origin it was emitted from, so both steps must use the same world space.
 */
#include "scene/ParticleSystem.h"

#include "anim/EmbeddedTexture.h"
#include "io/FileUtils.h"
#include "io/PropertyList.h"
#include "io/TextureCache.h"
#include "platform/Log.h"
#include "render/RenderQueue.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace eng {

namespace {

ParticleConfig readConfig(const std::string& fileName) {
    // Any fault is logged by the reader and leaves an empty dict: a system with no particles.
    return ParticleConfig::fromDict(PlistValue::dict(readPlistDict(fileName)));
}

// Pictures named in a particle file sit beside it.
std::string besideFile(const std::string& file, const std::string& name) {
    // Everything up to the last slash is kept: "fx/fire.plist" with "spark.png" gives
    // "fx/spark.png". An empty or absolute name, or a particle file without a folder, returns the
    // name unchanged.
    const auto slash = file.rfind('/');
    if (slash == std::string::npos || name.empty() || name[0] == '/') {
        return name;
    }
    return file.substr(0, slash + 1) + name;
}

// Clamping comes before the cast, so a colour above 1 stays at 255 instead of wrapping round.
std::uint8_t toByte(float unit) {
    return std::uint8_t(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Ptr<ParticleSystem> ParticleSystem::create(const std::string& fileName) {
    Ptr<ParticleSystem> system(new ParticleSystem(fileName, readConfig(fileName)));
    system->loadTexture();
    system->scheduleUpdate();
    return system;
}

ParticleSystem::ParticleSystem(std::string fileName, ParticleConfig config)
    : fileName_(std::move(fileName)), emitter_(std::move(config)) {
    setPosition(emitter_.config().sourcePosition);
}

void ParticleSystem::loadTexture() {
    const ParticleConfig& c = emitter_.config();
    const std::string name = besideFile(fileName_, c.textureFileName);
    if (name.empty() && c.textureImageData.empty()) {
        if (c.maxParticles > 0) {
            log("%s: particle file names no texture", fileName_.c_str());
        }
        return;
    }
    TextureCache& cache = TextureCache::instance();
    // A picture on disk wins over embedded data. Without embedded data the cache is asked even if
    // the file is absent, so that the fault gets logged.
    if (c.textureImageData.empty() || FileUtils::instance().exists(name)) {
        // The cache logs a missing or broken picture once.
        texture_ = cache.get(name);
        return;
    }
    // Decoded afresh each time: asking the cache first would log the embedded name as a
    // missing file.
    const std::string key = name.empty() ? fileName_ + "#texture" : name;
    std::string error;
    texture_ = EmbeddedTexture::decode(c.textureImageData, key, error);
    if (texture_) {
        cache.put(key, texture_);
    } else {
        log("%s: %s", fileName_.c_str(), error.c_str());
    }
}

void ParticleSystem::resetSystem() {
    emitter_.reset();
}

void ParticleSystem::stopSystem() {
    emitter_.stop();
}

void ParticleSystem::update(float dt) {
    emitter_.update(dt, nodeToWorld().apply(Vec2{0, 0}));
}

void ParticleSystem::draw(RenderQueue& queue, const Affine& toWorld, std::uint8_t opacity,
                          Color3 color) const {
    if (!texture_) {
        return;
    }
    const Vec2 origin = toWorld.apply(Vec2{0, 0});
    const float alpha = float(opacity) / 255.0f;
    for (const Particle& p : emitter_.particles()) {
        if (p.size <= 0) {
            continue;
        }
        // Clockwise rotation about the particle's centre, in the node's units.
        const float r = -p.rotation * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r), h = p.size * 0.5f;
        const Vec2 corner[4] = {{-h, -h}, {h, -h}, {-h, h}, {h, h}};
        // toWorld uses the node's present place, so the shift since emission is taken back. A
        // particle emitted at origin (100, 50) with the node now at (130, 50) gets a drift of
        // (-30, 0). It is added after the transform because both origins are world points.
        const Vec2 drift = p.emitOrigin - origin;
        QuadVertices q;
        for (int i = 0; i < 4; ++i) {
            const Vec2 local = p.position + Vec2{corner[i].x * cs - corner[i].y * sn,
                                                 corner[i].x * sn + corner[i].y * cs};
            q.position[i] = toWorld.apply(local) + drift;
        }
        // Corners run bottom-left, bottom-right, top-left, top-right; v is 1 at the bottom because
        // the picture's first row is its top.
        q.uv[0] = {0, 1};
        q.uv[1] = {1, 1};
        q.uv[2] = {0, 0};
        q.uv[3] = {1, 0};
        q.color = {toByte(p.color.r * float(color.r) / 255.0f),
                   toByte(p.color.g * float(color.g) / 255.0f),
                   toByte(p.color.b * float(color.b) / 255.0f), toByte(p.color.a * alpha)};
        queue.addQuad(texture_.get(), q, blendFunc());
    }
}

} // namespace eng
