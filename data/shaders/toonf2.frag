varying vec3 normal;

void main() {
    float intensity = dot(normalize(gl_LightSource[0].position.xyz), normalize(normal));
    float band = intensity > 0.95 ? 1.0 : intensity > 0.5 ? 0.6 : intensity > 0.25 ? 0.4 : 0.2;
    gl_FragColor = vec4(gl_Color.rgb * band, gl_Color.a);
}
