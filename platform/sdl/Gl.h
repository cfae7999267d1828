#pragma once

// The one place the GL entry points come from: OpenGL ES 3.0, which is also what WebGL 2 offers. A
// desktop GL 3.3 core context serves the same calls.
#include <GLES3/gl3.h>
