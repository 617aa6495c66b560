// test-label: gui
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include "foundation/ui/foco.h"

namespace {
TEST(FocarControle, AtivaAsAbasQueContemOControle) {
  QWidget janela;
  auto* layout = new QVBoxLayout(&janela);
  auto* externas = new QTabWidget;
  layout->addWidget(externas);
  auto* primeira = new QWidget;
  auto* segunda = new QWidget;
  externas->addTab(primeira, "1");
  externas->addTab(segunda, "2");
  auto* primeiroEdit = new QLineEdit(primeira);
  auto* internas = new QTabWidget(segunda);
  auto* a = new QWidget;
  auto* b = new QWidget;
  internas->addTab(a, "a");
  internas->addTab(b, "b");
  auto* edit = new QLineEdit(b);
  janela.show();
  QApplication::setActiveWindow(&janela);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
  primeiroEdit->setFocus();

  FocarControle(edit);
  EXPECT_EQ(externas->currentWidget(), segunda);
  EXPECT_EQ(internas->currentWidget(), b);
  EXPECT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }));
}
}  // namespace
