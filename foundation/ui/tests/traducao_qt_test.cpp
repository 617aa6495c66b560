// test-label: gui
// Qt's own buttons and menus speak Portuguese once the translator is in,
// whatever the workstation's language.
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "foundation/ui/traducao_qt.h"

namespace {
TEST(TraducaoQt, BotoesDoQtEmPortugues) {
  ASSERT_TRUE(InstalarTraducaoQt(*QCoreApplication::instance()));
  QMessageBox caixa;
  caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(caixa.button(QMessageBox::Cancel)->text().toStdString(), "Cancelar");
  EXPECT_EQ(caixa.button(QMessageBox::Yes)->text().toStdString(), "&Sim");
  EXPECT_EQ(QCoreApplication::translate("QMdiSubWindow", "&Close").toStdString(), "Fe&char");
}
}  // namespace
