#pragma once

#include "core/BlendFunc.h"
#include "core/Color.h"
#include "core/Math.h"
#include "core/Ref.h"
#include "render/ColorMask.h"
#include "render/QuadProgram.h"
#include "render/RenderQueue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class FrameBuffer;
class GlResource;
class Node;
class Texture;

// Counted since the last resetStats().
struct RenderStats {
    int drawCalls = 0;
    int quads = 0;
    int textureUploads = 0;
};

// The OpenGL ES 2.0 renderer. It walks a node tree in draw order (children with z < 0, the
// node, the other children; an invisible node hides its subtree), collects the quads the
// nodes add and draws each run of one texture and one blend state with one draw call.
//
// Premultiplied alpha, the one rule: pictures are premultiplied when uploaded and tint and
// opacity are premultiplied per vertex, so every fragment leaves the shader premultiplied.
// Blend factors reach GL as given except that a source factor of SRC_ALPHA (770) becomes
// ONE (1), since the colour already carries its alpha. So the default 1/771 is ordinary
// "over", particle files written for straight alpha (770/771, 770/1) blend as their authors
// saw them, and every other pair (the spa's 771/1, 771/770, 0/771, 1/771) is used exactly.
// Render textures hold what was blended into them and are drawn as they are.
//
// The renderer does no GL until it draws, and works in whichever context is current (the
// headless one or the window's). Destroy it while its context is still current.
class Renderer : public RenderQueue {
  public:
    // Quads per draw call at most (16-bit indices); longer runs take several calls.
    static constexpr int kMaxQuadsPerDraw = 16383;

    Renderer();
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer render textures draw with; null (no GL) in logic-only runs.
    static Renderer* active();
    static void setActive(Renderer* renderer);

    // The blend factors GL is given for the requested ones (see the rule above).
    static BlendFunc glBlend(BlendFunc requested);

    // A whole frame into the framebuffer bound now, `pixelWidth` x `pixelHeight`: cleared to
    // opaque black, then `root` drawn with the design area stretched over the whole target.
    void renderFrame(const Node* root, Size design, int pixelWidth, int pixelHeight);
    // The Director's running scene in its window size.
    void renderRunningScene(int pixelWidth, int pixelHeight);

    // Collects `node` as it currently is (its world transform, displayed opacity and
    // colour) with its subtree. No GL: the quads wait for flush().
    void visit(const Node& node);
    // Draws everything collected, in order.
    void flush();
    // Forgets everything collected without drawing it.
    void discard();

    void addQuad(Texture* texture, const QuadVertices& quad, BlendFunc blend) override;
    void addCommand(std::function<void()> command) override;

    // Clears the current target (all four channels, whatever the colour mask).
    void clear(Color4F color);
    // Takes effect after what is already collected.
    void setColorMask(ColorMask mask);
    ColorMask colorMask() const { return mask_; }

    // Draws go into `target`, one point per pixel, until popTarget() brings back the
    // previous framebuffer, viewport, projection and colour mask.
    void pushTarget(const FrameBuffer& target);
    void popTarget();

    // The GL context is gone: every texture is uploaded again, the shader and buffers are
    // made again, and registered resources forget their GL names. Call backUpResources()
    // first while the old context still works to keep render-texture contents.
    void contextLost();
    void backUpResources();
    void addResource(GlResource* resource);
    void removeResource(GlResource* resource);

    // Textures only the renderer still holds are deleted from GL (every frame does this).
    void releaseUnusedTextures();

    const RenderStats& stats() const { return stats_; }
    void resetStats() { stats_ = {}; }

  private:
    struct Vertex {
        float x, y;
        float u, v;
        std::uint8_t r, g, b, a;
    };
    struct Entry {
        Ptr<Texture> texture; // null: a command
        BlendFunc blend;
        int firstQuad = 0;
        int quadCount = 0;
        int command = -1;
    };
    struct SavedTarget {
        int framebuffer;
        int viewport[4];
        Size points;
        ColorMask mask;
    };

    void visitTree(const Node& node, const Affine& toWorld);
    bool ensureGl();
    void bindState();
    unsigned textureHandle(Texture* texture);
    void drawRun(const Entry& entry);
    void applyColorMask() const;

    std::vector<Vertex> vertices_;
    std::vector<Entry> entries_;
    std::vector<std::function<void()>> commands_;
    bool flushing_ = false;

    QuadProgram program_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    bool glReady_ = false;
    bool glFailed_ = false;

    Size targetPoints_{1, 1};
    ColorMask mask_;
    std::vector<SavedTarget> targets_;
    std::vector<Ptr<Texture>> uploaded_;
    std::vector<GlResource*> resources_;
    RenderStats stats_;
};

} // namespace eng
