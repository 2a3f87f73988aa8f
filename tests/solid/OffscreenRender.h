#pragma once

// The solid view's renderer drawing into a framebuffer object of an
// offscreen context, read back as an image: one sample to a pixel as the
// view's own, or `samples` to a pixel averaged by the driver as it reads
// them back.

#include "solid/SolidRenderer.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>

#include <memory>

class OffscreenRender {
public:
    OffscreenRender(int width, int height, int samples = 0) : m_width(width), m_height(height) {
        m_surface.create();
        m_ready = m_context.create() && m_context.makeCurrent(&m_surface);
        if (!m_ready)
            return;
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::Depth);
        format.setSamples(samples);
        m_fbo = std::make_unique<QOpenGLFramebufferObject>(width, height, format);
        m_ready = m_fbo->isValid() && m_renderer.initialize();
    }
    ~OffscreenRender() {
        if (m_context.makeCurrent(&m_surface)) {
            m_renderer.release();
            m_fbo.reset();
            m_context.doneCurrent();
        }
    }

    // False when no context, framebuffer or shaders could be had.
    bool ready() const { return m_ready; }

    // The scene's meshes into the renderer's buffers.
    void load(const SolidScene &scene) {
        m_context.makeCurrent(&m_surface);
        m_renderer.setScene(scene);
    }
    // One frame into the framebuffer object.
    void draw(const Camera &camera, bool seeThrough, double devicePixelRatio = 1) {
        m_context.makeCurrent(&m_surface);
        m_fbo->bind();
        m_renderer.render(camera, seeThrough, m_width, m_height, devicePixelRatio);
        m_fbo->release();
    }
    // Wait until the frames asked for are drawn.
    void finish() { m_context.functions()->glFinish(); }

    void setHidden(bool cylinder, bool cone) { m_renderer.setHidden(cylinder, cone); }

    QImage render(const SolidScene &scene, const Camera &camera, bool seeThrough = false,
                  double devicePixelRatio = 1) {
        load(scene);
        draw(camera, seeThrough, devicePixelRatio);
        return m_fbo->toImage().convertToFormat(QImage::Format_RGB32);
    }

private:
    int m_width, m_height;
    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
    SolidRenderer m_renderer;
    bool m_ready = false;
};
