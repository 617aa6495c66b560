// test-label: db
// Ctrl+F10 in the main window: the product query read as a barcode reader
// reads (the code, then Enter), with and without a default price table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QWindow>
#include <functional>

#include "business/tests/banco_vendas.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ui/registro.h"
#include "inventory/queries/movconmer.h"
#include "inventory/registro.h"
#include "shell/temporizadores.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class ConsultaMercadoria : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("TmovConMer"))) RegistrarFormulariosEstoque();
    // CAM has two variants; BLU is also read by its alternative code; SAI
    // has no row in the default table.
    Preparar(
        "insert into padmer (cod, padmer) values ('01', 'Azul');"
        "insert into mercador (cod, codbar, mer, codtam, codpad, valven) values "
        "(1, 'CAM', 'Camisa', 'P', '01', 15), (2, 'CAM', 'Camisa', 'G', '01', 16), "
        "(5, 'BLU', 'Blusa', 'U', '', 1234.5), (7, 'SAI', 'Saia', 'M', '02', 9);"
        "insert into mercodbar (codbar, codmer) values ('789001', 5);"
        "insert into itetabpr (codtabpre, codmer, valven) values (1, 1, 20), (2, 5, 3)");
  }
  void TearDown() override {
    TabelaPrecoPadrao = 0;
    BancoVendas::TearDown();
  }

  // Ctrl+F10 released over the main window; acao works on the query.
  void PeloAtalho(const std::function<void(TmovConMer&)>& acao) {
    QMainWindow janela;
    janela.show();
    TemporizadoresJanela t(janela);
    t.Timer1->stop();
    t.LigarTeclasGlobais();
    DialogosRoteiro dialogos;
    dialogos.EsperarModal("TmovConMer", [&](QWidget& w) {
      auto& f = static_cast<TmovConMer&>(w);
      acao(f);
      QKeyEvent esc(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(f.eLei, &esc);
      EXPECT_FALSE(f.isVisible());
      EXPECT_EQ(f.ModalResult(), mrCancel);
      return f.ModalResult();
    });
    QKeyEvent solta(QEvent::KeyRelease, Qt::Key_F10, Qt::ControlModifier);
    QApplication::sendEvent(janela.windowHandle(), &solta);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    t.Parar();
  }
  // The reading as the reader types it; the six fields as shown.
  static QString Ler(TmovConMer& f, const QString& codigo) {
    QTest::keyClicks(f.eLei, codigo);
    QTest::keyClick(f.eLei, Qt::Key_Return);
    EXPECT_TRUE(f.eLei->text().isEmpty());
    EXPECT_EQ(f.focusWidget(), f.eLei);
    return QStringList{f.eCodMer->text(), f.eMer->text(), f.eCodPad->text(), f.ePadMer->text(), f.eTam->text(),
                       f.eValVen->text()}
        .join(u'|');
  }
};

struct Leitura {
  const char* codigo;
  const char* mostra;
};

TEST_F(ConsultaMercadoria, LeiturasSemTabelaPadraoMostramOPrecoDoProduto) {
  const Leitura casos[] = {
      {"789001", "BLU|Blusa|||U|1.234,50"},           // alternative code
      {"cam", "CAM|Camisa|01|Azul|P|15,00"},          // reference, upper-cased: its first variant
      {"2", "CAM|Camisa|01|Azul|G|16,00"},            // product code
      {"7", "SAI|Saia|02||M|9,00"},                   // a colour not registered shows no name
      {"XYZ", "não encontrado|||||0,00"},             // nothing at all
      {"5", "BLU|Blusa|||U|1.234,50"},                // a reading after a miss fills every field
  };
  PeloAtalho([&](TmovConMer& f) {
    EXPECT_EQ(f.Caption(), QStringLiteral("Consultar Mercadoria"));
    for (const Leitura& c : casos) EXPECT_EQ(Ler(f, QString::fromUtf8(c.codigo)), QString::fromUtf8(c.mostra)) << c.codigo;
  });
}

TEST_F(ConsultaMercadoria, ComTabelaPadraoMostraOPrecoDaTabelaOuZero) {
  TabelaPrecoPadrao = 1;
  const Leitura casos[] = {
      {"CAM", "CAM|Camisa|01|Azul|P|20,00"},
      {"789001", "BLU|Blusa|||U|0,00"},  // no row in table 1 (only in table 2)
      {"999", "não encontrado|||||0,00"},
  };
  PeloAtalho([&](TmovConMer& f) {
    for (const Leitura& c : casos) EXPECT_EQ(Ler(f, QString::fromUtf8(c.codigo)), QString::fromUtf8(c.mostra)) << c.codigo;
  });
}

TEST_F(ConsultaMercadoria, SairDoLeitorVazioNaoApagaOQueEstaNaTela) {
  PeloAtalho([&](TmovConMer& f) {
    Ler(f, QStringLiteral("2"));
    QTest::keyClick(f.eLei, Qt::Key_Tab);
    f.eLei->setFocus();
    EXPECT_EQ(f.eTam->text(), QStringLiteral("G"));
    EXPECT_EQ(f.eValVen->text(), QStringLiteral("16,00"));
  });
}

}  // namespace
