// Num Lock is an X11 matter: on any other display nothing is touched.
#include "platform/num_lock.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {
TEST(LigarNumLock, ForaDoX11NadaAcontece) {
  ASSERT_NE(QGuiApplication::platformName(), "xcb");   // the tests run offscreen
  EXPECT_FALSE(LigarNumLock());
}
}  // namespace
