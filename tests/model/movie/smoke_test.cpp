/*
 * Constructs a movie with no document and expects zero key frames.
 */
#include <gtest/gtest.h>

#include "model/movie/fun_movie.h"

TEST(Smoke, Builds) {
    glim::CFunMovie movie;
    EXPECT_EQ(movie.GetKeyFrameCount(), 0);
}
