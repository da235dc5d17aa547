/*
 * Compiles, links and feeds the shader pair used for textured quads. create() needs a current
 * context and fills in the program name and uniform locations; use() must come before
 * setTargetSize(), because uniforms are set on the program in use. destroy() deletes the program,
 * while forget() only drops its name.
 */
#include "render/QuadProgram.h"

#include <GLES2/gl2.h>

namespace eng {

namespace {

const char* const kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
)";

// Texel and vertex colour are multiplied in all four channels, so when both are premultiplied by
// their alpha the result is premultiplied too.
const char* const kFragmentSource = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

// Returns 0 with the compiler's text in `error` on failure, having deleted the shader, so the
// caller cleans up only shaders it received.
GLuint compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char text[1024] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " shader does not compile: " + text;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

QuadProgram::~QuadProgram() {
    destroy();
}

bool QuadProgram::create(std::string& error) {
    destroy();
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexSource, error);
    if (!vertex) {
        return false;
    }
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentSource, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    // Locations bound by name take effect at the next link, so these calls have to precede
    // glLinkProgram.
    glBindAttribLocation(program_, kPosition, "a_position");
    glBindAttribLocation(program_, kUv, "a_uv");
    glBindAttribLocation(program_, kColor, "a_color");
    glLinkProgram(program_);
    // Shaders attached to a program are only marked for deletion and go away with it, so this is
    // right whether or not the link succeeded.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char text[1024] = {};
        glGetProgramInfoLog(program_, sizeof text, nullptr, text);
        error = std::string("quad shader does not link: ") + text;
        destroy();
        return false;
    }
    projection_ = glGetUniformLocation(program_, "u_projection");
    sampler_ = glGetUniformLocation(program_, "u_texture");
    return true;
}

void QuadProgram::destroy() {
    if (program_) {
        glDeleteProgram(program_);
    }
    forget();
}

void QuadProgram::use() const {
    glUseProgram(program_);
    // The sampler reads texture unit 0.
    glUniform1i(sampler_, 0);
}

void QuadProgram::setTargetSize(float width, float height) const {
    // Maps 0..size to -1..1. With width 480 the scale is 2/480, so x = 0 gives -1, x = 240 gives 0
    // and x = 480 gives 1.
    glUniform4f(projection_, 2.0f / width, 2.0f / height, -1.0f, -1.0f);
}

} // namespace eng
