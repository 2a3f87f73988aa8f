// A disc with a soft edge one pixel wide.
#ifdef GL_ES
precision mediump float;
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
