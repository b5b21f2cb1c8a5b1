#include <SDL.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/Window.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

/// The sources of each shader program that the GL device holds, one string a program.
std::vector<std::string> ProgramSources() {
    using IsProgram = GLboolean(APIENTRY*)(GLuint);
    using AttachedShaders = void(APIENTRY*)(GLuint, GLsizei, GLsizei*, GLuint*);
    using ShaderSource = void(APIENTRY*)(GLuint, GLsizei, GLsizei*, GLchar*);
    const auto isProgram = reinterpret_cast<IsProgram>(SDL_GL_GetProcAddress("glIsProgram"));
    const auto attachedShaders = reinterpret_cast<AttachedShaders>(SDL_GL_GetProcAddress("glGetAttachedShaders"));
    const auto shaderSource = reinterpret_cast<ShaderSource>(SDL_GL_GetProcAddress("glGetShaderSource"));
    std::vector<std::string> programs;
    for (GLuint program = 1; program < 1024; ++program) {
        if (!isProgram(program)) continue;
        GLuint shaders[4]{};
        GLsizei count = 0;
        attachedShaders(program, 4, &count, shaders);
        std::string sources;
        for (GLsizei i = 0; i < count; ++i) {
            std::string source(16384, '\0');
            GLsizei length = 0;
            shaderSource(shaders[i], static_cast<GLsizei>(source.size()), &length, source.data());
            sources += source.substr(0, length);
        }
        programs.push_back(sources);
    }
    return programs;
}

// The device makes programs for video frames in planes as it starts, which the software driver holds megabytes of
// memory for; the game draws no such frames, so the window lets them go and keeps those that draw its pictures.
TEST(DevicePrograms, TheGlWindowKeepsNoProgramForVideoFrames) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "There is no display";
    const support::DeviceWindow window("opengl", 480, 320);
    ASSERT_EQ(Window::GraphicsName(), "opengl");
    const std::vector<std::string> programs = ProgramSources();
    int readingOneTexture = 0;
    for (const std::string& program : programs) {
        EXPECT_EQ(program.find("tex1"), std::string::npos) << program;
        if (program.find("tex0") != std::string::npos) ++readingOneTexture;
    }
    EXPECT_GT(readingOneTexture, 0);
}

} // namespace
} // namespace engine
