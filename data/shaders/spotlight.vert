// Spot light with a soft cone, per pixel.
varying vec3 normal;
varying vec3 toLight;

void main() {
    vec4 eyePosition = gl_ModelViewMatrix * gl_Vertex;
    normal = normalize(gl_NormalMatrix * gl_Normal);
    toLight = gl_LightSource[0].position.xyz - eyePosition.xyz;
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
