/*
 * Plays draw lists with OpenGL ES 2, into the window or into an Image. play binds the textures,
 * clears the target, then sets up the pass, scissor and shader for each batch in turn and draws
 * it. GL keeps its state from one batch and frame to the next, so the helpers switch features off
 * as well as on. The instance starts with the first getInstance and lives until shutDown; expect
 * and prefetch do nothing without it, rather than start it.
 */
#include "engine/render/Gpu.h"

#include "engine/render/Framebuffer.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureStore.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <malloc.h>

namespace engine {

namespace {

using Pass = Batch::Pass;

std::unique_ptr<Gpu> gInstance;

std::vector<GLushort> makeQuadIndices() {
    std::vector<GLushort> indices;
    // Quad 1 gives 4, 5, 6, 4, 6, 7. The last of the 16384 quads ends at 65535, the largest
    // GLushort.
    for (std::size_t quad = 0; quad < Batch::kMaxQuads; ++quad)
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(4 * quad + corner));
    return indices;
}

/// Left to itself, the C library comes to serve even a picture's megabytes from its heap, and never gives those back.
void returnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    // Setting any threshold also stops glibc from raising it as large blocks are freed.
    constexpr int kLargeBytes = 128 << 10;
    ::mallopt(M_MMAP_THRESHOLD, kLargeBytes);
#endif
}

void setEnabled(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

bool writesStencil(const Batch& batch) {
    return batch.pass == Pass::RaiseStencil || batch.pass == Pass::LowerStencil;
}

void setColorWrites(bool enabled) {
    glColorMask(enabled, enabled, enabled, enabled);
}

void applyPass(const Batch& batch) {
    setEnabled(GL_BLEND, batch.pass == Pass::Blend);
    setColorWrites(!writesStencil(batch));

    const bool usesStencil = writesStencil(batch) || batch.clip.stencilLevel > 0;
    setEnabled(GL_STENCIL_TEST, usesStencil);
    if (usesStencil) {
        // Only pixels at the batch's own level pass. RaiseStencil at level 0 turns 0 into 1 within
        // its shape, batches at level 1 then draw just there, and LowerStencil at level 1 turns 1
        // back into 0.
        const GLenum change = batch.pass == Pass::RaiseStencil ? GL_INCR : GL_DECR;
        glStencilFunc(GL_EQUAL, batch.clip.stencilLevel, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, writesStencil(batch) ? change : GL_KEEP);
    }
}

void applyScissor(const Rect& scissor, PixelSize target, int left, int bottom) {
    const PixelSize size{static_cast<int>(scissor.size.width), static_cast<int>(scissor.size.height)};
    setEnabled(GL_SCISSOR_TEST, size != target);
    // GL counts from the surface's corner, the scissor from the list's: with left at 100, a minX
    // of 20 becomes 120.
    glScissor(left + static_cast<int>(scissor.minX()), bottom + static_cast<int>(scissor.minY()), size.width,
              size.height);
}

void clear(const DrawList& list, PixelSize surface, Color4 background) {
    // A surface larger than the list has margins that coversTarget does not speak for.
    const bool needsColor = !list.coversTarget || surface != list.size;
    const bool needsStencil = std::ranges::any_of(list.batches, writesStencil);
    const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    // glClear obeys the scissor and the colour mask, which the last batch may have left narrowed.
    glDisable(GL_SCISSOR_TEST);
    setColorWrites(true);
    glClearColor(unit(background.r), unit(background.g), unit(background.b), unit(background.a));
    glClear((needsColor ? GL_COLOR_BUFFER_BIT : 0) | (needsStencil ? GL_STENCIL_BUFFER_BIT : 0));
}

} // namespace

struct Gpu::Resources {
    Shader& shaderFor(const Batch& batch) {
        // The order matters: a stencil batch with a texture takes mask whatever the format, and
        // one without takes plain.
        if (!batch.texture)
            return plain;
        if (writesStencil(batch))
            return mask;
        if (batch.texture->format() == Texture::Format::Coverage)
            return coverage;
        return batch.minified ? shrunkPicture : picture;
    }

    /// First, so that it outlasts what lives in it.
    std::unique_ptr<GlWindow> ownContext = SDL_GL_GetCurrentContext() ? nullptr : GlWindow::offscreen({1, 1});

    Shader plain{"gl_FragColor = color;"};
    Shader picture{"gl_FragColor = texture2D(picture, texCoord) * color;"};
    // Leaning towards the larger mipmap keeps small pictures crisp.
    Shader shrunkPicture{"gl_FragColor = texture2D(picture, texCoord, -0.6) * color;"};
    Shader coverage{"gl_FragColor = texture2D(picture, texCoord).a * color;"};
    // A discarded fragment leaves the stencil alone, so the shape follows the picture's alpha.
    Shader mask{"if (texture2D(picture, texCoord).a * color.a <= threshold) discard; gl_FragColor = color;"};

    std::vector<GLushort> quadIndices = makeQuadIndices();
    TextureStore textures;
};

Gpu::Gpu() : _resources(std::make_unique<Resources>()) {
    glReleaseShaderCompiler();
    // The rows of a glyph are as many bytes as it is wide, which need not be a multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    returnLargeBlocksWhenFreed();
}

Gpu::~Gpu() = default;

Gpu& Gpu::getInstance() {
    if (!gInstance)
        gInstance.reset(new Gpu);
    return *gInstance;
}

void Gpu::shutDown() {
    gInstance.reset();
}

void Gpu::expect(const std::shared_ptr<Texture>& texture) {
    if (gInstance)
        gInstance->_resources->textures.expect(texture);
}

void Gpu::prefetch(const std::shared_ptr<Texture>& texture) {
    if (gInstance)
        gInstance->_resources->textures.prefetch(texture);
}

void Gpu::drawFrame(const DrawList& list, PixelSize window) {
    play(list, window, withAlpha(kBlack));
    _resources->textures.endFrame(list.size);
}

Image Gpu::drawToImage(const DrawList& list, Color4 background) {
    // Takes over the drawing until the function returns, by when read has copied the pixels.
    const Framebuffer target(list.size);
    play(list, list.size, background);
    return target.read();
}

void Gpu::finish() {
    glFinish();
}

std::size_t Gpu::textureBytes() const {
    return _resources->textures.residentBytes();
}

void Gpu::play(const DrawList& list, PixelSize surface, Color4 background) {
    // Uploads come first, since one in the middle of a frame makes the driver wait for the draws before it.
    for (const Batch& batch : list.batches)
        if (batch.texture)
            _resources->textures.bind(batch.texture, batch.minified);

    // A window 1000 wide and a list 800 wide leave 100 on the left.
    const int left = (surface.width - list.size.width) / 2;
    const int bottom = (surface.height - list.size.height) / 2;
    clear(list, surface, background);
    glViewport(left, bottom, list.size.width, list.size.height);
    // Premultiplied colours are added as they are: half-transparent red, (0.5, 0, 0, 0.5), over
    // white gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    for (const Batch& batch : list.batches) {
        applyPass(batch);
        applyScissor(batch.clip.scissor, list.size, left, bottom);
        draw(batch, list.size);
    }
}

void Gpu::draw(const Batch& batch, PixelSize target) {
    _resources->shaderFor(batch).use(target, batch.alphaThreshold);
    // Bound again, because the first loop in play ends with the last batch's texture.
    if (batch.texture)
        _resources->textures.bind(batch.texture, batch.minified);

    // A batch must hold at least one quad, and no more than kMaxQuads, where the indices end.
    Shader::readFrom(batch.quads[0][0]);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * batch.quads.size()), GL_UNSIGNED_SHORT,
                   _resources->quadIndices.data());
}

} // namespace engine
