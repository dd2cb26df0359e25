#pragma once

#include "engine/render/Prefetcher.h"
#include "engine/render/Texture.h"

#include <map>

namespace engine {

/// The textures' pixels on the graphics card. Past a budget, the largest and longest idle make way.
class TextureStore {
public:
    TextureStore();
    ~TextureStore();

    void prefetch(const std::shared_ptr<Texture>& texture);
    void expect(const std::shared_ptr<Texture>& texture);

    /// Uploads whatever the card lacks of the texture, and binds it.
    void bind(const std::shared_ptr<Texture>& texture, bool minified);
    /// Takes in prefetched pictures, and frees what is gone or over the budget for a frame of that size.
    void endFrame(PixelSize frame);

    std::size_t residentBytes() const { return _residentBytes; }

private:
    struct Resident {
        unsigned name = 0;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
        bool canReload = false;
        bool hasMipmaps = false;
        bool usesMipmaps = false;
    };
    using Residents = std::map<std::weak_ptr<Texture>, Resident, std::owner_less<>>;

    Resident& admit(const std::shared_ptr<Texture>& texture);
    void useMipmaps(Resident& resident, bool wanted);
    Residents::iterator evict(Residents::iterator resident);
    void makeRoom(std::size_t bytes);

    Residents _residents;
    std::size_t _residentBytes = 0;
    std::size_t _budget;
    std::uint64_t _frame = 0;
    /// Plain OpenGL ES 2 has mipmaps only for sizes that are powers of two, though nearly every driver does better.
    bool _hasMipmaps;
    Prefetcher _prefetcher;
};

} // namespace engine
