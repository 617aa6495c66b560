// test-label: db
// "Produção > Leitura de Etiquetas de Produção" as a person at a cell door
// uses it, with the rights of a fresh installation: labels read with
// Enter, the sound of each reading, a deleted reading, the check and the
// generation of the stage transfers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "foundation/ui/registro.h"
#include "inventory/counts/balanco.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "production/orders/readings/movleietipro.h"
#include "production/orders/registro.h"
#include "production/orders/transfers/tests/banco_transferencias.h"

namespace {

class LeituraEtiquetaForm : public TransferenciasBanco {
protected:
  void SetUp() override {
    TransferenciasBanco::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("TmovLeiEtiPro"))) RegistrarFormulariosProducao();
    // The station's key joins the catalogue once its form is registered.
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
    pgAnterior_ = Pg;
    Pg.gCodUsuario = QStringLiteral("1");
    Pg.gUsuario = QStringLiteral("ANA");
    Preparar("insert into usuario (cod, usu) values (1, 'ANA') on conflict do nothing");
    sinalAnterior_ = DefinirSinalLeitura([this] { ++sinais; });
  }
  void TearDown() override {
    DefinirSinalLeitura(sinalAnterior_);
    Pg = pgAnterior_;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TransferenciasBanco::TearDown();
  }
  void Abrir(const std::function<void(TmovLeiEtiPro&)>& acao) {
    AbrirPeloMenuPrincipal({"Produção", "Leitura de Etiquetas de Produção"}, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<TmovLeiEtiPro*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      acao(*f);
    });
  }
  static void Ler(TmovLeiEtiPro& f, const QString& codigo) {
    f.eLei->setFocus();
    QTest::keyClicks(f.eLei, codigo);
    QTest::keyClick(f.eLei, Qt::Key_Return);
  }
  static void Cabecalho(TmovLeiEtiPro& f, const QString& etapa) {
    f.eDat->setText(QStringLiteral("10/03/2026"));
    f.eCodOpePro->setText(etapa);
    f.eCodCenCus_nOri->setText(QStringLiteral("10"));
    f.eCodCenCus_nDes->setText(QStringLiteral("20"));
    f.eNumLot->setText(QStringLiteral("L7"));
  }
  static QString Coluna(const QTableWidget* g, int c) {
    QStringList s;
    for (int l = 0; l < g->rowCount(); ++l) s << (g->item(l, c) ? g->item(l, c)->text() : QString());
    return s.join(u' ');
  }

  int sinais = 0;
  SinalLeitura sinalAnterior_;
  decltype(Pg) pgAnterior_;
};

TEST_F(LeituraEtiquetaForm, LeiturasComEnterViramTransferenciasDaEtapa) {
  Abrir([&](TmovLeiEtiPro& f) {
    EXPECT_EQ(f.Caption(), "Leitura de Etiqueta de Produção");
    Cabecalho(f, QStringLiteral("3"));
    EXPECT_EQ(f.eOpePro->text(), "Acabamento");
    EXPECT_EQ(f.eTip->text(), "2");
    EXPECT_EQ(f.eCenCus_nOri->text(), "Corte");
    EXPECT_EQ(f.eCenCus_nDes->text(), "Oficina Externa");
    Ler(f, QStringLiteral("0000010042"));
    EXPECT_EQ(f.eLei->text(), "");
    EXPECT_EQ(f.focusWidget(), f.eLei);
    Ler(f, QStringLiteral("0000020042"));
    Ler(f, QStringLiteral("0000030042"));
    // A sales code without "O.P." stays in the field after the message.
    dialogos.EsperarMensagem("Leitura incorreta", 1);
    Ler(f, QStringLiteral("000001"));
    EXPECT_EQ(f.eLei->text(), "000001");
    f.eNumPro->setText(QStringLiteral("42"));
    QTest::keyClick(f.eLei, Qt::Key_Return);
    EXPECT_EQ(sinais, 4);
    EXPECT_EQ(Coluna(f.gLei, 2), "AAA AAA BBB AAA");
    EXPECT_EQ(Coluna(f.gLei, 3), "Camisa Camisa Calça Camisa");
    EXPECT_EQ(Coluna(f.gLei, 4), "P M P P");
    EXPECT_EQ(f.eTotPec->text(), "4");
    // The Calça was read by mistake.
    f.gLei->setCurrentCell(2, 0);
    f.SpeedButton1->click();
    EXPECT_EQ(f.eTotPec->text(), "3");
    dialogos.EsperarMensagem("Transferências geradas", 1);
    f.Button4->click();
    EXPECT_EQ(f.eTotPec->text(), "0");
    EXPECT_EQ(f.gLei->rowCount(), 0);
  });
  EXPECT_EQ(Texto("select string_agg(t.codpedpro || '/' || t.codetades || '/' || t.codcelori || '/' || t.codceldes "
                  "|| '/' || t.sitdes || ' ' || i.codmer || ':' || i.qua::float8 || ':' || i.numlot, ' ' order by "
                  "i.codmer) from transfer t join itetra i on i.codtra = t.cod"),
            "42/3/10/20/2 1:2:L7 42/3/10/20/2 2:1:L7");
  EXPECT_EQ(Estoques(), "1:2/2 2:1/1");
}

TEST_F(LeituraEtiquetaForm, CabecalhoIncompletoNaoGeraEMantemAsLeituras) {
  Abrir([&](TmovLeiEtiPro& f) {
    Cabecalho(f, QString());
    Ler(f, QStringLiteral("0000010042"));
    dialogos.EsperarMensagem("campo Etapa", 1);
    f.Button4->click();
    EXPECT_EQ(f.eTotPec->text(), "1");
  });
  EXPECT_EQ(Contar("select count(*) from transfer"), 0);
}

TEST_F(LeituraEtiquetaForm, ConferirMostraOsTamanhosQueDiferem) {
  Transferencia(42, 1, 0, 0, "1:2 2:1", 10, 20);
  Abrir([&](TmovLeiEtiPro& f) {
    Cabecalho(f, QStringLiteral("2"));
    f.eNumPro->setText(QStringLiteral("42"));
    Ler(f, QStringLiteral("0000010042"));
    Ler(f, QStringLiteral("0000020042"));
    QString celula;
    dialogos.EsperarModal("fCliFor", [&](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), "Tamanhos com quantidades diferentes");
      EXPECT_EQ(f.sg->horizontalHeaderItem(1)->text(), "P");
      celula = f.sg->item(0, 0)->text() + u' ' + f.sg->item(0, 1)->text();
      return 1;
    });
    f.Button1->click();
    EXPECT_EQ(celula, "AAA 1;2");
    Ler(f, QStringLiteral("0000010042"));
    dialogos.EsperarMensagem("Todos os tamanhos conferem", 1);
    f.Button1->click();
  });
}

}  // namespace
