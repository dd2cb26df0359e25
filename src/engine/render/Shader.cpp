/*
 * Builds a GL program from one shared vertex shader and a fragment body that the caller supplies.
 * Every program gets the same attribute numbers, which is why `readFrom` can be static and serve
 * whichever is in use. `use` makes the program current and sends only the uniforms that changed.
 * All of it needs a current GL context.
 */
#include "engine/render/Shader.h"

#include <GLES2/gl2.h>

#include <array>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

enum Attribute : GLuint { kPosition, kTexCoord, kColor };

// Takes target pixels to the range from -1 to 1. For a target 800 wide the factor is 2 / 800, so x
// = 0 gives -1, 400 gives 0 and 800 gives 1.
constexpr const char* kVertexShader = R"(
uniform vec2 pixelsToClip;
attribute vec2 vertexPosition;
attribute vec2 vertexTexCoord;
attribute vec4 vertexColor;
varying vec2 texCoord;
varying vec4 color;
void main() {
    gl_Position = vec4(vertexPosition * pixelsToClip - 1.0, 0.0, 1.0);
    texCoord = vertexTexCoord;
    color = vertexColor;
})";

// Medium precision cannot address every texel of a large picture, and software GL is slower at it.
constexpr const char* kFragmentPreamble = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform float threshold;
varying vec2 texCoord;
varying vec4 color;
)";

void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    // No check here: a shader that fails to compile makes the link fail, which the constructor
    // tests.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; GL keeps it as long as it is attached to the program.
    glDeleteShader(shader);
}

} // namespace

Shader::Shader(const std::string& statements) : _program(glCreateProgram()) {
    attach(_program, GL_VERTEX_SHADER, kVertexShader);
    attach(_program, GL_FRAGMENT_SHADER, (kFragmentPreamble + ("void main() {" + statements + "}")).c_str());
    // Must come before linking, as GL applies these numbers only then.
    glBindAttribLocation(_program, kPosition, "vertexPosition");
    glBindAttribLocation(_program, kTexCoord, "vertexTexCoord");
    glBindAttribLocation(_program, kColor, "vertexColor");
    glLinkProgram(_program);

    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 256> reason{};
        glGetProgramInfoLog(_program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(std::string("cannot build a shader: ") + reason.data());
    }
}

Shader::~Shader() {
    glDeleteProgram(_program);
}

void Shader::readFrom(const Vertex& first) {
    for (const GLuint attribute : {kPosition, kTexCoord, kColor})
        glEnableVertexAttribArray(attribute);
    // With no array buffer bound, GL reads this memory at the draw call, so the array must stay in
    // place until then.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    // Normalised, so a channel of 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
}

void Shader::use(PixelSize target, float alphaThreshold) {
    // Must come first, since `glUniform` calls act on the program in use.
    glUseProgram(_program);
    if (std::exchange(_target, target) != target)
        glUniform2f(glGetUniformLocation(_program, "pixelsToClip"), 2.f / static_cast<float>(target.width),
                    2.f / static_cast<float>(target.height));
    // A program keeps its uniforms between uses. GL starts them at 0, which `_alphaThreshold`
    // matches, so a first threshold of 0 need not be sent.
    if (std::exchange(_alphaThreshold, alphaThreshold) != alphaThreshold)
        glUniform1f(glGetUniformLocation(_program, "threshold"), alphaThreshold);
}

} // namespace engine
