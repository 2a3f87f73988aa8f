// One triangle over the whole framebuffer, made from the vertex's number
// alone. The version line comes first from the renderer, desktop or ES.
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1)) - 1.0;
    gl_Position = vec4(corner, 0.0, 1.0);
}
