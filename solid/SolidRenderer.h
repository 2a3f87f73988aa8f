#pragma once

#include "model/solid/Camera.h"
#include "model/solid/SolidMesh.h"

#include <QImage>
#include <QOpenGLBuffer>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>

#include <array>
#include <memory>

class QOpenGLFramebufferObject;

// Every OpenGL call of the solid view: shaders, vertex buffers and the
// drawing of one frame. Works in the context current when it is called, the
// view's own or a test's offscreen one, and must be released in that context.
// Frames are drawn with four samples to a pixel: into the bound framebuffer
// where it has samples of its own, else into a multisampled framebuffer of
// the renderer's that is then averaged into the bound one.
class SolidRenderer : protected QOpenGLExtraFunctions {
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
    // pixels, four samples to a pixel; line widths and mark sizes scale with
    // the device pixel ratio.
    void render(const Camera &camera, bool seeThrough, int width, int height,
                double devicePixelRatio);
    // The same frame drawn into a framebuffer of its own of `pixels` device
    // pixels (kept for the next picture of that size) and read back, opaque:
    // the view's frame on the screen, and its picture at any size. Null when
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
    // How a frame drawn multisampled reaches the bound framebuffer: averaged
    // by the renderer's own shader from a multisample texture, else by the
    // driver from a multisampled renderbuffer (glBlitFramebuffer), or not
    // at all where the context has neither: the frame is drawn into the
    // bound framebuffer as it is. Both averages give the same pixels, but
    // Mesa's software renderer compiles a shader for its own at the first
    // frame, which takes longer than drawing the whole scene, while the
    // renderer's is compiled with its others and kept in Mesa's shader cache.
    enum class Resolve { None, Shader, Blit };
    // The multisampled framebuffer of the renderer's, at the size of the
    // frames last drawn.
    struct Multisampled {
        GLuint framebuffer = 0;
        GLuint colour = 0; // the texture or the renderbuffer, as m_resolveBy says
        GLuint depth = 0;
        int width = 0;
        int height = 0;
    };

    Resolve chooseResolve();
    bool buildResolveShader(bool es);
    // Bind the multisampled framebuffer, made anew at another size; false
    // where the context cannot have it.
    bool bindMultisampled(int width, int height);
    void resolveInto(GLuint target, int width, int height);
    void releaseMultisampled();
    void drawFrame(const Camera &camera, bool seeThrough, int width, int height,
                   double devicePixelRatio);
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
    QOpenGLShaderProgram m_resolve;
    Resolve m_resolveBy = Resolve::None;
    Multisampled m_multisampled;
    std::unique_ptr<QOpenGLFramebufferObject> m_picture;
    std::array<QOpenGLBuffer, BufferCount> m_buffers;
    std::array<int, BufferCount> m_counts{};
};
