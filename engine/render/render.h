#pragma once
// engine/render: drawing the game with OpenGL 3.3 core (and, from the same sources, OpenGL ES
// 3.0), in a window's context or offscreen through EGL.
//
// Contract:
//  - Content builds meshes (mesh.h) and materials with named properties (material.h), and puts
//    MeshRenderer, Camera, Sun, ParticleSystem and LineRenderer components on scene objects.
//    These work without any GL: in the headless way there is no RenderSystem and nothing here
//    touches the GPU (particle systems still simulate, so is_playing means the same).
//  - The app makes a GL context (SDL window, or OffscreenContext), a Renderer for it, and a
//    RenderSystem on the world with the surface to draw into (the window: framebuffer 0 at the
//    drawable size, updated on resize). Draw order per frame: the sun's shadow map, opaque lit
//    meshes front to back, blended meshes back to front, lines, additive particles, then the 2D
//    overlay (quad_batch.h) with text from a GlyphAtlas. The app swaps buffers after the frame.
//  - Screenshots: Renderer::read_pixels and write_png.
// Axes: the world's (x right, y up, z forward, left-handed); only Camera::projection_matrix
// knows OpenGL's clip space.
// Costs: a steady frame allocates nothing. Small meshes (a character's parts) are moved into
// world space on the CPU and drawn a material at a time, the shadow pass all at once; big ones
// (static batches) take a draw call each, as do particle systems, lines and runs of 2D quads.
// GPU resources are made on first use and freed with their owners.

#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/particle_system.h"
#include "engine/render/quad_batch.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/sun.h"
#include "engine/render/swap_pace.h"
