// A disc with a soft edge one pixel wide. Its radius is the vertex shader's
// too: on ES of the same precision.
#ifdef GL_ES
precision highp float;
#endif
uniform vec3 colour;
uniform float radius;
varying vec2 cornerOffset;

void main() {
    float coverage = clamp((1.0 - length(cornerOffset)) * radius, 0.0, 1.0);
    if (coverage <= 0.0)
        discard;
    gl_FragColor = vec4(colour, coverage);
}
