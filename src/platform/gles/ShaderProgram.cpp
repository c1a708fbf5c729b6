/*
 * Turns a vertex and a fragment source into one linked GL program. build() sends both stages
 * through compile(), links them, and replaces program_ only after the link has succeeded, so a
 * failed rebuild leaves the earlier program usable. Failure text comes back through the error
 * string, filled by infoLog() from the driver's log.
 */
#include "platform/gles/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <vector>

namespace platform {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating null and is 0 when there is no log. The buffer
    // keeps at least one zeroed char, so text.data() is then still a valid empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1));
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::build(const char* vertexSource, const char* fragmentSource, std::string& error) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL only marks an attached shader for deletion and frees it along with the program, so both
    // can be released here whether or not the link succeeded.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "link: " + infoLog(program, true);
        glDeleteProgram(program);
        return false;
    }
    if (program_) glDeleteProgram(program_);
    program_ = program;
    return true;
}

// Gives -1 for a name that is not an active uniform, and glUniform calls ignore that location.
// Locations belong to one link, so look them up again after another build().
int ShaderProgram::uniform(const char* name) const { return glGetUniformLocation(program_, name); }

void ShaderProgram::use() const { glUseProgram(program_); }

}  // namespace platform
