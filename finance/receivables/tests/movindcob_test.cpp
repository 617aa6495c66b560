// test-label: gui
// "Financeiro > Indicar Cobrador" opened from the main menu on the
// receivables fixture: instalments typed into the list, a received one
// refused, the collector applied and taken away, a collector's open
// instalments consulted, the collection fee, and the printed list.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "business/grade_celulas.h"
#include "business/tests/taxas_cobranca_teste.h"
#include "finance/receivables/movindcob.h"
#include "finance/receivables/registro.h"
#include "finance/receivables/tests/banco_receber.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/opcoes_receber.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "reports/engine/rsof1.h"
#include "shell/menu_principal.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"

namespace {

class IndCobTeste : public BancoReceber {
protected:
  void SetUp() override {
    BancoReceber::SetUp();
    if (HasFatalFailure()) return;
    opcoes_ = OpcoesReceber;
    razao_ = RegCli.Cadastro[EmpresaAtual].Razao;
    filial_ = NomeFilial;
    RegCli.Cadastro[EmpresaAtual].Razao = QStringLiteral("Comércio Teste Ltda");
    NomeFilial = QStringLiteral("Matriz");
    DefinirTaxasCobrancaTeste();
    RegistrarFormulariosReceber();
    CriarMenuPrincipal(janela);
    // A late instalment of another customer and the collector.
    Preparar("insert into receber (cod, codcli, doc, datemi, datlan, codcat) values "
             "(12, 2, 'NF-80', '2026-04-01', '2026-04-01', 1);"
             "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag) values "
             "(121, 12, '1', '2026-05-10', 200, 0, 0);"
             "insert into forneced (cod, fan, raz) values (50, 'Cobranças Rápidas', 'Cobranças Rápidas Ltda')");
  }
  void TearDown() override {
    OpcoesReceber = opcoes_;
    RegCli.Cadastro[EmpresaAtual].Razao = razao_;
    NomeFilial = filial_;
    LimparTaxasCobrancaTeste();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberarConsultasPermissao();
    BancoReceber::TearDown();
  }
  // Opens the dialog from the main menu and runs acao on it.
  void NoDialogo(std::function<void(TmovIndCob&)> acao) {
    dialogos.EsperarModal("movIndCob", [acao](QWidget& w) {
      QApplication::setActiveWindow(&w);
      QCoreApplication::processEvents();
      acao(dynamic_cast<TmovIndCob&>(w));
      return int(mrCancel);
    });
    for (QAction* a : janela.findChildren<QAction*>())
      if (a->text() == QStringLiteral("Indicar Cobrador")) {
        a->trigger();
        return;
      }
    ADD_FAILURE() << "no menu item";
  }
  // Types the receivable and the instalment and presses Enter.
  static void Incluir(TmovIndCob& d, const QString& conta, const QString& parcela) {
    d.eCodRec->setText(conta);
    d.eNumPar->setFocus();
    d.eNumPar->setText(parcela);
    QTest::keyClick(d.eNumPar, Qt::Key_Return);
  }
  static QStringList Codigos(const TmovIndCob& d) {
    QStringList r;
    for (int i = 0; i < d.sg->rowCount(); ++i) r << Celula(d.sg, i, TmovIndCob::cCod);
    return r;
  }
  // The printed list, through the layout file's text output.
  QByteArray Impresso(TmovIndCob& d) {
    QDir(pasta->Caminho()).mkpath("ini");
    QFile layout(pasta->Arquivo("ini/movIndCob.ini"));
    EXPECT_TRUE(layout.open(QIODevice::WriteOnly));
    layout.write("[Configuracao]\r\nVersao=2\r\n[Configuracoes]\r\nArquivo=1\r\nSaida=indcob.txt\r\n");
    layout.close();
    SaidasGravadas gravadas;
    dialogos.EsperarModal("tRelSof1", [](QWidget& w) {
      static_cast<tRelSof1&>(w).bImpClick();
      return int(mrOk);
    });
    dialogos.EsperarMensagem(QStringLiteral("O relatório gerou o arquivo"), 1);
    d.BitBtn2->click();
    QByteArray texto;
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
    return texto;
  }

  QMainWindow janela;
  DialogosRoteiro dialogos;
  tOpcoesReceber opcoes_;
  QString razao_, filial_;
};

TEST_F(IndCobTeste, ParcelaIncluidaDuasVezesFicaUmaVezComOTotal) {
  NoDialogo([this](TmovIndCob& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Indicar Cobrador"));
    EXPECT_FALSE(d.bTaxCob->isVisibleTo(&d));
    Incluir(d, "10", "1");
    EXPECT_TRUE(d.eCodRec->text().isEmpty());
    EXPECT_TRUE(d.eNumPar->text().isEmpty());
    Incluir(d, "10", "1");
    EXPECT_EQ(Codigos(d), QStringList{"101"});
    EXPECT_EQ(d.eTotGer->text(), QStringLiteral("   100,00"));
    EXPECT_EQ(d.eQua->text(), QStringLiteral("   1"));
    EXPECT_EQ(Celula(d.sg, 0, TmovIndCob::cCli), QStringLiteral("Padaria S/A"));
    EXPECT_EQ(Celula(d.sg, 0, TmovIndCob::cVen), QStringLiteral("10/07/2026"));
    // A late one carries today's interest in its total.
    Incluir(d, "12", "1");
    EXPECT_EQ(Codigos(d), (QStringList{"101", "121"}));
    const Decimal juro = ConverterMoeda(Celula(d.sg, 1, TmovIndCob::cJur));
    EXPECT_GT(juro, Decimal());
    EXPECT_EQ(ConverterMoeda(Celula(d.sg, 1, TmovIndCob::cTot)), Decimal(200) + juro);
    EXPECT_EQ(ConverterMoeda(d.eTotGer->text()), Decimal(300) + juro);
    // "-" takes the current row out after the question.
    d.sg->setCurrentCell(0, TmovIndCob::cRec);
    dialogos.EsperarMensagem(QStringLiteral("Deseja realmente excluir a parcela 1 da lista?"), 1);
    QTest::keyClick(d.sg, Qt::Key_Minus);
    EXPECT_EQ(Codigos(d), QStringList{"121"});
  });
}

TEST_F(IndCobTeste, ParcelaRecebidaRecusadaEListaIntacta) {
  NoDialogo([this](TmovIndCob& d) {
    dialogos.EsperarMensagem(QStringLiteral("Parcela já paga"), 1);
    Incluir(d, "10", "3");
    EXPECT_EQ(Codigos(d), QStringList{""});
    EXPECT_TRUE(d.eTotGer->text().trimmed().isEmpty());
  });
}

TEST_F(IndCobTeste, AplicarDaECobradorVazioTiraDeTodas) {
  NoDialogo([](TmovIndCob& d) {
    Incluir(d, "10", "1");
    Incluir(d, "10", "2");
    QTest::keyClicks(d.eCodFor, "5x0");   // digits only
    EXPECT_EQ(d.eCodFor->text(), QStringLiteral("50"));
    EXPECT_EQ(d.eFor->text(), QStringLiteral("Cobranças Rápidas"));
    d.bApl->click();
  });
  EXPECT_EQ(Texto("select string_agg(cod || ':' || coalesce(codcob::text, '-'), ',' order by cod) from parrec"),
            QStringLiteral("101:50,102:50,103:-,121:-"));
  NoDialogo([](TmovIndCob& d) {
    Incluir(d, "10", "1");
    Incluir(d, "10", "2");
    d.bApl->click();
  });
  EXPECT_EQ(Contar("select count(*) from parrec where codcob is not null"), 0);
}

TEST_F(IndCobTeste, ConsultarCobradorListaSoAsAbertas) {
  Preparar("update parrec set codcob = 50 where cod in (101, 103, 121)");
  NoDialogo([this](TmovIndCob& d) {
    dialogos.EsperarMensagem(QStringLiteral("Informe qual cobrador quer consultar"), 1);
    d.BitBtn3->click();
    Incluir(d, "10", "2");
    d.eCodFor->setText(QStringLiteral("50"));
    d.BitBtn3->click();
    EXPECT_EQ(Codigos(d), (QStringList{"101", "121"}));
    EXPECT_EQ(d.eQua->text(), QStringLiteral("   2"));
    EXPECT_EQ(ConverterMoeda(d.eTotGer->text()),
              Decimal(300) + ConverterMoeda(Celula(d.sg, 1, TmovIndCob::cJur)));
  });
}

TEST_F(IndCobTeste, ExcluirCobradorDaParcelaSemCobradorEComCobrador) {
  Preparar("update parrec set codcob = 50 where cod = 101");
  NoDialogo([this](TmovIndCob& d) {
    dialogos.EsperarMensagem(QStringLiteral("Não há nenhuma parcela selecionada."), 1);
    d.BitBtn1->click();
    Incluir(d, "10", "2");
    Incluir(d, "10", "1");
    d.sg->setCurrentCell(0, TmovIndCob::cRec);
    dialogos.EsperarMensagem(QStringLiteral("cobrador(a) da parcela 2?"), 1);
    dialogos.EsperarMensagem(QStringLiteral("A parcela selecionada não possui cobrador(a)."), 1);
    d.BitBtn1->click();
    d.sg->setCurrentCell(1, TmovIndCob::cRec);
    dialogos.EsperarMensagem(QStringLiteral("cobrador(a) da parcela 1?"), 1);
    d.BitBtn1->click();
    EXPECT_EQ(Codigos(d), (QStringList{"102", "101"}));   // the rows stay
  });
  EXPECT_EQ(Contar("select count(*) from parrec where codcob is not null"), 0);
}

TEST_F(IndCobTeste, TaxaDeCobrancaGravadaEOTotalDaLinhaAcompanha) {
  OpcoesReceber.UsarTaxaCobranca = true;
  Preparar("update parrec set codcob = 50 where cod = 101");
  NoDialogo([this](TmovIndCob& d) {
    EXPECT_TRUE(d.bTaxCob->isVisibleTo(&d));
    Incluir(d, "10", "2");
    Incluir(d, "10", "1");
    // The instalment without a collector takes no fee.
    d.sg->setCurrentCell(0, TmovIndCob::cRec);
    dialogos.EsperarMensagem(QStringLiteral("necessário ter definido a cobradora"), 1);
    d.bTaxCob->click();
    d.sg->setCurrentCell(1, TmovIndCob::cRec);
    for (const char* taxa : {"5,00", "7,5"}) {
      dialogos.EsperarModal("fTaxCob", [taxa](QWidget& w) {
        w.findChild<QLineEdit*>("eTaxCob")->setText(QString::fromLatin1(taxa));
        w.findChild<QPushButton*>("bConTaxCob")->click();
        return int(mrOk);
      });
      d.bTaxCob->click();
    }
    EXPECT_EQ(Codigos(d), (QStringList{"102", "101"}));
    EXPECT_EQ(Celula(d.sg, 1, TmovIndCob::cTax), QStringLiteral("  7,50"));
    EXPECT_EQ(Celula(d.sg, 1, TmovIndCob::cTot), QStringLiteral("   107,50"));
    EXPECT_EQ(d.eTotGer->text(), QStringLiteral("   258,00"));
  });
  EXPECT_EQ(Texto("select string_agg(codparrec || ':' || valcob::numeric(8,2), ',') from cobparrec"),
            QStringLiteral("101:7.50"));
}

TEST_F(IndCobTeste, ListaImpressaSemTaxa) {
  QByteArray texto;
  NoDialogo([&](TmovIndCob& d) {
    Incluir(d, "10", "1");
    Incluir(d, "12", "1");
    d.eCodFor->setText(QStringLiteral("50"));
    texto = Impresso(d);
  });
  CompararComDourado(texto, QStringLiteral("finance/receivables/tests/dados/movindcob_lista.txt"));
}

TEST_F(IndCobTeste, ListaImpressaComTaxa) {
  OpcoesReceber.UsarTaxaCobranca = true;
  Preparar("insert into cobparrec (codparrec, valcob) values (121, 12.5)");
  QByteArray texto;
  NoDialogo([&](TmovIndCob& d) {
    Incluir(d, "10", "2");
    Incluir(d, "12", "1");
    texto = Impresso(d);
  });
  CompararComDourado(texto, QStringLiteral("finance/receivables/tests/dados/movindcob_taxa.txt"));
}

// 27 rows end exactly on the page's last line; one more opens a page.
TEST_F(IndCobTeste, CabecalhoRepetidoNaPaginaCheiaENaoAposAUltimaLinha) {
  for (int n : {27, 28}) {
    Preparar(QStringLiteral("delete from parrec where codrec = 20; delete from receber where cod = 20;"
                            "insert into receber (cod, codcli, datemi) values (20, 1, '2026-06-01');"
                            "insert into parrec (cod, codrec, numpar, datven, vlrpag, pag, codcob) "
                            "select 2000 + i, 20, i::text, '2026-07-01', 10, 0, 50 from generate_series(1, %1) i")
                 .arg(n));
    QByteArray texto;
    NoDialogo([&](TmovIndCob& d) {
      d.eCodFor->setText(QStringLiteral("50"));
      d.BitBtn3->click();
      EXPECT_EQ(d.sg->rowCount(), n);
      texto = Impresso(d);
    });
    EXPECT_EQ(texto.count("Indicar Cobrador"), n == 27 ? 1 : 2) << n;
    EXPECT_TRUE(texto.contains("Qtde/Total:")) << n;
  }
}

// The real-estate customer form opens it on instalments of one receivable.
TEST_F(IndCobTeste, AbertoNasParcelasDeUmRecebivelEEnterNaContaVazia) {
  std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("TmovIndCob")));
  ASSERT_NE(f, nullptr);
  f->setProperty("vCodCon", QStringLiteral("10"));
  f->setProperty("vNumPar", QStringLiteral("1|2|"));
  dialogos.EsperarModal("movIndCob", [](QWidget& w) {
    auto& d = dynamic_cast<TmovIndCob&>(w);
    QApplication::setActiveWindow(&w);
    QCoreApplication::processEvents();
    EXPECT_EQ(Codigos(d), (QStringList{"101", "102"}));
    EXPECT_EQ(d.eTotGer->text(), QStringLiteral("   250,50"));
    d.eCodRec->setFocus();
    QTest::keyClick(d.eCodRec, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.eCodFor);
    return int(mrCancel);
  });
  f->ShowModal();
}

}  // namespace
