/*
 * Draws the cone, the cylinder and the lines and marks on them with OpenGL. initialize builds the
 * shaders and buffers and must come before setScene, which turns the scene into meshes and fills
 * one buffer for each kind of mesh. render then finds out what is bound, draws through drawFrame,
 * into a multisampled framebuffer where one can be had, and averages that into the target with
 * resolveInto. renderImage does the same into a framebuffer it keeps and reads the pixels back.
 * The draw methods share the vertex counts, where zero means nothing to draw, and rely on the
 * depth and blending state that drawFrame sets up.
 */
#include "solid/SolidRenderer.h"

#include <QFile>
#include <QMatrix4x4>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

// Resources of a static library are registered by hand, from the global namespace.
static void registerSolidShaders() {
    Q_INIT_RESOURCE(solid);
}

namespace {

QVector3D rgb(int r, int g, int b) {
    return QVector3D(r / 255.0f, g / 255.0f, b / 255.0f);
}

// Kept as 0 to 1 for the shaders: rgb(255, 255, 0) becomes (1, 1, 0).
const QVector3D coneColour = rgb(255, 255, 0);
const QVector3D coneBaseColour = rgb(200, 190, 0);
const QVector3D cylinderColour = rgb(140, 168, 136);
const QVector3D cylinderFaceColour = rgb(196, 212, 186);
const QVector3D edgeColour = rgb(0, 0, 128);
const QVector3D curveColour = rgb(255, 0, 255);
const QVector3D piercingColour = rgb(255, 0, 0);
const QVector3D cuttingColour = rgb(0, 150, 60);
const QVector3D constructedColour = rgb(0, 0, 0);
constexpr float cuttingAlpha = 0.3f;
constexpr float cuttingWidth = 2; // logical pixels
constexpr float seeThroughAlpha = 0.35f;
constexpr float edgeWidth = 1;      // logical pixels
constexpr float curveWidth = 2;     // logical pixels
constexpr float piercingRadius = 4; // logical pixels
// How far lines and marks are drawn towards the eye, as a share of the
// distance to the look-at point: enough to lie on top of a surface met at a
// steep angle, far too little to show through anything else.
constexpr double lineLift = 0.004;
// More than lineLift, so that a mark lies over the lines that run through it: at a distance of 500
// lines come forward by 2 and marks by 5.
constexpr double markerLift = 0.01;
constexpr int samplesPerPixel = 4; // as resolve.frag averages them

QMatrix4x4 toQt(const Matrix4 &m) {
    // QMatrix4x4 takes its values row after row.
    return QMatrix4x4(m.data()).transposed();
}

// Stops at the first step that fails, so a program is linked only when both of its shaders have
// compiled.
bool build(QOpenGLShaderProgram &program, const char *vertex, const char *fragment) {
    return program.addShaderFromSourceFile(QOpenGLShader::Vertex, QString::fromLatin1(vertex)) &&
           program.addShaderFromSourceFile(QOpenGLShader::Fragment,
                                           QString::fromLatin1(fragment)) &&
           program.link();
}

} // namespace

// What stays the same for all draws of one frame, worked out once in drawFrame. The viewport is in
// device pixels, and distance is the one from the eye to the look-at point, by which the lifts are
// scaled.
struct SolidRenderer::Frame {
    QMatrix4x4 view;
    QMatrix4x4 projection;
    QVector3D towardsLight;
    QVector2D viewport;
    float pixelRatio;
    float distance;
    float nearPlane;
};

SolidRenderer::SolidRenderer() = default;

// OpenGL objects can be deleted only with a context current; without one the calls are left out.
// The owner therefore makes the context current before destroying the renderer.
SolidRenderer::~SolidRenderer() {
    if (m_initialized && QOpenGLContext::currentContext())
        release();
}

bool SolidRenderer::initialize() {
    registerSolidShaders();
    // Resolves the OpenGL functions for the current context; every gl call of this class goes
    // through them, so it comes before the first.
    initializeOpenGLFunctions();
    if (!build(m_surface, ":/solid/shaders/surface.vert", ":/solid/shaders/surface.frag") ||
        !build(m_line, ":/solid/shaders/line.vert", ":/solid/shaders/flat.frag") ||
        !build(m_marker, ":/solid/shaders/marker.vert", ":/solid/shaders/marker.frag"))
        return false;
    for (QOpenGLBuffer &buffer : m_buffers)
        if (!buffer.create())
            return false;
    // Chosen once here, since it depends only on the context. A resolve shader that does not build
    // is no failure of initialize: another way is taken.
    m_resolveBy = chooseResolve();
    m_initialized = true;
    return true;
}

// Picks the way by version, compared as pairs, major number first: desktop 4.1 is below (4, 3) but
// above (3, 2), so it gets textures only with the extension, and otherwise the blit.
SolidRenderer::Resolve SolidRenderer::chooseResolve() {
    const QOpenGLContext *context = QOpenGLContext::currentContext();
    const std::pair<int, int> version = context->format().version();
    const bool es = context->isOpenGLES();
    // Multisample textures: ES 3.1, desktop OpenGL 4.3 or 3.2 with the
    // extension; multisampled renderbuffers and blits: 3.0 of either.
    const bool textures =
        es ? version >= std::pair(3, 1)
           : version >= std::pair(4, 3) ||
                 (version >= std::pair(3, 2) &&
                  context->hasExtension(QByteArrayLiteral("GL_ARB_texture_storage_multisample")));
    if (textures && buildResolveShader(es))
        return Resolve::Shader;
    return version >= std::pair(3, 0) ? Resolve::Blit : Resolve::None;
}

// The two resolve shaders are kept without a version line, because ES and desktop need different
// ones and it must come first in the source; it is put in front here. ES also has no default
// precision for sampler2DMS, so the fragment shader is given one.
bool SolidRenderer::buildResolveShader(bool es) {
    const QByteArray vertexVersion = es ? "#version 310 es\n" : "#version 150\n";
    const QByteArray fragmentVersion =
        es ? "#version 310 es\nprecision highp float;\nprecision highp sampler2DMS;\n"
           : "#version 150\n";
    QFile vertex(QStringLiteral(":/solid/shaders/resolve.vert"));
    QFile fragment(QStringLiteral(":/solid/shaders/resolve.frag"));
    if (vertex.open(QIODevice::ReadOnly) && fragment.open(QIODevice::ReadOnly) &&
        m_resolve.addShaderFromSourceCode(QOpenGLShader::Vertex,
                                          vertexVersion + vertex.readAll()) &&
        m_resolve.addShaderFromSourceCode(QOpenGLShader::Fragment,
                                          fragmentVersion + fragment.readAll()) &&
        m_resolve.link())
        return true;
    // Takes out whatever was added before the failure, so that no half-built program is left
    // behind.
    m_resolve.removeAllShaders();
    return false;
}

// Leaves the renderer as before initialize, except for the scene and the counts. After another
// initialize the new buffers are empty, so setScene has to follow before a frame is drawn.
void SolidRenderer::release() {
    for (QOpenGLBuffer &buffer : m_buffers)
        buffer.destroy();
    // Before m_resolveBy is reset below, since it tells whether the colour is a texture or a
    // renderbuffer.
    releaseMultisampled();
    m_picture.reset();
    m_surface.removeAllShaders();
    m_line.removeAllShaders();
    m_marker.removeAllShaders();
    m_resolve.removeAllShaders();
    m_resolveBy = Resolve::None;
    m_initialized = false;
}

// Leaves the multisampled framebuffer bound when it returns true. On false the binding may have
// changed, and the caller has to bind its own target again.
bool SolidRenderer::bindMultisampled(int width, int height) {
    Multisampled &m = m_multisampled;
    if (m_resolveBy == Resolve::None)
        return false;
    // Frames of an unchanged size reuse the storage; any other width or height makes all of it
    // anew.
    if (m.framebuffer != 0 && m.width == width && m.height == height) {
        glBindFramebuffer(GL_FRAMEBUFFER, m.framebuffer);
        return true;
    }
    releaseMultisampled();
    glGenFramebuffers(1, &m.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m.framebuffer);
    if (m_resolveBy == Resolve::Shader) {
        glGenTextures(1, &m.colour);
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, m.colour);
        // Storage of this kind cannot be resized, which is why a new size needs a new texture. The
        // last argument asks for the same sample positions in every pixel.
        glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, samplesPerPixel, GL_RGBA8, width,
                                  height, GL_TRUE);
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE,
                               m.colour, 0);
    } else {
        glGenRenderbuffers(1, &m.colour);
        glBindRenderbuffer(GL_RENDERBUFFER, m.colour);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samplesPerPixel, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m.colour);
    }
    // The depth needs as many samples as the colour, or the framebuffer is not complete. It is a
    // renderbuffer in both ways, as it is never read after the frame.
    glGenRenderbuffers(1, &m.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samplesPerPixel, GL_DEPTH_COMPONENT24, width,
                                     height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m.depth);
    m.width = width;
    m.height = height;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
        return true;
    // Not to be had in this context: from now on frames go straight into the
    // bound framebuffer.
    releaseMultisampled();
    // Only after the release above, which still needs the old value to delete the colour by its
    // kind.
    m_resolveBy = Resolve::None;
    return false;
}

// Needs m_resolveBy as it was when the framebuffer was made. Does nothing when there is none, so
// it can be called at any time while the context is current.
void SolidRenderer::releaseMultisampled() {
    Multisampled &m = m_multisampled;
    if (m.framebuffer == 0)
        return;
    glDeleteFramebuffers(1, &m.framebuffer);
    if (m_resolveBy == Resolve::Shader)
        glDeleteTextures(1, &m.colour);
    else
        glDeleteRenderbuffers(1, &m.colour);
    glDeleteRenderbuffers(1, &m.depth);
    // Back to zero names and sizes, so that the next bindMultisampled makes a new framebuffer.
    m = Multisampled{};
}

// Averages the samples of the frame just drawn into target and leaves target bound. Only the
// colours get there, not the depth.
void SolidRenderer::resolveInto(GLuint target, int width, int height) {
    if (m_resolveBy == Resolve::Blit) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_multisampled.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
        // Source and destination are the same rectangle, as a blit from a multisampled framebuffer
        // does not scale.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        return;
    }
    // The frame leaves depth test and blending off.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    m_resolve.bind();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, m_multisampled.colour);
    m_resolve.setUniformValue("frame", 0);
    // No vertex attributes are set up: the vertex shader has just the vertex index to place the
    // three corners by. The viewport is still the one drawFrame set.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    m_resolve.release();
}

// Replaces the buffer's whole content. The count is in vertices, not floats: a surface vertex
// takes 6 floats, so 36 floats are 6 vertices. An empty mesh gives a count of 0, and the draw
// methods then skip the buffer.
void SolidRenderer::load(Buffer buffer, const std::vector<float> &vertices, int vertexCount) {
    QOpenGLBuffer &b = m_buffers[buffer];
    b.bind();
    b.allocate(vertices.data(), static_cast<int>(vertices.size() * sizeof(float)));
    b.release();
    m_counts[buffer] = vertexCount;
}

void SolidRenderer::setScene(const SolidScene &scene) {
    m_scene = scene;
    // Without buffers only the scene is kept; its meshes are loaded by a call after initialize.
    if (!m_initialized)
        return;
    const SolidMeshes meshes = solidMeshes(scene);
    load(ConeSide, meshes.coneSide.vertices, meshes.coneSide.vertexCount());
    load(ConeBase, meshes.coneBase.vertices, meshes.coneBase.vertexCount());
    load(CylinderSide, meshes.cylinderSide.vertices, meshes.cylinderSide.vertexCount());
    load(CylinderFace, meshes.cylinderFace.vertices, meshes.cylinderFace.vertexCount());
    load(CylinderEnd, meshes.cylinderEnd.vertices, meshes.cylinderEnd.vertexCount());
    load(Edges, meshes.edges.vertices, meshes.edges.vertexCount());
    load(Curve, meshes.curve.vertices, meshes.curve.vertexCount());
    load(Piercings, meshes.piercings.vertices, meshes.piercings.vertexCount());
    load(CuttingDisc, meshes.cuttingDisc.vertices, meshes.cuttingDisc.vertexCount());
    load(CuttingLines, meshes.cuttingLines.vertices, meshes.cuttingLines.vertexCount());
    load(ConstructedPoints, meshes.constructedPoints.vertices,
         meshes.constructedPoints.vertexCount());
    load(MeetingCurves, meshes.meetingCurves.vertices, meshes.meetingCurves.vertexCount());
}

// Only sets what drawFrame looks at; the meshes stay loaded, so showing a solid again needs no new
// setScene.
void SolidRenderer::setHidden(bool cylinder, bool cone) {
    m_hideCylinder = cylinder;
    m_hideCone = cone;
}

// Draws one mesh of triangles with the caller's blending and depth state, so a translucent alpha
// has an effect only where the caller has turned blending on.
void SolidRenderer::drawSurface(const Frame &f, Buffer buffer, const QVector3D &colour, float alpha,
                                bool cutByCylinder) {
    if (m_counts[buffer] == 0)
        return;
    const Dimensions &d = m_scene.dimensions;
    m_surface.bind();
    m_surface.setUniformValue("viewMatrix", f.view);
    m_surface.setUniformValue("projectionMatrix", f.projection);
    m_surface.setUniformValue("towardsLight", f.towardsLight);
    m_surface.setUniformValue("baseColour", colour);
    m_surface.setUniformValue("alpha", alpha);
    m_surface.setUniformValue("cutByCylinder", cutByCylinder ? 1.0f : 0.0f);
    // Height, radius and face depth in one vector. They come from the scene and not from the
    // cylinder's mesh, so the cut stays when the cylinder is hidden.
    m_surface.setUniformValue("cylinder", QVector3D(static_cast<float>(d.cylHeight),
                                                    static_cast<float>(d.cylRadius),
                                                    static_cast<float>(m_scene.faceDepth)));
    m_buffers[buffer].bind();
    // In bytes, as OpenGL wants it. The position takes the first three floats of a vertex and the
    // normal the next three, from byte 12 on.
    const int stride = SurfaceMesh::stride * sizeof(float);
    m_surface.enableAttributeArray("position");
    m_surface.enableAttributeArray("normal");
    m_surface.setAttributeBuffer("position", GL_FLOAT, 0, 3, stride);
    m_surface.setAttributeBuffer("normal", GL_FLOAT, 3 * sizeof(float), 3, stride);
    glDrawArrays(GL_TRIANGLES, 0, m_counts[buffer]);
    m_surface.disableAttributeArray("position");
    m_surface.disableAttributeArray("normal");
    m_buffers[buffer].release();
    m_surface.release();
}

// Side and base are both cut by the cylinder, so that a hole reaching the base shows there too.
void SolidRenderer::drawCone(const Frame &f, float alpha) {
    if (m_hideCone)
        return;
    drawSurface(f, ConeSide, coneColour, alpha, true);
    drawSurface(f, ConeBase, coneBaseColour, alpha, true);
}

// Lines are drawn as triangles, since wide OpenGL lines cannot be relied on. Each vertex carries
// its own end, the other end and a side, from which the shader can give the line its width on the
// screen.
void SolidRenderer::drawLines(const Frame &f, Buffer buffer, const QVector3D &colour,
                              float widthPixels) {
    if (m_counts[buffer] == 0)
        return;
    m_line.bind();
    m_line.setUniformValue("viewMatrix", f.view);
    m_line.setUniformValue("projectionMatrix", f.projection);
    m_line.setUniformValue("viewportSize", f.viewport);
    // Half the width in device pixels: a curve of 2 logical pixels at a ratio of 1.5 is 3 wide, so
    // 1.5 to either side.
    m_line.setUniformValue("halfWidth", widthPixels * f.pixelRatio / 2);
    m_line.setUniformValue("lift", static_cast<float>(lineLift * f.distance));
    m_line.setUniformValue("nearPlane", f.nearPlane);
    m_line.setUniformValue("colour", colour);
    m_buffers[buffer].bind();
    const int stride = LineMesh::stride * sizeof(float);
    m_line.enableAttributeArray("position");
    m_line.enableAttributeArray("otherEnd");
    m_line.enableAttributeArray("side");
    m_line.setAttributeBuffer("position", GL_FLOAT, 0, 3, stride);
    m_line.setAttributeBuffer("otherEnd", GL_FLOAT, 3 * sizeof(float), 3, stride);
    m_line.setAttributeBuffer("side", GL_FLOAT, 6 * sizeof(float), 1, stride);
    glDrawArrays(GL_TRIANGLES, 0, m_counts[buffer]);
    m_line.disableAttributeArray("position");
    m_line.disableAttributeArray("otherEnd");
    m_line.disableAttributeArray("side");
    m_buffers[buffer].release();
    m_line.release();
}

// Draws marks of a fixed size on the screen, whatever the zoom. It turns blending off at its end,
// so it must not stand between a caller's glEnable(GL_BLEND) and the draw that needs it.
void SolidRenderer::drawMarkers(const Frame &f, Buffer buffer) {
    if (m_counts[buffer] == 0)
        return;
    m_marker.bind();
    m_marker.setUniformValue("viewMatrix", f.view);
    m_marker.setUniformValue("projectionMatrix", f.projection);
    m_marker.setUniformValue("viewportSize", f.viewport);
    m_marker.setUniformValue("radius", piercingRadius * f.pixelRatio);
    m_marker.setUniformValue("lift", static_cast<float>(markerLift * f.distance));
    m_marker.setUniformValue("colour", buffer == Piercings ? piercingColour : constructedColour);
    m_buffers[buffer].bind();
    const int stride = MarkerMesh::stride * sizeof(float);
    m_marker.enableAttributeArray("centre");
    m_marker.enableAttributeArray("corner");
    // Five floats a vertex: the centre in space, the same for all corners of a mark, then the
    // corner in two.
    m_marker.setAttributeBuffer("centre", GL_FLOAT, 0, 3, stride);
    m_marker.setAttributeBuffer("corner", GL_FLOAT, 3 * sizeof(float), 2, stride);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, m_counts[buffer]);
    glDisable(GL_BLEND);
    m_marker.disableAttributeArray("centre");
    m_marker.disableAttributeArray("corner");
    m_buffers[buffer].release();
    m_marker.release();
}

// Lines and points come first and write their depth, so that the disc does not tint them where
// they lie in front of it. Without a construction all three buffers are empty and nothing is
// drawn.
void SolidRenderer::drawCuttingPlane(const Frame &f) {
    drawLines(f, CuttingLines, cuttingColour, cuttingWidth);
    drawMarkers(f, ConstructedPoints);
    if (m_counts[CuttingDisc] == 0)
        return;
    // Seen from both sides, without hiding what lies behind it.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    drawSurface(f, CuttingDisc, cuttingColour, cuttingAlpha, false);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// The context must be current. Afterwards the context's default framebuffer is bound, not the one
// bound before the call.
QImage SolidRenderer::renderImage(const Camera &camera, bool seeThrough, const QSize &pixels,
                                  double devicePixelRatio) {
    if (!m_picture || m_picture->size() != pixels) {
        // Multisampled by render; the depth for a context without.
        QOpenGLFramebufferObjectFormat format;
        // The format asks for no samples, so render sees a target without any and takes its own
        // multisampled framebuffer.
        format.setAttachment(QOpenGLFramebufferObject::Depth);
        m_picture = std::make_unique<QOpenGLFramebufferObject>(pixels, format);
    }
    if (!m_picture->isValid() || !m_picture->bind())
        return {};
    render(camera, seeThrough, pixels.width(), pixels.height(), devicePixelRatio);
    m_picture->release();
    // The colours as drawn, opaque as the screen shows them: where the
    // see-through cone was blended its alpha is below one, and a conversion
    // would take the colours for premultiplied by it.
    QImage image = m_picture->toImage();
    // One see-through layer over an opaque pixel leaves an alpha of 0.35 * 0.35 + 1 * 0.65 =
    // 0.7725. Reinterpreting drops it and keeps the colour bytes.
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

void SolidRenderer::render(const Camera &camera, bool seeThrough, int width, int height,
                           double devicePixelRatio) {
    GLint target = 0;
    GLint targetSamples = 0;
    // Asked for before anything else is bound, as bindMultisampled changes the binding.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glGetIntegerv(GL_SAMPLES, &targetSamples);
    // A target with samples of its own is drawn into directly; the sizes are checked first so that
    // no storage of size zero is asked for.
    const bool multisampled =
        targetSamples == 0 && width > 0 && height > 0 && bindMultisampled(width, height);
    if (!multisampled)
        glBindFramebuffer(GL_FRAMEBUFFER, target);
    drawFrame(camera, seeThrough, width, height, devicePixelRatio);
    if (multisampled)
        resolveInto(target, width, height);
}

// Draws into whatever framebuffer is bound. The order matters: opaque surfaces fill the depth
// first, lines and marks are laid on them, and the translucent parts come last to blend with what
// is there.
void SolidRenderer::drawFrame(const Camera &camera, bool seeThrough, int width, int height,
                              double devicePixelRatio) {
    glViewport(0, 0, width, height);
    glClearColor(1, 1, 1, 1);
    glClearDepthf(1);
    // glClear leaves the depth as it is while the depth mask is off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // After the clearing, so that a renderer that could not be initialized still gives a white
    // frame. A height of zero would also spoil the aspect ratio below.
    if (!m_initialized || width <= 0 || height <= 0)
        return;

    Frame f;
    f.view = toQt(viewMatrix(camera, m_scene));
    f.projection = toQt(projectionMatrix(camera, m_scene, static_cast<double>(width) / height));
    const std::array<float, 3> light = towardsLight(camera);
    f.towardsLight = QVector3D(light[0], light[1], light[2]);
    f.viewport = QVector2D(static_cast<float>(width), static_cast<float>(height));
    f.pixelRatio = static_cast<float>(devicePixelRatio);
    f.distance = static_cast<float>(camera.zoom * fitDistance(m_scene));
    // The near plane from the projection: w = -z of the eye, and at the near
    // plane the depth is -1.
    const QMatrix4x4 &p = f.projection;
    // From p(2, 2) * z + p(2, 3) = -w with z = -near and w = near. With near 1 and far 3 the
    // entries are -2 and -3, and -3 / (-2 - 1) gives 1 again.
    f.nearPlane = p(2, 3) / (p(2, 2) - 1);

    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so of two things at the same depth the later one shows. Culling is off
    // because the inside of a surface can be seen through the holes.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    if (!m_hideCylinder) {
        drawSurface(f, CylinderSide, cylinderColour, 1, false);
        drawSurface(f, CylinderFace, cylinderFaceColour, 1, false);
        drawSurface(f, CylinderEnd, cylinderFaceColour, 1, false);
    }
    if (!seeThrough)
        drawCone(f, 1);
    // The cylinder's rims go with it.
    if (!m_hideCylinder)
        drawLines(f, Edges, edgeColour, edgeWidth);
    // Not tied to the hidden solids, unlike the rims: these curves and the marks stay when either
    // is left out.
    drawLines(f, MeetingCurves, edgeColour, edgeWidth);
    drawLines(f, Curve, curveColour, curveWidth);
    drawMarkers(f);
    if (seeThrough) {
        // Drawn last over everything solid, without hiding what lies behind.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        // The depth test stays on, so the cylinder still hides the parts of the cone behind it,
        // while the cone's own layers all blend.
        drawCone(f, seeThroughAlpha);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    drawCuttingPlane(f);
    // Leaves depth test and blending off, as resolveInto needs for its triangle.
    glDisable(GL_DEPTH_TEST);
}
