#pragma once

#include <string>

namespace platform {

// A linked GLSL ES 3.00 program. Needs a current context for its whole life.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    // Compiles and links; on failure keeps nothing and returns the driver's log in error.
    bool build(const char* vertexSource, const char* fragmentSource, std::string& error);
    unsigned id() const { return program_; }
    int uniform(const char* name) const;
    void use() const;

private:
    unsigned program_ = 0;
};

}  // namespace platform
