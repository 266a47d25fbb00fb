varying vec3 normal;
varying vec3 toLight;

void main() {
    float distance = length(toLight);
    float attenuation = 1.0 / (gl_LightSource[0].constantAttenuation +
                               gl_LightSource[0].linearAttenuation * distance +
                               gl_LightSource[0].quadraticAttenuation * distance * distance);
    float diffuse = max(dot(normalize(normal), normalize(toLight)), 0.0);
    vec4 color = gl_LightSource[0].ambient * gl_FrontMaterial.ambient +
                 gl_LightSource[0].diffuse * gl_FrontMaterial.diffuse * diffuse * attenuation;
    gl_FragColor = vec4(color.rgb, gl_FrontMaterial.diffuse.a);
}
