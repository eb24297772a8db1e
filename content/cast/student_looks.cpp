/*
 * Keeps the looks of the named students in one constant table and hands it out whole, as a span,
 * or one row at a time by name. What it returns points into that table, which lasts as long as the
 * program, so callers may keep it. A row fills StudentLook by position, and the array's length has
 * to grow with a new row.
 */
#include <array>
#include <string>

#include "content/cast/student.h"
#include "engine/core/data_error.h"

namespace content::cast {

namespace {

// name, hair, hair colour, skin, eyes, uniform, cloth, accent, skirt, scale, width, glasses
constexpr std::array<StudentLook, 11> kStudents{{
    {"Fuyuka", Hair::kLong, 0x1d1b2e, 0xf6d7c0, 0x3b4a8c, Uniform::kBlazer, 0x2d3a5c, 0xc8303a, true, 1.04f, 0.95f, true},
    {"Eri", Hair::kTwinTails, 0xf28bb3, 0xf9dccb, 0x9c3d6a, Uniform::kSailor, 0xf4f4f0, 0xe04a6a, true, 0.94f, 0.95f, false},
    {"Wakana", Hair::kBob, 0x6a3d24, 0xf3d2b8, 0x5a3a1e, Uniform::kSailor, 0xf4f4f0, 0x2a4f9a, true, 0.97f, 1.0f, false},
    {"Oriha", Hair::kPonytail, 0xf0c75a, 0xf8dcc6, 0x2e7d5a, Uniform::kBlazer, 0x6b2a34, 0xf0c75a, true, 1.0f, 0.95f, false},
    {"Kanon", Hair::kBun, 0xc98b5b, 0xf5d5bd, 0x7a4a2a, Uniform::kSailor, 0x2b3350, 0xf2f2f2, true, 0.92f, 0.95f, true},
    {"Emiru", Hair::kTwinTails, 0x26324f, 0xfae0cf, 0x3a7bd5, Uniform::kBlazer, 0x3e4a3a, 0xe6b422, true, 0.96f, 0.92f, false},
    {"Goro", Hair::kShort, 0x17171c, 0xeec6a6, 0x2a2a2a, Uniform::kGakuran, 0x1b1d26, 0xd8b04a, false, 1.12f, 1.15f, false},
    {"Yua", Hair::kPonytail, 0xc9cde0, 0xf4d0b6, 0xb32a3a, Uniform::kTracksuit, 0xb8262e, 0xf4f4f4, false, 1.0f, 1.0f, false},
    {"Ine", Hair::kBun, 0xb8402c, 0xf7d9c4, 0x6a2a1a, Uniform::kSuit, 0x4a4e5a, 0x2e6fd0, true, 1.12f, 1.0f, true},
    {"Nozomi", Hair::kBob, 0x3aa38c, 0xf3d3bb, 0x1e6e5e, Uniform::kBlazer, 0x4a4f5c, 0x3aa38c, true, 0.98f, 1.05f, true},
    {"Daigo", Hair::kSpiky, 0xe07a22, 0xe6b896, 0x4a2a10, Uniform::kBlazer, 0x2a2a30, 0x8a1e2a, false, 1.16f, 1.25f, false},
}};

}  // namespace

std::span<const StudentLook> students() { return kStudents; }

const StudentLook& student(std::string_view name) {
  // By reference, because a returned reference to a loop copy would dangle. The match is exact,
  // capitals included.
  for (const StudentLook& s : kStudents)
    if (s.name == name) return s;
  // A string_view can't be added to a string literal, so the name is copied first.
  throw engine::DataError("no student called " + std::string(name));
}

}  // namespace content::cast
