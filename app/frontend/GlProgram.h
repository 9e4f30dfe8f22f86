#pragma once
#include <string>

namespace engine {

// A linked GLSL program from a vertex and a fragment source. A compile or link failure is logged with
// the driver's message and leaves the program empty (it then draws nothing).
class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Ok() const { return id_ != 0; }
    unsigned Id() const { return id_; }
    int Uniform(const char* name) const;
    void Use() const;

private:
    unsigned id_ = 0;
};

}  // namespace engine
