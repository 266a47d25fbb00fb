// Height fields: texture by position, shade by height.
varying float height;

void main() {
    height = gl_Vertex.y;
    gl_TexCoord[0] = gl_MultiTexCoord0;
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
