uniform sampler2D image;

void main() {
    vec4 texel = texture2D(image, gl_TexCoord[0].st);
    gl_FragColor = vec4(texel.rgb * gl_Color.rgb, texel.a);
}
