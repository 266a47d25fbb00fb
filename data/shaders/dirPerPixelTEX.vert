// Diffuse light per pixel, modulating the bound texture. The light is taken
// as GL takes it: a direction when its w is 0, a place otherwise.
varying vec3 normal;
varying vec3 toLight;

void main() {
    vec4 eyePosition = gl_ModelViewMatrix * gl_Vertex;
    normal = normalize(gl_NormalMatrix * gl_Normal);
    toLight = gl_LightSource[0].position.xyz - eyePosition.xyz * gl_LightSource[0].position.w;
    gl_TexCoord[0] = gl_MultiTexCoord0;
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
