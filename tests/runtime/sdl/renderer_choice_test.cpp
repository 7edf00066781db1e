// Which renderer the window draws with: OpenGL strings of software
// rasterisers against those of graphics cards, SDL_RENDER_DRIVER before any
// rule, and what counts as a graphics device.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/sdl/renderer_choice.h"

namespace mc::sdl {
namespace {

namespace fs = std::filesystem;

// The bare word LLVM cannot decide: the first row and the Radeon row both contain "LLVM 15.0.6",
// yet only the first is software. Case must not matter either, as "LLVMPIPE" counts like
// "llvmpipe", and the zink row is software because of the name nested inside its brackets.
TEST(RendererChoice, OnlySoftwareRasterisersAreToldFromTheirOpenGLString) {
    struct Case {
        const char* gl;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"Gallium 0.4 on llvmpipe (LLVM 3.4, 128 bits)", true},
        {"softpipe", true},
        {"Gallium 0.4 on softpipe", true},
        {"swrast", true},
        {"Software Rasterizer", true},
        {"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", true},
        {"LLVMPIPE", true},
        // Graphics cards, some of whose drivers are built with LLVM too.
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"Mali-G52 (Panfrost)", false},
        {"virgl", false},
        // Not OpenGL at all (Direct3D, Metal): nothing to tell.
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(softwareRasteriser(c.gl), c.software) << c.gl;
}

// With no override the device alone picks between Software and Accelerated. Any name given yields
// AsNamed whatever the device, so even "software" is AsNamed and not Software.
TEST(RendererChoice, SdlRenderDriverDecidesBeforeAnyRule) {
    struct Case {
        const char* override;
        bool device;
        FirstTry want;
    } cases[] = {
        {nullptr, false, FirstTry::Software},   {nullptr, true, FirstTry::Accelerated},
        {"", false, FirstTry::Software},  // set but empty is unset
        {"opengl", false, FirstTry::AsNamed},   {"software", true, FirstTry::AsNamed},
        {"opengles2", true, FirstTry::AsNamed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.override ? c.override : "(unset)") + (c.device ? ", device" : ", none"));
        EXPECT_EQ(firstTry(c.override, c.device), c.want);
    }
}

TEST(RendererChoice, AGraphicsDeviceIsARenderNodeOrTheNvidiaDriver) {
    // The process id keeps test processes running at the same time out of each other's tree.
    const fs::path root = fs::temp_directory_path() / ("mc_dev_" + std::to_string(getpid()));
    struct Case {
        const char* name;
        // A name ending in a slash is made as a directory, any other as a small file.
        std::vector<const char*> files;
        bool device;
    } cases[] = {
        {"nothing", {}, false},
        {"an empty dri", {"dri/"}, false},
        {"a display only", {"dri/card0"}, false},
        {"a render node", {"dri/card0", "dri/renderD128"}, true},
        {"only dri's by-path links", {"dri/by-path/"}, false},
        {"the NVIDIA driver", {"nvidia0"}, true},
        {"other devices", {"null", "tty0", "input/"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty tree: a renderD128 left from the fourth case would make the
        // by-path case after it report a device.
        fs::remove_all(root);
        fs::create_directories(root);
        for (const std::string f : c.files) {
            if (f.back() == '/')
                fs::create_directories(root / f);
            else {
                // For "dri/card0" this makes dri first, since opening a file does not create its
                // directory.
                fs::create_directories((root / f).parent_path());
                // The temporary stream closes at the end of the statement, so the file exists
                // before the check. It is a regular file, so a device must be recognised by its
                // name and not by its node type.
                std::ofstream(root / f).put('\n');
            }
        }
        EXPECT_EQ(graphicsDevicePresent(root.string()), c.device);
    }
    fs::remove_all(root);
    // A missing directory has to give false and not an exception.
    EXPECT_FALSE(graphicsDevicePresent(root.string())) << "a directory that is not there";
}

}  // namespace
}  // namespace mc::sdl
