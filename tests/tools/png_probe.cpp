// Prints what a screenshot shows, for the window's script tests:
//   png_probe FILE                       -> "size W H colours N"
//   png_probe FILE LEFT TOP RIGHT BOTTOM -> "mean R G B family NAME" over that part (fractions, y down)
#include "tests/tools/PngImage.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "usage: png_probe FILE [LEFT TOP RIGHT BOTTOM]\n");
        return 2;
    }
    const auto image = testing_support::PngImage::read(argv[1]);
    if (!image) {
        std::fprintf(stderr, "png_probe: %s is not a readable PNG\n", argv[1]);
        return 1;
    }
    if (argc == 2) {
        std::printf("size %d %d colours %d\n", image->width, image->height, image->colourCount());
        return 0;
    }
    double box[4];
    for (int i = 0; i < 4; ++i) {
        char* end = nullptr;
        box[i] = std::strtod(argv[i + 2], &end);
        if (end == argv[i + 2] || *end != '\0' || box[i] < 0.0 || box[i] > 1.0) {
            std::fprintf(stderr, "png_probe: %s is not a fraction\n", argv[i + 2]);
            return 2;
        }
    }
    const auto p = image->mean(box[0], box[1], box[2], box[3]);
    std::printf("mean %d %d %d family %s\n", p.r, p.g, p.b, testing_support::colourFamily(p));
    return 0;
}
