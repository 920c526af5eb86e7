#define GTEST_HAS_PTHREAD 1 // as the package passes it on the command line
#include <gmock/gmock.h>
#include <gtest/gtest.h>
