// test-label: gui
// The sale's printout from "Cadastro de Vendas" (NfeNew "1"), opened by the
// main menu and found by its code, offscreen on a real database: the fixture
// layout prints the named values as text, compared with the expected pages.
// What this form prints differently: the instalments in the page header too,
// the returned items of the sale's exchange document, the totals per unit,
// the freight payer of kind "1" as the issuer; and the e-mailed PDF.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <functional>
#include <vector>

#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "sales/order/cadpedsainew.h"
#include "sales/order/tests/form_venda_teste.h"
#include "sales/order/tests/impressao_venda_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

const std::vector<BandaTeste> kBandasVendaNova{
    {"pIniRel", {"Ven001", "ValPar001", "Ven002", "ValPar002", "DesConPag"}},
    {"pCabPag", {"Ven001", "ValPar001", "Ven002", "DesConPag", "Tamanhos"}},
    {"pCabNiv1", {"secmer", "des"}},
    {"pNiv1", {"codBar", "Mer", "CodPadMer", "QuaVen", "ValTot", "Tamanhos"}},
    {"pNiv2", {"QuaVen", "Des"}},
    {"pRodNiv1", {"SomValSecMer"}},
    {"pFinRel", {"ValBru", "ValLiq", "TotQua", "TotIte", "Uni001", "TotUni001", "Uni002", "TotUni002", "Uni003",
                 "TotUni003"}},
};

QString Numero3(int n) { return QString("%1").arg(n, 3, 10, QChar('0')); }

class ImpressaoVendaNova : public ImpressaoVendaForm {
protected:
  void SetUp() override {
    ImpressaoVendaForm::SetUp();
    if (HasFatalFailure()) return;
    Exec("insert into config (con, val) values ('NfeNew', '1')");
    MudarDireito("CadPedSai", 1);
    Layout(kBandasVendaNova);
  }
  // "Comercial > Vendas", the sale typed into "Localizar:", then acao.
  void NaVendaNova(int cod, const std::function<void(tcadPedSaiNew&)>& acao) {
    AbrirVendasPeloMenu<tcadPedSaiNew>([&](tcadPedSaiNew& f) {
      f.eCodPedSai->setFocus();
      f.eCodPedSai->clear();
      QTest::keyClicks(f.eCodPedSai, QString::number(cod));
      QTest::keyClick(f.eCodPedSai, Qt::Key_Return);
      ASSERT_EQ(f.p->FieldByName("cod")->AsInteger(), cod);
      acao(f);
    });
  }
  // "Venda" of sale 10; the text printed.
  QByteArray ImprimirNova() {
    QByteArray texto;
    NaVendaNova(10, [&](tcadPedSaiNew& f) {
      texto = Imprimir(f);
      EXPECT_TRUE(f.isEnabled());
    });
    return texto;
  }
  QByteArray LerLayout() {
    QFile f(pasta->Arquivo("ini/ImpPedSai.ini"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void Parcelas(int n) {
    for (int i = 0; i < n; ++i)
      Exec(QString("insert into parped (codped, tip, dat, val) values (10, 'V', date '2027-01-13' + %1, %2)")
               .arg(i * 30)
               .arg(i == 0 ? "10.5" : "1"));
  }
};

TEST_F(ImpressaoVendaNova, SemParcelasPgtoAVistaNoInicioENoCabecalho) {
  CompararComDourado(ImprimirNova(), "sales/order/tests/dados/venda_nova_a_vista.txt");
}

// Two instalments in the report's start and in the page header, the cash
// received with change and a cheque, the volumes and the carrier; the
// freight kind "1" is paid by the issuer.
TEST_F(ImpressaoVendaNova, ParcelasPagamentoETransporte) {
  Layout({{"pCabPag", {"Ven001", "ValPar001", "Ven002", "ValPar002", "DesConPag"}},
          {"pFinRel", {"DadPag000", "DadPag001", "DadPag002", "ValTroco", "VolMar", "VolQua", "VolEsp", "VolPesBru",
                       "VolPesLiq", "SitFre", "Tra"}}});
  for (const char* d : {"CadPedSai.ImpDadPag", "CadPedSai.ImpDadTra"}) MudarDireito(d, 1);
  Exec("insert into parped (codped, tip, dat, val) values (10, 'V', '2027-01-13', 50), (10, 'V', '2027-02-13', 50)");
  Exec("update pedsai set conrec = 1 where cod = 10");
  Exec("insert into receber (cod, codcli, codped) values (5, 1, 10)");
  Exec("insert into parrec (cod, codrec, datven, pag, vlrpag, codforpag, valtro) values "
       "(51, 5, '2027-01-13', 1, 60, 2, 10.5), (52, 5, '2027-02-13', 0, 50, 1, 0)");
  Exec("insert into chrec (cod, codban, ch, datpre, vlr, emi) values (1, 341, '1234', '2027-02-13', 50, 'Ana Ltda')");
  Exec("insert into chxrec (codparrec, codchrec) values (52, 1)");
  Exec("insert into volpedsa (codpedsai, qua, esp, mar, pesbru, pesliq) values (10, 3, 'CAIXA', 'SERRA', 12.5, 11)");
  Exec("insert into forneced (cod, raz) values (9, 'Transportes Sul')");
  Exec("insert into trapedsa (codpedsai, codtra, sitfre) values (10, 9, '1')");
  CompararComDourado(ImprimirNova(), "sales/order/tests/dados/venda_nova_pagamento_transporte.txt");
}

// With the colour band the reference prints once with the quantity of both
// colours, then one colour line per colour.
TEST_F(ImpressaoVendaNova, FaixaDeCorUmaLinhaDoProdutoEDuasDeCor) {
  std::vector<BandaTeste> bandas = kBandasVendaNova;
  bandas[4].second.prepend("<<PADMER>>");
  Layout(bandas);
  CompararComDourado(ImprimirNova(), "sales/order/tests/dados/venda_nova_faixa_cor.txt");
}

// Ordered by section, a zero-priced first row of a section is its heading
// (its description) and is not totalled.
TEST_F(ImpressaoVendaNova, LinhaSemPrecoAbreASecao) {
  Opcao("ImpPedSaiOrdSecMer", "1");
  Exec("insert into mercador (cod, codbar, mer, uni, codsecmer) values (5, 'AAA0', 'Titulo', 'UN', 1)");
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom) values (44, 10, 5, 1, 0, 0)");
  Exec("insert into desips (coditepedsai, des) values (44, 'Camisas de verão')");
  CompararComDourado(ImprimirNova(), "sales/order/tests/dados/venda_nova_titulo_secao.txt");
}

// The returned items come from the sale's exchange document.  A fresh
// layout prints the hint as the heading and stores both keys; "NOT" prints
// neither the returned items nor the heading of the sold ones, and the
// second key is not written.  The returned unit value 1,5750 and cost
// 0,3333 print 1,58 and 0,33; the line's totals are 6 x 1,5750 = 9,45 and
// 6 x 0,3333 = 2,00, what the exchange credits and costs, not 9,48 and 1,98.
TEST_F(ImpressaoVendaNova, TrocaDoDocumentoComChaveAusenteOuNot) {
  struct Caso {
    const char* extra;
    const char* dourado;
    bool gravaVendidos;
  };
  Exec("insert into trodev (cod, dat, codcli, valliq) values (7, '2026-12-12', 1, 9.45)");
  Exec("insert into itetrode (codtrodev, codmer, qua, val, valcus) values (7, 4, 6, 1.575, 0.3333)");
  Exec("update pedsai set codtrodev = 7, valdestro = 9.45, valliq = 90.55 where cod = 10");
  for (const Caso c : {Caso{"", "sales/order/tests/dados/venda_nova_troca.txt", true},
                       Caso{"IniciaItemsDevolvidosComTroca=not\r\n", "sales/order/tests/dados/venda_nova_troca_not.txt",
                            false}}) {
    std::vector<BandaTeste> bandas = kBandasVendaNova;
    bandas[3].second << "ValTotCus";
    Layout(bandas, c.extra);
    CompararComDourado(ImprimirNova(), c.dourado);
    const QByteArray layout = LerLayout();
    EXPECT_TRUE(layout.contains("IniciaItemsDevolvidosComTroca")) << c.dourado;
    EXPECT_EQ(layout.contains("IniciaItemsVendidosComTroca"), c.gravaVendidos) << c.dourado;
  }
}

// A description of 100 characters under a description label of width 40
// prints in three lines of at most 40.
TEST_F(ImpressaoVendaNova, DescricaoLongaEmTresLinhasDaLargura) {
  std::vector<BandaTeste> bandas = kBandasVendaNova;
  bandas[4].second = {"<<Des|SILABA,40,1>>"};
  Layout(bandas);
  const QString descricao = "Bermuda de sarja com cinco bolsos, barra italiana, lavagem "
                            "amaciada e etiquetas bordadas na cintura.";
  ASSERT_EQ(descricao.size(), 100);
  conexao->ExecSQL("insert into desips (coditepedsai, des) values (43, $1)", {descricao});
  const QByteArray texto = ImprimirNova();
  CompararComDourado(texto, "sales/order/tests/dados/venda_nova_descricao_longa.txt");
  EXPECT_EQ(texto.count("pNiv2.Des|"), 3) << texto.toStdString();
}

// Every instalment and every closing value is printed, however many: the
// twelfth pair ends in 012, and 50 instalments keep the totals after them.
TEST_F(ImpressaoVendaNova, TodasAsParcelasETodosOsTotais) {
  struct Caso {
    int parcelas;
    const char* dourado;
  };
  for (const Caso c : {Caso{12, "sales/order/tests/dados/venda_nova_12_parcelas.txt"},
                       Caso{50, "sales/order/tests/dados/venda_nova_50_parcelas.txt"}}) {
    Exec("delete from parped where codped = 10");
    Parcelas(c.parcelas);
    BandaTeste fim{"pFinRel", {}};
    for (int i = 1; i <= c.parcelas; ++i) fim.second << "Ven" + Numero3(i) << "ValPar" + Numero3(i);
    fim.second << "ValBru" << "ValLiq" << "TotDes" << "TotJur" << "ValDesTro" << "ValMer" << "ValPreSer"
               << "TotPesBru" << "TotPesLiq" << "TotQua" << "ValDesAdi" << "DesConPag" << "TotIte" << "VenCon"
               << "Uni001" << "TotUni001";
    Layout({fim});
    CompararComDourado(ImprimirNova(), c.dourado);
  }
}

TEST_F(ImpressaoVendaNova, TresUnidadesComSuasQuantidades) {
  Exec("update mercador set uni = case cod when 3 then 'CX' when 4 then 'PC' else 'UN' end");
  CompararComDourado(ImprimirNova(), "sales/order/tests/dados/venda_nova_unidades.txt");
}

TEST_F(ImpressaoVendaNova, BaixaAoImprimirFalhaNadaImpresso) {
  MudarDireito("CadPedSai.BaiAoImp", 1);
  Exec("create function falha_baixa_nova() returns trigger language plpgsql as $$ begin raise exception "
       "'estoque travado'; end $$");
  Exec("create trigger falha_baixa_nova before update of bai on pedsai for each row when (new.bai = 1) "
       "execute function falha_baixa_nova()");
  NaVendaNova(10, [&](tcadPedSaiNew& f) {
    gravadas.Limpar();
    dialogos.EsperarMensagem("Erro ao Baixar Estoque", 1);
    f.Venda1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_TRUE(dialogos.Pedidos().back().texto.contains("estoque travado"));
    EXPECT_TRUE(f.isEnabled());
  });
  EXPECT_FALSE(Impresso());
  EXPECT_EQ(Texto("select bai from pedsai where cod = 10"), "0");
  EXPECT_EQ(Texto("select sum(estatu) from iteest"), "200");
}

namespace falso_nova {
// The e-mail form: what the engine handed it.
class TformEnvEmailNFE : public TForm {
public:
  explicit TformEnvEmailNFE(QWidget* dono) : TForm(dono) {
    setObjectName("TformEnvEmailNFE");
    for (const char* nome : {"ediAnexo", "eMail", "eMesAno"}) (new QLineEdit(this))->setObjectName(nome);
  }
};
}  // namespace falso_nova

// The e-mail button sends the sale as a PDF of one page to the customer.
TEST_F(ImpressaoVendaNova, EmailComOPdfDaVenda) {
  RegistrarFormulario<falso_nova::TformEnvEmailNFE>("TformEnvEmailNFE");
  Exec("update cliente set email = 'ana@loja.com.br' where cod = 1");
  QString destinatario, paginas;
  dialogos.EsperarModal("TformEnvEmailNFE", [&](QWidget& w) {
    destinatario = w.findChild<QLineEdit*>("eMail")->text();
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {w.findChild<QLineEdit*>("ediAnexo")->text()});
    pdfinfo.waitForFinished(-1);
    for (const QString& linha : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split('\n'))
      if (linha.startsWith("Pages:")) paginas = linha.mid(6).trimmed();
    return int(mrOk);
  });
  NaVendaNova(10, [&](tcadPedSaiNew& f) {
    ASSERT_TRUE(f.SpeedButton16->isVisibleTo(&f));
    f.SpeedButton16->click();
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(destinatario, "ana@loja.com.br");
  EXPECT_EQ(paginas, "1");
}

}  // namespace
