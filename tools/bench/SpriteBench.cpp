// The same swarm of sprites through our scene graph, through SDL's renderer, and through one hand-built draw call.
// They take turns frame by frame, so that whatever else the machine is doing weighs on all three alike.

#include "Measure.h"
#include "desktop/Window.h"
#include "engine/core/Random.h"
#include "engine/render/Shader.h"
#include "engine/scene/Sprite.h"
#include "support/Harness.h"

#include <GLES2/gl2.h>
#include <SDL.h>

using namespace engine;

namespace {

constexpr PixelSize kScreen{720, 1280};
// Four vertices a sprite make 8,000, so the 16-bit indices of SingleCall suffice; they would run
// out past 16,384 sprites. The row titles in movingSprites() spell the number out and have to
// change with it.
constexpr int kSprites = 2000;
constexpr int kSide = 32;
constexpr float kRadius = kSide / 2.f;
constexpr int kFrames = 400;

struct Mover {
    Vec2 position;
    Vec2 velocity;
    float degrees;
    float degreesPerSecond;

    // Wraps the centre at the right and top edges: an x of 721 becomes 1. That is enough because
    // makeSwarm() gives no negative velocities; fmod would leave a negative position negative.
    void step() {
        const Size screen = kScreen.toSize();
        position += velocity * test::kStepSeconds;
        position = {std::fmod(position.x, screen.width), std::fmod(position.y, screen.height)};
        degrees += degreesPerSecond * test::kStepSeconds;
    }
};

std::vector<Mover> makeSwarm() {
    // The fixed seed gives the same swarm on each run, so that figures from different runs can be
    // compared.
    random::seed(1);
    std::vector<Mover> swarm(kSprites);
    for (Mover& mover : swarm)
        mover = {kScreen.toSize().at(random::unit(), random::unit()),
                 {random::real(0, 200), random::real(0, 200)},
                 random::real(0, 360),
                 random::real(-180, 180)};
    return swarm;
}

/// A disc that reaches the picture's edges, so that there is no margin for our renderer to trim.
Image makePicture() {
    Image image{kSide, kSide, {}};
    // Samples lie at pixel centres, 0.5 to 31.5. Alpha falls from 255 to 0 over the last pixel of
    // the radius: a distance of 15.5 gives about 127. The raw value is near 3,900 in the middle
    // and negative in the corners, so toChannel has to clamp it. Colour is not premultiplied here.
    for (float y = 0.5f; y < kSide; ++y)
        for (float x = 0.5f; x < kSide; ++x)
            image.pixels.push_back({240, 160, 60, toChannel(255 * (kRadius - std::hypot(x - kRadius, y - kRadius)))});
    return image;
}

/// Remembers the GL context that is current when it is made.
struct Context {
    // Three windows share one thread, and GL calls go to whichever context is current, so this has
    // to come before a contender draws or frees anything of its own.
    void makeCurrent() const { SDL_GL_MakeCurrent(window, context); }

    // Read at the moment of construction. A class that holds a Context must therefore declare it
    // after the window whose context it should remember.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_GLContext context = SDL_GL_GetCurrentContext();
};

class SceneGraph {
public:
    SceneGraph() {
        const auto texture = std::make_shared<Texture>(makePicture());
        for (int i = 0; i < kSprites; ++i)
            _sprites.push_back(test::Harness::scene()->add<Sprite>(0, texture));
    }
    // Members are destroyed after this body, so their GL objects are released with their own
    // context current and not another contender's.
    ~SceneGraph() { _context.makeCurrent(); }

    const Context& context() const { return _context; }

    void draw(const std::vector<Mover>& swarm) {
        // Sprites and movers are paired by index, which needs the swarm to hold no more than
        // kSprites.
        for (std::size_t i = 0; i < swarm.size(); ++i) {
            _sprites[i]->setPosition(swarm[i].position);
            _sprites[i]->setRotation(swarm[i].degrees);
        }
        _harness.step();
        _window.present();
    }

private:
    test::Harness _harness;
    desktop::Window _window{kScreen};
    Context _context;
    std::vector<Sprite*> _sprites;
};

class SdlRenderer {
public:
    SdlRenderer() {
        // Hints count only if set in time: driver and batching before the renderer is made, scale
        // quality before the texture. Batching is asked for by name because SDL 2 turns it off by
        // default once a particular driver is requested.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        if (SDL_CreateWindowAndRenderer(kScreen.width, kScreen.height, 0, &_window, &_renderer) != 0)
            throw std::runtime_error(SDL_GetError());
        // The member was first filled in before this body ran, when the window did not exist yet.
        // Assigning a fresh Context picks up the one that the new renderer has made current.
        _context = {};
        _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
        SDL_UpdateTexture(_texture, nullptr, makePicture().pixels.data(), kSide * sizeof(Color4));
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    }
    ~SdlRenderer() {
        // Destroying the renderer frees its textures too, so _texture needs no call of its own.
        // The window has to outlast the renderer.
        SDL_DestroyRenderer(_renderer);
        SDL_DestroyWindow(_window);
    }

    const Context& context() const { return _context; }

    void draw(const std::vector<Mover>& swarm) {
        SDL_RenderClear(_renderer);
        for (const Mover& mover : swarm) {
            // SDL measures y downwards and places a box by its top left corner. A mover at (100,
            // 200) gets its box at (84, 1064), since 1280 - 200 - 16 = 1064. The null centre below
            // makes it turn about its middle.
            const SDL_FRect box{mover.position.x - kRadius, kScreen.height - mover.position.y - kRadius, kSide, kSide};
            SDL_RenderCopyExF(_renderer, _texture, nullptr, &box, mover.degrees, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(_renderer);
    }

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    Context _context;
};

class SingleCall {
public:
    SingleCall() {
        // Two triangles a quad, sharing the diagonal from corner 0 to corner 2. Quad 1 gives 4, 5,
        // 6, 4, 6, 7, which relies on draw() writing corners in order round the quad.
        for (int quad = 0; quad < kSprites; ++quad)
            for (const int corner : {0, 1, 2, 0, 2, 3})
                _indices.push_back(static_cast<GLushort>(4 * quad + corner));

        Image picture = makePicture();
        picture.premultiplyAlpha();
        // The default minifying filter expects mipmaps, and without them the texture would be
        // incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
        glEnable(GL_BLEND);
        // Goes with the premultiplied picture: its colour already carries the alpha and must not
        // be multiplied by it again.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        _shader.use(kScreen, 0);
        // draw() names no vertices again, so it counts on _quads staying where it is in memory.
        // The vector is overwritten in place and must not be resized.
        Shader::readFrom(_quads[0][0]);
    }
    ~SingleCall() { _context.makeCurrent(); }

    const Context& context() const { return _context; }

    void draw(const std::vector<Mover>& swarm) {
        std::ranges::transform(swarm, _quads.begin(), [](const Mover& mover) {
            // Half the sprite's width as a turned vector; `up` is the same vector a quarter turn
            // on. At 0 degrees they are (16, 0) and (0, 16), so the corners lie 16 to each side of
            // the position. The lower corners take v = 1 because the picture's first row is its
            // top.
            const Vec2 across = Vec2::fromAngle(-mover.degrees) * kRadius;
            const Vec2 up{-across.y, across.x};
            return Quad{{{mover.position - across - up, {0, 1}},
                         {mover.position + across - up, {1, 1}},
                         {mover.position + across + up, {1, 0}},
                         {mover.position - across + up, {0, 0}}}};
        });
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, 6 * kSprites, GL_UNSIGNED_SHORT, _indices.data());
        SDL_GL_SwapWindow(_context.window);
    }

private:
    // The window comes first, since the Context and the shader after it need a current GL context
    // when they are made.
    std::unique_ptr<GlWindow> _window = GlWindow::offscreen(kScreen);
    Context _context;
    Shader _shader{"gl_FragColor = texture2D(picture, texCoord) * color;"};
    std::vector<Quad> _quads{kSprites};
    std::vector<GLushort> _indices;
};

void movingSprites(benchmark::State& state) {
    SingleCall singleCall;
    SdlRenderer sdlRenderer;
    SceneGraph sceneGraph;
    std::vector<Mover> swarm = makeSwarm();

    // Switching context stays outside the timing. glFinish() is inside it, so that the GPU's work
    // is counted and none is left over to slow the next contender.
    const auto timeFrame = [&swarm](auto& contender, bench::Timings& timings) {
        contender.context().makeCurrent();
        timings.measure([&] {
            contender.draw(swarm);
            glFinish();
        });
    };
    bench::Timings ours;
    bench::Timings sdl;
    bench::Timings single;
    for ([[maybe_unused]] auto frame : state) {
        // Moved once a frame and off the clock, so all three draw the same positions.
        std::ranges::for_each(swarm, &Mover::step);
        timeFrame(sceneGraph, ours);
        timeFrame(sdlRenderer, sdl);
        timeFrame(singleCall, single);
    }

    bench::report(state, "2,000 sprites, our scene graph (ms)", ours.median());
    bench::report(state, "2,000 sprites, SDL's renderer (ms)", sdl.median());
    bench::report(state, "2,000 sprites, one hand-built draw call (ms)", single.median());
    // Ratios of medians: 1 allows ours to be no slower than SDL's, and 1.1 in the next row allows
    // a tenth more than the single call, such as 2.2 ms against 2.0.
    bench::report(state, "ours against SDL's (times)", ours.median() / sdl.median(), 1);
    bench::report(state, "ours against the single call (times)", ours.median() / single.median(), 1.1);
}

BENCHMARK(movingSprites)->Iterations(kFrames);

} // namespace
