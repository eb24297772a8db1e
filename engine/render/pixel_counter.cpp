/*
 * Cycles through a ring of GL sample queries, created on the first begin(); each end() closes one
 * and reads the oldest.
 */
#include "engine/render/pixel_counter.h"

#include "engine/render/gl.h"

namespace engine {

PixelCounter::~PixelCounter() {
  if (queries_[0]) glDeleteQueries(GLsizei(queries_.size()), queries_.data());
}

void PixelCounter::begin() {
  if (!queries_[0]) glGenQueries(GLsizei(queries_.size()), queries_.data());
  glBeginQuery(GL_SAMPLES_PASSED, queries_[std::size_t(next_)]);
}

std::int64_t PixelCounter::end() {
  glEndQuery(GL_SAMPLES_PASSED);
  issued_[std::size_t(next_)] = true;
  // With four slots, the first three calls return -1 and the fourth reads slot 0, which the next
  // begin() reuses.
  next_ = (next_ + 1) % int(queries_.size());
  // The slot after this frame's is the oldest: kLag frames back.
  const auto oldest = std::size_t(next_);
  if (!issued_[oldest]) return -1;
  GLint64 count = 0;
  glGetQueryObjecti64v(queries_[oldest], GL_QUERY_RESULT, &count);
  return count;
}

}  // namespace engine
