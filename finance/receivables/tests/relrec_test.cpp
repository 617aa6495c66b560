// test-label: gui
// The receivables list reached from the register's "Co&nsultas" on a real
// database: the list and its totals, the row chosen by a double-click, a
// refused date range, the letter file's order check, the query sent to
// the database manager, the status bar's hints, the progress of the rows
// being built, and a print run cancelled halfway.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QPicture>
#include <QProgressBar>
#include <QRadioButton>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "business/gbd.h"
#include "finance/receivables/cadrec.h"
#include "finance/receivables/registro.h"
#include "finance/receivables/relrec.h"
#include "finance/receivables/tests/relrec_pelo_menu.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/contador.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/dica.h"
#include "foundation/ui/registro.h"
#include "reports/engine/rsof1.h"
#include "shell/menu_principal.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saida_gravada.h"

namespace {

QByteArray LerArquivoRelRecTeste(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lets the list's 200 ms clock run until the status bar shows the text
// (at most two seconds).
void EsperarRodapeRelRec(TRelRec& l, const QString& texto) {
  for (int i = 0; i < 40 && l.Rodape->text() != texto; ++i) QTest::qWait(50);
}

class RelRecTeste : public RelRecPeloMenu {
protected:
  // "&Imprime" under a text layout: the report dialog prints, the list
  // says where the file went.
  void ImprimirNoArquivo(TRelRec& l) {
    dialogos.EsperarModal("tRelSof1", [](QWidget& w) {
      static_cast<tRelSof1&>(w).bImpClick();
      return int(mrOk);
    });
    dialogos.EsperarMensagem(QStringLiteral("O relatório gerou o arquivo"), 1);
    l.bImp->click();
  }
};

TEST_F(RelRecTeste, ListaTotaisEEscolhaDaParcela) {
  NaLista(
      [](TRelRec& l) {
        // Listed as it opens: the user may apply the list at once.
        EXPECT_TRUE(l.rbApa->isChecked());
        EXPECT_TRUE(l.bImp->isEnabled());
        EXPECT_EQ(l.cdLis->RecordCount(), 2);
        EXPECT_EQ(l.eQua->text(), QStringLiteral("   2"));
        EXPECT_EQ(l.eTot->text().trimmed(), QStringLiteral("250,50"));
        EXPECT_EQ(l.eValPar->text().trimmed(), QStringLiteral("250,50"));
        // The cursor stands on the register's instalment.
        EXPECT_EQ(l.cdLis->FieldByName("Cod")->AsInteger(), 101);
        EXPECT_EQ(l.cdLis->FieldByName("Cli")->AsString(), QString());
        // A filter change disables printing until the list is applied again.
        l.eValIni->setText(QStringLiteral("150,5"));
        EXPECT_FALSE(l.bImp->isEnabled());
        l.BitBtn1->click();
        EXPECT_EQ(l.cdLis->RecordCount(), 1);
        emit l.dgnLis->doubleClicked(l.dgnLis->currentIndex());
        EXPECT_EQ(l.cod, QStringLiteral("10"));
        EXPECT_EQ(l.CodParRecSel, QStringLiteral("102"));
        return l.ModalResult();
      },
      [](TcadRec& c) { EXPECT_EQ(c.tParRec->FieldByName("Cod")->AsInteger(), 102); });
}

// "Corretor:" lists the instalments of the broker's contracts with the
// real-estate module on; with it off the field filters nothing.
TEST_F(RelRecTeste, FiltroDoCorretorSoComOModuloImobiliario) {
  Preparar("update receber set codmov = 7 where cod = 10;"
           "insert into receber (cod, codcli, doc, datemi, datlan, codcat, codmov) values "
           "(11, 2, 'NF-78', '2026-06-01', '2026-06-01', 1, 8);"
           "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag) values "
           "(111, 11, '1', '2026-07-10', 40, 0, 0);"
           "insert into forneced (cod, raz, fan) values (3, 'Corretora Três', 'Três'), (4, 'Corretora Quatro', 'Quatro');"
           "insert into comvenimo (codcon, codcom, porcom) values (7, 3, 5), (8, 4, 2.5)");
  for (const bool imobiliario : {true, false}) {
    SCOPED_TRACE(imobiliario);
    (*modulos)->Imobiliaria = imobiliario;
    NaLista([imobiliario](TRelRec& l) {
      l.eCodFor->setText(QStringLiteral("3"));
      l.BitBtn1->click();
      QStringList parcelas;
      for (l.cdLis->First(); !l.cdLis->Eof(); l.cdLis->Next()) parcelas << l.cdLis->FieldByName("Cod")->AsString();
      parcelas.sort();
      EXPECT_EQ(parcelas.join(' '), imobiliario ? QStringLiteral("101 102") : QStringLiteral("101 102 111"));
      return Fechar(l);
    });
  }
}

// A click on the caption of the expected payment form ("Forma Pgto:" ...
// "Prevista"), on "Vendedor:" or on "Corretor:" empties the list shown.
TEST_F(RelRecTeste, CliqueNasLegendasEsvaziaALista) {
  struct Caso {
    const char* legenda;
    const char* texto;
    bool imobiliario;   // the broker shows with the real-estate module, the seller without
  };
  const Caso casos[] = {{"lForPagPre", "Forma Pgto:", false},
                        {"qt_lPrevista", "Prevista", false},
                        {"lVen", "Vendedor:", false},
                        {"lCor", "Corretor:", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    (*modulos)->Imobiliaria = c.imobiliario;
    NaLista([&c](TRelRec& l) {
      l.BitBtn1->click();
      EXPECT_EQ(l.cdLis->RecordCount(), 2);
      EXPECT_TRUE(l.bPag->isEnabled());
      auto* legenda = l.findChild<QLabel*>(QLatin1String(c.legenda));
      EXPECT_TRUE(legenda && legenda->isVisibleTo(&l));
      if (!legenda) return Fechar(l);
      EXPECT_EQ(legenda->text(), QString::fromUtf8(c.texto));
      QTest::mouseClick(legenda, Qt::LeftButton);
      EXPECT_EQ(l.cdLis->RecordCount(), 0);
      EXPECT_FALSE(l.bPag->isEnabled());
      return Fechar(l);
    });
  }
}

TEST_F(RelRecTeste, DataInvalidaDeixaALista) {
  NaLista([this](TRelRec& l) {
    l.BitBtn1->click();
    EXPECT_EQ(l.cdLis->RecordCount(), 2);
    l.eDatIniVct->setText(QStringLiteral("01/06/2026"));
    dialogos.EsperarMensagem(QStringLiteral("Data de Vencimento, inicial ou final, incorretas"), 1);
    l.BitBtn1->click();
    EXPECT_EQ(l.cdLis->RecordCount(), 2);
    EXPECT_EQ(l.eTot->text(), QStringLiteral("0"));
    // "Todas" without a restricting filter asks first; "Não" stops.
    l.eDatIniVct->clear();
    l.rbTod->click();
    dialogos.EsperarMensagem(QStringLiteral("A consulta solicitada demorará alguns minutos"), 2);
    l.BitBtn1->click();
    EXPECT_EQ(l.cdLis->RecordCount(), 2);
    return int(mrCancel);
  });
}

TEST_F(RelRecTeste, CategoriaForaDasPermitidas) {
  const QString antes = CategoriasPermitidas;
  CategoriasPermitidas = QStringLiteral("2,3");
  NaLista([this](TRelRec& l) {
    // Listed at opening within the permitted categories: receivable 10 is of category 1.
    EXPECT_EQ(l.cdLis->RecordCount(), 0);
    l.eCodCat->setText(QStringLiteral("1"));
    dialogos.EsperarMensagem(QStringLiteral("Categoria 1 não permitida"), 1);
    l.BitBtn1->click();
    EXPECT_EQ(l.eTot->text().trimmed(), QStringLiteral("0,00"));
    return int(mrCancel);
  });
  CategoriasPermitidas = antes;
}

TEST_F(RelRecTeste, CartaExigeAOrdemAplicada) {
  const QString arquivo = QDir(PastaArquivosTemporarios).filePath(QStringLiteral("Negativacao.txt"));
  NaLista([&](TRelRec& l) {
    l.BitBtn1->click();
    l.cbOrd->setCurrentIndex(1);
    dialogos.EsperarMensagem(QStringLiteral("Só é permitido imprimir quando a lista está em ordem"), 1);
    l.CartacomPendencias1->trigger();
    EXPECT_FALSE(QFile::exists(arquivo));
    l.BitBtn1->click();
    l.CartacomPendencias1->trigger();
    const QList<QByteArray> linhas = LerArquivoRelRecTeste(arquivo).split('\n');
    EXPECT_EQ(linhas.size(), 3);
    if (linhas.size() > 1) {
      EXPECT_TRUE(linhas[1].startsWith("1;;Padaria S/A;;;;;;;;10/07/2026;100,00;10/08/2026;150,50;;;"))
          << linhas[1].toStdString();
    }
    return int(mrCancel);
  });
}

TEST_F(RelRecTeste, PedidoAoGerenciadorEErroMostrado) {
  Pg.gNomeComputador = "ESTACAO1";
  QDir(pasta->Caminho()).mkpath("Db");
  QFile(pasta->Arquivo("Db/UtilizaGBD.txt")).open(QIODevice::WriteOnly);
  const QString requisicao = pasta->Arquivo("Db/ESTACAO1.req");
  const QString resposta = pasta->Arquivo("Db/ESTACAO1.res");
  QByteArray pedido;
  Relogio::DefinirDormir([&](int) {
    const QByteArray req = LerArquivoRelRecTeste(requisicao);
    if (req.isEmpty() || req[0] != 'f' || QFile::exists(resposta) || req == pedido) return;
    pedido = req;
    QFile f(resposta);
    f.open(QIODevice::WriteOnly);
    f.write("e\r\nTabela inexistente\r\n");
  });
  NaLista(
      [&](TRelRec& l) {
        EXPECT_EQ(l.cdLis->RecordCount(), 0);
        // The next request carries the typed document as an escaped literal.
        l.eDoc->setText(QStringLiteral("x'y"));
        dialogos.EsperarMensagem(QStringLiteral("Tabela inexistente"), 1);
        l.BitBtn1->click();
        return int(mrCancel);
      },
      {}, [this] { dialogos.EsperarMensagem(QStringLiteral("Tabela inexistente"), 1); });
  CompararComDourado(pedido, QStringLiteral("finance/receivables/tests/dados/relrec_gbd.req"));
  EXPECT_FALSE(QFile::exists(resposta));
}

TEST_F(RelRecTeste, ListagemComGruposSelecionadasEAbatimentos) {
  const QString razao = RegCli.Cadastro[EmpresaAtual].Razao, filial = NomeFilial;
  RegCli.Cadastro[EmpresaAtual].Razao = QStringLiteral("Comércio Teste Ltda");
  NomeFilial = QStringLiteral("Matriz");
  QDir(pasta->Caminho()).mkpath("ini");
  QFile layout(pasta->Arquivo("ini/RelRec.ini"));
  ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
  layout.write("[Configuracao]\r\nVersao=2\r\n[Configuracoes]\r\nArquivo=1\r\nSaida=relrec.txt\r\n");
  layout.close();
  // A name of 40 characters whose only "*" ends it.
  Preparar("insert into cliente (cod, raz, ativo, fon) values "
           "(30, 'Supermercado Bom Preco do Bairro Norte *', 1, '43 3333-0000'), (31, 'Outro Cliente', 1, null);"
           "insert into receber (cod, codcli, doc, datemi, codcat) values (30, 30, 'NF-1', '2026-05-01', 1),"
           "(31, 31, 'NF-2', '2026-05-02', 1);"
           "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag, datpag, codforpag, numblo) values "
           "(301, 30, '1', '2026-06-20', 100, 0, 0, null, null, '0000123456789'),"
           "(302, 30, '2', '2026-06-25', 50, 0, 0, null, null, null),"
           "(311, 31, '1', '2026-05-10', 30, 0, 1, '2026-05-10', 7, null),"
           "(312, 31, '2', '2026-06-30', 70, 0, 0, null, null, null)");
  SaidasGravadas gravadas;
  QByteArray texto;
  NaLista([&](TRelRec& l) {
    l.rbTod->click();
    l.eCodCli->setText(QStringLiteral("30,31"));
    l.cbOrd->setCurrentIndex(1);
    l.cbLisTot->setChecked(true);
    l.BitBtn1->click();
    EXPECT_EQ(l.cdLis->RecordCount(), 4);
    for (int cod : {301, 302, 311}) {
      EXPECT_TRUE(l.cdLis->Locate(QStringLiteral("Cod"), cod));
      l.cdLis->Edit();
      l.cdLis->FieldByName("Sel")->SetAsBoolean(true);
      l.cdLis->Post();
    }
    dialogos.EsperarMensagem(QStringLiteral("Existem contas selecionadas"), 7);
    ImprimirNoArquivo(l);
    EXPECT_EQ(l.bImp->text(), QStringLiteral("&Imprime"));
    return int(mrCancel);
  });
  for (const TrabalhoGravado& t : gravadas.Trabalhos())
    if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
  RegCli.Cadastro[EmpresaAtual].Razao = razao;
  NomeFilial = filial;
  CompararComDourado(texto, QStringLiteral("finance/receivables/tests/dados/relrec_lista.txt"));
  EXPECT_TRUE(texto.contains("Supermercado Bom Preco do Bair*"));
  EXPECT_TRUE(texto.contains("Abatimentos:"));
  EXPECT_FALSE(texto.contains("70,00"));
}

TEST_F(RelRecTeste, SegundoLayoutComHistoricoEAbatimento) {
  const QString razao = RegCli.Cadastro[EmpresaAtual].Razao, filial = NomeFilial;
  const bool loteamento = RegCli.Cadastro[EmpresaAtual].Loteamento;
  RegCli.Cadastro[EmpresaAtual].Razao = QStringLiteral("Loteadora Teste Ltda");
  RegCli.Cadastro[EmpresaAtual].Loteamento = true;
  NomeFilial = QStringLiteral("Matriz");
  QDir(pasta->Caminho()).mkpath("ini");
  QFile layout(pasta->Arquivo("ini/RelRec.ini"));
  ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
  layout.write("[Configuracao]\r\nVersao=2\r\n[Configuracoes]\r\nArquivo=1\r\nSaida=relrec2.txt\r\n");
  layout.close();
  Preparar("insert into cliente (cod, raz, ativo, fon, cel) values (40, 'Comprador Lote', 1, '43 3000-1000', '43 99999-0000');"
           "insert into receber (cod, codcli, doc, datemi, codcat) values (40, 40, 'CT-9', '2026-04-01', 1);"
           "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag, datpag, codforpag, codcobhis) values "
           "(401, 40, '1', '2026-04-10', 500, 10, 1, '2026-04-12', 3, null),"
           "(402, 40, '2', '2026-05-10', 500, 0, 2, '2026-05-10', 7, 5),"
           "(403, 40, '3', '2026-06-10', 500, 0, 0, null, null, 5);"
           "insert into hiscob (codcob, dat, hor, codusu, his) values "
           "(5, '2026-05-20', '10:00:00', 1, 'Cliente prometeu pagar na sexta')");
  SaidasGravadas gravadas;
  NaLista([&](TRelRec& l) {
    l.rbTod->click();
    l.eCodCli->setText(QStringLiteral("40"));
    l.cbOrd->setCurrentIndex(1);
    l.cbLisTot->setChecked(true);
    l.cbImpHIs->setChecked(true);
    l.cbImpTex2->setChecked(true);
    l.BitBtn1->click();
    EXPECT_EQ(l.cdLis->RecordCount(), 3);
    ImprimirNoArquivo(l);
    return int(mrCancel);
  });
  QByteArray texto;
  for (const TrabalhoGravado& t : gravadas.Trabalhos())
    if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
  RegCli.Cadastro[EmpresaAtual].Razao = razao;
  RegCli.Cadastro[EmpresaAtual].Loteamento = loteamento;
  NomeFilial = filial;
  CompararComDourado(texto, QStringLiteral("finance/receivables/tests/dados/relrec_texto2.txt"));
  EXPECT_TRUE(texto.contains("Cliente prometeu pagar na sexta"));
  EXPECT_TRUE(texto.contains("Abatimentos:"));
  EXPECT_FALSE(texto.contains("Parcelas"));
}

// The agreement typed in "Convênio:" shows its name beside the code, and
// both printed layouts repeat code and name in their heading.
TEST_F(RelRecTeste, NomeDoConvenioAoLadoDoCodigoENoCabecalho) {
  Preparar("insert into convenio (cod, nom) values (5, 'Saude Vida');"
           "insert into cliente (cod, raz, ativo, codcon) values (50, 'Conveniado', 1, 5);"
           "insert into receber (cod, codcli, doc, datemi, codcat) values (50, 50, 'CV-1', '2026-05-01', 1);"
           "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag) values "
           "(501, 50, '1', '2026-06-20', 80, 0, 0)");
  const struct {
    bool texto2;
    const char* cabecalho;
  } casos[] = {{false, "Convenio....: 5 - Saude Vida"}, {true, "Convenio...: 5 - Saude Vida"}};
  QDir(pasta->Caminho()).mkpath("ini");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cabecalho);
    QFile layout(pasta->Arquivo("ini/RelRec.ini"));
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    layout.write("[Configuracao]\r\nVersao=2\r\n[Configuracoes]\r\nArquivo=1\r\nSaida=relrec_con.txt\r\n");
    layout.close();
    SaidasGravadas gravadas;
    NaLista([&](TRelRec& l) {
      l.rbApa->click();
      l.eCodCli->clear();   // the list remembers the last customer typed
      l.eCodCon->setFocus();
      QTest::keyClicks(l.eCodCon, QStringLiteral("5"));
      EXPECT_EQ(l.eCon->text(), QStringLiteral("Saude Vida"));
      l.cbImpTex2->setChecked(c.texto2);
      l.BitBtn1->click();
      EXPECT_EQ(l.cdLis->RecordCount(), 1);
      ImprimirNoArquivo(l);
      l.eCodCon->clear();
      return Fechar(l);
    });
    QByteArray texto;
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
    EXPECT_TRUE(texto.contains(c.cabecalho)) << texto.left(600).toStdString();
  }
}

TEST_F(RelRecTeste, DicaDaAplicacaoNoRodapeEnquantoAListaEstaAberta) {
  NaLista(
      [](TRelRec& l) {
        EXPECT_TRUE(TemTratadorDica());
        // The hint of what the mouse is over reaches the list's status bar...
        QStatusTipEvent dica(QStringLiteral("Dica do menu"));
        QCoreApplication::sendEvent(&l, &dica);
        EXPECT_EQ(l.Rodape->text(), QStringLiteral("Dica do menu"));
        // ... and the clock leaves it there while it stands.
        l.eTpoPgt->setFocus();
        QTest::qWait(300);
        EXPECT_EQ(l.Rodape->text(), QStringLiteral("Dica do menu"));
        // Without one, the clock shows the focused control's hint.
        QStatusTipEvent semDica{QString()};
        QCoreApplication::sendEvent(&l, &semDica);
        const QString foco = l.eTpoPgt->toolTip();
        EsperarRodapeRelRec(l, foco);
        EXPECT_EQ(l.Rodape->text(), foco);
        return int(mrCancel);
      },
      // Closed, the list took its handler away.
      [](TcadRec&) { EXPECT_FALSE(TemTratadorDica()); });
}

TEST_F(RelRecTeste, ProgressoDasLinhasComAGradeSuspensa) {
  Preparar("insert into parrec (codrec, numpar, datven, vlrpag, vlrdif, pag) "
           "select 10, (3 + n)::text, date '2026-09-10' + n, 10, 0, 0 from generate_series(1, 25) n");
  NaLista([](TRelRec& l) {
    struct Passo {
      int valor;
      bool painelVisivel, gradeAtualiza;
    };
    std::vector<Passo> passos;
    const auto progresso = QObject::connect(l.tCon->Gauge(), &QProgressBar::valueChanged, &l, [&](int v) {
      passos.push_back({v, l.tCon->isVisible(), l.dgnLis->updatesEnabled()});
    });
    int avisosDaGrade = 0;
    const auto grade = QObject::connect(l.cdLis, &TDataSet::registroMudou, &l, [&] { ++avisosDaGrade; });
    l.BitBtn1->click();
    QObject::disconnect(progresso);
    QObject::disconnect(grade);
    EXPECT_EQ(l.cdLis->RecordCount(), 27);
    // Shown from 0 to the query's rows while the rows were built, the grid not repainted.
    EXPECT_FALSE(passos.empty());
    if (!passos.empty()) {
      EXPECT_EQ(passos.back().valor, 27);
    }
    for (const Passo& p : passos) {
      EXPECT_TRUE(p.painelVisivel) << p.valor;
      EXPECT_FALSE(p.gradeAtualiza) << p.valor;
    }
    EXPECT_EQ(l.tCon->MaxValue(), 27);
    EXPECT_EQ(l.tCon->Legenda1()->text(), QStringLiteral("Buscando Parcelas"));
    // Then hidden, and the grid told of the new rows a few times, not once per row.
    EXPECT_FALSE(l.tCon->isVisible());
    EXPECT_TRUE(l.dgnLis->updatesEnabled());
    EXPECT_LT(avisosDaGrade, 10);
    return int(mrCancel);
  });
}

TEST_F(RelRecTeste, ImpressaoCanceladaNoMeioGuardaSoOQueFoiImpresso) {
  QDir(pasta->Caminho()).mkpath("ini");
  QFile layout(pasta->Arquivo("ini/RelRec.ini"));
  ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
  layout.write("[Configuracao]\r\nVersao=2\r\n[Configuracoes]\r\nArquivo=1\r\nSaida=relrec3.txt\r\n");
  layout.close();
  Preparar("insert into cliente (cod, raz, ativo) values (50, 'Cliente Cinquenta', 1);"
           "insert into receber (cod, codcli, doc, datemi, codcat) values (50, 50, 'CT-5', '2026-04-01', 1);"
           "insert into parrec (cod, codrec, numpar, datven, vlrpag, vlrdif, pag) values "
           "(501, 50, '1', '2026-07-10', 111.11, 0, 0), (502, 50, '2', '2026-08-10', 222.22, 0, 0),"
           "(503, 50, '3', '2026-09-10', 333.33, 0, 0)");
  SaidasGravadas gravadas;
  QString previa;
  NaLista([&](TRelRec& l) {
    l.eCodCli->setText(QStringLiteral("50"));
    l.cbImpTex2->setChecked(true);
    l.BitBtn1->click();
    EXPECT_EQ(l.cdLis->RecordCount(), 3);
    // While the first row prints, the user presses "+" (ignored) and then
    // the print button, now "Cancelar".
    QTimer::singleShot(0, &l, [&l] {
      EXPECT_EQ(l.bImp->text(), QStringLiteral("Cancelar"));
      QTest::mouseClick(l.inserir, Qt::LeftButton);
      QTest::mouseClick(l.bImp, Qt::LeftButton);
    });
    dialogos.EsperarModal("tRelSof1", [&](QWidget& w) {
      auto& motor = static_cast<tRelSof1&>(w);
      for (const QPicture& p : motor.Paginas()) previa += SaidasGravadas::Ler(p).join(u'\n');
      EXPECT_FALSE(l.Imprimindo);
      EXPECT_EQ(l.bImp->text(), QStringLiteral("&Imprime"));
      // Printing from the preview starts again from the first row.
      motor.bImpClick();
      return int(mrOk);
    });
    dialogos.EsperarMensagem(QStringLiteral("O relatório gerou o arquivo"), 1);
    l.bImp->click();
    EXPECT_EQ(l.ModalResult(), mrNone);
    EXPECT_EQ(l.cdLis->RecordCount(), 3);
    return int(mrCancel);
  });
  EXPECT_TRUE(previa.contains(QStringLiteral("Relatório Cancelado"))) << previa.toStdString();
  EXPECT_TRUE(previa.contains(QStringLiteral("111,11")));
  EXPECT_FALSE(previa.contains(QStringLiteral("222,22")));
  EXPECT_FALSE(previa.contains(QStringLiteral("333,33")));
  EXPECT_TRUE(previa.contains(QStringLiteral("Número de Contas:")));
  QByteArray texto;
  for (const TrabalhoGravado& t : gravadas.Trabalhos())
    if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
  EXPECT_TRUE(texto.contains("333,33")) << texto.toStdString();
  EXPECT_FALSE(texto.contains("Cancelado"));
}

}  // namespace
