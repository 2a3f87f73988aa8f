// Each pixel the mean of its four samples, summed in their order and then
// scaled, as a driver resolves a multisampled framebuffer. The version line
// comes first from the renderer, desktop or ES.
uniform sampler2DMS frame;
out vec4 pixel;

void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    pixel = (texelFetch(frame, p, 0) + texelFetch(frame, p, 1) + texelFetch(frame, p, 2) +
             texelFetch(frame, p, 3)) * 0.25;
}
