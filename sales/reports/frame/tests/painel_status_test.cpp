// test-label: gui
// The bottom status panel of a report form, on a tiny form as the main
// window's MDI child: time and date from the clock, the focused control's
// long hint (after "|") cut to 200 characters, the application's hint in
// its place while there is one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "foundation/relogio.h"
#include "foundation/ui/form.h"
#include "sales/reports/frame/painel_status.h"

namespace {

TEST(PainelStatus, RelogioDataEDicas) {
  Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 16), QTime(9, 5)); });
  QMainWindow janela;
  auto* area = new QMdiArea(&janela);
  janela.setCentralWidget(area);
  janela.resize(1366, 768);
  auto* form = new TForm;
  auto* edit = new QLineEdit(form);
  auto *lRod = new QLabel(form), *lDat = new QLabel(form), *lHor = new QLabel(form);
  auto* layout = new QVBoxLayout(form);
  for (QWidget* w : std::initializer_list<QWidget*>{edit, lRod, lDat, lHor}) layout->addWidget(w);
  QTimer* timer = LigarPainelStatus(*form, lRod, lDat, lHor);
  EXPECT_EQ(timer->interval(), 300);
  QMdiSubWindow* sub = area->addSubWindow(form);
  janela.show();
  sub->show();
  area->setActiveSubWindow(sub);
  QApplication::setActiveWindow(&janela);
  edit->setToolTip(QStringLiteral("Código|") + QString(190, u'a') + QString(20, u'b'));
  edit->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !lRod->text().isEmpty(); }, 3000));
  EXPECT_EQ(lHor->text(), QStringLiteral("09:05"));
  EXPECT_EQ(lDat->text(), QStringLiteral("16-06-26"));
  EXPECT_EQ(lRod->text(), QString(190, u'a') + QString(10, u'b'));
  EXPECT_TRUE(sub->isMaximized());
  QStatusTipEvent dica(QStringLiteral("Dica da aplicação"));
  QApplication::sendEvent(&janela, &dica);
  EXPECT_EQ(lRod->text(), QStringLiteral("Dica da aplicação"));
  QStatusTipEvent semDica{QString()};
  QApplication::sendEvent(&janela, &semDica);
  ASSERT_TRUE(QTest::qWaitFor([&] { return lRod->text().startsWith(u'a'); }, 3000));
  // A hint split into its tooltip and its status tip shows the status tip.
  edit->setToolTip(QStringLiteral("Cidade"));
  edit->setStatusTip(QStringLiteral("Enter acrescenta a cidade"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return lRod->text() == QStringLiteral("Enter acrescenta a cidade"); }, 3000));
  Relogio::DefinirAgora({});
}

// A hint without "|" is long as it stands.
TEST(PainelStatus, DicaLonga) {
  EXPECT_EQ(DicaLonga(QStringLiteral("Curta|Longa|mais")), QStringLiteral("Longa|mais"));
  EXPECT_EQ(DicaLonga(QStringLiteral("Sem barra")), QStringLiteral("Sem barra"));
}

}  // namespace
