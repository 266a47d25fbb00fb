/*
 * Produces the viewer's ground grid mesh and two simple textures. Ground's texture coordinates are
 * set so that GroundChecker's 2 x 2 squares each cover one grid cell.
 */
#include "demodata/ViewerData.h"

#include "demodata/Canvas.h"

Model3dsScene ViewerData::Ground(const char* textureFile) {
    Model3dsScene scene;
    scene.materials.push_back({"ground", {200, 200, 200}, textureFile});
    Model3dsObject ground;
    ground.name = "ground";
    ground.materialName = "ground";
    const int n = kGroundCells;
    // Makes (n + 1) squared vertices: 289 for 16 cells, within the 16-bit face indices. x and z
    // run from -0.5 to 0.5.
    for (int row = 0; row <= n; ++row)
        for (int column = 0; column <= n; ++column) {
            const float x = static_cast<float>(column) / n - 0.5f, z = static_cast<float>(row) / n - 0.5f;
            ground.vertices.push_back(Vector3(x, 0.0f, z));
            // 0.5 per cell, so the texture repeats once per two cells.
            ground.texCoords.push_back(Vector2(0.5f * column, 0.5f * row));
        }
    auto at = [n](int row, int column) { return static_cast<uint16_t>(row * (n + 1) + column); };
    // Rows run towards +z and columns towards +x: (r, c), (r+1, c), (r+1, c+1)
    // turns counter-clockwise seen from above.
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            ground.faces.push_back({at(row, column), at(row + 1, column), at(row + 1, column + 1)});
            ground.faces.push_back({at(row, column), at(row + 1, column + 1), at(row, column + 1)});
        }
    scene.objects.push_back(ground);
    return scene;
}

RgbaImage ViewerData::GroundChecker() {
    Canvas canvas(256, 256, {206, 206, 200, 255});
    // Two darker squares on the diagonal of the lighter background form the 2 x 2 checker.
    canvas.FillRect(0.0f, 0.0f, 128.0f, 128.0f, {178, 180, 178, 255});
    canvas.FillRect(128.0f, 128.0f, 256.0f, 256.0f, {178, 180, 178, 255});
    canvas.Grain(0, 0, 256, 256, 0.06f, 8.0f, 31);
    return canvas.Image();
}

RgbaImage ViewerData::PlainSkin() {
    Canvas canvas(64, 64, {196, 196, 196, 255});
    return canvas.Image();
}
