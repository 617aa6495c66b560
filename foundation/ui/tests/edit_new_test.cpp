// test-label: gui
// The numeric mode of TEditNew: digits and control keys only.
#include "foundation/ui/edit_new.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(TEditNew, NumericoRecusaLetrasSinalESeparador) {
  TEditNew e;
  e.SetNumerico(true);
  QTest::keyClicks(&e, "12a-3,4.5%&'(x");
  EXPECT_EQ(e.text(), "12345");
}

TEST(TEditNew, NumericoAceitaTeclasDeControle) {
  TEditNew e;
  e.SetNumerico(true);
  QTest::keyClicks(&e, "123");
  QTest::keyClick(&e, Qt::Key_Backspace);
  QTest::keyClick(&e, Qt::Key_Left);   // an arrow types nothing and still moves
  QTest::keyClick(&e, Qt::Key_Delete);
  EXPECT_EQ(e.text(), "1");
  QTest::keyClick(&e, Qt::Key_A, Qt::ControlModifier);   // Ctrl+A: a control character
  EXPECT_EQ(e.selectedText(), "1");
}

TEST(TEditNew, SemModoNumericoAceitaTudo) {
  TEditNew e;
  QTest::keyClicks(&e, "12a-3,4");
  EXPECT_EQ(e.text(), "12a-3,4");
}

TEST(TEditNew, RegraDoCaracter) {
  for (char16_t c : {u'0', u'9', char16_t(8), char16_t(13), char16_t(1), char16_t(127)})
    EXPECT_TRUE(TEditNew::CaracterNumericoAceito(QChar(c))) << int(c);
  for (char16_t c : {u'a', u'-', u',', u'.', u'%', u'&', u'\'', u'(', u' ', u'٣'})
    EXPECT_FALSE(TEditNew::CaracterNumericoAceito(QChar(c))) << int(c);
}
