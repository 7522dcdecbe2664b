// Render assets made from content asset files, and the built-in meshes by name.
//
//   kind: mesh           parameters: shape (cube, box, sphere, capsule, cylinder, cone, plane,
//                        quad; or the entry's generator name), size, radius, height,
//                        segments, rings, subdivisions
//   kind: texture        parameters: file (a picture beside the asset file) or color with
//                        width/height; filter (point, bilinear, trilinear), wrap (repeat, clamp,
//                        mirror)
//   kind: shader         parameters: vertex, fragment (GLSL files), blend (opaque, alpha,
//                        additive, premultiplied, multiply, screen), cull (back, front, off),
//                        depthWrite, depthTest, queue
//   kind: material       parameters: shader (a shader name), queue, properties: a map of
//                        name → number, colour/vector list, "#rrggbb", texture name, or a
//                        16-number matrix
//   kind: rendertexture  parameters: width, height, depth
#pragma once

namespace orca {

// Registers the generators above and adds the meshes "Cube", "Sphere", "Capsule",
// "Cylinder", "Cone", "Plane" and "Quad" (called by registerRender).
void registerRenderAssets();

}  // namespace orca
