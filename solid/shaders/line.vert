// Lines of a fixed width in pixels: each segment is a band of two triangles
// whose corners are pushed sideways on the screen. Points are drawn a little
// towards the eye so that a line lies on top of the surface it runs on.
attribute vec3 position;
attribute vec3 otherEnd;
attribute float side;
uniform mat4 viewMatrix;
uniform mat4 projectionMatrix;
uniform vec2 viewportSize;
uniform float halfWidth;
uniform float lift;
uniform float nearPlane;

vec4 lifted(vec3 p) {
    vec4 v = viewMatrix * vec4(p, 1.0);
    v.xyz += normalize(-v.xyz) * lift;
    return projectionMatrix * v;
}

void main() {
    vec4 here = lifted(position);
    vec4 there = lifted(otherEnd);
    if (here.w < nearPlane || there.w < nearPlane) {
        // A segment reaching behind the eye is left out.
        gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
        return;
    }
    vec2 halfViewport = 0.5 * viewportSize;
    vec2 along = there.xy / there.w * halfViewport - here.xy / here.w * halfViewport;
    float len = length(along);
    vec2 direction = len > 1e-6 ? along / len : vec2(1.0, 0.0);
    vec2 across = vec2(-direction.y, direction.x);
    // The band reaches half its width past each end, so that neighbouring
    // segments overlap where the line bends.
    vec2 offset = (side * across - direction) * halfWidth;
    gl_Position = vec4(here.xy + offset / halfViewport * here.w, here.z, here.w);
}
