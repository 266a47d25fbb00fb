// Directional light, evaluated per vertex.
void main() {
    vec3 n = normalize(gl_NormalMatrix * gl_Normal);
    vec3 toLight = normalize(gl_LightSource[0].position.xyz);
    float diffuse = max(dot(n, toLight), 0.0);
    gl_FrontColor = gl_LightSource[0].ambient * gl_FrontMaterial.ambient +
                    gl_LightSource[0].diffuse * gl_FrontMaterial.diffuse * diffuse;
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
