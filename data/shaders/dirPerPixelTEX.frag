uniform sampler2D image;
varying vec3 normal;
varying vec3 toLight;

void main() {
    float diffuse = max(dot(normalize(normal), normalize(toLight)), 0.0);
    vec4 light = gl_LightSource[0].ambient * gl_FrontMaterial.ambient +
                 gl_LightSource[0].diffuse * gl_FrontMaterial.diffuse * diffuse;
    vec4 texel = texture2D(image, gl_TexCoord[0].st);
    gl_FragColor = vec4(texel.rgb * light.rgb, texel.a);
}
