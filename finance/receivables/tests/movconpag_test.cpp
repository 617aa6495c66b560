// test-label: db
// "Condições de Pagamento" as the sales form opens it (the sale's plan built
// through MontarPlanoVenda): the conditions of the document kind, the plan
// rows paid in cash, cheque or left on credit, the confirmation checks, the
// grouping of sales and the direct receipt in one transaction; the discount
// limit, the delivery list that reads the dialog only while it is open, and
// the cheque rows sent to the cheque printer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "business/grade_celulas.h"
#include "business/tec.h"
#include "finance/receivables/movconpag.h"
#include "finance/receivables/movconpag_colunas.h"
#include "finance/receivables/tests/banco_formularios_recebimento.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "sales/order/plano_parcelas.h"
#include "shell/opcoes_execucao.h"
#include "testsupport/programa_falso.h"

namespace {

class ConPagBanco : public BancoFormulariosRecebimento {
protected:
  void SetUp() override {
    BancoFormulariosRecebimento::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into cliente (cod, fan, raz, ativo) values (7, 'Cliente Sete', 'Cliente Sete', 1);"
             "insert into pedsai (cod, codcli, dat, valbru, valliq, valimp, conrec, bai) values "
             "(20, 7, '2026-06-01', 100, 100, 0, 0, 0), (21, 7, '2026-06-01', 60, 60, 0, 0, 0),"
             "(22, 7, '2026-06-01', 40, 40, 0, 0, 0), (23, 7, '2026-06-01', 10, 10, 0, 1, 1);"
             "insert into conpag (cod, conpag, por, ord, tip) values (1, 'A Vista', 0, 1, 'V'), "
             "(2, '30/60', 0, 2, 'A'), (3, 'Compra', 0, 3, 'C');"
             "insert into conpagde (codconpag, dia, por, porimp) values (1, 0, 100, 100);"
             "insert into cc (cod, cc, codban, sal, salblo) values (7, '777', 341, 0, 0)");
    // The options of the run as the start-up loads them.
    CorrigirEstoque();
  }
  void TearDown() override {
    ConPagArr = 0;
    ConPagArrIni = false;
    ConPagLimDia = 0;
    ConPagLimMed.clear();
    CodCatParPed = VisFotTelBus = UsarDevolucaoAutomatica = false;
    LimDiaVenCon = LimPorVenCon = NaoMesCom = 0;
    CategoriaAtual = CodEstoqueAtual = TabelaPrecoPadrao = ContaCaixaPadrao = 0;
    BancoFormulariosRecebimento::TearDown();
  }
  void Config(const char* chave, const char* valor) {
    Preparar(QString("delete from config where con = '%1';insert into config (con, val) values ('%1', '%2')")
                 .arg(chave, valor));
  }
  // Opens the dialog for the sale as its form does, runs the test's work
  // on it and confirms with "Confirma" (the checks decide).
  // depois: the messages expected once the dialog has closed.
  ResultadoPlanoVenda Fechar(int venda, std::function<void(TmovConPag&)> roteiro, bool confirmar = true,
                             const QStringList& depois = {}) {
    dialogos.EsperarModal("TmovConPag", [roteiro, confirmar](QWidget& w) {
      auto& f = dynamic_cast<TmovConPag&>(w);
      roteiro(f);
      if (!confirmar) return int(mrCancel);
      f.bConfirma->click();
      return f.ModalResult() == mrOk ? int(mrOk) : int(mrCancel);
    });
    for (const QString& m : depois) dialogos.EsperarMensagem(m, 1);
    std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("TmovConPag")));
    auto* d = dynamic_cast<CondicoesPagamento*>(f.get());
    EXPECT_NE(d, nullptr);
    return d ? MontarPlanoVenda(venda, *d, {}) : ResultadoPlanoVenda::NaoConfirmado;
  }
  static void Celula(TmovConPag& f, int linha, int coluna, const QString& texto) {
    DefinirCelula(f.gPar, linha, coluna, texto);
  }
  // Receipt mode over a typed condition.
  static void Receber(TmovConPag& f, const QString& condicao) {
    if (!condicao.isEmpty()) f.NovaCondicao(condicao);
    f.bRecClick();
  }
  QString Parcelas() {
    return Texto("select coalesce(string_agg(numpar || ':' || vlrpag::float8 || ':' || coalesce(pag, 0) || ':' || "
                 "coalesce(codforpag, 0), ' ' order by codrec, numpar), '') from parrec where codrec > 100");
  }
  DialogosRoteiro dialogos;
};

TEST_F(ConPagBanco, CondicoesDoTipoDeDocumento) {
  Fechar(20, [](TmovConPag& f) {
    QStringList nomes;
    for (const CondicaoLista& c : f.Condicoes()) nomes << c.ConPag;
    EXPECT_EQ(nomes, (QStringList{"A Vista", "30/60"}));
    ASSERT_EQ(f.Plano().size(), 1u);
    EXPECT_EQ(f.Plano()[0].ValPar, Decimal(100));
    f.NovaCondicao("30/60/90");
    EXPECT_EQ(f.Condicoes().back().cod, 5000);
    ASSERT_EQ(f.Plano().size(), 3u);
    EXPECT_EQ(f.Plano()[2].ValPar, *Decimal::LerSimples(QStringLiteral("33.34")));
    EXPECT_EQ(f.Plano()[0].DatVen, QDate(2026, 7, 1));
    EXPECT_EQ(f.Plano()[0].Emi, "Cliente Sete");
    // A due date typed sets the days.
    Celula(f, 0, ColParDatVen, "11/06/2026");
    EXPECT_EQ(f.Plano()[0].Dia, 10);
  }, false);
}

TEST_F(ConPagBanco, TrocoEExcluirParcela) {
  Fechar(20, [](TmovConPag& f) {
    Receber(f, "0/30");
    EXPECT_FALSE(f.bExcPar->isHidden());
    Celula(f, 0, ColParBan, "999");
    f.gPar->setCurrentCell(0, ColParValPar);
    Celula(f, 0, ColParValPar, "120,00");
    QCoreApplication::processEvents();
    EXPECT_EQ(f.eTro->text(), "20,00");
    Celula(f, 0, ColParValPar, "90,00");
    QCoreApplication::processEvents();
    EXPECT_EQ(f.eTro->text(), "");
    f.gPar->setCurrentCell(1, ColParBan);
    f.bExcPar->click();
    ASSERT_EQ(f.Plano().size(), 1u);
    EXPECT_EQ(f.Plano()[0].ValPar, Decimal(90));
  }, false);
}

TEST_F(ConPagBanco, DinheiroCemNoCaixaPadrao) {
  Config("CodCaiPad", "5");
  EXPECT_EQ(Fechar(20, [](TmovConPag& f) {
              Receber(f, QString());
              Celula(f, 0, ColParBan, "999");
            }),
            ResultadoPlanoVenda::Gravado);
  EXPECT_EQ(Parcelas(), "1:100:1:3");
  EXPECT_EQ(Texto("select codcli || ' ' || doc from receber where cod > 100"), "7 Ped 20");
  EXPECT_EQ(Texto("select sal::float8 from cc where cod = 5"), "100");
  EXPECT_EQ(Texto("select bai || ' ' || conrec from pedsai where cod = 20"), "1 1");
}

TEST_F(ConPagBanco, MetadeDinheiroMetadeACredito) {
  Fechar(20, [](TmovConPag& f) {
    Receber(f, "0/30");
    Celula(f, 0, ColParBan, "999");
  });
  EXPECT_EQ(Parcelas(), "1:50:1:2 2:50:0:0");
}

TEST_F(ConPagBanco, TotalDasParcelasAUmCentavo) {
  Fechar(20, [](TmovConPag& f) {
    Receber(f, QString());
    Celula(f, 0, ColParBan, "999");
    Celula(f, 0, ColParValPar, "99,98");
  }, true, {"Total das parcelas diferente do total do pedido"});
  EXPECT_EQ(Parcelas(), "");
  EXPECT_EQ(Texto("select bai || ' ' || conrec from pedsai where cod = 20"), "0 0");
  Fechar(20, [](TmovConPag& f) {
    Receber(f, QString());
    Celula(f, 0, ColParBan, "999");
    Celula(f, 0, ColParValPar, "99,99");
  });
  EXPECT_EQ(Parcelas(), "1:99.99:1:2");
}

TEST_F(ConPagBanco, AgrupadoDuasVendasUmaLinhaDeDinheiro) {
  Config("AgrRec", "1");
  Config("CodCaiPad", "5");
  Fechar(21, [](TmovConPag& f) {
    f.AgruparVenda();
    f.InserirVendas("22");
    EXPECT_EQ(f.ValBru, Decimal(100));
    Receber(f, QString());
    ASSERT_EQ(f.Plano().size(), 1u);
    Celula(f, 0, ColParBan, "999");
  });
  EXPECT_EQ(Contar("select count(*) from receber where cod > 100"), 2);
  EXPECT_EQ(Parcelas(), "1:60:1:3 1:40:1:3");
  EXPECT_EQ(Texto("select sal::float8 from cc where cod = 5"), "100");
}

TEST_F(ConPagBanco, AgrupadoContaDoCaixaDaCategoria) {
  Config("AgrRec", "1");
  Config("CodCatPad", "2");
  Config("CodCaiPad", "7");
  Fechar(20, [](TmovConPag& f) {
    Receber(f, QString());
    Celula(f, 0, ColParBan, "999");
  });
  EXPECT_EQ(Texto("select codcat || ' ' || uticai || ' ' || sal::float8 from cc where cod = 7"), "2 1 100");
  EXPECT_EQ(Parcelas(), "1:100:1:3");
}

TEST_F(ConPagBanco, AgrupadoSemCaixaNaCategoriaRecusa) {
  Config("AgrRec", "1");
  Config("CodCatPad", "2");
  Config("CodCaiPad", "70");
  Fechar(20, [](TmovConPag& f) {
    Receber(f, QString());
    Celula(f, 0, ColParBan, "999");
  }, true, {"não existe um Caixa 70 marcado como a opção \"É um Caixa\"|-Cadastre uma Conta com o Código 70"});
  EXPECT_EQ(Parcelas(), "");
  EXPECT_EQ(Texto("select bai || ' ' || conrec from pedsai where cod = 20"), "0 0");
}

TEST_F(ConPagBanco, ChequesNumeradosEmSequencia) {
  Fechar(20, [](TmovConPag& f) {
    Receber(f, "0/30/60");
    Celula(f, 0, ColParBan, "341");
    Celula(f, 0, ColParAge, "0101");
    Celula(f, 0, ColParCon, "55-1");
    Celula(f, 0, ColParChe, "1234");
    f.gPar->setCurrentCell(0, ColParEmi);
    f.EnterNaUltimaColuna();
    QStringList cheques;
    for (const LinhaPlano& l : f.Plano()) cheques << QString("%1/%2/%3/%4").arg(l.CodBan).arg(l.Age, l.Con, l.Che);
    EXPECT_EQ(cheques, (QStringList{"341/0101/55-1/1234", "341/0101/55-1/1235", "341/0101/55-1/1236"}));
    EXPECT_EQ(f.gPar->currentRow(), 1);
  });
  EXPECT_EQ(Texto("select string_agg(ch || ':' || con, ' ' order by ch) from chrec"), "1234:0 1235:0 1236:0");
  EXPECT_EQ(Parcelas(), "1:33.33:1:1 2:33.33:1:1 3:33.34:1:1");
}

TEST_F(ConPagBanco, VendaAlteradaEmOutroComputador) {
  Fechar(20, [this](TmovConPag& f) {
    Receber(f, QString());
    Celula(f, 0, ColParBan, "999");
    Preparar("update pedsai set valliq = 90 where cod = 20");
  }, true, {"Venda alterada em outro computador ou usuario"});
  EXPECT_EQ(Parcelas(), "");
}

// Another workstation changes the listed sale after the dialog read it and
// before "Confirma": a sale given its receivable is refused by the plan,
// written first on the sale locked ("ReCriar Parcelas"' words); a value
// changed meanwhile by the receipt, which decides on the sale locked in its
// own transaction.  Nothing is written either way (no stock posted, no
// second receivable, no cash).
TEST_F(ConPagBanco, VendaMudadaEmOutraEstacaoRecusaSobBloqueio) {
  struct Caso {
    const char* agrupado;
    const char* outra;
    const char* mensagem;
  } casos[] = {
      {"0", "update pedsai set conrec = 1 where cod = 20", "Venda já baixada"},
      {"0", "update pedsai set valliq = 90 where cod = 20", "Venda alterada em outro computador ou usuario"},
      {"1", "update pedsai set valliq = 90 where cod = 20", "Venda alterada em outro computador ou usuario"},
  };
  Config("CodCaiPad", "5");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.outra) + " agrupado " + c.agrupado);
    Config("AgrRec", c.agrupado);
    Preparar("update pedsai set conrec = 0, valliq = 100 where cod = 20");
    Fechar(20, [&](TmovConPag& f) {
      Receber(f, QString());
      Celula(f, 0, ColParBan, "999");
      OutraConexao()->ExecSQL(c.outra);
    }, true, {c.mensagem});
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(Texto("select bai from pedsai where cod = 20"), "0");
    EXPECT_EQ(Contar("select count(*) from receber where cod > 100"), 0);
    EXPECT_EQ(Texto("select sal::float8 from cc where cod = 5"), "0");
  }
}

TEST_F(ConPagBanco, FalhaNoUltimoRecebimentoNaoDeixaNada) {
  Config("AgrRec", "1");
  conexao->ExecSQL("create function falha_chxrec() returns trigger language plpgsql as "
                   "$$ begin raise exception 'falha injetada'; end $$");
  conexao->ExecSQL("create trigger falha_chxrec before insert on chxrec for each row execute function falha_chxrec()");
  Fechar(20, [](TmovConPag& f) {
    Receber(f, "0/30");
    Celula(f, 0, ColParBan, "999");
    Celula(f, 1, ColParBan, "341");
    Celula(f, 1, ColParChe, "77");
  }, true, {"falha injetada"});
  EXPECT_EQ(Texto("select bai || ' ' || conrec from pedsai where cod = 20"), "0 0");
  EXPECT_EQ(Contar("select count(*) from receber where cod > 100"), 0);
  EXPECT_EQ(Contar("select count(*) from chrec"), 0);
  EXPECT_EQ(Texto("select sal::float8 from cc where cod = 5"), "0");
}

TEST_F(ConPagBanco, ChequeAntigoPendenteNaoELigado) {
  Preparar("insert into chrec (cod, con, ch, vlr) values (900, -1, '5', 10)");
  Fechar(20, [](TmovConPag& f) {
    Receber(f, QString());
    Celula(f, 0, ColParBan, "341");
    Celula(f, 0, ColParChe, "88");
  });
  EXPECT_EQ(Texto("select con from chrec where cod = 900"), "-1");
  EXPECT_EQ(Contar("select count(*) from chxrec where codchrec = 900"), 0);
  EXPECT_EQ(Contar("select count(*) from chxrec"), 1);
}

TEST_F(ConPagBanco, AgrupamentoRecusasECodigosDigitados) {
  Fechar(20, [this](TmovConPag& f) {
    f.AgruparVenda();
    dialogos.EsperarMensagem("A venda escolhida já está nesse agrupamento.", 1);
    f.InserirVendas("20");
    dialogos.EsperarMensagem("A venda escolhida já tem financeiro", 1);
    f.InserirVendas("23");
    f.InserirVendas("12;drop table pedsai");
    EXPECT_EQ(f.VendasAgrupadas().size(), 1u);
  }, false);
  EXPECT_EQ(Contar("select count(*) from pedsai"), 4);
}

TEST_F(ConPagBanco, ConferenciasAoConfirmar) {
  // A cash row due later is refused on a sale.
  Fechar(20, [this](TmovConPag& f) {
    Receber(f, "30");
    Celula(f, 0, ColParBan, "999");
    dialogos.EsperarMensagem("Não pode informar dinheiro para parcelas a prazo.", 1);
    f.bConfirma->click();
    EXPECT_NE(f.ModalResult(), mrOk);
  }, false);
  // Two cash rows become one.
  Fechar(20, [](TmovConPag& f) {
    Receber(f, "0/0");
    Celula(f, 0, ColParBan, "999");
    Celula(f, 1, ColParBan, "999");
    Celula(f, 0, ColParValPar, "30");
    Celula(f, 1, ColParValPar, "70");
    EXPECT_TRUE(f.Confirmar());
    ASSERT_EQ(f.Plano().size(), 1u);
    EXPECT_EQ(f.Plano()[0].ValPar, Decimal(100));
  }, false);
  // Past the day limit.
  Fechar(20, [this](TmovConPag& f) {
    f.NovaCondicao("2000");
    dialogos.EsperarMensagem("Os 2000 dias ultrapassou o limite de dias:1000", 1);
    EXPECT_FALSE(f.Confirmar());
  }, false);
}

// User 1 under access control, with the rights the dialog asks for; he may
// not discount freely.
void DireitosConPagSemDesconto(TConexao& conexao) {
  const struct {
    const char* chave;
    int valor;
  } direitos[] = {{"CadPedSai.DesForFai", 0}, {"CadPedSai.VisTro", 1},     {"CadPedSai.ConPagRec", 0},
                  {"CadPed.ConPagRec", 0},    {"CadPedSai.PraForFai", 1},  {"CadPedSai.VenCreCliDiv", 1},
                  {"cadrec", 1}};
  for (const auto& d : direitos)
    conexao.ExecSQL("insert into cadastro (des, mod, cad, valdef) values ($1, 'Vendas', $1, $2)",
                    {QString::fromLatin1(d.chave), d.valor});
  ControlarAcesso = true;
  LiberarConsultasPermissao();
}

TEST_F(ConPagBanco, DescontoAcimaDoLimiteDoUsuarioNaoConfirma) {
  // An item sold with 5 % off, and a limit of 12 % for the sale.
  Preparar("insert into mercador (cod, codbar, pordesmax) values (900, 'REF9', 0);"
           "insert into itepedsa (codped, codmer, valven, valdes) values (20, 900, 95, 5)");
  Config("LimDesPedSai", "12");
  DireitosConPagSemDesconto(*conexao);
  if (FormularioRegistrado(QStringLiteral("TMovCliDev")))
    dialogos.EsperarModal("TMovCliDev", [](QWidget&) { return int(mrCancel); });
  Fechar(20, [this](TmovConPag& f) {
    ASSERT_FALSE(f.pDes->isHidden());
    // 10 % of the sale plus the item's 5 % pass the limit.
    f.ePorDes->setText("10,00");
    emit f.ePorDes->editingFinished();
    ASSERT_EQ(f.Plano().size(), 1u);
    EXPECT_EQ(f.Plano()[0].ValPar, Decimal(90));
    dialogos.EsperarMensagem("o desconto de 5% dado na ref REF9 mais o desconto da venda ultrapassa esse limite", 1);
    f.bConfirma->click();
    EXPECT_NE(f.ModalResult(), mrOk);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    // 2 % more stays within it.
    f.ePorDes->setText("2,00");
    emit f.ePorDes->editingFinished();
    EXPECT_TRUE(f.Confirmar());
  }, false);
}

TEST_F(ConPagBanco, RomaneioLeODialogoSoEnquantoEleEstaAberto) {
  QTemporaryDir trabalho;
  const QString antes = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(trabalho.path()));
  ASSERT_TRUE(EscreverProgramaFalso(trabalho.filePath("tec"), "#!/bin/sh\nexit 0\n"));
  // The companion takes the request at the program's next sleep and answers;
  // the clock moves on with each sleep.
  QByteArray pedido;
  QDateTime agora(QDate(2026, 6, 10), QTime(9, 0));
  Relogio::DefinirAgora([&agora] { return agora; });
  Relogio::DefinirDormir([&](int ms) {
    agora = agora.addMSecs(ms);
    QFile env(trabalho.filePath("TEC.ENV"));
    if (!env.open(QIODevice::ReadOnly)) return;
    pedido = env.readAll();
    env.remove();
    QFile ret(trabalho.filePath("TEC.RET"));
    if (ret.open(QIODevice::WriteOnly)) ret.write("00-00 = OK\r\n06-01 = AUT-20\r\n");
  });
  dialogos.EsperarMensagem("As condições de pagamento não estão abertas", 1);
  EXPECT_FALSE(ExecutarComandoTEC("EmitirRomaneio", ""));
  Fechar(20, [](TmovConPag& f) {
    f.NovaCondicao("30/60");
    EXPECT_TRUE(ExecutarComandoTEC("EmitirRomaneio", ""));
  }, false);
  int linhasDoPlano = 0;
  for (const QByteArray& l : pedido.split('\n')) linhasDoPlano += l.startsWith("05-") ? 1 : 0;
  EXPECT_EQ(linhasDoPlano, 3);   // the count and the two rows of the plan
  EXPECT_EQ(Texto("select auttecsof from pedsai where cod = 20"), "AUT-20");
  dialogos.EsperarMensagem("As condições de pagamento não estão abertas", 1);
  EXPECT_FALSE(ExecutarComandoTEC("EmitirRomaneio", ""));
  Relogio::DefinirDormir({});
  Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 10), QTime(9, 0)); });
  QDir::setCurrent(antes);
}

TEST_F(ConPagBanco, ImprimeChequeSoAsLinhasDeCheque) {
  const QString cidade = RegCli.Diverso.cidade;
  RegCli.Diverso.cidade = QStringLiteral("Maringá");
  QFile formatos(pasta->Arquivo("BemaDp32.ini"));
  ASSERT_TRUE(formatos.open(QIODevice::WriteOnly));
  formatos.write("[sistema]\r\nport=com3\r\n[Formato]\r\n001=1\r\n341=1\r\n");
  formatos.close();
  Fechar(20, [this](TmovConPag& f) {
    Receber(f, "0/30/60");
    Celula(f, 0, ColParBan, "999");
    Celula(f, 1, ColParBan, "341");
    Celula(f, 1, ColParChe, "1234");
    ASSERT_FALSE(f.bImpChe->isHidden());
    dialogos.EsperarMensagem("Porta com3 aberta com sucesso!", 1)
        .EsperarMensagem("Os dados foram enviados com sucesso.", 1)
        .EsperarMensagem("Porta Serial Liberada.", 1);
    f.bImpChe->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }, false);
  RegCli.Diverso.cidade = cidade;
  QFile diario(pasta->Arquivo("cheques/com3.txt"));
  ASSERT_TRUE(diario.open(QIODevice::ReadOnly));
  EXPECT_EQ(diario.readAll(), QByteArray("341|33,33||Maring\xC3\xA1|10062026|\r\n"));
}

TEST_F(ConPagBanco, EnterChegaAoVencimentoMascaradoDesdeOInicio) {
  Fechar(20, [](TmovConPag& f) {
    Receber(f, "30");
    QApplication::setActiveWindow(&f);
    f.gPar->setFocus();
    f.gPar->setCurrentCell(0, ColParChe);
    f.EnterNaUltimaColuna();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->inputMask().isEmpty());
    EXPECT_EQ(editor->cursorPosition(), 0);
    QTest::keyClicks(editor, "20072026");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.gPar->currentColumn(), ColParValPar);
    ASSERT_EQ(f.Plano().size(), 1u);
    EXPECT_EQ(f.Plano()[0].DatVen, QDate(2026, 7, 20));
    EXPECT_EQ(f.Plano()[0].Dia, 49);
  }, false);
}

}  // namespace
