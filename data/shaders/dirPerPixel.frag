varying vec3 normal;

void main() {
    vec3 n = normalize(normal);
    vec3 toLight = normalize(gl_LightSource[0].position.xyz);
    float diffuse = max(dot(n, toLight), 0.0);
    vec4 color = gl_LightSource[0].ambient * gl_FrontMaterial.ambient +
                 gl_LightSource[0].diffuse * gl_FrontMaterial.diffuse * diffuse;
    gl_FragColor = vec4(color.rgb, gl_FrontMaterial.diffuse.a);
}
