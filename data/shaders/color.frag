// Plain vertex colour.
void main() {
    gl_FragColor = gl_Color;
}
