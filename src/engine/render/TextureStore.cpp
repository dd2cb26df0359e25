#include "engine/render/TextureStore.h"

#include <GLES2/gl2.h>
#include <SDL.h>

namespace engine {

namespace {

/// The budget, in pictures the size of the frame. A small window still gets that of the frame most art is made for.
/// The busiest screen draws five and a half in one frame, and what a frame draws stays whatever the budget. A larger
/// budget would mostly keep art that has gone out of view, and a smaller one decodes more of it again.
constexpr std::size_t kBudgetFrames = 5;
constexpr PixelSize kSmallestFrame{720, 1280};
/// How much prefetched art one frame takes in.
constexpr std::size_t kUploadBytesPerFrame = 2 << 20;
/// A larger picture would push much else out, and be pushed out itself before it is needed.
constexpr std::size_t kLargestPrefetchesInBudget = 6;
/// Smaller pictures are not worth the hitch of decoding them again.
constexpr std::size_t kSmallestEvictedBytes = 128 << 10;

std::size_t budgetFor(PixelSize frame) {
    return kBudgetFrames * std::max(frame.bytes(), kSmallestFrame.bytes());
}

} // namespace

TextureStore::TextureStore() : _budget(budgetFor({})), _hasMipmaps(SDL_GL_ExtensionSupported("GL_OES_texture_npot")) {}

TextureStore::~TextureStore() {
    while (!_residents.empty())
        evict(_residents.begin());
}

void TextureStore::prefetch(const std::shared_ptr<Texture>& texture) {
    if (texture->bytes() <= _budget / kLargestPrefetchesInBudget)
        _prefetcher.request(texture);
}

void TextureStore::expect(const std::shared_ptr<Texture>& texture) {
    if (const auto found = _residents.find(texture); found != _residents.end()) {
        found->second.lastFrame = _frame;
    } else {
        texture->expect();
        _prefetcher.request(texture);
    }
}

void TextureStore::bind(const std::shared_ptr<Texture>& texture, bool minified) {
    Resident& resident = admit(texture);
    resident.lastFrame = _frame;
    glBindTexture(GL_TEXTURE_2D, resident.name);
    for (const auto& [left, top, image] : texture->takePatches())
        glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, image.width, image.height, GL_ALPHA, GL_UNSIGNED_BYTE,
                        image.values.data());
    useMipmaps(resident, minified && _hasMipmaps);
}

void TextureStore::endFrame(PixelSize frame) {
    for (auto resident = _residents.begin(); resident != _residents.end();)
        resident = resident->first.expired() ? evict(resident) : std::next(resident);

    _budget = budgetFor(frame);
    makeRoom(0);
    for (std::size_t uploaded = 0; uploaded < kUploadBytesPerFrame;) {
        const std::shared_ptr<Texture> texture = _prefetcher.takeFinished();
        if (!texture)
            break;
        uploaded += admit(texture).bytes;
    }
    ++_frame;
}

TextureStore::Resident& TextureStore::admit(const std::shared_ptr<Texture>& texture) {
    if (const auto found = _residents.find(texture); found != _residents.end())
        return found->second;

    makeRoom(texture->bytes());
    const Image image = texture->takePixels();
    Resident resident{.bytes = texture->bytes(), .lastFrame = _frame, .canReload = texture->canReload()};
    glGenTextures(1, &resident.name);
    glBindTexture(GL_TEXTURE_2D, resident.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const GLenum format = texture->format() == Texture::Format::Coverage ? GL_ALPHA : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), image.width, image.height, 0, format, GL_UNSIGNED_BYTE,
                 image.pixels.empty() ? nullptr : image.pixels.data());
    _residentBytes += resident.bytes;
    return _residents.emplace(texture, resident).first->second;
}

void TextureStore::useMipmaps(Resident& resident, bool wanted) {
    if (std::exchange(resident.usesMipmaps, wanted) == wanted)
        return;
    if (!std::exchange(resident.hasMipmaps, true)) {
        glGenerateMipmap(GL_TEXTURE_2D);
        // The driver may keep the storage without mipmaps until the work queued with it is done, while the game goes
        // on decoding and uploading. Waiting for that keeps the peak of memory the same from run to run.
        glFinish();
        const std::size_t mipmapBytes = resident.bytes / 3;
        resident.bytes += mipmapBytes;
        _residentBytes += mipmapBytes;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, wanted ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

TextureStore::Residents::iterator TextureStore::evict(Residents::iterator resident) {
    glDeleteTextures(1, &resident->second.name);
    _residentBytes -= resident->second.bytes;
    return _residents.erase(resident);
}

void TextureStore::makeRoom(std::size_t bytes) {
    const auto waste = [this](const Residents::value_type& entry) -> std::uint64_t {
        const Resident& resident = entry.second;
        const std::uint64_t framesIdle = _frame - resident.lastFrame;
        // What the last frame drew, this one may be about to.
        const bool mayGo = resident.canReload && resident.bytes >= kSmallestEvictedBytes && framesIdle > 1;
        return mayGo ? framesIdle * resident.bytes : 0;
    };
    while (!_residents.empty() && _residentBytes + bytes > _budget) {
        const auto worst = std::ranges::max_element(_residents, {}, waste);
        if (waste(*worst) == 0)
            return;
        evict(worst);
    }
}

} // namespace engine
