#pragma once
// Read before every source of heron_core (the build passes it with
// -include): the core must build and run without OpenGL or SDL. These names
// are declared by the headers of GL, GLU, GLEW and SDL, so including any of
// them in a core source, directly or through another header, stops the build
// with "attempt to use poisoned".
#pragma GCC poison GLenum GLuint GLint GLfloat GLAPI gluPerspective glewInit
#pragma GCC poison SDL_Surface SDL_Event SDL_Init Uint8 Uint32
