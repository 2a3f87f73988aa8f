// Round marks of a fixed radius in pixels, facing the viewer.
attribute vec3 centre;
attribute vec2 corner;
uniform mat4 viewMatrix;
uniform mat4 projectionMatrix;
uniform vec2 viewportSize;
uniform float radius;
uniform float lift;
varying vec2 cornerOffset;

void main() {
    vec4 v = viewMatrix * vec4(centre, 1.0);
    v.xyz += normalize(-v.xyz) * lift;
    vec4 c = projectionMatrix * v;
    cornerOffset = corner;
    gl_Position = vec4(c.xy + corner * radius / (0.5 * viewportSize) * c.w, c.z, c.w);
}
