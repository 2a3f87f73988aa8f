// Lit surfaces. The cone is cut away where the cylinder occupies it: inside
// the cylinder's cross-section and in front of its face.
#ifdef GL_ES
precision highp float;
#endif
uniform vec3 baseColour;
uniform float alpha;
uniform vec3 towardsLight;
uniform float cutByCylinder;
uniform vec3 cylinder; // axis height, radius, depth of the front face
varying vec3 modelPosition;
varying vec3 modelNormal;

void main() {
    if (cutByCylinder > 0.5) {
        vec2 offAxis = vec2(modelPosition.x, modelPosition.y - cylinder.x);
        if (dot(offAxis, offAxis) < cylinder.y * cylinder.y && modelPosition.z > cylinder.z)
            discard;
    }
    // The inside of the cone shows through the see-through mode: light both sides.
    vec3 n = normalize(modelNormal);
    if (!gl_FrontFacing)
        n = -n;
    float diffuse = max(dot(n, towardsLight), 0.0);
    gl_FragColor = vec4(baseColour * (0.5 + 0.5 * diffuse), alpha);
}
