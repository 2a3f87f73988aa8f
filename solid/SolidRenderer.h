#pragma once

#include "model/solid/Camera.h"
#include "model/solid/SolidMesh.h"

#include <QImage>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>

#include <array>

// Every OpenGL call of the solid view: shaders, vertex buffers and the
// drawing of one frame. Works in the context current when it is called, the
// view's own or a test's offscreen one, and must be released in that context.
class SolidRenderer : protected QOpenGLFunctions {
public:
    SolidRenderer();
    ~SolidRenderer();
    SolidRenderer(const SolidRenderer &) = delete;
    SolidRenderer &operator=(const SolidRenderer &) = delete;

    // Compile the shaders and make the buffers; false when the context cannot.
    bool initialize();
    // Build the scene's meshes and load them into the buffers.
    void setScene(const SolidScene &scene);
    // Draw the scene into the bound framebuffer of width x height device
    // pixels; line widths and mark sizes scale with the device pixel ratio.
    void render(const Camera &camera, bool seeThrough, int width, int height,
                double devicePixelRatio);
    // The same frame drawn into a framebuffer of its own of `pixels` device
    // pixels and read back: the picture of the view at any size. Null when
    // no such framebuffer can be had.
    QImage renderImage(const Camera &camera, bool seeThrough, const QSize &pixels,
                       double devicePixelRatio);
    // Leave the cylinder, or the cone, out of the frames from now on. The
    // cone is cut by the cylinder all the same, so that its holes show.
    void setHidden(bool cylinder, bool cone);
    // Give back the buffers and shaders; the context must be current.
    void release();

private:
    enum Buffer {
        ConeSide,
        ConeBase,
        CylinderSide,
        CylinderFace,
        CylinderEnd,
        Edges,
        Curve,
        Piercings,
        CuttingDisc,
        CuttingLines,
        ConstructedPoints,
        MeetingCurves,
        BufferCount
    };
    struct Frame;

    void load(Buffer buffer, const std::vector<float> &vertices, int vertexCount);
    void drawSurface(const Frame &f, Buffer buffer, const QVector3D &colour, float alpha,
                     bool cutByCylinder);
    void drawCone(const Frame &f, float alpha);
    void drawLines(const Frame &f, Buffer buffer, const QVector3D &colour, float widthPixels);
    void drawMarkers(const Frame &f, Buffer buffer = Piercings);
    // The construction's cutting plane, translucent, over everything solid.
    void drawCuttingPlane(const Frame &f);

    bool m_initialized = false;
    bool m_hideCylinder = false;
    bool m_hideCone = false;
    SolidScene m_scene;
    QOpenGLShaderProgram m_surface;
    QOpenGLShaderProgram m_line;
    QOpenGLShaderProgram m_marker;
    std::array<QOpenGLBuffer, BufferCount> m_buffers;
    std::array<int, BufferCount> m_counts{};
};
