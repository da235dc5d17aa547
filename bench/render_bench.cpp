// The hair salon's busiest frame, headless: one opaque background, 300 strands (24 x 220)
// sharing three pictures at their own rotations, 40 pictures of 120 x 120 and two particle
// systems of 200 particles, read back after every frame. Beside it, the same quads drawn
// with the least plain GLES2 allows (vertices made on the CPU into one buffer, one draw
// call per picture) as the floor.

#include "core/Math.h"
#include "io/FileUtils.h"
#include "io/ImageCodec.h"
#include "io/Texture.h"
#include "platform/Random.h"
#include "render/HeadlessContext.h"
#include "render/QuadProgram.h"
#include "render/Renderer.h"
#include "scene/Node.h"
#include "scene/ParticleSystem.h"
#include "scene/Sprite.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace eng;

// The surface, the frame size and the floor's viewport all use these numbers, so the two renderers
// fill the same pixels.
constexpr int kWidth = 768;
constexpr int kHeight = 1024;
constexpr int kStrands = 300;
constexpr int kPictures = 40;
constexpr int kParticlesPerSystem = 200;

// Fills a picture with one colour and, unless opaque, lets its alpha fall off towards the border.
// Both sides must be at least 2, since the distance below divides by w - 1 and h - 1.
Ptr<Texture> softPicture(const std::string& name, int w, int h, std::uint8_t r, std::uint8_t g,
                         std::uint8_t b, bool opaque) {
    std::vector<std::uint8_t> rgba(std::size_t(w) * std::size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Soft edges, so blending has real work to do.
            const float dx = std::abs(float(x) / float(w - 1) * 2 - 1);
            // Maps the rows to a distance from the middle: 0 at the centre, 1 at the first and
            // last row.
            const float dy = std::abs(float(y) / float(h - 1) * 2 - 1);
            const float edge = std::max(dx, dy);
            std::uint8_t* p = &rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            p[0] = r;
            p[1] = g;
            p[2] = b;
            // Fully opaque up to a distance of 0.2, then falling in a straight line; the border
            // itself keeps 0.2 of 255, which is 51. The colour is stored without being multiplied
            // by alpha.
            p[3] = opaque ? 255 : std::uint8_t(255 * std::clamp(1.2f - edge, 0.0f, 1.0f));
        }
    }
    return make<Texture>(name, w, h, std::move(rgba));
}

// Both particle systems come from this one text and differ only in the blend destination. snprintf
// cuts the text at the buffer's size, so a much longer plist needs a larger buffer.
std::string particleFile(unsigned blendDestination) {
    char text[2048];
    std::snprintf(text, sizeof text, R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><integer>%d</integer>
<key>duration</key><real>-1</real>
<key>emitterType</key><integer>0</integer>
<key>particleLifespan</key><real>4</real>
<key>angle</key><real>90</real><key>angleVariance</key><real>180</real>
<key>speed</key><real>40</real>
<key>sourcePositionVariancex</key><real>120</real>
<key>sourcePositionVariancey</key><real>120</real>
<key>startParticleSize</key><real>16</real>
<key>finishParticleSize</key><real>16</real>
<key>rotationEnd</key><real>360</real>
<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>1</real>
<key>startColorBlue</key><real>1</real><key>startColorAlpha</key><real>1</real>
<key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>0.5</real>
<key>finishColorBlue</key><real>0.5</real><key>finishColorAlpha</key><real>0.5</real>
<key>blendFuncSource</key><integer>770</integer>
<key>blendFuncDestination</key><integer>%u</integer>
<key>textureFileName</key><string>spark.png</string>
</dict></plist>
)",
                  kParticlesPerSystem, blendDestination);
    return text;
}

// Collects the quads of a subtree as the renderer would get them.
class QuadRecorder : public RenderQueue {
  public:
    struct Recorded {
        Texture* texture;
        QuadVertices quad;
        BlendFunc blend;
    };
    // Copies the quad but only borrows the texture, so the recorded pointers rely on the scene
    // staying alive.
    void addQuad(Texture* texture, const QuadVertices& quad, BlendFunc blend) override {
        quads.push_back({texture, quad, blend});
    }
    // Custom commands carry no quad, so the floor leaves them out.
    void addCommand(std::function<void()>) override {}
    std::vector<Recorded> quads;
};

// One quad of the floor: a centre, a size, a clockwise rotation, a premultiplied colour.
struct FloorQuad {
    float cx, cy, w, h, degrees;
    std::uint8_t r, g, b, a;
};

// A run of neighbouring quads with the same texture and blend, drawn by one call. The texture
// pointer is borrowed.
struct FloorGroup {
    Texture* texture;
    BlendFunc glBlend;
    std::vector<FloorQuad> quads;
};

// The fixture shared by all three benchmarks: context, renderer, scene and the floor's copy of the
// scene's quads. It is built once, on the first instance() call, outside the timed loops. When
// ready() is false only error() may be used, because the renderer and scene were never made.
class Salon {
  public:
    static Salon& instance() {
        static Salon salon;
        return salon;
    }

    bool ready() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }
    HeadlessContext& context() { return *context_; }
    Renderer& renderer() { return *renderer_; }
    Node& scene() { return *scene_; }
    const std::vector<FloorGroup>& floor() const { return floor_; }
    int particles() const { return particles_; }

  private:
    Salon() {
        context_ = HeadlessContext::create(kWidth, kHeight, error_);
        if (!context_) {
            return;
        }
        // The order matters: the context comes before the renderer, the renderer is active before
        // the scene is built, and the floor is taken from the finished scene.
        renderer_ = std::make_unique<Renderer>();
        Renderer::setActive(renderer_.get());
        buildScene();
        buildFloor();
    }

    void buildScene() {
        // Seeded before the particle systems exist, so their draws from this generator repeat from
        // run to run.
        Random::instance().seed(7);
        scene_ = Node::create();
        Ptr<Sprite> background =
            Sprite::create(softPicture("background", kWidth, kHeight, 230, 200, 210, true));
        background->setPosition(kWidth / 2, kHeight / 2);
        scene_->addChild(background);

        const Ptr<Texture> strands[3] = {softPicture("strand1", 24, 220, 120, 70, 30, false),
                                         softPicture("strand2", 24, 220, 90, 50, 20, false),
                                         softPicture("strand3", 24, 220, 150, 100, 40, false)};
        // Strands of one picture lie together (front, middle, back), as the salon adds them.
        for (int i = 0; i < kStrands; ++i) {
            // Integer division splits the strands into three blocks: 0 to 99 use the first
            // picture, 100 to 199 the second, 200 to 299 the third. Using i % 3 instead would
            // change the picture at every strand and break up the batches.
            Ptr<Sprite> strand = Sprite::create(strands[i * 3 / kStrands]);
            // Scatters the strands without random numbers, within x 200 to 579 and y 450 to 849.
            // Strand 11 gives 407 % 380 = 27 and 583 % 400 = 183, so it lands at 227, 633.
            strand->setPosition(float(200 + (i * 37) % 380), float(450 + (i * 53) % 400));
            // Anchored at the top middle, so a strand turns about its upper end as hanging hair
            // does.
            strand->setAnchorPoint({0.5f, 1.0f});
            // Angles run from -60 to 59 degrees; strand 3 gives 141 % 120 = 21, so -39.
            strand->setRotation(float((i * 47) % 120) - 60.0f);
            scene_->addChild(strand);
        }
        const Ptr<Texture> tool = softPicture("tool", 120, 120, 60, 160, 220, false);
        for (int i = 0; i < kPictures; ++i) {
            Ptr<Sprite> sprite = Sprite::create(tool);
            // Six to a row, with rows only 30 apart for pictures 120 high, so rows overlap and
            // cause overdraw. Picture 7 sits at 188, 100.
            sprite->setPosition(float(60 + (i % 6) * 128), float(70 + (i / 6) * 30));
            sprite->setRotation(float(i * 9));
            scene_->addChild(sprite);
        }

        // The particle systems are created from file names, so the picture and both plists must be
        // on disk, and the folder on the search path, before the loop below.
        const std::string folder = std::filesystem::temp_directory_path() / "vantrelle-bench";
        std::filesystem::create_directories(folder);
        Image spark;
        spark.width = spark.height = 16;
        spark.rgba = softPicture("spark", 16, 16, 255, 255, 200, false)->pixels();
        std::string error;
        ImageCodec::writePng(spark, folder + "/spark.png", error);
        // The unnamed stream closes at the end of the statement, so the file is complete before it
        // is read.
        std::ofstream(folder + "/glow.plist") << particleFile(1);
        std::ofstream(folder + "/dust.plist") << particleFile(771);
        FileUtils::instance().setSearchPaths({folder});
        for (const char* file : {"glow.plist", "dust.plist"}) {
            Ptr<ParticleSystem> system = ParticleSystem::create(file);
            system->setPosition(384, 600);
            scene_->addChild(system);
            // Run until the system is full (lives end as new ones start, so it touches the
            // cap now and then).
            for (int f = 0; f < 20 * 60 && system->particleCount() < kParticlesPerSystem; ++f) {
                // Fixed steps of 1/60 second keep the fill independent of machine speed; the loop
                // gives up after 1200 steps, or 20 seconds of particle time.
                system->update(1.0f / 60.0f);
            }
            // Counts what is really alive, so the reported number stays true even if a system
            // never reached its cap.
            particles_ += int(system->particleCount());
        }
    }

    // The same quads, reduced to what a hand-written renderer needs.
    void buildFloor() {
        QuadRecorder recorder;
        renderer_->discard();
        // Visits direct children only, which is enough because buildScene adds everything straight
        // to the scene. A nested node would need a recursive walk here to appear in the floor.
        for (Node* child : scene_->children()) {
            child->draw(recorder, child->nodeToWorld(), child->displayedOpacity(),
                        child->displayedColor());
        }
        for (const QuadRecorder::Recorded& r : recorder.quads) {
            const BlendFunc blend = Renderer::glBlend(r.blend);
            // Compares with the last group only. Blending depends on draw order, so a picture that
            // returns later must start a new group rather than join its earlier one.
            if (floor_.empty() || floor_.back().texture != r.texture ||
                floor_.back().glBlend != blend) {
                floor_.push_back({r.texture, blend, {}});
            }
            const Vec2* p = r.quad.position;
            // Corners 0 and 3 lie on a diagonal, so their midpoint is the centre at any rotation.
            const Vec2 centre = (p[0] + p[3]) * 0.5f;
            const Vec2 across = p[1] - p[0], up = p[2] - p[0];
            // atan2 measures counter-clockwise and FloorQuad stores clockwise, hence the minus: a
            // bottom edge pointing straight down gives -90, stored as 90.
            const float degrees =
                -std::atan2(across.y, across.x) * 180.0f / std::numbers::pi_v<float>;
            const Color4 c = r.quad.color;
            auto pre = [&](std::uint8_t v) {
                // Multiplies by alpha and rounds to nearest in whole numbers: 200 at alpha 128 is
                // (25600 + 127) / 255 = 100.
                return std::uint8_t((unsigned(v) * c.a + 127) / 255);
            };
            floor_.back().quads.push_back({centre.x, centre.y, across.length(), up.length(),
                                           degrees, pre(c.r), pre(c.g), pre(c.b), c.a});
        }
    }

    std::string error_;
    // Members are destroyed in reverse order: the scene is released before the renderer, and the
    // context goes last, so GL clean-up still has a context. Keep this order when adding fields.
    std::unique_ptr<HeadlessContext> context_;
    std::unique_ptr<Renderer> renderer_;
    Ptr<Node> scene_;
    std::vector<FloorGroup> floor_;
    int particles_ = 0;
};

// SkipWithError does not leave the benchmark function, so a caller must return at once when this
// gives true.
bool skipUnlessReady(benchmark::State& state) {
    Salon& salon = Salon::instance();
    if (!salon.ready()) {
        state.SkipWithError(("no headless GL context: " + salon.error()).c_str());
        return true;
    }
    return false;
}

// Our whole frame: traversal, batching, GL submission, rendering, read-back.
void BM_SalonFrame(benchmark::State& state) {
    if (skipUnlessReady(state)) {
        return;
    }
    Salon& salon = Salon::instance();
    Renderer& renderer = salon.renderer();
    // An untimed frame first, so one-off work such as texture uploads stays out of the loop; the
    // reset below then limits the counters to the timed frames.
    renderer.renderFrame(&salon.scene(), Size(kWidth, kHeight), kWidth, kHeight);
    renderer.resetStats();
    Image pixels;
    for (auto _ : state) {
        renderer.renderFrame(&salon.scene(), Size(kWidth, kHeight), kWidth, kHeight);
        // The read-back makes GL finish the frame, so the time covers the rendering and not just
        // its submission. The image is declared outside the loop for reuse.
        salon.context().readPixels(pixels);
        benchmark::DoNotOptimize(pixels.rgba.data());
    }
    // The renderer's stats add up over the whole loop, so dividing by the iterations gives values
    // per frame.
    const double frames = double(state.iterations());
    state.counters["draw_calls"] = double(renderer.stats().drawCalls) / frames;
    state.counters["quads"] = double(renderer.stats().quads) / frames;
    state.counters["particles"] = salon.particles();
    state.counters["uploads"] = double(renderer.stats().textureUploads) / frames;
}

// The engine's own CPU work for one frame: traversal, transforms, batching; no GL.
void BM_SalonEngineCpu(benchmark::State& state) {
    if (skipUnlessReady(state)) {
        return;
    }
    Salon& salon = Salon::instance();
    Renderer& renderer = salon.renderer();
    for (auto _ : state) {
        renderer.visit(salon.scene());
        // Drops the quads gathered by visit without drawing them; otherwise each iteration would
        // add to the last one's work.
        renderer.discard();
    }
}

// The floor: per frame, every corner computed on the CPU into one buffer, one upload, one
// draw call per picture, the same read-back.
void BM_FloorFrame(benchmark::State& state) {
    if (skipUnlessReady(state)) {
        return;
    }
    Salon& salon = Salon::instance();
    // The pictures are already uploaded (premultiplied) by the renderer; the floor reuses them.
    salon.renderer().renderFrame(&salon.scene(), Size(kWidth, kHeight), kWidth, kHeight);

    struct Vertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };
    QuadProgram program;
    std::string error;
    if (!program.create(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::vector<FloorGroup>& groups = salon.floor();
    std::size_t quadCount = 0;
    for (const FloorGroup& group : groups) {
        quadCount += group.quads.size();
    }
    // Two triangles per quad over four corners, made once: the quads never change in number.
    std::vector<std::uint16_t> indices;
    for (std::size_t q = 0; q < quadCount; ++q) {
        // Each quad owns four vertices: quad 2 starts at 8 and yields 8, 9, 10, 10, 9, 11.
        // Sixteen-bit indices reach 16384 quads, beyond which they would wrap.
        const auto b = std::uint16_t(q * 4);
        for (std::uint16_t k : {0, 1, 2, 2, 1, 3}) {
            indices.push_back(std::uint16_t(b + k));
        }
    }
    GLuint buffers[2] = {};
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    std::vector<Vertex> vertices;
    Image floorPixels;
    for (auto _ : state) {
        // clear keeps the capacity, so after the first frame the vector no longer allocates.
        vertices.clear();
        for (const FloorGroup& group : groups) {
            for (const FloorQuad& q : group.quads) {
                // Turns the stored clockwise degrees back into the counter-clockwise radians that
                // cos and sin expect.
                const float r = -q.degrees * std::numbers::pi_v<float> / 180.0f;
                const float cs = std::cos(r), sn = std::sin(r), hw = q.w * 0.5f, hh = q.h * 0.5f;
                auto corner = [&](float x, float y, float u, float v) {
                    // Rotates the corner about the centre. For a 24 x 220 quad at 90 degrees, cs
                    // is 0 and sn is -1, so corner -12, -110 moves to cx - 110, cy + 12.
                    vertices.push_back(
                        {q.cx + x * cs - y * sn, q.cy + x * sn + y * cs, u, v, q.r, q.g, q.b, q.a});
                };
                // The order bottom left, bottom right, top left, top right must match the index
                // pattern above. v is 1 at the bottom because the picture's first row is its top.
                corner(-hw, -hh, 0, 1);
                corner(hw, -hh, 1, 1);
                corner(-hw, hh, 0, 0);
                corner(hw, hh, 1, 0);
            }
        }
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        program.use();
        program.setTargetSize(kWidth, kHeight);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
        // With a buffer bound, the last argument is a byte offset into it, so the vertex buffer
        // must be bound before these three calls.
        glVertexAttribPointer(QuadProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, x)));
        glVertexAttribPointer(QuadProgram::kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, u)));
        // GL_TRUE scales the bytes to 0 to 1, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(QuadProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, r)));
        glEnableVertexAttribArray(QuadProgram::kPosition);
        glEnableVertexAttribArray(QuadProgram::kUv);
        glEnableVertexAttribArray(QuadProgram::kColor);
        glEnable(GL_BLEND);
        std::size_t first = 0;
        for (const FloorGroup& group : groups) {
            glBindTexture(GL_TEXTURE_2D, group.texture->glHandle());
            glBlendFunc(group.glBlend.src, group.glBlend.dst);
            // Six indices per quad. The groups lie in the index buffer in the same order as their
            // vertices, so a first group of one quad makes the next start at index 6, byte 12.
            const auto count = GLsizei(group.quads.size() * 6);
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(first * sizeof(std::uint16_t)));
            first += std::size_t(count);
        }
        salon.context().readPixels(floorPixels);
        benchmark::DoNotOptimize(floorPixels.rgba.data());
    }
    state.counters["draw_calls"] = double(groups.size());
    // Both draw the same picture: count the channels that differ by more than rounding.
    salon.renderer().renderFrame(&salon.scene(), Size(kWidth, kHeight), kWidth, kHeight);
    // Runs after timing ends, so the comparison costs the benchmark nothing. It relies on
    // floorPixels still holding the last floor frame.
    const Image ours = salon.context().readPixels();
    double differing = 0;
    for (std::size_t i = 0; i < ours.rgba.size() && i < floorPixels.rgba.size(); ++i) {
        // Counts channels, not pixels, so one wrong pixel can add up to four. A difference of 2
        // passes and 3 counts.
        differing += std::abs(int(ours.rgba[i]) - int(floorPixels.rgba[i])) > 2 ? 1 : 0;
    }
    state.counters["channels_unlike_engine"] = differing;
    glDeleteBuffers(2, buffers);
}

// Wall-clock time is used for the two drawing benchmarks because GL work may run outside this
// thread, where its CPU time would miss it. The engine-only benchmark below keeps CPU time.
BENCHMARK(BM_SalonFrame)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FloorFrame)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SalonEngineCpu)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
