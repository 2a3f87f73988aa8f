/*
 * Draws the solid view with three shader programs: lit surfaces, lines of constant width on
 * screen, and round marks. setScene() turns a scene into one vertex buffer per kind of mesh;
 * render() works out a Frame of matrices and sizes once and passes it to the draw helpers.
 * initialize() has to succeed before setScene() can fill the buffers. Within a frame the opaque
 * things come first and the translucent ones last, since blending needs the colours behind to be
 * there already. Helpers that change blending or depth writing set them back before they return.
 */
#include "solid/SolidRenderer.h"

#include <QMatrix4x4>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

// Resources of a static library are registered by hand, from the global namespace.
static void registerSolidShaders() {
    Q_INIT_RESOURCE(solid);
}

namespace {

// Scales 0 to 255 down to the 0 to 1 the shaders' colours use: 140 becomes about 0.55.
QVector3D rgb(int r, int g, int b) {
    return QVector3D(r / 255.0f, g / 255.0f, b / 255.0f);
}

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
// More than lineLift, so that a mark lies on top of the lines that run through it. At a distance
// of 500 the lines are lifted by 2 and the marks by 5.
constexpr double markerLift = 0.01;

// Matrix4 holds its values column after column, as OpenGL does, so reading them as rows gives the
// transpose, which is turned back here.
QMatrix4x4 toQt(const Matrix4 &m) {
    // QMatrix4x4 takes its values row after row.
    return QMatrix4x4(m.data()).transposed();
}

// Stops at the first shader that does not compile; the program can be used only when this returns
// true.
bool build(QOpenGLShaderProgram &program, const char *vertex, const char *fragment) {
    return program.addShaderFromSourceFile(QOpenGLShader::Vertex, QString::fromLatin1(vertex)) &&
           program.addShaderFromSourceFile(QOpenGLShader::Fragment,
                                           QString::fromLatin1(fragment)) &&
           program.link();
}

} // namespace

// What stays the same for all draw calls of one frame. The viewport is in device pixels, and
// pixelRatio turns the logical widths above into these; distance and nearPlane are in the units of
// the scene.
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

// Without a current context no OpenGL call may be made, so the buffers and shaders are then left
// to the destructors of their own Qt classes. After an explicit release() there is nothing to do
// here.
SolidRenderer::~SolidRenderer() {
    if (m_initialized && QOpenGLContext::currentContext())
        release();
}

// The order matters: the shader sources are found only once the resources are registered, and
// OpenGL functions may be called only after they are resolved for the current context. Meshes are
// not loaded here, so setScene() has to follow.
bool SolidRenderer::initialize() {
    registerSolidShaders();
    initializeOpenGLFunctions();
    if (!build(m_surface, ":/solid/shaders/surface.vert", ":/solid/shaders/surface.frag") ||
        !build(m_line, ":/solid/shaders/line.vert", ":/solid/shaders/flat.frag") ||
        !build(m_marker, ":/solid/shaders/marker.vert", ":/solid/shaders/marker.frag"))
        return false;
    for (QOpenGLBuffer &buffer : m_buffers)
        if (!buffer.create())
            return false;
    // Set only when all programs and buffers exist; until then setScene() loads nothing and
    // render() just clears to white.
    m_initialized = true;
    return true;
}

// Clearing the flag keeps the destructor from releasing a second time and makes a later render()
// stop after its clear. The vertex counts stay as they are, but nothing reads them until the next
// initialize().
void SolidRenderer::release() {
    for (QOpenGLBuffer &buffer : m_buffers)
        buffer.destroy();
    m_surface.removeAllShaders();
    m_line.removeAllShaders();
    m_marker.removeAllShaders();
    m_initialized = false;
}

// Replaces the whole content of one buffer. The count is in vertices, not floats, as glDrawArrays
// wants it: 36 floats of a surface at 6 a vertex are 6 vertices, or two triangles. An empty mesh
// leaves a count of 0, on which the draw helpers return at once.
void SolidRenderer::load(Buffer buffer, const std::vector<float> &vertices, int vertexCount) {
    QOpenGLBuffer &b = m_buffers[buffer];
    b.bind();
    b.allocate(vertices.data(), static_cast<int>(vertices.size() * sizeof(float)));
    b.release();
    m_counts[buffer] = vertexCount;
}

// The scene is kept as well as its meshes, because drawSurface() takes the cylinder's measures
// from it and render() the camera's matrices. A scene given before initialize() is kept but not
// loaded, and has to be given again afterwards.
void SolidRenderer::setScene(const SolidScene &scene) {
    m_scene = scene;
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

void SolidRenderer::setHidden(bool cylinder, bool cone) {
    m_hideCylinder = cylinder;
    m_hideCone = cone;
}

// Draws one buffer of triangles in a single colour. Blending and depth writing are the caller's
// business: an alpha below 1 has an effect only with GL_BLEND on. The uniform and attribute names
// must match those in the shaders.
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
    // Packed as height, radius and face depth, in this order. They are sent even when the cylinder
    // is hidden, so the cone's holes do not depend on setHidden().
    m_surface.setUniformValue("cylinder", QVector3D(static_cast<float>(d.cylHeight),
                                                    static_cast<float>(d.cylRadius),
                                                    static_cast<float>(m_scene.faceDepth)));
    // The buffer must be bound before setAttributeBuffer(), which ties each attribute to the
    // buffer bound at that moment. A vertex is three floats of position followed by three of
    // normal, so the normal starts at byte 12.
    m_buffers[buffer].bind();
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

void SolidRenderer::drawCone(const Frame &f, float alpha) {
    if (m_hideCone)
        return;
    drawSurface(f, ConeSide, coneColour, alpha, true);
    drawSurface(f, ConeBase, coneBaseColour, alpha, true);
}

// Lines are drawn as triangles, which makes their width independent of what the driver allows for
// glLineWidth. Each vertex carries its own position, the other end of its segment and a side, so
// the side starts at byte 24.
void SolidRenderer::drawLines(const Frame &f, Buffer buffer, const QVector3D &colour,
                              float widthPixels) {
    if (m_counts[buffer] == 0)
        return;
    m_line.bind();
    m_line.setUniformValue("viewMatrix", f.view);
    m_line.setUniformValue("projectionMatrix", f.projection);
    m_line.setUniformValue("viewportSize", f.viewport);
    // In device pixels: a curve 2 logical pixels wide at a ratio of 1.5 is 3 device pixels wide,
    // so half of it is 1.5.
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

// Marks keep their size on screen at any zoom, since the radius is given in pixels. The buffer
// chooses the colour as well: red for the piercing points, black for the constructed ones.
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
    m_marker.setAttributeBuffer("centre", GL_FLOAT, 0, 3, stride);
    m_marker.setAttributeBuffer("corner", GL_FLOAT, 3 * sizeof(float), 2, stride);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, m_counts[buffer]);
    // Blending is off afterwards whatever it was before, so a caller that needs it must turn it on
    // after this call, as render() and drawCuttingPlane() do.
    glDisable(GL_BLEND);
    m_marker.disableAttributeArray("centre");
    m_marker.disableAttributeArray("corner");
    m_buffers[buffer].release();
    m_marker.release();
}

// The lines and points stand on their own: they are drawn even when the scene has no disc. They
// come before the disc, so it tints them where it lies in front.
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
    // Has to be put back, because glClear() leaves the depth buffer alone while depth writing is
    // off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

QImage SolidRenderer::renderImage(const Camera &camera, bool seeThrough, const QSize &pixels,
                                  double devicePixelRatio) {
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    format.setSamples(4);
    QOpenGLFramebufferObject target(pixels, format);
    if (!target.isValid() || !target.bind())
        return {};
    render(camera, seeThrough, pixels.width(), pixels.height(), devicePixelRatio);
    // The picture is read only after the target is unbound; toImage() resolves the four samples of
    // each pixel into one.
    target.release();
    // Blending also changes the stored alpha: a fragment of 0.35 over an opaque pixel leaves 0.35
    // × 0.35 + 0.65 = 0.77. RGB32 has no alpha, so the picture is opaque.
    return target.toImage().convertToFormat(QImage::Format_RGB32);
}

void SolidRenderer::render(const Camera &camera, bool seeThrough, int width, int height,
                           double devicePixelRatio) {
    glViewport(0, 0, width, height);
    glClearColor(1, 1, 1, 1);
    glClearDepthf(1);
    // Comes before the clear, which would otherwise skip the depth buffer if depth writing had
    // been left off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Checked after the clear, so that even a frame without shaders is plain white. It also keeps
    // a height of 0 out of the division below.
    if (!m_initialized || width <= 0 || height <= 0)
        return;

    Frame f;
    f.view = toQt(viewMatrix(camera, m_scene));
    f.projection = toQt(projectionMatrix(camera, m_scene, static_cast<double>(width) / height));
    const std::array<float, 3> light = towardsLight(camera);
    f.towardsLight = QVector3D(light[0], light[1], light[2]);
    f.viewport = QVector2D(static_cast<float>(width), static_cast<float>(height));
    f.pixelRatio = static_cast<float>(devicePixelRatio);
    // How far the eye is from the look-at point, so the lifts grow and shrink with the zoom.
    f.distance = static_cast<float>(camera.zoom * fitDistance(m_scene));
    // The near plane from the projection: w = -z of the eye, and at the near
    // plane the depth is -1.
    const QMatrix4x4 &p = f.projection;
    // For a near plane at 1 and a far plane at 3, p(2, 2) is -2 and p(2, 3) is -3, which gives -3
    // / -3 = 1.
    f.nearPlane = p(2, 3) / (p(2, 2) - 1);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Surfaces are seen from both sides, for instance the inside of the cone through its holes.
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
    // Not tied to the cylinder: these curves stay when it is hidden.
    drawLines(f, MeetingCurves, edgeColour, edgeWidth);
    drawLines(f, Curve, curveColour, curveWidth);
    drawMarkers(f);
    if (seeThrough) {
        // Drawn last over everything solid, without hiding what lies behind.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        // Without depth writing the near and the far wall of the cone both show. Through two walls
        // at 0.35 each, 0.65 × 0.65 = 0.42 of the colour behind remains.
        drawCone(f, seeThroughAlpha);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    drawCuttingPlane(f);
    glDisable(GL_DEPTH_TEST);
}
