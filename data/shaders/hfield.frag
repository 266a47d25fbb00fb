uniform sampler2D image;
varying float height;

void main() {
    float shade = clamp(0.4 + height * 0.01, 0.2, 1.0);
    gl_FragColor = vec4(texture2D(image, gl_TexCoord[0].st).rgb * shade, 1.0);
}
