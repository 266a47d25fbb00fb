// The bound 2D texture tinted by "colors" (r, g, b, alpha).
uniform sampler2D image;
uniform vec4 colors;

void main() {
    gl_FragColor = texture2D(image, gl_TexCoord[0].st) * colors;
}
