// Surfaces of the cone and the cylinder, in model coordinates.
attribute vec3 position;
attribute vec3 normal;
uniform mat4 viewMatrix;
uniform mat4 projectionMatrix;
varying vec3 modelPosition;
varying vec3 modelNormal;

void main() {
    modelPosition = position;
    modelNormal = normal;
    gl_Position = projectionMatrix * viewMatrix * vec4(position, 1.0);
}
