/*
 * Draws frames with OpenGL ES 3.0 into an offscreen frame buffer, whose picture can then be read
 * back or copied to a window. A context comes first, made by EnsureContext or handed to
 * AdoptWindowContext; a frame then runs from BeginFrame through SetView, clears and draws to
 * EndFrame, after which ReadPixels and Present find the finished image. Batched triangles gather
 * in memory until Flush sends them, and whatever would disturb their order or state flushes first.
 * One Device holds this shared state. A generation number marks the context that GL ids belong to,
 * so textures and meshes are uploaded again after a context change.
 */
#include "engine/render/GlDevice.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {
namespace detail {
void ReleaseGlTexture(unsigned id, uint32_t generation) { gl::ReleaseTexture(id, generation); }
}  // namespace detail

namespace gl {

namespace {

// Plain globals: they must stay readable while static assets are freed at exit.
bool g_contextAlive = false;
// Bumped for every new context, so ids made in an earlier one are never reused.
uint32_t g_generation = 0;

// Batch vertices are already in world space, so there is no model matrix here. The distance to the
// camera is worked out at each corner and interpolated across the triangle for the fog.
const char* kBatchVS = R"(#version 300 es
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProj;
uniform vec3 u_camPos;
out vec2 v_uv;
out vec4 v_color;
out float v_dist;
void main() {
    gl_Position = u_viewProj * vec4(a_pos, 1.0);
    v_uv = a_uv;
    v_color = a_color;
    v_dist = distance(a_pos, u_camPos);
}
)";

// The batch fragment shader, built in variants: ALPHA_TEST for cut-out draws (blended draws
// need no test) and FOG where fog is on. A software rasteriser runs every branch of a shader
// for every pixel, whether it is taken or not, so each variant holds only what it uses.
const char* kBatchFSBody = R"(
precision mediump float;
uniform sampler2D u_tex;
uniform float u_cutoff;
uniform vec4 u_fogColor;
uniform vec2 u_fog;  // start, end
in vec2 v_uv;
in vec4 v_color;
in float v_dist;
out vec4 o_color;
void main() {
    vec4 c = texture(u_tex, v_uv) * v_color;
#ifdef ALPHA_TEST
    if (c.a < u_cutoff) discard;
#endif
#ifdef FOG
    float f = clamp((u_fog.y - v_dist) / max(u_fog.y - u_fog.x, 0.0001), 0.0, 1.0);
    c.rgb = mix(u_fogColor.rgb, c.rgb, f);
#endif
    o_color = c;
}
)";

// u_texST scales the texture coordinates by xy and then shifts them by zw: with (2, 2, 0.5, 0) a
// uv of (0.25, 1) becomes (1, 2). The normal may change length here, so the LIT variant normalises
// it again for each pixel.
const char* kMeshVS = R"(#version 300 es
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform mat3 u_normalMat;
uniform vec4 u_texST;
uniform vec3 u_camPos;
out vec2 v_uv;
out vec3 v_normal;
out float v_dist;
void main() {
    vec4 world = u_model * vec4(a_pos, 1.0);
    gl_Position = u_viewProj * world;
    v_uv = a_uv * u_texST.xy + u_texST.zw;
    v_normal = u_normalMat * a_normal;
    v_dist = distance(world.xyz, u_camPos);
}
)";

// The mesh fragment shader, in variants as the batch one: ALPHA_TEST (discard below the
// cut-off), LIT, EMISSION (a non-black emission colour) and FOG.
const char* kMeshFSBody = R"(
precision mediump float;
uniform sampler2D u_tex;
uniform vec4 u_color;
uniform vec3 u_emission;
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform float u_cutoff;
uniform vec4 u_fogColor;
uniform vec2 u_fog;  // start, end
in vec2 v_uv;
in vec3 v_normal;
in float v_dist;
out vec4 o_color;
void main() {
    vec4 c = texture(u_tex, v_uv) * u_color;
#ifdef ALPHA_TEST
    if (c.a < u_cutoff) discard;
#endif
#ifdef LIT
    vec3 n = normalize(v_normal);
    float d = max(dot(n, -u_lightDir), 0.0);
    c.rgb = c.rgb * (u_ambient + u_lightColor * d);
#endif
#ifdef EMISSION
    c.rgb += u_emission;
#endif
#ifdef FOG
    float f = clamp((u_fog.y - v_dist) / max(u_fog.y - u_fog.x, 0.0001), 0.0, 1.0);
    c.rgb = mix(u_fogColor.rgb, c.rgb, f);
#endif
    o_color = c;
}
)";

// Maps clip positions -1..1 to texture coordinates 0..1, so the full quad shows the whole frame
// texture once.
const char* kBlitVS = R"(#version 300 es
layout(location = 0) in vec2 a_pos;
out vec2 v_uv;
void main() { v_uv = a_pos * 0.5 + 0.5; gl_Position = vec4(a_pos, 0.0, 1.0); }
)";
// Alpha is forced to 1, so whatever alpha blending left in the frame texture does not reach the
// window.
const char* kBlitFS = R"(#version 300 es
precision mediump float;
uniform sampler2D u_tex;
in vec2 v_uv;
out vec4 o_color;
void main() { o_color = vec4(texture(u_tex, v_uv).rgb, 1.0); }
)";

// A linked variant of the batch shader with its uniform locations. The locations mean something
// once id is non-zero; a uniform that the variant does not use has location -1, which glUniform
// calls ignore.
struct BatchProgram {
    GLuint id = 0;
    GLint viewProj, camPos, tex, cutoff, fogColor, fog;
};
// The same arrangement for the mesh shader. The locations differ between variants, so they are
// kept with each program.
struct MeshProgram {
    GLuint id = 0;
    GLint model, viewProj, normalMat, texST, camPos, tex, color, emission, lightDir, lightColor, ambient, cutoff,
        fogColor, fog;
};

// Shader variant bits.
enum : int { kAlphaTest = 1, kFog = 2, kLit = 4, kEmission = 8 };
// The variant bits index the program arrays directly, so each size is the highest combination plus
// one: batches use bits 1 and 2 (0..3), meshes bits 1, 2, 4 and 8 (0..15). A new bit means a
// larger array.
constexpr int kBatchVariants = 4, kMeshVariants = 16;

// The vertex layout sent to the GPU: five floats (20 bytes), then four colour bytes. InitResources
// hands these offsets to GL as plain numbers, so a change to a field here needs the same change
// there.
struct PackedVertex {
    float x, y, z, u, v;
    uint8_t r, g, b, a;
};
// The stride and the colour offset of 20 rely on there being no padding.
static_assert(sizeof(PackedVertex) == 24);

// All the renderer's state, reached through D(). The GL names in it belong to the current context
// and mean nothing in another.
struct Device {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool ownsWindow = false;
    bool failed = false;
    int maxSamples = 0;
    bool software = false;  // a CPU rasteriser draws the frames
    // Linked on first use; id 0 until then.
    BatchProgram batch[kBatchVariants];
    // These ids are cleared by InitResources for a new context, so each variant is linked again
    // when it is next needed.
    MeshProgram mesh[kMeshVariants];
    GLuint blitProgram = 0, blitTexLoc = 0, blitVao = 0, blitVbo = 0;
    GLuint batchVao = 0, batchVbo = 0;
    // frame target
    int fw = 0, fh = 0, samples = -1;
    float scale = 1;  // frame buffer pixels per logical pixel
    GLuint msFbo = 0, msColor = 0, msDepth = 0;
    // Holds the finished picture. Without multisampling it is drawn to directly; with it, EndFrame
    // resolves msFbo into it, and depth stays 0 because the depth buffer hangs on msFbo instead.
    GLuint fbo = 0, color = 0, depth = 0;
    // current state
    View view;
    BatchState batchState;
    bool haveBatchState = false;
    // Vertices waiting to be drawn, all sharing batchState. Flush empties the list.
    std::vector<PackedVertex> pending;
    Stats stats;
    // Doubles as a mark that the program's view uniforms are current. Setting it to 0 makes the
    // next draw select its program and load them again, which is needed after a new view or a
    // direct glUseProgram.
    int currentProgram = 0;  // 0 none, 1 + variant for a batch program, 100 + variant for a mesh one
    GLsync fence = nullptr;  // the previous frame's end
};

Device& D() {
    static Device* d = new Device();  // never freed: GL teardown is explicit
    return *d;
}

// Whether every texel last sent to the texture in this context has alpha 255.
bool UploadedOpaque(const Texture* t) { return t->glId && t->glGeneration == g_generation && t->uploadedOpaque; }

// Returns the shader name even when compiling fails. The failure is logged and then shows up again
// as a link error in Link.
GLuint Compile(GLenum type, const char* src) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[2048];
        glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
        Log::Error(std::string("shader compile failed: ") + buf);
    }
    return s;
}

GLuint Link(const char* vs, const char* fs) {
    GLuint p = glCreateProgram();
    GLuint v = Compile(GL_VERTEX_SHADER, vs), f = Compile(GL_FRAGMENT_SHADER, fs);
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buf[2048];
        glGetProgramInfoLog(p, sizeof buf, nullptr, buf);
        Log::Error(std::string("shader link failed: ") + buf);
    }
    // A deleted shader that is still attached lives on until its program goes, so this hands its
    // lifetime to the program.
    glDeleteShader(v);
    glDeleteShader(f);
    return p;
}

// GLSL wants the #version line ahead of everything but white space and comments, so the shader
// bodies leave it out and it is written here, before the defines. Variant 3, for example, gives
// the version line, then ALPHA_TEST, then FOG, then the body.
std::string VariantSource(const char* body, int variant) {
    std::string src = "#version 300 es\n";
    if (variant & kAlphaTest) src += "#define ALPHA_TEST\n";
    if (variant & kFog) src += "#define FOG\n";
    if (variant & kLit) src += "#define LIT\n";
    if (variant & kEmission) src += "#define EMISSION\n";
    return src + body;
}

// Links the variant on first use, then returns the stored entry. The non-zero id is the mark of a
// filled entry, so a change of context has to clear it. Linking does not select the program;
// UseBatchProgram does that.
BatchProgram& BatchVariant(int variant) {
    BatchProgram& b = D().batch[variant];
    if (b.id) return b;
    b.id = Link(kBatchVS, VariantSource(kBatchFSBody, variant).c_str());
    b.viewProj = glGetUniformLocation(b.id, "u_viewProj");
    b.camPos = glGetUniformLocation(b.id, "u_camPos");
    b.tex = glGetUniformLocation(b.id, "u_tex");
    b.cutoff = glGetUniformLocation(b.id, "u_cutoff");
    b.fogColor = glGetUniformLocation(b.id, "u_fogColor");
    b.fog = glGetUniformLocation(b.id, "u_fog");
    return b;
}

MeshProgram& MeshVariant(int variant) {
    MeshProgram& m = D().mesh[variant];
    if (m.id) return m;
    m.id = Link(kMeshVS, VariantSource(kMeshFSBody, variant).c_str());
    m.model = glGetUniformLocation(m.id, "u_model");
    m.viewProj = glGetUniformLocation(m.id, "u_viewProj");
    m.normalMat = glGetUniformLocation(m.id, "u_normalMat");
    m.texST = glGetUniformLocation(m.id, "u_texST");
    m.camPos = glGetUniformLocation(m.id, "u_camPos");
    m.tex = glGetUniformLocation(m.id, "u_tex");
    m.color = glGetUniformLocation(m.id, "u_color");
    m.emission = glGetUniformLocation(m.id, "u_emission");
    m.lightDir = glGetUniformLocation(m.id, "u_lightDir");
    m.lightColor = glGetUniformLocation(m.id, "u_lightColor");
    m.ambient = glGetUniformLocation(m.id, "u_ambient");
    m.cutoff = glGetUniformLocation(m.id, "u_cutoff");
    m.fogColor = glGetUniformLocation(m.id, "u_fogColor");
    m.fog = glGetUniformLocation(m.id, "u_fog");
    return m;
}

// Sets up what a newly current context needs. The context must be current on this thread, as GL
// calls start at once. Raising the generation makes textures and meshes see their old ids as
// belonging to an earlier context.
void InitResources() {
    Device& d = D();
    ++g_generation;
    glGetIntegerv(GL_MAX_SAMPLES, &d.maxSamples);
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string r = renderer ? renderer : "";
    // These are the names CPU rasterisers report. A null renderer string matches none of them and
    // counts as hardware.
    d.software = r.find("llvmpipe") != std::string::npos || r.find("softpipe") != std::string::npos ||
                 r.find("SwiftShader") != std::string::npos || r.find("swrast") != std::string::npos;
    // Program ids from an earlier context would otherwise look like finished variants and be used
    // here.
    for (auto& b : d.batch) b = {};
    for (auto& m : d.mesh) m = {};
    d.blitProgram = Link(kBlitVS, kBlitFS);
    d.blitTexLoc = GLuint(glGetUniformLocation(d.blitProgram, "u_tex"));

    glGenVertexArrays(1, &d.batchVao);
    glGenBuffers(1, &d.batchVbo);
    glBindVertexArray(d.batchVao);
    glBindBuffer(GL_ARRAY_BUFFER, d.batchVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(PackedVertex), (void*)0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(PackedVertex), (void*)12);
    glEnableVertexAttribArray(2);
    // GL_TRUE normalises the bytes, so a colour byte of 255 reaches the shader as 1.0 and 51 as
    // 0.2.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(PackedVertex), (void*)20);

    // Two triangles covering all of clip space, two floats per corner, hence the stride of 8
    // below.
    const float quad[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &d.blitVao);
    glGenBuffers(1, &d.blitVbo);
    glBindVertexArray(d.blitVao);
    glBindBuffer(GL_ARRAY_BUFFER, d.blitVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8, (void*)0);
    glBindVertexArray(0);
    glFrontFace(GL_CW);  // clockwise front faces (left-handed convention)
}

// Frees whichever parts of the frame target exist and marks it as absent. The sample count of -1
// matches no request from BeginFrame, so the next frame builds a new target. Needs the context to
// be still current.
void DeleteTarget() {
    Device& d = D();
    if (d.msFbo) glDeleteFramebuffers(1, &d.msFbo);
    if (d.msColor) glDeleteRenderbuffers(1, &d.msColor);
    if (d.msDepth) glDeleteRenderbuffers(1, &d.msDepth);
    if (d.fbo) glDeleteFramebuffers(1, &d.fbo);
    if (d.color) glDeleteTextures(1, &d.color);
    if (d.depth) glDeleteRenderbuffers(1, &d.depth);
    d.msFbo = d.msColor = d.msDepth = d.fbo = d.color = d.depth = 0;
    d.fw = d.fh = 0;
    d.samples = -1;
}

void ApplyBlend(BlendMode b, bool depthWrite) {
    switch (b) {
        case BlendMode::Opaque:
        case BlendMode::Cutout: glDisable(GL_BLEND); break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            // Alpha has its own factors so that coverage adds up properly in the target: 0.5 drawn
            // over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. Using the colour factors for alpha too would
            // give 0.25 + 0.25 = 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // Adds the colour weighted by its alpha and leaves the target's alpha as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
    // The depth mask is global GL state and also governs clears, which is why the clear functions
    // turn it back on.
    glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
}

// True when every pixel of the rectangle (x1, y1 exclusive) has alpha 255.
bool AllOpaque(const Image& img, int x0, int y0, int x1, int y1) {
    // An empty rectangle has nothing to disprove it and counts as opaque. The test stops at the
    // first pixel that fails.
    for (int y = y0; y < y1; ++y) {
        const uint8_t* p = img.At(x0, y);
        for (int x = x0; x < x1; ++x, p += 4)
            if (p[3] != 255) return false;
    }
    return true;
}

// Binds the texture to unit 0, where the shaders' u_tex points, and first brings the GL copy up to
// date: a new object if this context has none, then the whole picture or just the changed
// rectangle, then wrap and filter. Null stands for the white texture, which leaves the draw's own
// colour unchanged. The upload records live on the texture itself.
void BindTexture(const Texture* t) {
    if (!t) t = Texture::White().get();
    glActiveTexture(GL_TEXTURE0);
    bool fresh = false;
    if (t->glGeneration != g_generation) {
        // The old id is dropped without deleting it, since in this context the same number may
        // name another texture.
        t->glId = 0;
        t->glGeneration = g_generation;
    }
    if (!t->glId) {
        glGenTextures(1, &t->glId);
        t->uploadedCoverage = false;  // a new texture object samples its channels as they are
        fresh = true;
    }
    glBindTexture(GL_TEXTURE_2D, t->glId);
    if ((fresh || t->uploadedVersion != t->Version()) && t->IsCoverage() && t->Width() > 0 && t->Height() > 0) {
        // One byte per texel in the driver too; the swizzle makes it sample as white with
        // that alpha, exactly as the RGBA form would.
        const Texture::Plane& p = t->CoveragePlane();
        // Rows are packed tightly. With GL's default alignment of 4, a one-byte-per-texel picture
        // 5 wide would be read in steps of 8 bytes and come out skewed.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const Texture::ChangedRect part = t->ChangedSinceUpload();
        // A part can be sent when this object already has one-channel storage of the same size.
        // Otherwise glTexImage2D has to create the storage anew.
        if (!fresh && t->uploadedCoverage && !part.Empty() && t->uploadedWidth == p.width &&
            t->uploadedHeight == p.height) {
            // The source pointer starts inside the full plane, so GL must step by the plane's
            // width from row to row, not by the rectangle's. It is put back to 0 for later
            // uploads.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, p.width);
            glTexSubImage2D(GL_TEXTURE_2D, 0, part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0, GL_RED,
                            GL_UNSIGNED_BYTE, p.At(part.x0, part.y0));
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, p.width, p.height, 0, GL_RED, GL_UNSIGNED_BYTE, p.alpha.data());
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
            t->uploadedWidth = p.width;
            t->uploadedHeight = p.height;
            t->uploadedCoverage = true;
            t->uploadedOpaque = false;  // glyph coverage: see-through around every glyph
        }
        t->Uploaded();
        t->ReleasePixels();  // an RGBA form someone read
        fresh = true;
    } else if (fresh || t->uploadedVersion != t->Version()) {
        const Image& img = t->Pixels();
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const Texture::ChangedRect part = t->ChangedSinceUpload();
        // The swizzle belongs to the texture object and outlasts new storage. uploadedCoverage
        // stays true until after the upload below, which rules out a partial update into the old
        // one-channel storage.
        if (t->uploadedCoverage) {  // was a coverage texture: back to plain RGBA sampling
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_RED);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_GREEN);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_BLUE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ALPHA);
        }
        if (img.Empty()) {
            // A picture without pixels becomes a single white texel, so the texture can still be
            // sampled.
            const uint8_t white[4] = {255, 255, 255, 255};
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
            t->uploadedWidth = t->uploadedHeight = 1;
            t->uploadedOpaque = true;
        } else if (!fresh && !t->uploadedCoverage && !part.Empty() && t->uploadedWidth == img.width &&
                   t->uploadedHeight == img.height) {
            // Only a rectangle changed (a glyph added to an atlas): send that part.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, img.width);
            glTexSubImage2D(GL_TEXTURE_2D, 0, part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0, GL_RGBA,
                            GL_UNSIGNED_BYTE, img.At(part.x0, part.y0));
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            // The pixels outside the rectangle are not looked at again, so a part can turn the
            // flag off but not on. An opaque patch over the last clear area leaves it false until
            // the next full upload; the cost is an alpha test that was not needed.
            t->uploadedOpaque = t->uploadedOpaque && AllOpaque(img, part.x0, part.y0, part.x1, part.y1);
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
            t->uploadedWidth = img.width;
            t->uploadedHeight = img.height;
            t->uploadedOpaque = AllOpaque(img, 0, 0, img.width, img.height);
        }
        t->uploadedCoverage = false;
        t->Uploaded();
        t->ReleasePixels();  // a picture drawn on need is drawn again if it is needed again
        fresh = true;
    }
    // fresh is also set after each upload above, so the parameters are sent again then. There is
    // one mip level, and GL's default minifying filter wants a full chain, so a new object must
    // have its filter set before it can be sampled.
    if (fresh || t->uploadedWrap != t->wrap || t->uploadedFilter != t->filter) {
        GLint wrap = t->wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        GLint filt = t->filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filt);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filt);
        t->uploadedWrap = t->wrap;
        t->uploadedFilter = t->filter;
    }
}

// Selects the variant and loads the view into it. Uniforms belong to a program and keep their
// values, so nothing is sent while the same variant stays selected. On a switch the view is sent
// again, because that program may still hold the values of an earlier one.
BatchProgram& UseBatchProgram(int variant) {
    Device& d = D();
    int which = 1 + variant;
    BatchProgram& p = BatchVariant(variant);
    if (d.currentProgram == which) return p;
    d.currentProgram = which;
    glUseProgram(p.id);
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &d.view.viewProj[0][0]);
    glUniform3fv(p.camPos, 1, &d.view.cameraPos[0]);
    glUniform1i(p.tex, 0);
    return p;
}

MeshProgram& UseMeshProgram(int variant) {
    Device& d = D();
    int which = 100 + variant;
    MeshProgram& m = MeshVariant(variant);
    if (d.currentProgram == which) return m;
    d.currentProgram = which;
    glUseProgram(m.id);
    glUniformMatrix4fv(m.viewProj, 1, GL_FALSE, &d.view.viewProj[0][0]);
    glUniform3fv(m.camPos, 1, &d.view.cameraPos[0]);
    glUniform1i(m.tex, 0);
    // The light belongs to the view, so it is sent along with the camera. DrawMesh sends what
    // varies from draw to draw.
    if (variant & kLit) {
        Vec3 ld = SafeNormalize(d.view.light.direction);
        glUniform3fv(m.lightDir, 1, &ld[0]);
        glUniform3f(m.lightColor, d.view.light.color.r, d.view.light.color.g, d.view.light.color.b);
        glUniform3f(m.ambient, d.view.light.ambient.r, d.view.light.ambient.g, d.view.light.ambient.b);
    }
    return m;
}

// The fog bit of a draw's variant: its own switch and the view's fog.
int FogVariant(bool on) { return on && D().view.fog.enabled ? kFog : 0; }

// Writes to the selected program, so the matching Use call must come first. With start 10 and end
// 30, a point at distance 15 gets (30 - 15) / 20 = 0.75: three quarters its own colour and one
// quarter fog. Nearer than start there is no fog, beyond end nothing else.
void SetFogUniforms(GLint colorLoc, GLint fogLoc) {
    const Fog& f = D().view.fog;
    glUniform4f(colorLoc, f.color.r, f.color.g, f.color.b, f.color.a);
    glUniform2f(fogLoc, f.start, f.end);
}

}  // namespace

// ---- context ----

bool HasContext() { return g_contextAlive; }

// Makes a hidden context of its own unless one is alive already, adopted ones included. A failure
// is remembered, so later calls return false at once and do not repeat the attempt and its log
// lines.
bool EnsureContext() {
    Device& d = D();
    if (g_contextAlive) return true;
    if (d.failed) return false;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // Headless: the offscreen driver (EGL), never a real display.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("cannot start the offscreen video driver: ") + SDL_GetError());
            d.failed = true;
            return false;
        }
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the surface is never drawn to
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    // A context needs a window to be made current on. The size does not matter, since frames go to
    // a frame buffer object.
    d.window = SDL_CreateWindow("offscreen", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!d.window) {
        Log::Error(std::string("cannot create the offscreen surface: ") + SDL_GetError());
        d.failed = true;
        return false;
    }
    d.context = SDL_GL_CreateContext(d.window);
    if (!d.context) {
        Log::Error(std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError());
        SDL_DestroyWindow(d.window);
        d.window = nullptr;
        d.failed = true;
        return false;
    }
    d.ownsWindow = true;
    g_contextAlive = true;
    InitResources();
    // Let the driver finish the last frame before the process goes, so that no
    // rasteriser thread is busy while exit handlers run.
    static bool hooked = false;
    // The hook goes in once per process, however many contexts are made later. It checks
    // g_contextAlive at exit, so it does nothing after DestroyContext.
    if (!hooked) {
        hooked = true;
        std::atexit([] {
            if (g_contextAlive) glFinish();
        });
    }
    return true;
}

// Takes over a context made elsewhere, which must already be current because InitResources uses it
// at once. The window stays the caller's, but DestroyContext deletes the context.
void AdoptWindowContext(SDL_Window* window, void* context) {
    Device& d = D();
    d.window = window;
    d.context = context;
    d.ownsWindow = false;
    g_contextAlive = true;
    InitResources();
}

SDL_Window* ContextWindow() { return D().window; }

// GL objects go while the context still exists. Programs, vertex arrays and buffers not named here
// go with the context itself. Once g_contextAlive is false, later ReleaseTexture and ReleaseMesh
// calls do nothing, so assets may outlive the context.
void DestroyContext() {
    Device& d = D();
    if (!g_contextAlive) return;
    if (d.fence) glDeleteSync(d.fence);
    d.fence = nullptr;
    DeleteTarget();
    g_contextAlive = false;
    SDL_GL_DeleteContext(d.context);
    d.context = nullptr;
    if (d.ownsWindow && d.window) SDL_DestroyWindow(d.window);
    d.window = nullptr;
    d.currentProgram = 0;
}

int MaxSamples() { return D().maxSamples; }
// The software flag keeps its value after DestroyContext, hence the check that a context is alive.
bool SoftwareRenderer() { return g_contextAlive && D().software; }

// ---- frame target ----

void BeginFrame(int logicalW, int logicalH, int samples, float pixelScale) {
    Device& d = D();
    // The scale can shrink the buffer but not enlarge it: 0.5 turns a 1280 by 720 frame into 640
    // by 360, while 0, negative values and anything from 1 up mean full size.
    d.scale = pixelScale > 0 && pixelScale < 1 ? pixelScale : 1.0f;
    int w = std::max(1, int(std::lround(float(logicalW) * d.scale)));
    int h = std::max(1, int(std::lround(float(logicalH) * d.scale)));
    // 0 stands for no multisampling. A request of 8 where the driver allows 4 gives 4, and where
    // it allows just 1 the next line turns that into 0.
    int s = samples <= 1 ? 0 : std::min(samples, d.maxSamples);
    if (s == 1) s = 0;
    // The target is kept from frame to frame and rebuilt when its size or sample count changes, so
    // its old contents stay until something clears them.
    if (w != d.fw || h != d.fh || s != d.samples) {
        DeleteTarget();
        d.fw = w;
        d.fh = h;
        d.samples = s;
        glGenTextures(1, &d.color);
        glBindTexture(GL_TEXTURE_2D, d.color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &d.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, d.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, d.color, 0);
        if (s == 0) {
            glGenRenderbuffers(1, &d.depth);
            glBindRenderbuffer(GL_RENDERBUFFER, d.depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, d.depth);
        } else {
            // The multisampled buffers cannot be sampled as a plain texture, so drawing goes here,
            // and fbo with its colour texture receives the resolved result.
            glGenFramebuffers(1, &d.msFbo);
            glBindFramebuffer(GL_FRAMEBUFFER, d.msFbo);
            glGenRenderbuffers(1, &d.msColor);
            glBindRenderbuffer(GL_RENDERBUFFER, d.msColor);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_RGBA8, w, h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, d.msColor);
            glGenRenderbuffers(1, &d.msDepth);
            glBindRenderbuffer(GL_RENDERBUFFER, d.msDepth);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_DEPTH24_STENCIL8, w, h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, d.msDepth);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error("the offscreen frame buffer is incomplete");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, d.samples > 0 ? d.msFbo : d.fbo);
    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    // The last frame may have left other state behind: Present turns the depth test off, and
    // blended draws leave depth writes off.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    d.currentProgram = 0;
    // Without a batch state, vertices left over from before this frame are dropped by the next
    // Flush, not drawn into it.
    d.haveBatchState = false;
    d.stats = {};
}

// Sends the waiting triangles and resolves the samples. Afterwards the colour texture holds the
// frame, and fbo is bound.
void EndFrame() {
    Device& d = D();
    Flush();
    glDisable(GL_SCISSOR_TEST);  // the blit obeys the scissor of the last camera
    if (d.samples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, d.msFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, d.fbo);
        glBlitFramebuffer(0, 0, d.fw, d.fh, 0, 0, d.fw, d.fh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, d.fbo);
    // Let the driver draw this frame while the next one is built, but no further ahead:
    // without a swap nothing else bounds its queue.
    if (d.fence) {
        // Waits for the frame before this one, for at most five seconds (the limit is in
        // nanoseconds), so a stuck driver cannot hang the program here.
        glClientWaitSync(d.fence, GL_SYNC_FLUSH_COMMANDS_BIT, 5000000000ull);
        glDeleteSync(d.fence);
    }
    d.fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Nothing swaps buffers here, so the commands and the new fence have to be pushed to the
    // driver explicitly for it to start.
    glFlush();
}

int FrameWidth() { return D().fw; }
int FrameHeight() { return D().fh; }
int FrameSamples() { return D().samples < 0 ? 0 : D().samples; }

// Copies a rectangle of the finished frame into out; call it after EndFrame, or a multisampled
// frame is not yet resolved. As usual in GL, y counts from the bottom and the bottom row comes
// first. out has the size in buffer pixels, which at a scale below 1 is smaller than the size
// asked for.
bool ReadPixels(int x, int y, int w, int h, Image& out) {
    Device& d = D();
    if (!g_contextAlive || !d.fbo || w <= 0 || h <= 0) return false;
    // Reading into memory waits for the drawing anyway, so the fence has nothing left to guard.
    if (d.fence) {
        glDeleteSync(d.fence);
        d.fence = nullptr;
    }
    if (d.scale != 1.0f) {  // the rectangle is in logical pixels
        x = int(std::lround(float(x) * d.scale));
        y = int(std::lround(float(y) * d.scale));
        w = std::max(1, int(std::lround(float(w) * d.scale)));
        h = std::max(1, int(std::lround(float(h) * d.scale)));
        // Position and size are rounded separately and can overshoot by a pixel. At scale 0.5 a
        // frame 4 wide has 2 pixels; x 1 and w 3 become 1 and 2, ending at 3, so w is cut to 1. At
        // full scale an overhanging rectangle is refused below.
        w = std::min(w, d.fw - x);
        h = std::min(h, d.fh - y);
    }
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > d.fw || y + h > d.fh) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, d.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    out = Image(w, h);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    return glGetError() == GL_NO_ERROR;
}

// Copies the finished frame to the window, stretched into dst (x, y, width, height in drawable
// pixels from the bottom left). Swapping the window's buffers is left to the caller.
void Present(int drawableW, int drawableH, const Vec4& dst) {
    Device& d = D();
    if (!g_contextAlive || !d.fbo) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableW, drawableH);
    // A clear obeys the scissor but not the viewport, so with it off the whole drawable turns
    // black, including any bars around dst.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(int(dst.x), int(dst.y), int(dst.z), int(dst.w));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(d.blitProgram);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, d.color);
    glUniform1i(GLint(d.blitTexLoc), 0);
    glBindVertexArray(d.blitVao);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
    // The blit program was selected behind the cache's back, so the next draw must select its own
    // again.
    d.currentProgram = 0;
}

// ---- drawing ----

void SetView(const View& v) {
    Device& d = D();
    Flush();
    d.view = v;
    d.currentProgram = 0;
    const float k = d.scale;
    int vx = int(std::lround(v.viewport.x * k)), vy = int(std::lround(v.viewport.y * k));
    int vw = int(std::lround(v.viewport.z * k)), vh = int(std::lround(v.viewport.w * k));
    glViewport(vx, vy, vw, vh);
    // The viewport does not limit clears. The scissor keeps ClearColor and ClearDepth within this
    // view's rectangle, so several views can share one frame.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
}

// Depth is cleared with the stencil beside it (which nothing uses): a depth-only clear of a
// packed depth-stencil buffer has to keep the stencil bits, a slower masked write in
// software rasterisers.
constexpr GLbitfield kDepthStencilBits = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;

// Triangles drawn earlier must reach the target before the clear, or they would appear on top of
// it.
void ClearColor(const Color& c, bool depth) {
    Flush();
    // A depth clear obeys the depth mask, which a blended draw leaves off.
    glDepthMask(GL_TRUE);
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | (depth ? kDepthStencilBits : 0));
}

void ClearDepth() {
    Flush();
    glDepthMask(GL_TRUE);
    glClear(kDepthStencilBits);
}

// Brings the mesh's GL copy up to date, and returns early when its version has already been sent.
// Positions, normals and texture coordinates are woven into one buffer of eight floats (32 bytes)
// per vertex, matching the inputs of the mesh shader.
static void UploadMesh(const Mesh& m) {
    if (m.glGeneration != g_generation) {
        m.vao = m.vbo = m.ibo = 0;
        m.uploadedVersion = 0;
        m.glGeneration = g_generation;
    }
    if (!m.vao) {
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ibo);
    }
    if (m.uploadedVersion == m.Version()) return;
    const auto& p = m.Vertices();
    const auto& n = m.Normals();
    const auto& uv = m.UVs();
    std::vector<float> data(p.size() * 8);
    for (size_t i = 0; i < p.size(); ++i) {
        float* v = &data[i * 8];
        v[0] = p[i].x, v[1] = p[i].y, v[2] = p[i].z;
        // Normals and texture coordinates may be fewer than positions. The gaps are filled, so
        // each vertex still takes eight floats.
        Vec3 nn = i < n.size() ? n[i] : Vec3(0, 0, -1);
        v[3] = nn.x, v[4] = nn.y, v[5] = nn.z;
        Vec2 t = i < uv.size() ? uv[i] : Vec2(0);
        v[6] = t.x, v[7] = t.y;
    }
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    // The index buffer binding is recorded in the bound vertex array, so DrawMesh need bind just
    // the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.Triangles().size() * 4), m.Triangles().data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 32, (void*)0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 32, (void*)12);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 32, (void*)24);
    glBindVertexArray(0);
    m.uploadedVersion = m.Version();
    // DrawMesh takes its index count from here, so the count matches what is in the GL buffer.
    m.uploadedIndices = m.Triangles().size();
}

// Draws one mesh at once, after any waiting triangles, so both kinds appear in the order they were
// called. The choice of variant depends on the texture's upload, so BindTexture has to run before
// it. A null or empty mesh draws nothing and leaves the batch waiting.
void DrawMesh(const MeshDraw& md) {
    Device& d = D();
    if (!md.mesh || md.mesh->Triangles().empty()) return;
    Flush();
    // A cut-off of 0 discards nothing (alpha is never negative) and a black emission adds
    // nothing: those variants leave the step out.
    // A cut-out over an opaque texture discards nothing while its colour's alpha reaches
    // the cut-off (the sampled alpha is then exactly 1).
    BindTexture(md.texture);
    const bool emits = md.emission.r != 0 || md.emission.g != 0 || md.emission.b != 0;
    // A colour alpha of 0.8 over an opaque texture gives 0.8 for every pixel and passes the 0.5
    // cut-off, so no test is needed. With 0.4 every pixel fails, so the test has to stay.
    const bool cuts = md.blend == BlendMode::Cutout &&
                      !(UploadedOpaque(md.texture ? md.texture : Texture::White().get()) && md.color.a >= 0.5f);
    const int variant = (cuts ? kAlphaTest : 0) | FogVariant(md.fog) | (md.lit ? kLit : 0) | (emits ? kEmission : 0);
    auto& m = UseMeshProgram(variant);
    UploadMesh(*md.mesh);
    glUniformMatrix4fv(m.model, 1, GL_FALSE, &md.model[0][0]);
    if (md.lit) {
        // The inverse transpose keeps normals at right angles to the surface under uneven scale: a
        // scale of (2, 1, 1) halves a normal's x instead of doubling it. A model flattened to zero
        // along an axis has no inverse, and its own matrix is used instead.
        Mat3 nm = glm::transpose(glm::inverse(Mat3(md.model)));
        if (!std::isfinite(nm[0][0]) || !std::isfinite(nm[1][1]) || !std::isfinite(nm[2][2])) nm = Mat3(md.model);
        glUniformMatrix3fv(m.normalMat, 1, GL_FALSE, &nm[0][0]);
    }
    glUniform4fv(m.texST, 1, &md.textureST[0]);
    glUniform4f(m.color, md.color.r, md.color.g, md.color.b, md.color.a);
    if (emits) glUniform3f(m.emission, md.emission.r, md.emission.g, md.emission.b);
    if (variant & kAlphaTest) glUniform1f(m.cutoff, 0.5f);
    if (variant & kFog) SetFogUniforms(m.fogColor, m.fog);
    bool opaque = md.blend == BlendMode::Opaque || md.blend == BlendMode::Cutout;
    // Blended meshes test depth but do not write it, so they do not hide what is drawn behind them
    // later.
    ApplyBlend(md.blend, opaque);
    glEnable(GL_DEPTH_TEST);
    if (md.cullBack) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // A mirrored model turns its winding around.
        glFrontFace(glm::determinant(Mat3(md.model)) < 0 ? GL_CCW : GL_CW);
    } else {
        glDisable(GL_CULL_FACE);
    }
    glBindVertexArray(md.mesh->vao);
    glDrawElements(GL_TRIANGLES, GLsizei(md.mesh->uploadedIndices), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    // Back to the winding set in InitResources, in case a mirrored model changed it.
    glFrontFace(GL_CW);
    d.stats.drawCalls++;
    d.stats.triangles += int(md.mesh->uploadedIndices / 3);
}

// Adds triangles, three vertices each, to the waiting batch, and flushes first if the state
// differs. Two calls of 6 vertices with equal state become one draw of 12. The vertices are
// copied, so v may go after the call, but the texture is read at Flush and must still exist then.
void DrawTriangles(const BatchState& s, const Vertex2D* v, size_t count) {
    Device& d = D();
    if (count == 0) return;
    if (!d.haveBatchState || !(d.batchState == s)) {
        Flush();
        d.batchState = s;
        d.haveBatchState = true;
    }
    size_t base = d.pending.size();
    d.pending.resize(base + count);
    for (size_t i = 0; i < count; ++i) {
        const Vertex2D& a = v[i];
        PackedVertex& p = d.pending[base + i];
        p.x = a.position.x, p.y = a.position.y, p.z = a.position.z;
        p.u = a.uv.x, p.v = a.uv.y;
        Color32 c = ToColor32(a.color);
        p.r = c.r, p.g = c.g, p.b = c.b, p.a = c.a;
    }
}

// Sends the waiting triangles as one draw call. The batch state is kept afterwards, so more
// triangles with the same state start a new list without another flush. With nothing waiting it
// returns without touching GL.
void Flush() {
    Device& d = D();
    if (d.pending.empty() || !d.haveBatchState) {
        d.pending.clear();
        return;
    }
    const BatchState& s = d.batchState;
    // The test stays for a cut-out over an opaque texture too, as each vertex brings its own
    // alpha.
    const int variant = (s.blend == BlendMode::Cutout ? kAlphaTest : 0) | FogVariant(s.fog);
    BatchProgram& p = UseBatchProgram(variant);
    if (variant & kAlphaTest) glUniform1f(p.cutoff, 0.5f);
    if (variant & kFog) SetFogUniforms(p.fogColor, p.fog);
    BindTexture(s.texture);
    bool opaque = s.blend == BlendMode::Opaque || s.blend == BlendMode::Cutout;
    ApplyBlend(s.blend, opaque);
    if (s.depthTest) glEnable(GL_DEPTH_TEST);
    else glDisable(GL_DEPTH_TEST);
    // Batched triangles show from both sides, so their winding does not matter. This also undoes
    // the culling a mesh may have left on.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(d.batchVao);
    // The array buffer binding is not part of the vertex array, so it must be set for the upload.
    // Replacing the whole storage lets the driver keep the old data for draws still under way.
    glBindBuffer(GL_ARRAY_BUFFER, d.batchVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(d.pending.size() * sizeof(PackedVertex)), d.pending.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(d.pending.size()));
    glBindVertexArray(0);
    d.stats.drawCalls++;
    d.stats.triangles += int(d.pending.size() / 3);
    d.pending.clear();
}

// An id from an earlier context was freed with it, and the same number may now name another
// texture, so the generation must match.
void ReleaseTexture(unsigned id, uint32_t generation) {
    if (g_contextAlive && id && generation == g_generation) glDeleteTextures(1, &id);
}

void ReleaseMesh(unsigned vao, unsigned vbo, unsigned ibo, uint32_t generation) {
    if (!g_contextAlive || generation != g_generation) return;
    if (vao) glDeleteVertexArrays(1, &vao);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (ibo) glDeleteBuffers(1, &ibo);
}

// Counts since BeginFrame. Batched triangles are added when they are flushed, so the totals are
// complete after EndFrame.
Stats& FrameStats() { return D().stats; }

}  // namespace gl
}  // namespace engine
