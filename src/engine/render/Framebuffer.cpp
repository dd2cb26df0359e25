/*
 * Sets up a texture and a stencil buffer as the drawing target, reads the picture back, and
 * restores the earlier target at the end. read takes its pixels from whatever framebuffer is
 * bound, so this one must still be the current target then. Objects whose lives overlap must be
 * destroyed in the reverse order of their making.
 */
#include "engine/render/Framebuffer.h"

#include "engine/core/Log.h"

#include <GLES2/gl2.h>

#include <stdexcept>

namespace engine {

Framebuffer::Framebuffer(PixelSize size) : _size(size) {
    glGenTextures(1, &_color);
    glBindTexture(GL_TEXTURE_2D, _color);
    // The default filter expects mipmaps, which this texture does not have.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

    glGenRenderbuffers(1, &_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.width, size.height);

    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_previous);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // The destructor does not run when the constructor throws.
        release();
        throw std::runtime_error(format("cannot draw into a picture of %dx%d", size.width, size.height));
    }
}

Image Framebuffer::read() const {
    const std::ptrdiff_t width = _size.width;
    Image image{_size.width, _size.height, std::vector<Color4>(static_cast<std::size_t>(width * _size.height))};
    glReadPixels(0, 0, _size.width, _size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    // GL counts rows from the bottom.
    for (auto top = image.pixels.begin(), bottom = image.pixels.end() - width; top < bottom;
         top += width, bottom -= width)
        std::swap_ranges(top, top + width, bottom);
    image.unpremultiplyAlpha();
    return image;
}

void Framebuffer::release() {
    // Bound before the deletion, since deleting the bound framebuffer would switch to framebuffer
    // 0.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_previous));
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_stencil);
    glDeleteTextures(1, &_color);
}

} // namespace engine
