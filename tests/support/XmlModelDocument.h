/*
 * Builds an XML model document as one in-memory string by formatting each element into a fixed
 * line buffer and appending it. The header declares `objects` sub-objects and two materials. Each
 * object carries a position, an orientation, then its vertices and its faces. All content follows
 * from the two arguments, so equal arguments give equal bytes.
 */
#pragma once
#include <cstdio>
#include <string>

// Writes an engine XML model document: two materials and `objects` objects,
// each a strip of `quadsPerObject` quads (vertices with every attribute,
// faces alternating triangles and quads). Sizes grow by about 510 bytes per
// quad, so tests use small ones and benchmarks tens of megabytes.
inline std::string MakeXmlModelDocument(int objects, int quadsPerObject) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<HeronModelFormat>\n";
    char line[512];
    // numsubobjects repeats `objects` and nummaterials is fixed at 2, matching the two loops
    // below, so the declared counts agree with the elements that follow.
    std::snprintf(line, sizeof line, "  <model name=\"generated\" numsubobjects=\"%d\" nummaterials=\"2\">\n", objects);
    xml += line;
    for (int m = 0; m < 2; ++m) {
        // Material 0 gets opacity 1.00 and a texture line; material 1 gets 0.75 and an empty %s.
        // The escaped "&amp;" means a reader must unescape the name.
        std::snprintf(line, sizeof line,
                      "    <material name=\"material %d &amp; co\" opacity=\"%.2f\">\n"
                      "      <ambient r=\"0.2\" g=\"0.2\" b=\"0.2\" a=\"1\"/>\n"
                      "      <diffuse r=\"0.8\" g=\"0.7\" b=\"0.6\" a=\"1\"/>\n"
                      "      <specular r=\"1\" g=\"1\" b=\"1\" a=\"1\"/>\n%s"
                      "    </material>\n",
                      m, 1.0 - m * 0.25, m == 0 ? "      <texture colormap=\"Data/Models/xml/sample.tga\"/>\n" : "");
        xml += line;
    }
    for (int o = 0; o < objects; ++o) {
        // A strip of N quads has a bottom and a top vertex per column, so N + 1 columns give 2(N +
        // 1) vertices: 3 quads give 8.
        int vertices = 2 * (quadsPerObject + 1);
        // numfaces equals quadsPerObject because each quad becomes one face element. For object 3
        // the position reads x "3.5", z "-3.25", and the angle is (3 * 37) % 360 = 111.
        std::snprintf(line, sizeof line,
                      "    <object name=\"strip%d\" numvertices=\"%d\" numfaces=\"%d\">\n"
                      "      <!-- object %d -->\n"
                      "      <position x=\"%d.5\" y=\"0\" z=\"-%d.25\"/>\n"
                      "      <orientation angle=\"%d\" x=\"0\" y=\"1\" z=\"0\"/>\n",
                      o, vertices, quadsPerObject, o, o, o, (o * 37) % 360);
        xml += line;
        for (int v = 0; v < vertices; ++v) {
            // v / 2 picks the column and v % 2 the row, so v = 5 gives x = 0.25 and y = 1. u0 = x
            // / quadsPerObject ends at 0.125, and r is 0.25 on the bottom row and 0.75 on the top.
            float x = static_cast<float>(v / 2) * 0.125f;
            float y = static_cast<float>(v % 2);
            std::snprintf(line, sizeof line,
                          "      <vertex x=\"%.6f\" y=\"%.6f\" z=\"%.6f\" u0=\"%.6f\" v0=\"%.6f\" u1=\"0.000000\" "
                          "v1=\"0.000000\" u2=\"0.000000\" v2=\"0.000000\" u3=\"0.000000\" v3=\"0.000000\" "
                          "r=\"%.6f\" g=\"0.500000\" b=\"0.250000\" a=\"1.000000\"/>\n",
                          x, y, -0.5f * x, x / static_cast<float>(quadsPerObject), y, y * 0.5f + 0.25f);
            xml += line;
        }
        // Quad q spans vertices 2q to 2q + 3. Odd q writes a four-corner face whose material is 1
        // when q % 4 == 1 (q = 1 gives 1, q = 3 gives 0). Even q writes only the triangle a, a +
        // 2, a + 3 with material 0.
        for (int q = 0; q < quadsPerObject; ++q) {
            int a = 2 * q;
            if (q % 2)
                std::snprintf(line, sizeof line, "      <face a=\"%d\" b=\"%d\" c=\"%d\" d=\"%d\" materialindex=\"%d\"/>\n",
                              a, a + 2, a + 3, a + 1, q % 4 == 1);
            else
                std::snprintf(line, sizeof line, "      <face a=\"%d\" b=\"%d\" c=\"%d\" materialindex=\"0\"/>\n", a,
                              a + 2, a + 3);
            xml += line;
        }
        xml += "    </object>\n";
    }
    xml += "  </model>\n</HeronModelFormat>\n";
    return xml;
}
