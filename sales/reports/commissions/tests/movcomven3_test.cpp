// test-label: gui
// "Financeiro > Comissão Vendedor 3" opened from the main menu: its options
// file, the run by sale (consignment left out, cash or term index, main and
// auxiliary sellers, situations) and by received instalment (the group's
// sales, the marks of both commission forms), the seller-wide ticking, the
// listings, and "Baixar" into payables with its instalments and marks,
// undone by deleting the payable.
#include <gtest/gtest.h>

#include <QGroupBox>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTest>

#include "finance/payables/exclusao_pagar.h"
#include "foundation/db/conexao.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/edit_find.h"
#include "foundation/ini/perfil.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/getcon.h"
#include "sales/reports/commissions/movcomven3.h"
#include "sales/reports/commissions/tests/banco_comissao.h"

namespace {

const QStringList kMenuComissaoVendedor3 = {"Financeiro", "Comissão Vendedor 3"};

class MovComVen3Teste : public ComissaoBanco {
protected:
  void SetUp() override {
    ComissaoBanco::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into vendedor (cod, ven) values (3, 'Caio'), (450, 'Duda');"
             "insert into categori (cod, cat) values (1, 'Loja')");
  }
  // A sale not in consignment.
  void VendaV3(int cod, int vendedor, const QString& valor, const QString& extra = {}, const QString& dat = "2026-05-05") {
    Venda(cod, vendedor, valor, extra.isEmpty() ? QStringLiteral("vencon = 1") : extra + QStringLiteral(", vencon = 1"), dat);
  }
  void PeloMenu3(const std::function<void(tmovComVen3&)>& acao, const QString& inicio = "01/05/2026",
                 const QString& fim = "31/05/2026") {
    AbrirPeloMenuPrincipal(kMenuComissaoVendedor3, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<tmovComVen3*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      f->eDatIni->setText(inicio);
      f->eDatFin->setText(fim);
      acao(*f);
    });
  }
  // "seller:sale:commission:cash-or-term:state" of every row, "*" when ticked.
  static QString Linhas(tmovComVen3& f) {
    QStringList r;
    for (int i = 1; i <= f.tComVen->RecordCount(); ++i) {
      f.tComVen->SetRecNo(i);
      const auto c = [&](const char* n) { return f.tComVen->FieldByName(QLatin1String(n)); };
      const QModelIndex situacao =
          f.gCom->model()->index(i - 1, f.gCom->ColunaDoCampo(QStringLiteral("CodCom")));
      r << c("CodVen")->AsString() + u':' + c("CodPedSai")->AsString() + u':' +
               c("ValCom")->AsCurrency().TextoSimples() + u':' + c("VisPra")->AsString() + u':' +
               static_cast<QStyledItemDelegate*>(f.gCom->itemDelegateForColumn(situacao.column()))
                   ->displayText(situacao.data(), QLocale()) +
               (c("Sel")->AsBoolean() ? QStringLiteral("*") : QString());
    }
    return r.join(u' ');
  }
  static QString Somas(tmovComVen3& f) {
    QStringList r;
    for (int i = 0; i < f.sgSom->rowCount(); ++i) {
      QStringList celulas;
      for (int c = 0; c < 5; ++c) celulas << (f.sgSom->item(i, c) ? f.sgSom->item(i, c)->text().trimmed() : QString());
      r << celulas.join(u'|');
    }
    return r.join(QStringLiteral(" / "));
  }
  void Baixar3(tmovComVen3& f, const std::function<void()>& depois = {}) {
    f.eDatPag->setText("15/06/2026");
    dialogos.EsperarMensagem("Confirma?", 1);
    dialogos.EsperarMensagem("Deseja imprimi-lo?", 2);
    if (depois) depois();
    f.Button2->click();
  }
  QString Parcelas3() {
    return Texto("select coalesce(string_agg(c.codven || '/' || trim(pp.numpar) || ':' || pp.vlrpag::float8 || ':' || pp.datven, "
                 "' ' order by c.codven, pp.numpar), '') from parpag pp join comissao c on c.codpag = pp.codpag");
  }
  QString Pagares3() {
    return Texto("select coalesce(string_agg(c.codven || ':' || coalesce(p.codfor::text, '-') || ':' || "
                 "(trim(p.doc) = 'Comis:' || c.cod)::text || ':' || p.tipcodmov || ':' || coalesce(p.codcat::text, '-') || "
                 "':' || (p.codmov = c.cod)::text || ':' || c.val::float8, ' ' order by c.codven), '') "
                 "from pagar p join comissao c on c.codpag = p.cod");
  }
  // Everything a settlement writes.
  QString Gravado3() {
    return Texto("select (select count(*) from comissao) || '/' || (select count(*) from pagar) || '/' || "
                 "(select count(*) from parpag) || '/' || (select count(*) from movplaco) || '/' || "
                 "(select count(*) from comparrec) || '/' || (select count(*) from pedsai where codcom >= 1) || '/' || "
                 "(select count(*) from venven where codcom >= 1)");
  }
  // Sales of May (all but 14 and 15 earn): 10 of Ana, term by its plan, with
  // Beto at 2 %; 11 of Beto at the sale's 5 %; 12 of Ana whose exchange
  // credit leaves a negative base, with Beto's negative share; 13 of Ana
  // settled; 14 in consignment; 15 not posted; 16 on account without its
  // receivable; 17 of an unregistered seller.
  void VendasV3() {
    Opcoes("ForCal=1\r\nValIndVis=2\r\nValIndPra=4");
    VendaV3(10, 1, "1000");
    VendaV3(11, 2, "500", "porcom = 5", "2026-05-06");
    VendaV3(12, 1, "100", "valdestro = 150");
    VendaV3(13, 1, "200", "codcom = 7");
    Venda(14, 1, "300", "vencon = 0");
    VendaV3(15, 1, "800", "bai = 0");
    VendaV3(16, 1, "100", "conrec = 1");
    VendaV3(17, 9, "100");
    Preparar("insert into parped (codped, dat) values (10, '2026-06-30');"
             "insert into venven (cod, codpedsai, codven, porcom, codcom) values (100, 10, 2, 2, 0), (101, 12, 2, 3, 0)");
  }
  // Received instalments: receivable 7 covers the group 500 (sale 30 of Ana
  // at 5 %, net 900 of gross 1000, items worth 100 of commission, with Beto
  // at 2 % and Caio at 1 %; sale 31 of Beto at 4 %, items worth 5); 70 paid
  // 250 and 73 paid 100 in May, 71 in April; receivable 8 has no group.
  void RecebimentosV3(const QString& opcoes = "BasRec=1") {
    Opcoes(opcoes);
    VendaV3(30, 1, "1000", "porcom = 5, valliq = 900, codpedsairec = 500");
    VendaV3(31, 2, "100", "porcom = 4, codpedsairec = 500");
    Preparar("insert into itepedsa (codped, porcom, valven, quaven, valcus) values (30, 10, 100, 10, 1), (31, 5, 100, 1, 1);"
             "insert into venven (cod, codpedsai, codven, porcom) values (110, 30, 2, 2), (111, 30, 3, 1);"
             "insert into receber (cod, codped, codcli, codpedsairec) values (7, 31, 1, 500), (8, 30, 1, null);"
             "insert into parrec (cod, codrec, numpar, datven, datpag, pag, vlrpag, codcom) values "
             "(70, 7, '1/3', '2026-05-10', '2026-05-12', 1, 250, 0), (71, 7, '2/3', '2026-04-10', '2026-04-12', 1, 250, 0), "
             "(73, 7, '3/3', '2026-05-20', '2026-05-20', 1, 100, 0), (80, 8, '1/1', '2026-05-10', '2026-05-11', 1, 90, 0)");
  }
};

TEST_F(MovComVen3Teste, PorVendaSituacoesVendedoresETotais) {
  VendasV3();
  PeloMenu3([&](tmovComVen3& f) {
    EXPECT_EQ(f.windowTitle(), "Pagamento de Comissão aos Vendedores v2.1");
    // The seller's group and the period's boxes by their whole captions.
    EXPECT_EQ(f.findChild<QGroupBox*>("gbVen")->title(), "Vendedor");
    for (const auto& [caixa, legenda] : {std::pair{f.eDatIni, "Data inicial:"}, std::pair{f.eDatFin, "Data final:"}}) {
      QLabel* rotulo = nullptr;
      for (QLabel* l : f.findChildren<QLabel*>())
        if (l->buddy() == caixa) rotulo = l;
      ASSERT_NE(rotulo, nullptr) << legenda;
      EXPECT_EQ(rotulo->text(), legenda);
      EXPECT_TRUE(rotulo->isVisibleTo(&f));
    }
    EXPECT_FALSE(f.Button2->isEnabled());
    dialogos.EsperarMensagem("Não foi possível localizar Contas|dos Pedidos nºs , 16", 1);
    f.Button1->click();
    EXPECT_EQ(f.lTipMov->text(), "Dados da Venda");
    EXPECT_TRUE(f.Button2->isEnabled());
    EXPECT_EQ(Linhas(f), "1:10:40:Prazo:Pendente* 2:10:20:Prazo:Pendente* 1:12:-1:Vista:Pendente* 1:16:2:Vista:Pendente* "
                         "2:11:25:Vista:Pendente* 0:17:2:Vista:Pendente*");
    ASSERT_TRUE(f.tComVen->Locate("CodPedSai", 17));
    EXPECT_EQ(f.tComVen->FieldByName("Ven")->AsString(), "NãoEncontrado");
    ASSERT_TRUE(f.tComVen->Locate("CodVenVen", 100));
    EXPECT_EQ(f.tComVen->FieldByName("PorCom")->AsCurrency().TextoSimples(), "2");
    EXPECT_EQ(f.tComVen->FieldByName("ValLiqPedSai")->AsCurrency().TextoSimples(), "0");
    EXPECT_EQ(Somas(f), "001|Ana|1.200,00|41,00|0,00 / 002|Beto|500,00|45,00|0,00 / 000|NãoEncontrado|100,00|2,00|0,00 / "
                        "Total||1.800,00|88,00|0,00");
    // Space on one of Ana's rows unticks all of hers.
    ASSERT_TRUE(f.tComVen->Locate("CodPedSai", 12));
    QTest::keyClick(f.gCom, Qt::Key_Space);
    EXPECT_EQ(f.tComVen->FieldByName("CodPedSai")->AsInteger(), 12);
    EXPECT_EQ(Linhas(f), "1:10:40:Prazo:Pendente 2:10:20:Prazo:Pendente* 1:12:-1:Vista:Pendente 1:16:2:Vista:Pendente "
                         "2:11:25:Vista:Pendente* 0:17:2:Vista:Pendente*");
    EXPECT_EQ(Somas(f), "002|Beto|500,00|45,00|0,00 / 000|NãoEncontrado|100,00|2,00|0,00 / Total||600,00|47,00|0,00");
    // Another situation closes the rows.
    f.rbPag->click();
    EXPECT_EQ(f.tComVen->RecordCount(), 0);
    EXPECT_EQ(f.sgSom->rowCount(), 0);
    dialogos.EsperarMensagem("dos Pedidos nºs , 16", 1);
    f.Button1->click();
    EXPECT_EQ(Linhas(f), "1:13:4:Vista:Baixada*");
    f.rbAmb->click();
    f.eCodVen->setText("02");
    dialogos.EsperarMensagem("dos Pedidos nºs , 16", 1);
    f.Button1->click();
    EXPECT_EQ(Linhas(f), "2:10:20:Prazo:Pendente* 2:11:25:Vista:Pendente*");
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovComVen3Teste, OpcoesAusentesOuIndiceVazio) {
  VendaV3(10, 1, "1000");
  PeloMenu3([&](tmovComVen3& f) {
    // No file: its message, then the defaults (cash and term apart, 3 %).
    dialogos.EsperarMensagem("Arquivo ComVen.cfg não encontrado", 1);
    f.Button1->click();
    EXPECT_EQ(f.Opcoes().ForCal, 1);
    EXPECT_EQ(Linhas(f), "1:10:30:Vista:Pendente*");
    // An index saved empty reads 0, with its message, at every run.
    Opcoes("ValIndVis=\r\nValIndPra=4");
    for (int vez = 0; vez < 2; ++vez) {
      dialogos.EsperarMensagem("Erro ao Buscar Indice do Valor da Comissão a Vista", 1);
      f.Button1->click();
      EXPECT_EQ(f.tComVen->RecordCount(), 0);
    }
    // Invalid period dates stop the run.
    f.eDatIni->setText("31/02/2026");
    dialogos.EsperarMensagem("Erro ao Buscar Indice", 1);
    dialogos.EsperarMensagem("Data Inicial não é válida", 1);
    f.Button1->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovComVen3Teste, ConfigurarCompletaOArquivoEPedeODireito) {
  QFile::remove(pasta->Arquivo("ini/ComVen.cfg"));
  PeloMenu3([&](tmovComVen3& f) {
    dialogos.EsperarMensagem("Não pode configurar", 1);
    f.Button3->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    // Completed all the same, in the options' order, without the older
    // form's own key; nothing is listed.
    QFile gravado(pasta->Arquivo("ini/ComVen.cfg"));
    ASSERT_TRUE(gravado.open(QIODevice::ReadOnly));
    const QByteArray conteudo = gravado.readAll();
    CompararComDourado(conteudo, "sales/reports/commissions/tests/dados/comven3_configurado.cfg");
    EXPECT_EQ(f.tComVen->RecordCount(), 0);
    // A complete file is left as it was.
    dialogos.EsperarMensagem("Não pode configurar", 1);
    f.Button3->click();
    QFile depois(pasta->Arquivo("ini/ComVen.cfg"));
    ASSERT_TRUE(depois.open(QIODevice::ReadOnly));
    EXPECT_EQ(depois.readAll(), conteudo);
    // With the right the dialog opens on the section "parametros".
    MudarDireito("MovComVen.configurar", 1);
    QString secao;
    QString titulo;
    dialogos.EsperarModal("tgetCon", [&](QWidget& w) {
      secao = static_cast<tgetCon&>(w).section;
      titulo = w.windowTitle();
      return int(mrCancel);
    });
    f.Button3->click();
    EXPECT_EQ(secao, "parametros");
    EXPECT_EQ(titulo, "Configurar Pagamento");
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// A new shop's first configuration: "Configurar" on no file, only the cash
// index typed in the dialog, which stores its untouched option groups as
// "none chosen"; the run reads them as their defaults and lists the sale.
TEST_F(MovComVen3Teste, ConfigurarSoComOIndiceListaAVenda) {
  QFile::remove(pasta->Arquivo("ini/ComVen.cfg"));
  VendaV3(10, 1, "1000");
  MudarDireito("MovComVen.configurar", 1);
  PeloMenu3([&](tmovComVen3& f) {
    dialogos.EsperarModal("tgetCon", [](QWidget& w) {
      w.findChild<QLineEdit*>("ValIndVis")->setText("4");
      w.findChild<QLineEdit*>("ValIndPra")->setText("4");
      w.findChild<QPushButton*>("qt_fechar")->click();
      return int(mrOk);
    });
    f.Button3->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(TPerfil(pasta->Arquivo("ini/ComVen.cfg")).ReadString("parametros", "ForCal"), "-1");
    f.Button1->click();
    EXPECT_EQ(Linhas(f), "1:10:40:Vista:Pendente*");
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovComVen3Teste, PorRecebimentoOGrupoECadaVendedor) {
  RecebimentosV3();
  PeloMenu3([&](tmovComVen3& f) {
    f.Button1->click();
    EXPECT_EQ(f.lTipMov->text(), "Dados do Receber");
    // 250 of a group of 1000: Ana 5 % of 90, Caio 1 %, Beto 2 %, and Beto
    // 4 % of sale 31's 5; then 73 (100).
    EXPECT_EQ(Linhas(f), "1:30:1.125::Pendente* 2:30:0.45::Pendente* 3:30:0.225::Pendente* 2:31:0.05::Pendente* "
                         "1:30:0.45::Pendente* 2:30:0.18::Pendente* 3:30:0.09::Pendente* 2:31:0.02::Pendente*");
    ASSERT_TRUE(f.tComVen->Locate("CodParRec", 73));
    EXPECT_EQ(f.tComVen->FieldByName("NumPar")->AsString(), "3/3");
    EXPECT_EQ(f.tComVen->FieldByName("ValLiqPedSai")->AsCurrency().TextoSimples(), "100");
    EXPECT_EQ(f.tComVen->FieldByName("PorCom")->AsCurrency().TextoSimples(), "5");
    // Each row carries the instalment's value: shared, it counts per row.
    EXPECT_EQ(Somas(f), "001|Ana|350,00|1,58|0,00 / 002|Beto|700,00|0,70|0,00 / 003|Caio|350,00|0,32|0,00 / "
                        "Total||1.400,00|2,59|0,00");
    // Space toggles the seller's rows of that instalment only.
    ASSERT_TRUE(f.tComVen->Locate("CodPedSai;CodParRec", QVariantList{31, 70}));
    QTest::keyClick(f.gCom, Qt::Key_Space);
    EXPECT_EQ(Linhas(f), "1:30:1.125::Pendente* 2:30:0.45::Pendente 3:30:0.225::Pendente* 2:31:0.05::Pendente "
                         "1:30:0.45::Pendente* 2:30:0.18::Pendente* 3:30:0.09::Pendente* 2:31:0.02::Pendente*");
    // The seller typed is matched as written: "02" is no one.
    f.eCodVen->setText("02");
    f.Button1->click();
    EXPECT_EQ(f.tComVen->RecordCount(), 0);
    f.eCodVen->setText("3");
    f.Button1->click();
    EXPECT_EQ(Linhas(f), "3:30:0.225::Pendente* 3:30:0.09::Pendente*");
  });
  // Instalment 70 settled for Ana by this form, for Beto (the receivable's
  // own sale) by the older form's mark; Caio's share stays pending.
  Preparar("insert into comparrec (codven, codparrec, codcom) values (1, 70, 5);"
           "update parrec set codcom = 8 where cod = 70");
  PeloMenu3([&](tmovComVen3& f) {
    f.Button1->click();
    EXPECT_EQ(Linhas(f), "3:30:0.225::Pendente* 1:30:0.45::Pendente* 2:30:0.18::Pendente* 3:30:0.09::Pendente* 2:31:0.02::Pendente*");
    f.rbPag->click();
    f.Button1->click();
    EXPECT_EQ(Linhas(f), "1:30:1.125::Baixada* 2:30:0.45::Baixada* 2:31:0.05::Baixada*");
  });
  // An auxiliary seller's share marked by the older form.
  Preparar("insert into comvenparrec (codven, codparrec, codcom) values (3, 73, 6)");
  PeloMenu3([&](tmovComVen3& f) {
    f.Button1->click();
    EXPECT_EQ(Linhas(f), "3:30:0.225::Pendente* 1:30:0.45::Pendente* 2:30:0.18::Pendente* 2:31:0.02::Pendente*");
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// Instalments of the payable by the calculation form and the term offsets:
// Ana 100 term (sale 10 at the term index 10) and 10 cash (sale 11 at 2);
// Duda (code 450, no supplier) 10 cash as auxiliary of sale 11.
TEST_F(MovComVen3Teste, BaixaPorVendaParcelasPorDivPra) {
  const struct {
    const char* opcoes;
    const char* parcelas;
  } casos[] = {
      {"ForCal=0\r\nValIndVis=10", "1/001:150:2026-06-15 450/001:10:2026-06-15"},
      {"ValIndVis=2\r\nValIndPra=10", "1/001:10:2026-06-15 1/002:100:2026-06-15 450/001:10:2026-06-15 450/002:0:2026-06-15"},
      {"ValIndVis=2\r\nValIndPra=10\r\nDivPra=30,60",
       "1/001:10:2026-06-15 1/002:50:2026-07-15 1/003:50:2026-08-15 "
       "450/001:10:2026-06-15 450/002:0:2026-07-15 450/003:0:2026-08-15"},
      {"ValIndVis=2\r\nValIndPra=10\r\nDivPra=30,60,90",
       "1/001:10:2026-06-15 1/002:33.33:2026-07-15 1/003:33.33:2026-08-15 1/004:33.34:2026-09-15 "
       "450/001:10:2026-06-15 450/002:0:2026-07-15 450/003:0:2026-08-15 450/004:0:2026-09-15"},
  };
  VendaV3(10, 1, "1000");
  VendaV3(11, 1, "500", {}, "2026-05-06");
  Preparar("insert into parped (codped, dat) values (10, '2026-06-30');"
           "insert into venven (cod, codpedsai, codven, porcom, codcom) values (120, 11, 450, 2, 0)");
  for (const auto& c : casos) {
    Preparar("delete from parpag; delete from pagar; delete from comissao; update pedsai set codcom = 0; "
             "update venven set codcom = 0");
    Opcoes(QString::fromLatin1(c.opcoes));
    PeloMenu3([&](tmovComVen3& f) {
      f.Button1->click();
      f.eCodCat->EditCodigo()->setText("1");
      Baixar3(f, [&] { dialogos.EsperarMensagem("Baixa efetuada", 1); });
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      EXPECT_EQ(f.tComVen->RecordCount(), 0);
    });
    EXPECT_EQ(Parcelas3(), QString::fromLatin1(c.parcelas)) << c.opcoes;
  }
  EXPECT_EQ(Pagares3(), "1:1:true:3:1:true:110 450:-:true:3:1:true:10");
  EXPECT_EQ(Texto("select string_agg(codven || ':' || forcal || ':' || locind || ':' || unival || ':' || trim(divpra), ' ' "
                  "order by codven) from comissao"),
            "1:1:0:0:30,60,90 450:1:0:0:30,60,90");
  EXPECT_EQ(Texto("select string_agg(p.cod || '=' || (select codven from comissao where cod = p.codcom), ' ' order by p.cod) "
                  "from pedsai p") + " | " +
                Texto("select (select codven from comissao where cod = codcom) from venven where cod = 120"),
            "10=1 11=1 | 450");
  // No allocation row.
  EXPECT_EQ(Contar("select count(*) from movplaco"), 0);
}

TEST_F(MovComVen3Teste, RecusasAntesDeGravar) {
  VendaV3(10, 1, "1000");
  Opcoes("ValIndVis=2\r\nDivPra=30,x");
  const QString antes = Gravado3();
  PeloMenu3([&](tmovComVen3& f) {
    f.Button1->click();
    f.eDatPag->setText("15/06/2026");
    dialogos.EsperarMensagem("Dividir a Prazo inválido", 1);
    f.Button2->click();
    Opcoes("ValIndVis=2\r\nDivPra=1,2,3,4,5,6,7,8,9,10,11");
    f.Button1->click();
    dialogos.EsperarMensagem("Dividir a Prazo inválido", 1);
    f.Button2->click();
    Opcoes("ValIndVis=2");
    f.rbAmb->click();
    f.Button1->click();
    dialogos.EsperarMensagem("Existem comissões já pagas", 1);
    f.Button2->click();
    f.rbAPag->click();
    f.Button1->click();
    f.eDatPag->setText("31/02/2026");
    dialogos.EsperarMensagem("Redigitar", 1);
    f.Button2->click();
    f.eDatPag->setText("15/06/2026");
    dialogos.EsperarMensagem("Confirma?", 2);
    f.Button2->click();
    // The rows closed by a change of period: nothing to settle.
    f.eDatFin->setText("30/05/2026");
    dialogos.EsperarMensagem("Confirma?", 1);
    dialogos.EsperarMensagem("Deseja imprimi-lo?", 2);
    dialogos.EsperarMensagem("Nenhum pedido selecionado", 1);
    f.Button2->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Gravado3(), antes);
}

// By receipt: one link per seller and instalment, every row cash; a share
// taken meanwhile by another workstation undoes everything; deleting a
// payable removes its links, the shares pending again.
TEST_F(MovComVen3Teste, BaixaPorRecebimentoLigaEEstornoDesliga) {
  RecebimentosV3("BasRec=1\r\nDivPra=30");
  const QString antes = Gravado3();
  PeloMenu3([&](tmovComVen3& f) {
    f.Button1->click();
    std::unique_ptr<TConexao> outra = OutraConexao();
    outra->ExecSQL("insert into comparrec (codven, codparrec, codcom) values (3, 73, 99)");
    Baixar3(f, [&] { dialogos.EsperarMensagem("já foi baixada em outra baixa", 1); });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  Preparar("delete from comparrec");
  EXPECT_EQ(Gravado3(), antes);
  PeloMenu3([&](tmovComVen3& f) {
    f.Button1->click();
    Baixar3(f, [&] { dialogos.EsperarMensagem("Baixa efetuada", 1); });
    EXPECT_EQ(f.tComVen->RecordCount(), 0);
  });
  EXPECT_EQ(Texto("select string_agg(c.codven || ':' || c.codparrec || ':' || (m.codven = c.codven)::text, ' ' "
                  "order by c.codven, c.codparrec) from comparrec c join comissao m on m.cod = c.codcom"),
            "1:70:true 1:73:true 2:70:true 2:73:true 3:70:true 3:73:true");
  // Payables in cents: 1,575 and 0,315 are paid as 1,58 and 0,32.
  EXPECT_EQ(Parcelas3(), "1/001:1.58:2026-06-15 1/002:0:2026-07-15 2/001:0.7:2026-06-15 2/002:0:2026-07-15 "
                         "3/001:0.32:2026-06-15 3/002:0:2026-07-15");
  EXPECT_EQ(Texto("select string_agg(distinct tipcodmov::text, ',') from pagar"), "11");
  MudarDireito("CadPag.Exc", 1);
  dialogos.EsperarMensagem("Confirma Exclusão?", 1);
  dialogos.EsperarMensagem("Comissão não Paga", 1);
  EXPECT_TRUE(ExcluirContaPagar(Contar("select codpag from comissao where codven = 2"), true));
  EXPECT_EQ(Contar("select count(*) from comparrec where codven = 2"), 0);
  EXPECT_EQ(Contar("select count(*) from comparrec"), 4);
  PeloMenu3([&](tmovComVen3& f) {
    f.Button1->click();
    EXPECT_EQ(Linhas(f), "2:30:0.45::Pendente* 2:31:0.05::Pendente* 2:30:0.18::Pendente* 2:31:0.02::Pendente*");
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// Receipt-based with money per unit: the items of sale 30 earn 10 a unit
// on 10 units (100, where 10 % of their value 50 would be 50); the share of
// instalment 70 (250 of the group's 1000) on the net 900 gives Ana 5 % of
// 90.  The settlement records the run's option.
TEST_F(MovComVen3Teste, PorRecebimentoEmDinheiroPorUnidade) {
  RecebimentosV3("BasRec=1\r\nUniVal=1");
  Preparar("update itepedsa set valven = 50");
  PeloMenu3([&](tmovComVen3& f) {
    f.Button1->click();
    EXPECT_EQ(Linhas(f).section(u' ', 0, 0), "1:30:1.125::Pendente*");
    Baixar3(f, [&] { dialogos.EsperarMensagem("Baixa efetuada", 1); });
  });
  EXPECT_EQ(Texto("select string_agg(distinct forcal || ':' || unival, ',') from comissao"), "1:1");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(MovComVen3Teste, ListagensDetalhadaEResumida) {
  VendasV3();
  ASSERT_TRUE(DesviarLayoutParaArquivo(*pasta, "ini/movComVen3.ini", "comissao3.txt"));
  Preparar("insert into itepedsa (codped, codmer, quaven, valven, valcus) values (10, 1, 4, 250, 120)");
  PeloMenu3([&](tmovComVen3& f) {
    dialogos.EsperarMensagem("dos Pedidos nºs , 16", 1);
    f.Button1->click();
    EXPECT_FALSE(f.jaImprimiu());
    f.cbImpCus->setChecked(true);
    CompararComDourado(TextoImpressoPelaPrevia(f.bImpDet), "sales/reports/commissions/tests/dados/comven3_detalhada.txt");
    EXPECT_TRUE(f.jaImprimiu());
    f.cbImpCus->setChecked(false);
    CompararComDourado(TextoImpressoPelaPrevia(f.bImpRes), "sales/reports/commissions/tests/dados/comven3_resumida.txt");
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}
}  // namespace
