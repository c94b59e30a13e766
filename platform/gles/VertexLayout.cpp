/*
 * Turns a list of attribute sizes into the matching vertex attribute calls for one tightly packed
 * buffer of floats.
 */
#include "platform/gles/VertexLayout.hpp"

#include <cstddef>
#include <numeric>

namespace glumo {

void DescribeFloatAttributes(std::initializer_list<GLint> sizes) {
    // Sizes {2, 4} make a stride of 24 bytes, the second attribute starting at byte 8.
    const GLint floats = std::accumulate(sizes.begin(), sizes.end(), 0);
    const auto stride = static_cast<GLsizei>(static_cast<std::size_t>(floats) * sizeof(float));
    GLuint attribute = 0;
    std::size_t offset = 0;
    for (const GLint size : sizes) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        ++attribute;
        offset += static_cast<std::size_t>(size);
    }
}

}  // namespace glumo
