// test-label: gui
// "Baixar" of the seller commission form: per seller a commission, its
// payable, allocation and instalments, every settled row marked; the
// refusals before anything is written; a row taken or missing meanwhile
// undoes everything; deleting the payable releases the marks; the
// listings.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "finance/payables/cadpag.h"
#include "finance/payables/exclusao_pagar.h"
#include "foundation/db/conexao.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ui/dbgrid_new.h"
#include "reports/engine/rsof1.h"
#include "sales/reports/commissions/baixa_comissao.h"
#include "sales/reports/commissions/tests/banco_comissao.h"
#include "testsupport/saida_gravada.h"

namespace {

class BaixaComissaoTeste : public ComissaoBanco {
protected:
  void SetUp() override {
    ComissaoBanco::SetUp();
    if (HasFatalFailure()) return;
    Opcoes("ValPad=3\r\nPlaCon=1.01");
    Preparar("insert into categori (cod, cat) values (1, 'Loja');"
             "insert into placon (cod, codseq, placon) values (7, '1.01', 'Comissões');"
             "insert into vendedor (cod, ven) values (700, 'Caio')");
    // Ana 50 on sale 10; Beto 20 on sale 11 and 20 as auxiliary of sale 10;
    // Caio (code 700, no supplier) 15 as auxiliary of sale 11.
    Venda(10, 1, "1000");
    Venda(11, 2, "500", "porcom = 4", "2026-05-06");
    Preparar("insert into venven (cod, codpedsai, codven, porcom, codcom) values (100, 10, 2, 2, 0), (103, 11, 700, 3, 0)");
  }
  // Settles the list from "Baixar" with the payment date, answering the
  // print reminder "Não"; depois queues the answers that follow.
  void Baixar(tmovComVen2& f, const std::function<void()>& depois = {}) {
    f.eDatPag->setText("15/06/2026");
    dialogos.EsperarMensagem("Confirma?", 1);
    dialogos.EsperarMensagem("Deseja imprimi-lo?", 2);
    if (depois) depois();
    f.Button2->click();
  }
  QString Comissoes() {
    return Texto("select coalesce(string_agg(codven || ':' || val::float8 || ':' || dat || ':' || coalesce(codpag::text, '-') "
                 "|| ':' || forcal || ':' || coalesce(trim(divpra), ''), ' ' order by codven), '') from comissao");
  }
  QString Pagares() {
    return Texto("select coalesce(string_agg(coalesce(p.codfor::text, '-') || ':' || trim(p.doc) || ':' || p.tipcodmov || ':' "
                 "|| p.datemi || ':' || p.datlan || ':' || coalesce(p.codcat::text, '-') || ':' || "
                 "(p.codmov = c.cod)::text, ' ' order by c.codven), '') from pagar p join comissao c on c.codpag = p.cod");
  }
  QString Parcelas() {
    return Texto("select coalesce(string_agg(c.codven || '/' || trim(pp.numpar) || ':' || pp.vlrpag::float8 || ':' || pp.datven "
                 "|| ':' || pp.pag, ' ' order by c.codven, pp.numpar), '') from parpag pp join comissao c on c.codpag = pp.codpag");
  }
  QString Marcas() {
    return Texto("select (select string_agg(p.cod || '=' || coalesce((select codven from comissao where cod = p.codcom)::text, "
                 "p.codcom::text), ' ' order by p.cod) from pedsai p) || ' | ' || (select string_agg(v.cod || '=' || "
                 "coalesce((select codven from comissao where cod = v.codcom)::text, v.codcom::text), ' ' order by v.cod) from venven v)");
  }
  // Everything a settlement writes.
  QString Tudo() {
    return Comissoes() + " # " + Texto("select count(*) || '/' || (select count(*) from parpag) || '/' || "
                                       "(select count(*) from movplaco) || '/' || (select count(*) from comvenparrec) from pagar") +
           " # " + Marcas();
  }
};

TEST_F(BaixaComissaoTeste, DoisVendedoresEUmCodigoAltoGeramComissoesPagaresEMarcas) {
  // The administrator lets her keep the payables.
  MudarDireito("CadPag", 1);
  MudarDireito("CadPag.Exc", 1);
  int aberto = 0;
  PeloMenu([&](tmovComVen2& f) {
    f.Button1->click();
    f.eCodCatPag->EditCodigo()->setText("1");
    Baixar(f, [&] {
      dialogos.EsperarMensagem("Baixa efetuada", 1);
      dialogos.EsperarModal("TCadPag", [&](QWidget& w) {
        aberto = static_cast<TCadPag&>(w).CodigoConta();
        return int(mrOk);
      });
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    // Listed again: nothing is pending.
    EXPECT_EQ(f.tComVen->RecordCount(), 0);
  });
  EXPECT_EQ(Comissoes(), QString("1:50:2026-06-15:%1:0: 2:40:2026-06-15:%2:0: 700:15:2026-06-15:%3:0:")
                             .arg(Texto("select codpag from comissao where codven = 1"),
                                  Texto("select codpag from comissao where codven = 2"),
                                  Texto("select codpag from comissao where codven = 700")));
  EXPECT_EQ(Pagares(),
            "1:Comis:" + Texto("select cod from comissao where codven = 1") + ":3:2026-06-15:2026-06-10:1:true 2:Comis:" +
                Texto("select cod from comissao where codven = 2") + ":3:2026-06-15:2026-06-10:1:true -:Comis:" +
                Texto("select cod from comissao where codven = 700") + ":3:2026-06-15:2026-06-10:1:true");
  EXPECT_EQ(Parcelas(), "1/001:50:2026-06-15:0 2/001:40:2026-06-15:0 700/001:15:2026-06-15:0");
  EXPECT_EQ(Texto("select string_agg(m.codplacon || ':' || m.val::float8 || ':' || m.tipmov || ':' || m.dat, ' ' "
                  "order by c.codven) from movplaco m join comissao c on c.codpag = m.codmov"),
            "7:50:2:2026-06-15 7:40:2:2026-06-15 7:15:2:2026-06-15");
  EXPECT_EQ(Marcas(), "10=1 11=2 | 100=2 103=700");
  EXPECT_EQ(aberto, Contar("select codpag from comissao where codven = 700"));

  // Deleting a payable in the payables register releases its rows.
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  dialogos.EsperarMensagem("Comissão não Paga", 1);
  EXPECT_TRUE(ExcluirContaPagar(Contar("select codpag from comissao where codven = 2"), true));
  EXPECT_EQ(Marcas(), "10=1 11=0 | 100=0 103=700");
  EXPECT_EQ(Contar("select count(*) from comissao where codven = 2"), 0);
}

TEST_F(BaixaComissaoTeste, RecusasAntesDeGravar) {
  const QString antes = Tudo();
  PeloMenu([&](tmovComVen2& f) {
    f.Button1->click();
    f.rbAmb->click();
    f.Button1->click();
    dialogos.EsperarMensagem("Para baixar a comissão deve-se selecionar a opção \"à Pagar\"", 1);
    f.eDatPag->setText("15/06/2026");
    f.Button2->click();
    f.rbAPag->click();
    f.Button1->click();
    f.eDatPag->setText("31/02/2026");
    dialogos.EsperarMensagem("Redigitar", 1);
    f.Button2->click();
    f.eDatPag->setText("15/06/2026");
    dialogos.EsperarMensagem("Confirma?", 2);
    f.Button2->click();
    f.gCom->SelectAll(0);
    dialogos.EsperarMensagem("Confirma?", 1);
    dialogos.EsperarMensagem("Deseja imprimi-lo?", 2);
    dialogos.EsperarMensagem("Nenhum pedido selecionado", 1);
    f.Button2->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Tudo(), antes);
}

TEST_F(BaixaComissaoTeste, SemGerarPagarSoComissoesEMarcas) {
  Opcoes("ValPad=3\r\nNaoGerPag=1");
  PeloMenu([&](tmovComVen2& f) {
    f.Button1->click();
    f.eDatPag->setText("15/06/2026");
    dialogos.EsperarMensagem("Baixando sem pagamento", 2);
    f.Button2->click();
    dialogos.EsperarMensagem("Baixando sem pagamento", 1);
    dialogos.EsperarMensagem("Confirma?", 1);
    dialogos.EsperarMensagem("Deseja imprimi-lo?", 2);
    dialogos.EsperarMensagem("Baixa efetuada", 1);
    f.Button2->click();   // no register form
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Comissoes(), "1:50:2026-06-15:-:0: 2:40:2026-06-15:-:0: 700:15:2026-06-15:-:0:");
  EXPECT_EQ(Tudo().section(" # ", 1), "0/0/0/0 # 10=1 11=2 | 100=2 103=700");
}

// A sale deleted, or settled by another workstation, after the list was
// made: nothing of the settlement stays.
TEST_F(BaixaComissaoTeste, VendaSumidaOuBaixadaEmOutraEstacaoDesfazTudo) {
  const QString antes = Tudo();
  PeloMenu([&](tmovComVen2& f) {
    f.Button1->click();
    Preparar("delete from pedsai where cod = 11");
    Baixar(f, [&] { dialogos.EsperarMensagem("Pedido não encontrado.|Número: 11", 1); });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  Preparar("insert into pedsai (cod, codven, codcli, dat, bai, valbru, valliq, codcom, porcom) "
           "values (11, 2, 1, '2026-05-06', 1, 500, 500, 0, 4)");
  EXPECT_EQ(Tudo(), antes);
  PeloMenu([&](tmovComVen2& f) {
    f.Button1->click();
    std::unique_ptr<TConexao> outra = OutraConexao();
    outra->ExecSQL("update venven set codcom = 99 where cod = 100");
    Baixar(f, [&] { dialogos.EsperarMensagem("A venda 10 já foi baixada em outra baixa.", 1); });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(Tudo(), QString(antes).replace("100=0", "100=99"));
}

// Cash and term instalments of the payable by the day offsets.
TEST_F(BaixaComissaoTeste, ParcelasAVistaEAPrazo) {
  struct Caso {
    const char* divPra;
    const char* vista;
    const char* prazo;
    const char* parcelas;
    int forCal = 1;
    const char* comissao = nullptr;   // the commission when not vista + prazo
  } casos[] = {
      {"30,60", "20", "100", "1/001:20:2026-06-10:0 1/002:50:2026-07-10:0 1/003:50:2026-08-10:0"},
      {"30,60,90", "0", "100", "1/001:0:2026-06-10:0 1/002:33.33:2026-07-10:0 1/003:33.33:2026-08-10:0 1/004:33.34:2026-09-10:0"},
      {"", "20", "100", "1/001:20:2026-06-10:0 1/002:100:2026-06-10:0"},
      {"30", "20", "0", "1/001:20:2026-06-10:0"},
      // 79,80 at 3 % twice: the commission and its instalments in cents,
      // rounded once from the seller's sum (4,788), adding up to it.
      {"30,60", "2.394", "2.394", "1/001:2.39:2026-06-10:0 1/002:1.2:2026-07-10:0 1/003:1.2:2026-08-10:0", 1, "4.79"},
      {"", "2.394", "0", "1/001:2.39:2026-06-10:0", 0, "2.39"},
  };
  for (const Caso& c : casos) {
    Preparar("delete from parpag; delete from movplaco; delete from pagar; delete from comissao; update pedsai set codcom = 0");
    PedidoBaixaComissao p;
    p.opcoes = PadroesComissaoVendedor();
    p.opcoes.ForCal = c.forCal;
    p.opcoes.DivPra = QString::fromLatin1(c.divPra);
    p.opcoes.PlaCon = QStringLiteral("9.99");
    ASSERT_TRUE(DiasPrazoComissao(p.opcoes.DivPra, p.dias));
    p.data = QDate(2026, 6, 10);
    LinhaComissao vista, prazo;
    vista.CodVen = prazo.CodVen = 1;
    vista.CodPedSai = 10;
    vista.VisPra = QStringLiteral("Vista");
    vista.ValCom = *Decimal::LerSimples(QString::fromLatin1(c.vista));
    prazo.CodPedSai = 11;
    prazo.VisPra = QStringLiteral("Prazo");
    prazo.ValCom = *Decimal::LerSimples(QString::fromLatin1(c.prazo));
    p.linhas = {vista, prazo};
    const ResultadoBaixaComissao r = BaixarComissoes(p);
    ASSERT_TRUE(r.feita) << r.texto.toStdString();
    EXPECT_EQ(Parcelas(), QString::fromLatin1(c.parcelas)) << c.divPra;
    EXPECT_EQ(Texto("select trim(divpra) || ':' || forcal || ':' || locind || ':' || unival from comissao"),
              QString::fromLatin1(c.divPra) + QStringLiteral(":%1:0:0").arg(c.forCal));
    const Decimal soma = *Decimal::LerSimples(QString::fromLatin1(c.vista)) + *Decimal::LerSimples(QString::fromLatin1(c.prazo));
    EXPECT_EQ(Texto("select val::float8 || '=' || (select sum(vlrpag)::float8 from parpag) from comissao"),
              QStringLiteral("%1=%1").arg(c.comissao ? QString::fromLatin1(c.comissao) : soma.TextoSimples()))
        << c.divPra;
    // The chart-of-accounts sequence names no account.
    EXPECT_EQ(Texto("select coalesce(codplacon::text, '-') from movplaco"), "-");
  }
}

// By received instalment: the sale's seller marks the instalment, the
// auxiliary seller gets a row of his own; deleting the payables makes every
// share pending again.
TEST_F(BaixaComissaoTeste, PorParcelaMarcaEEstornoLibera) {
  Opcoes("BasRec=1");
  Preparar("update pedsai set porcom = 5 where cod = 10;"
           "insert into receber (cod, codped, codcli) values (7, 10, 1);"
           "insert into parrec (cod, codrec, numpar, datven, datpag, pag, vlrpag, codcom) values "
           "(70, 7, '1/1', '2026-05-10', '2026-05-12', 1, 1000, 0)");
  PeloMenu([&](tmovComVen2& f) {
    f.Button1->click();
    EXPECT_EQ(Lista(f), "1:10:50:Pen* 2:10:20:Pen*");
    // Without the right to the payables the register does not open.
    Baixar(f, [&] { dialogos.EsperarMensagem("Baixa efetuada", 1); });
    EXPECT_EQ(f.tComVen->RecordCount(), 0);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  MudarDireito("CadPag.Exc", 1);
  EXPECT_EQ(Texto("select string_agg(distinct tipcodmov::text, ',') from pagar where doc like 'Comis:%'"), "11");
  EXPECT_EQ(Texto("select (select codven from comissao where cod = parrec.codcom) from parrec where cod = 70"), "1");
  EXPECT_EQ(Texto("select string_agg(c.codven || ':' || c.codparrec || ':' || (m.codven = c.codven)::text, ' ') "
                  "from comvenparrec c join comissao m on m.cod = c.codcom"),
            "2:70:true");
  for (int vendedor : {1, 2}) {
    dialogos.EsperarMensagem("Confirma Exclusão?", 1);
    dialogos.EsperarMensagem("Comissão não Paga", 1);
    EXPECT_TRUE(ExcluirContaPagar(Contar(QString("select codpag from comissao where codven = %1").arg(vendedor)), true));
  }
  EXPECT_EQ(Contar("select count(*) from comvenparrec") + Contar("select codcom from parrec where cod = 70"), 0);
  PeloMenu([&](tmovComVen2& f) {
    f.Button1->click();
    EXPECT_EQ(Lista(f), "1:10:50:Pen* 2:10:20:Pen*");
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// Another workstation settles a share of the instalment after the list was
// made, by either commission form: nothing of this settlement stays.
TEST_F(BaixaComissaoTeste, ParcelaBaixadaEmOutraEstacaoDesfazTudo) {
  Opcoes("BasRec=1");
  Preparar("update pedsai set porcom = 5 where cod = 10;"
           "insert into receber (cod, codped, codcli) values (7, 10, 1);"
           "insert into parrec (cod, codrec, numpar, datven, datpag, pag, vlrpag, codcom) values "
           "(70, 7, '1/1', '2026-05-10', '2026-05-12', 1, 1000, 0)");
  const char* outras[] = {"insert into comvenparrec (codven, codparrec, codcom) values (2, 70, 99)",
                          "insert into comparrec (codven, codparrec, codcom) values (1, 70, 98)"};
  for (const char* outra : outras) {
    PeloMenu([&](tmovComVen2& f) {
      f.Button1->click();
      ASSERT_EQ(Lista(f), "1:10:50:Pen* 2:10:20:Pen*");
      OutraConexao()->ExecSQL(outra);
      Baixar(f, [&] { dialogos.EsperarMensagem("A venda 10 já foi baixada em outra baixa.", 1); });
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    });
    EXPECT_EQ(Comissoes(), "") << outra;
    EXPECT_EQ(Texto("select codcom from parrec where cod = 70"), "0");
    EXPECT_EQ(Contar("select count(*) from pagar") + Contar("select count(*) from comvenparrec where codcom <> 99"), 0);
    Preparar("delete from comvenparrec; delete from comparrec");
  }
}

class ListagemComissaoTeste : public BaixaComissaoTeste {
protected:
  void SetUp() override {
    BaixaComissaoTeste::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(DesviarLayoutParaArquivo(*pasta, "ini/movComVen2.ini", "comissao.txt"));
    Preparar("insert into itepedsa (codped, codmer, quaven, valven, valcus) values (10, 1, 4, 250, 120);"
             "alter table pedsai add column plavei character(8);"
             "update pedsai set plavei = 'ABC1D23' where cod = 10");
  }
};

TEST_F(ListagemComissaoTeste, DetalhadaResumidaEComPlaca) {
  PeloMenu([&](tmovComVen2& f) {
    f.Button1->click();
    f.eDatPag->setText("15/06/2026");
    // Caio's only row unticked: he is not in the totals.
    ASSERT_TRUE(f.tComVen->Locate("CodVenVen", 103));
    QTest::keyClick(f.gCom, Qt::Key_Space);
    f.cbImpCus->setChecked(true);
    CompararComDourado(TextoImpressoPelaPrevia(f.bImpDet), "sales/reports/commissions/tests/dados/comissao_detalhada.txt");
    EXPECT_TRUE(f.Impresso());
    f.cbImpVal->setChecked(false);
    f.cbImpCus->setChecked(false);
    CompararComDourado(TextoImpressoPelaPrevia(f.bImpDet), "sales/reports/commissions/tests/dados/comissao_placa.txt");
    CompararComDourado(TextoImpressoPelaPrevia(f.bImpRes), "sales/reports/commissions/tests/dados/comissao_resumida.txt");
    // Printed since the list was made: "Baixar" does not remind.
    dialogos.EsperarMensagem("Confirma?", 2);
    f.Button2->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
