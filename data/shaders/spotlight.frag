varying vec3 normal;
varying vec3 toLight;

void main() {
    vec3 l = normalize(toLight);
    float cone = dot(-l, normalize(gl_LightSource[0].spotDirection));
    float spot = smoothstep(gl_LightSource[0].spotCosCutoff, 1.0, cone);
    float diffuse = max(dot(normalize(normal), l), 0.0);
    vec4 color = gl_LightSource[0].ambient * gl_FrontMaterial.ambient +
                 gl_LightSource[0].diffuse * gl_FrontMaterial.diffuse * diffuse * spot;
    gl_FragColor = vec4(color.rgb, gl_FrontMaterial.diffuse.a);
}
