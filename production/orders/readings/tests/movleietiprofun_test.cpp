// test-label: db
// "Produção > Leitura de Etiquetas de Produção por Funcionário" and
// "Produção > Leitura de Etiqueta (Eficiência do Operador)" as a person at
// the reading station uses them: a document of the day, labels read with
// Enter, an item deleted, a document of yesterday refused, an order's
// transfer copied.
#include <gtest/gtest.h>

#include <tuple>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <tuple>

#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "production/orders/readings/movleietiprofun.h"
#include "production/orders/registro.h"
#include "production/orders/transfers/tests/banco_transferencias.h"
#include "sales/documents/tests/layout_documento_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

const QString kPorFuncionario = QStringLiteral("Leitura de Etiquetas de Produção por Funcionário");
const QString kEficiencia = QStringLiteral("Leitura de Etiqueta (Eficiência do Operador)");

class LeituraFuncionarioForm : public TransferenciasBanco {
protected:
  void SetUp() override {
    TransferenciasBanco::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("TmovLeiEtiProFun"))) RegistrarFormulariosProducao();
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
    pgAnterior_ = Pg;
    Pg.gCodUsuario = QStringLiteral("1");
    Pg.gUsuario = QStringLiteral("ANA");
    Preparar(
        "insert into usuario (cod, usu) values (1, 'ANA') on conflict do nothing;"
        "insert into vendedor (cod, ven) values (7, 'JOSÉ');"
        "insert into opeprome (cod, codmerpro, codopepro, ord) values (5, 1, 2, 1);"
        "insert into detope (cod, codopepromer, detope) values (7, 5, 'Fechar lateral')");
  }
  void TearDown() override {
    Pg = pgAnterior_;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TransferenciasBanco::TearDown();
  }
  // The station's rights as an administrator grants them; a fresh
  // installation leaves them off.
  void Liberar() {
    for (const char* chave : {"MovLeiEtiProFun", "MovLeiEtiProFun.Ins", "MovLeiEtiProFun.Alt", "MovLeiEtiProFun.Exc"})
      MudarDireito(QString::fromLatin1(chave), 1);
  }
  void Abrir(const QString& linha, const std::function<void(TmovLeiEtiProFun&)>& acao) {
    AbrirPeloMenuPrincipal({"Produção", linha}, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<TmovLeiEtiProFun*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      acao(*f);
    });
  }
  static void Ler(TmovLeiEtiProFun& f, const QString& codigo) {
    f.eLei->setFocus();
    QTest::keyClicks(f.eLei, codigo);
    QTest::keyClick(f.eLei, Qt::Key_Return);
  }
  static QString Coluna(const QTableWidget* g, int c) {
    QStringList s;
    for (int l = 0; l < g->rowCount(); ++l) s << (g->item(l, c) ? g->item(l, c)->text() : QString());
    return s.join(u' ');
  }
  // "order/product/detail:quantity ..." of every item, then "= total" per document.
  QString Documentos() {
    return Texto(QStringLiteral(
        "select coalesce(string_agg(l.dat || ' ' || coalesce(l.codven::text, '-') || ' ' || coalesce(l.codusu::text, "
        "'-') || ' [' || coalesce((select string_agg(coalesce(i.codpedpro::text, '-') || '/' || i.codmer || '/' || "
        "coalesce(i.coddetope::text, '-') || ':' || i.qua::float8, ' ' order by i.cod) from iteleietipro i where "
        "i.codleietipro = l.cod), '') || '] = ' || l.quatot::float8, '; ' order by l.cod), '') from leietipro l"));
  }
  decltype(Pg) pgAnterior_;
};

TEST_F(LeituraFuncionarioForm, InstalacaoNovaNaoAbreAEstacaoPorFuncionario) {
  dialogos.EsperarMensagem("Seu usuário não tem permissão", 1);
  AbrirPeloMenuPrincipal({"Produção", kPorFuncionario},
                         [&](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
}

TEST_F(LeituraFuncionarioForm, DocumentoDoDiaRecebeAsEtiquetasLidasComEnter) {
  Liberar();
  Abrir(kPorFuncionario, [&](TmovLeiEtiProFun& f) {
    EXPECT_EQ(f.Caption(), "Leitura de Etiqueta de Produção por Funcionário");
    EXPECT_EQ(f.lCodVen->text(), "Funcionário:");
    EXPECT_FALSE(f.SpeedButton3->isVisible());
    f.nav->Insert();
    f.eCodVen->setFocus();
    QTest::keyClicks(f.eCodVen, QStringLiteral("7"));
    EXPECT_EQ(f.eVen->text(), "JOSÉ");
    Ler(f, QStringLiteral("00420000010000007005"));
    EXPECT_EQ(f.eLei->text(), "");
    EXPECT_EQ(f.focusWidget(), f.eLei);
    dialogos.EsperarMensagem("Você digitou um código de barras incorreto.", 1);
    Ler(f, QStringLiteral("0042000001000000700"));
    Ler(f, QStringLiteral("00420000030000007012"));
    EXPECT_EQ(Coluna(f.gIte, 1), "42 42");
    EXPECT_EQ(Coluna(f.gIte, 2), "2 2");
    EXPECT_EQ(Coluna(f.gIte, 3), "Costura Costura");
    EXPECT_EQ(Coluna(f.gIte, 5), "Fechar lateral Fechar lateral");
    EXPECT_EQ(Coluna(f.gIte, 6), "AAA BBB");
    EXPECT_EQ(Coluna(f.gIte, 7), "Camisa Calça");
    EXPECT_EQ(Coluna(f.gIte, 10), "5,00 12,00");
    EXPECT_TRUE(f.eQuaTot->text().startsWith(QStringLiteral("17"))) << f.eQuaTot->text().toStdString();
    // The Camisa was read by mistake.
    f.gIte->setCurrentCell(0, 1);
    dialogos.EsperarMensagem("Deseja excluir o item selecionado?", 1);
    f.SpeedButton1->click();
    EXPECT_EQ(Coluna(f.gIte, 7), "Calça");
    EXPECT_TRUE(f.eQuaTot->text().startsWith(QStringLiteral("12"))) << f.eQuaTot->text().toStdString();
  });
  EXPECT_EQ(Documentos(), "2026-03-10 7 1 [42/3/7:12] = 12");
}

TEST_F(LeituraFuncionarioForm, DocumentoDeOntemRecusaLeituraEAlteracao) {
  Liberar();
  Preparar("insert into leietipro (dat, codven, quatot) values ('2026-03-09', 7, 5)");
  Abrir(kPorFuncionario, [&](TmovLeiEtiProFun& f) {
    EXPECT_EQ(f.eVen->text(), "JOSÉ");
    dialogos.EsperarMensagem("Não é possível alterar movimentos com data retroativa.", 1);
    Ler(f, QStringLiteral("00420000010000007005"));
    EXPECT_EQ(f.gIte->rowCount(), 0);
    dialogos.EsperarMensagem("Não é possível alterar movimentos com data retroativa.", 1);
    QTest::mouseClick(f.nav->findChild<QToolButton*>(QStringLiteral("fEdit")), Qt::LeftButton);
    EXPECT_FALSE(f.p->Editando());
  });
  EXPECT_EQ(Documentos(), "2026-03-09 7 - [] = 5");
}

TEST_F(LeituraFuncionarioForm, DocumentoDeOntemAindaSeExcluiComSeusItens) {
  Liberar();
  Preparar("insert into leietipro (cod, dat, codven, quatot) values (30, '2026-03-08', 7, 1), (31, '2026-03-09', 7, 2);"
           "insert into iteleietipro (codleietipro, codmer, qua) values (30, 1, 1), (31, 1, 1), (31, 3, 1)");
  Abrir(kPorFuncionario, [&](TmovLeiEtiProFun& f) {
    ASSERT_EQ(f.CodigoAtual(), 31);
    EXPECT_EQ(f.gIte->rowCount(), 2);
    dialogos.EsperarMensagem("Confirma Exclusão?", 1);
    QTest::mouseClick(f.nav->findChild<QToolButton*>(QStringLiteral("fDelete")), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.CodigoAtual(), 30);
    EXPECT_EQ(f.gIte->rowCount(), 1);
  });
  EXPECT_EQ(Documentos(), "2026-03-08 7 - [-/1/-:1] = 1");
}

TEST_F(LeituraFuncionarioForm, EficienciaCopiaOsItensDaPrimeiraTransferenciaDaOrdem) {
  Transferencia(42, 1, 0, 0, QStringLiteral("1:2 2:1 3:4"));
  Transferencia(42, 1, 0, 0, QStringLiteral("1:9"));
  Preparar("insert into leietipro (dat, codpedpro, codusu, quatot) values ('2026-03-10', 42, 1, 0)");
  Abrir(kEficiencia, [&](TmovLeiEtiProFun& f) {
    EXPECT_EQ(f.lCodVen->text(), "N° Ord. de Produção:");
    EXPECT_EQ(f.eCodVen->text(), "42");
    EXPECT_TRUE(f.gIte->isColumnHidden(1));
    EXPECT_TRUE(f.SpeedButton3->isVisible());
    dialogos.EsperarModal("InsEti", [&](QWidget& w) {
      w.show();
      w.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
      Ler(f, QStringLiteral("qualquer"));
      EXPECT_EQ(f.eLei->text(), "");
      EXPECT_EQ(QApplication::focusWidget(), f.eLei);
      return 2;
    });
    f.SpeedButton3->click();
    EXPECT_EQ(Coluna(f.gIte, 7), "Camisa Camisa Calça");
    f.gIte->setCurrentCell(1, 7);
    dialogos.EsperarMensagem("Deseja excluir o item selecionado?", 1);
    f.SpeedButton1->click();
  });
  EXPECT_EQ(Documentos(), "2026-03-10 - 1 [-/1/-:2 -/3/-:4] = 6");
}

TEST_F(LeituraFuncionarioForm, InsercaoManualPedeOsCamposEAchaOProdutoPelaReferencia) {
  Liberar();
  Preparar("insert into leietipro (cod, dat, codven, quatot) values (31, '2026-03-10', 7, 0)");
  Abrir(kPorFuncionario, [&](TmovLeiEtiProFun& f) {
    const auto preencher = [&f](const char* ordem, const char* ref, const char* tam, const char* qua) {
      f.eInsNumPro->setText(QString::fromLatin1(ordem));
      f.eInsMer->SetText(QString::fromLatin1(ref));
      f.eInsDetOpe->SetText(QStringLiteral("7"));
      f.eInsTam->setText(QString::fromLatin1(tam));
      f.eInsQua->setText(QString::fromLatin1(qua));
    };
    dialogos.EsperarModal("InsIte", [&](QWidget& w) {
      EXPECT_EQ(w.windowTitle(), "Inserir item da leitura de etiqueta de produção por funcionário");
      preencher("42", "AAA", "m", "3");
      // The product, the stage's detail and the colour are look-up fields:
      // what was typed shows its name, and F3 searches their tables.
      EXPECT_EQ(f.eInsMer->EditDescricao()->text().trimmed(), "Camisa");
      EXPECT_EQ(f.eInsDetOpe->EditDescricao()->text().trimmed(), "Fechar lateral");
      const std::tuple<tEditFind*, const char*, const char*, const char*> achados[] = {
          {f.eInsMer, "Produto:", "Mercador", "CodBar"},
          {f.eInsDetOpe, "Detalhe da Etapa:", "DetOpe", "Cod"},
          {f.eInsPad, "Cor:", "PadMer", "Cod"}};
      for (const auto& [campo, legenda, tabela, chave] : achados) {
        EXPECT_EQ(campo->Caption(), QString::fromUtf8(legenda));
        EXPECT_EQ(campo->Tabela(), QLatin1String(tabela));
        EXPECT_EQ(campo->CampoChave(), QLatin1String(chave));
      }
      return mrOk;
    });
    dialogos.EsperarModal("InsIte", [&](QWidget&) {
      preencher("42", "AAA", "", "");
      return mrOk;
    });
    dialogos.EsperarMensagem("Você não preencheu o campo Quantidade.", 1);
    dialogos.EsperarModal("InsIte", [&](QWidget&) {
      preencher("42", "ZZZ", "", "1");
      return mrOk;
    });
    dialogos.EsperarMensagem("Produto não encontrado.", 1);
    dialogos.EsperarModal("InsIte", [](QWidget&) { return mrCancel; });
    f.SpeedButton3->click();
    EXPECT_EQ(Coluna(f.gIte, 9), "M");
  });
  EXPECT_EQ(Documentos(), "2026-03-10 7 - [42/2/7:3] = 3");
}

TEST_F(LeituraFuncionarioForm, ImpressaoAcumulaOsTamanhosItemAItem) {
  Liberar();
  QFile arquivo(pasta->Arquivo("ini/ImpLeiEtiProFun.ini"));
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write(LayoutPedidoTeste({{"pCabPag", {"Tamanhos"}},
                                   {"pNiv1", {"CodBar", "Mer", "Uni", "Qua", "CodLeiEtiPro", "CodPedPro", "CodOpePro",
                                              "OpePro", "CodDetOpe", "DetOpe", "CodPad", "Pad", "tamanhos"}},
                                   {"pNiv2", {}},
                                   {"pFinRel", {"TOTQUA", "VALLIQ"}}},
                                  QStringLiteral("leitura.txt")));
  arquivo.close();
  Preparar("insert into tamanho (tam, ord) values ('38', 3), ('40', 4);"
           "insert into padmer (cod, padmer) values ('01', 'Azul');"
           "insert into mercador (cod, codbar, mer, uni, codtam, codpad) values "
           "(4, 'TEN', 'Tênis', 'PR', '38', '01'), (5, 'TEN', 'Tênis', 'PR', '40', '01');"
           "insert into leietipro (cod, dat, codven, quatot) values (31, '2026-03-10', 7, 8);"
           "insert into iteleietipro (codleietipro, codpedpro, codmer, coddetope, qua) values "
           "(31, 42, 4, 7, 2), (31, 42, 5, 7, 5), (31, 42, 1, null, 1)");
  SaidasGravadas gravadas;
  Abrir(kPorFuncionario, [&](TmovLeiEtiProFun& f) {
    ASSERT_EQ(f.CodigoAtual(), 31);
    dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
    f.LeituradeetiquetadeproduoCtrlP1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  QByteArray texto;
  for (const TrabalhoGravado& t : gravadas.Trabalhos())
    if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
  CompararComDourado(texto, "production/orders/readings/tests/dados/leitura_funcionario.txt");
}

}  // namespace
