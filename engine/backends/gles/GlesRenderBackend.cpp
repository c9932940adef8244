/*
 * Draws a render queue with OpenGL ES 2, one draw call for each batch that shows something.
 * render() uploads the textures it needs, has GlesGeometry turn the queue into one vertex buffer
 * with a range per batch, and passes each batch with its range to drawBatch(). Uploaded textures
 * are kept from frame to frame in textures_, keyed by texture id. Released textures are noted by
 * an observer in a list behind a mutex, and their GL names are deleted later, in render() or
 * releaseContext(). Apart from setSurfaceSize(), contextLost() and getTextureName(), the public
 * methods need the context current on the calling thread.
 */
#include "engine/backends/gles/GlesRenderBackend.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/assets/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/render/GreyScale.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCoverage.h"

namespace engine {
namespace {

// The attributes of both programs, bound to the same places so one vertex layout serves them.
constexpr GLuint kPositionAttribute = 0;
constexpr GLuint kTexCoordAttribute = 1;
constexpr GLuint kColorAttribute = 2;

// u_toClip holds 2 divided by the surface's size, which maps pixels to clip space, and y is
// flipped because pixels count downwards. On a 960 x 640 surface the corner (0, 0) goes to (-1,
// 1), (480, 320) to (0, 0) and (960, 640) to (1, -1).
const char* const kVertexShader = R"(#version 100
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec2 u_toClip;
varying highp vec2 v_texCoord;
varying mediump vec4 v_color;
void main() {
    v_texCoord = a_texCoord;
    v_color = a_color;
    gl_Position = vec4(a_position.x * u_toClip.x - 1.0, 1.0 - a_position.y * u_toClip.y, 0.0, 1.0);
}
)";

// A texel's coordinate needs more than mediump's ten bits on a 2048-texel sheet.
const char* const kFragmentHeader = R"(#version 100
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
)";

// The fragment bodies carry no version line or declarations of their own: buildProgram() puts
// kFragmentHeader in front, and the version line must come first in the source.
const char* const kPlainFragment = R"(
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// Leaves out the multiplication by the corner colour, so it gives the right picture just for
// ranges whose corners are all opaque white.
const char* const kCopyFragment = R"(
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

/// The greyed pictures' shader: the texel's grey level with the CPU's weights and rounding.
std::string greyFragment() {
    // GLSL ES does not turn integers into floats by itself, so the weights must be written with a
    // decimal point: 500 thousandths become "0.500000". In the shader, adding 0.5 before floor
    // rounds to the nearest of the 256 levels.
    const auto weight = [](int thousandths) { return std::to_string(thousandths / 1000.0); };
    return "\nvoid main() {\n"
           "    vec4 texel = texture2D(u_texture, v_texCoord);\n"
           "    float grey = floor(dot(texel.rgb * 255.0, vec3(" +
           weight(GreyWeights::kRed) + ", " + weight(GreyWeights::kGreen) + ", " +
           weight(GreyWeights::kBlue) +
           ")) + 0.5) / 255.0;\n"
           "    gl_FragColor = vec4(grey, grey, grey, texel.a) * v_color;\n"
           "}\n";
}

// Returns 0 after logging when the source does not compile; buildProgram() tests for that before
// it links.
GLuint compile(GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char info[512] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        log("GlesRenderBackend: a shader does not compile: %s", info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Leaves the new texture bound, so drawing code has to bind its own afterwards. The pointer must
// give width x height x 4 bytes.
GLuint makeTexture(int width, int height, const void* rgba) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The CPU rasterizer takes the texel under each pixel's centre, kept inside the picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // ES 2 samples a texture whose sides are not powers of two just when it is clamped and has no
    // mipmap filter; otherwise it reads as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are packed without gaps. Under an alignment of 8, a picture 3 texels wide would be read
    // at 16 bytes a row instead of its 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return name;
}

}  // namespace

// When the GL objects cannot be built, the half-made backend is destroyed on return, which also
// takes its release observer away.
std::unique_ptr<GlesRenderBackend> GlesRenderBackend::create(int width, int height) {
    std::unique_ptr<GlesRenderBackend> backend(new GlesRenderBackend(width, height));
    if (!backend->ensureObjects())
        return nullptr;
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    log("GlesRenderBackend: drawing %d x %d with %s (%s)", width, height, version ? version : "?",
        renderer ? renderer : "?");
    return backend;
}

GlesRenderBackend::GlesRenderBackend(int width, int height) {
    setSurfaceSize(width, height);
    // The observer makes no GL call, since a texture may be released where the context is not
    // current; it just queues the id under the lock for freeDroppedTextures().
    releaseObserver_ = Texture2D::addReleaseObserver([this](std::uint64_t id) {
        std::lock_guard lock(droppedMutex_);
        dropped_.push_back(id);
    });
}

GlesRenderBackend::~GlesRenderBackend() {
    // The observer captures this object, so it is removed before anything else is torn down.
    Texture2D::removeReleaseObserver(releaseObserver_);
    releaseContext();
}

// Makes no GL call: the viewport and the shaders' scale follow at the next render(), which draws
// nothing while a side is zero or less.
void GlesRenderBackend::setSurfaceSize(int width, int height) {
    width_ = width;
    height_ = height;
    projection_ = ScreenProjection::forPicture(width, height);
}

// Returns a program whose name is 0 when compiling or linking fails. The deletions below run in
// every case, as GL ignores the name 0.
GlesRenderBackend::Program GlesRenderBackend::buildProgram(const char* fragmentSource) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, std::string(kFragmentHeader) + fragmentSource);
    Program program;
    if (vertex && fragment) {
        program.name = glCreateProgram();
        glAttachShader(program.name, vertex);
        glAttachShader(program.name, fragment);
        // Attribute places take effect at linking, so they must be bound before it.
        glBindAttribLocation(program.name, kPositionAttribute, "a_position");
        glBindAttribLocation(program.name, kTexCoordAttribute, "a_texCoord");
        glBindAttribLocation(program.name, kColorAttribute, "a_color");
        glLinkProgram(program.name);
        GLint ok = GL_FALSE;
        glGetProgramiv(program.name, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            char info[512] = {};
            glGetProgramInfoLog(program.name, sizeof info, nullptr, info);
            log("GlesRenderBackend: the shaders do not link: %s", info);
            glDeleteProgram(program.name);
            program.name = 0;
        }
    }
    // The program keeps what it needs; the shaders go once it is linked.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    if (program.name) {
        program.toClip = glGetUniformLocation(program.name, "u_toClip");
        program.sampler = glGetUniformLocation(program.name, "u_texture");
        // glUniform calls act on the program in use. The sampler's unit is stored in the program,
        // so setting it once is enough as long as textures are bound on unit 0, which render()
        // selects.
        glUseProgram(program.name);
        glUniform1i(program.sampler, 0);
    }
    return program;
}

bool GlesRenderBackend::ensureObjects() {
    if (plain_.name)
        return true;
    if (failed_)
        return false;
    plain_ = buildProgram(kPlainFragment);
    copy_ = buildProgram(kCopyFragment);
    greyed_ = buildProgram(greyFragment().c_str());
    if (!plain_.name || !copy_.name || !greyed_.name) {
        failed_ = true;  // the same shaders fail the same way every frame: said once
        return false;
    }
    const std::uint8_t white[4] = {255, 255, 255, 255};
    // Batches without a picture sample this single white texel, so they go through the same
    // programs and their corner colours come out unchanged.
    white_ = makeTexture(1, 1, white);
    glGenBuffers(1, &buffer_);
    return true;
}

// Deletes the GL objects while the context is still there, then lets contextLost() forget their
// names. A second call finds nothing left to delete, and a later render() builds everything again.
void GlesRenderBackend::releaseContext() {
    freeDroppedTextures();
    for (const auto& [id, texture] : textures_)
        glDeleteTextures(1, &texture.name);
    if (white_)
        glDeleteTextures(1, &white_);
    if (buffer_)
        glDeleteBuffers(1, &buffer_);
    for (const Program* program : {&plain_, &copy_, &greyed_}) {
        if (program->name)
            glDeleteProgram(program->name);
    }
    contextLost();
}

// Deletes nothing in GL: once a context is gone, its names mean nothing and could belong to other
// objects in a new one. Clearing failed_ gives the new context its own try at the shaders, and
// textures go up again as frames need them.
void GlesRenderBackend::contextLost() {
    textures_.clear();
    uploadedBytes_ = 0;
    plain_ = {};
    copy_ = {};
    greyed_ = {};
    white_ = 0;
    buffer_ = 0;
    failed_ = false;
    std::lock_guard lock(droppedMutex_);
    dropped_.clear();  // their textures went with the context
}

// Gives 0, which GL does not use for a generated texture, when the texture has not been uploaded.
unsigned GlesRenderBackend::getTextureName(std::uint64_t textureId) const {
    auto it = textures_.find(textureId);
    return it == textures_.end() ? 0 : it->second.name;
}

void GlesRenderBackend::freeDroppedTextures() {
    std::vector<std::uint64_t> dropped;
    {
        std::lock_guard lock(droppedMutex_);
        // Taking the whole list at once keeps the lock short, so a thread releasing a texture does
        // not wait for GL.
        dropped.swap(dropped_);
    }
    for (std::uint64_t id : dropped) {
        auto it = textures_.find(id);
        // A texture may be released without ever having been uploaded.
        if (it == textures_.end())
            continue;
        glDeleteTextures(1, &it->second.name);
        uploadedBytes_ -= it->second.bytes;
        textures_.erase(it);
    }
}

// Returns 0 and adds no entry when the texture cannot go up, so drawBatch() leaves its batch out
// and a later frame tries again. Callers check first that the id is not in textures_, because a
// second upload would overwrite the old name without deleting it.
unsigned GlesRenderBackend::upload(const Texture2D& texture) {
    const int width = texture.getHeldWidth();
    const int height = texture.getHeldHeight();
    if (texture.getPixels().empty()) {
        log("GlesRenderBackend: texture %llu has no pixels left to upload",
            static_cast<unsigned long long>(texture.getId()));
        return 0;
    }
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (width > largest || height > largest) {
        log("GlesRenderBackend: a %d x %d texture is larger than this GPU's %d", width, height, largest);
        return 0;
    }
    const GLuint name = makeTexture(width, height, texture.getPixels().data());
    const std::size_t bytes = texture.getPixels().size();
    texture.getCoverage();  // worked out while the pixels are at hand
    textures_[texture.getId()] = {name, bytes};
    uploadedBytes_ += bytes;
    return name;
}

// Has no time limit, since these textures are needed in this very frame. A texture shared by
// several batches goes up once, as the first upload puts it in the map.
void GlesRenderBackend::uploadFrameTextures(const RenderQueue& queue) {
    for (const Batch& batch : queue.getBatches()) {
        if (batch.texture && !textures_.count(batch.texture->getId()) && upload(*batch.texture))
            ++lateUploads_;
    }
}

void GlesRenderBackend::uploadCachedTextures() {
    const auto start = std::chrono::steady_clock::now();
    const auto budget = std::chrono::duration<double>(kUploadBudget);
    TextureCache::getInstance()->forEachTexture([&](const Texture2D& texture) {
        // The time is checked before each upload, so the last one may run over the budget, which
        // is in seconds. Once it is spent, the remaining textures are passed over and wait for a
        // later frame.
        if (std::chrono::steady_clock::now() - start < budget && !textures_.count(texture.getId()))
            upload(texture);
    });
}

// The order matters: released textures go first, then this frame's are uploaded ahead of those
// merely cached, and the geometry comes after both because it asks which textures are uploaded.
void GlesRenderBackend::render(const RenderQueue& queue) {
    lastDrawCalls_ = 0;
    if (width_ <= 0 || height_ <= 0 || !ensureObjects())
        return;
    freeDroppedTextures();
    uploadFrameTextures(queue);
    uploadCachedTextures();
    // A null coverage makes GlesGeometry keep the whole picture instead of leaving out its
    // transparent squares.
    geometry_.build(queue, projection_, [this](const Texture2D& texture) -> const TextureCoverage* {
        return textures_.count(texture.getId()) ? &texture.getCoverage() : nullptr;
    });
    const std::vector<GlesGeometry::GpuVertex>& vertices = geometry_.getVertices();

    glViewport(0, 0, width_, height_);
    // The scissor test and the colour mask also limit glClear, so both are reset before it. GL
    // keeps its state between frames, and drawBatch() switches the scissor on.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Dithering is on by default in GL and could change the exact colours.
    glDisable(GL_DITHER);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE0);

    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GlesGeometry::GpuVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(kPositionAttribute);
    glEnableVertexAttribArray(kTexCoordAttribute);
    glEnableVertexAttribArray(kColorAttribute);
    const auto stride = static_cast<GLsizei>(sizeof(GlesGeometry::GpuVertex));
    // With a buffer bound, the pointers are byte offsets into it. A vertex takes 20 bytes:
    // position at 0, texture coordinate at 8, colour at 16.
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GlesGeometry::GpuVertex, x)));
    glVertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GlesGeometry::GpuVertex, u)));
    // GL_TRUE scales the bytes to the range 0 to 1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(GlesGeometry::GpuVertex, r)));
    // Each program has its own copy of the uniform, so all three are set before batches switch
    // between them.
    for (const Program* program : {&plain_, &copy_, &greyed_}) {
        glUseProgram(program->name);
        glUniform2f(program->toClip, 2.0f / static_cast<float>(width_), 2.0f / static_cast<float>(height_));
    }

    lastOpaqueDrawCalls_ = 0;
    const std::vector<Batch>& batches = queue.getBatches();
    // Indexing the ranges by batch works because build() adds one range for every batch, even one
    // without vertices.
    for (std::size_t i = 0; i < batches.size(); ++i)
        drawBatch(batches[i], geometry_.getRanges()[i]);
    glDisable(GL_SCISSOR_TEST);
}

void GlesRenderBackend::drawBatch(const Batch& batch, const GlesGeometry::Range& range) {
    if (range.count == 0)
        return;
    const PixelRect screen{0, 0, width_, height_};
    if (batch.clipped) {
        // A clip area reaching past the screen is cut to it; one wholly outside leaves no width or
        // height and the batch is skipped, as glScissor does not accept negative sizes.
        const PixelRect area = intersectPixelRects(projection_.clip(batch.clip), screen);
        if (area.w <= 0 || area.h <= 0)
            return;
        glEnable(GL_SCISSOR_TEST);
        // On a surface 640 high, an area at y 100 with height 50 starts at GL row 640 - 100 - 50 =
        // 490.
        glScissor(area.x, height_ - area.y - area.h, area.w, area.h);  // GL counts rows from the bottom
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    GLuint texture = white_;
    bool opaqueTexels = true;
    if (batch.texture) {
        auto it = textures_.find(batch.texture->getId());
        if (it == textures_.end())
            return;  // it could not go up (logged)
        texture = it->second.name;
        opaqueTexels = batch.texture->getCoverage().isOpaque();
    }
    // Blending an opaque colour over what lies below gives the colour itself, exactly.
    const bool opaque = batch.blend == BlendMode::Normal && opaqueTexels && range.opaqueColours;
    // Grey comes first, as that shader applies the corner colours itself, tinted or not. Otherwise
    // white corners allow the plain copy.
    glUseProgram(batch.greyed ? greyed_.name : range.untinted ? copy_.name : plain_.name);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (opaque) {
        glDisable(GL_BLEND);
        ++lastOpaqueDrawCalls_;
    } else {
        // With half alpha, a source level of 200 over 100 gives 150 in normal mode and 200 in
        // additive mode. The last two factors keep the alpha already there, which the clear set to
        // 1.
        glEnable(GL_BLEND);
        // The framebuffer's alpha stays opaque, as the CPU canvas's does: a phone's compositor reads it.
        if (batch.blend == BlendMode::Additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    }
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(range.first), static_cast<GLsizei>(range.count));
    ++lastDrawCalls_;
}

// glReadPixels gives the bottom row first, so the rows are copied in reverse: with a height of 3,
// the result's row 0 comes from row 2. A zero side, or a height below zero, gives an empty vector.
std::vector<std::uint8_t> GlesRenderBackend::readPixels() const {
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(std::max(height_, 0)));
    if (bottomUp.empty())
        return bottomUp;
    // Keeps the rows tightly packed, to match a buffer sized at exactly four bytes a pixel.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < height_; ++y) {
        std::copy_n(bottomUp.data() + static_cast<std::size_t>(height_ - 1 - y) * row, row,
                    topDown.data() + static_cast<std::size_t>(y) * row);
    }
    return topDown;
}

}  // namespace engine
