// test-label: gui
// The sale's printout from the sales order form's menu, offscreen on a real
// database: a fixture layout whose labels print the named values, written
// as text and compared with the expected pages; the refusals, the stock
// posting before the print, and the promissory note's preview.
#include <gtest/gtest.h>

#include <QAction>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTableWidget>
#include <memory>
#include <utility>
#include <vector>

#include "business/gbd.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "masterdata/parties/tests/banco_parceiros.h"
#include "sales/order/tests/form_venda_teste.h"
#include "reports/engine/rsof1.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/impressao_falsa.h"
#include "testsupport/saida_gravada.h"
#include "sales/order/tests/impressao_venda_teste.h"

namespace {

// The socks print their unit values 1,58 and 1,57 (1,5750 and 1,5749) and
// the line totals the sale charges, 6 x 1,5750 = 9,45 and 6 x 1,5749 = 9,45,
// not 6 x 1,58 = 9,48 and 6 x 1,57 = 9,42.
TEST_F(ImpressaoVendaForm, SemParcelasPagamentoAVistaUmaLinhaPorCor) {
  Exec("insert into mercador (cod, codbar, mer, uni, codtam, codpad, codsecmer, codmar, locdep) values "
       "(5, 'MEI', 'Meia', 'PR', 'P', '01', 1, 1, 'A1'), (6, 'MEI', 'Meia', 'PR', 'P', '02', 1, 1, 'A1')");
  Exec("insert into iteest (codest, codmer, estest, estatu) values (3, 5, 50, 50), (3, 6, 50, 50)");
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom) values (44, 10, 5, 6, 1.575, 0), "
       "(45, 10, 6, 6, 1.5749, 0)");
  Exec("update pedsai set valbru = 118.9, valliq = 118.9 where cod = 10");
  auto f = Abrir(10);
  CompararComDourado(Imprimir(*f), "sales/order/tests/dados/venda_a_vista.txt");
  EXPECT_TRUE(f->isEnabled());
}

TEST_F(ImpressaoVendaForm, AgrupaCoresDaReferenciaSomandoTamanhos) {
  Opcao("ImpPedSaiAgrPad", "1");
  auto f = Abrir(10);
  CompararComDourado(Imprimir(*f), "sales/order/tests/dados/venda_agrupa_cores.txt");
}

TEST_F(ImpressaoVendaForm, SecoesOrdenadasComCabecalhoETotal) {
  Opcao("ImpPedSaiOrdSecMer", "1");
  Exec("insert into parped (codped, tip, dat, val) values (10, 'V', '2027-01-13', 50), (10, 'V', '2027-02-13', 45)");
  auto f = Abrir(10);
  CompararComDourado(Imprimir(*f), "sales/order/tests/dados/venda_secoes.txt");
}

TEST_F(ImpressaoVendaForm, ModoCorReferenciaUmaVezEUmaLinhaPorCor) {
  std::vector<BandaTeste> bandas = kBandasVendaTeste;
  bandas[4].second.prepend("<<PADMER>>");
  Layout(bandas);
  auto f = Abrir(10);
  CompararComDourado(Imprimir(*f), "sales/order/tests/dados/venda_modo_cor.txt");
}

TEST_F(ImpressaoVendaForm, QuarentaParcelasTodasImpressas) {
  std::vector<BandaTeste> bandas{{"pFinRel", {}}};
  for (int i = 1; i <= 40; ++i)
    bandas[0].second << QString("Ven%1").arg(i, 3, 10, QChar('0')) << QString("ValPar%1").arg(i, 3, 10, QChar('0'));
  bandas[0].second << "ValLiq" << "DesConPag";
  Layout(bandas);
  for (int i = 0; i < 40; ++i)
    Exec(QString("insert into parped (codped, tip, dat, val) values (10, 'V', date '2027-01-01' + %1, 2.5)").arg(i));
  auto f = Abrir(10);
  const QByteArray texto = Imprimir(*f);
  EXPECT_TRUE(texto.contains("pFinRel.Ven040:")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("09/02/2027"));
  EXPECT_EQ(texto.count("2,50"), 40);
}

TEST_F(ImpressaoVendaForm, SemCondicaoSemDireitoRecusa) {
  MudarDireito("CadPedSai.ImpSemConPag", 0);
  auto f = Abrir(10);
  ASSERT_TRUE(f->lConPag->text().isEmpty());
  dialogos.EsperarMensagem("Não pode imprimir sem codições de pagamento", 1);
  f->Venda1->trigger();
  EXPECT_FALSE(Impresso());
  EXPECT_TRUE(f->isEnabled());
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ImpressaoVendaForm, BaixaAoImprimirFalhaDesfazENaoImprime) {
  MudarDireito("CadPedSai.BaiAoImp", 1);
  Exec("create function falha_baixa() returns trigger language plpgsql as $$ begin raise exception 'estoque travado'; "
       "end $$");
  Exec("create trigger falha_baixa before update of bai on pedsai for each row when (new.bai = 1) "
       "execute function falha_baixa()");
  auto f = Abrir(10);
  dialogos.EsperarMensagem("Erro ao Baixar Estoque", 1);
  f->Venda1->trigger();
  EXPECT_TRUE(dialogos.Pedidos().back().texto.contains("estoque travado"));
  EXPECT_FALSE(Impresso());
  EXPECT_EQ(Texto("select bai from pedsai where cod = 10"), "0");
}

TEST_F(ImpressaoVendaForm, BaixaAoImprimirPostaEImprime) {
  MudarDireito("CadPedSai.BaiAoImp", 1);
  auto f = Abrir(10);
  EXPECT_FALSE(Imprimir(*f).isEmpty());
  EXPECT_EQ(Texto("select bai from pedsai where cod = 10"), "1");
}

TEST_F(ImpressaoVendaForm, TrocaEmLayoutNovoGravaAsChavesEImprimeODica) {
  std::vector<BandaTeste> bandas = kBandasVendaTeste;
  Layout(bandas);
  // The returned unit value 1,5750 prints 1,58 and its line total is
  // 6 x 1,5750 = 9,45, what the exchange credits, not 6 x 1,58.
  Exec("insert into trodev (cod, dat, codcli, codpedsai, valliq) values (7, '2026-12-12', 1, 10, 9.45)");
  Exec("insert into itetrode (codtrodev, codmer, qua, val) values (7, 4, 6, 1.575)");
  Exec("update pedsai set codtrodev = 7, valdestro = 9.45, valliq = 90.55 where cod = 10");
  auto f = Abrir(10);
  f->RecarregarTroca();
  const QByteArray texto = Imprimir(*f);
  CompararComDourado(texto, "sales/order/tests/dados/venda_troca.txt");
  QFile layout(pasta->Arquivo("ini/ImpPedSai.ini"));
  ASSERT_TRUE(layout.open(QIODevice::ReadOnly));
  CompararComDourado(layout.readAll(), "sales/order/tests/dados/layout_troca.ini");
}

TEST_F(ImpressaoVendaForm, ConfigurarPromissoriaSoVisualiza) {
  QFile::remove(pasta->Arquivo("ini/ImpProVen.ini"));
  QFile f0(pasta->Arquivo("ini/ImpProVen.ini"));
  ASSERT_TRUE(f0.open(QIODevice::WriteOnly));
  f0.write(LayoutImpressaoTeste({{"pFinRel", {"Ven001", "ValLiq", "DesConPag"}}}));
  f0.close();
  auto f = Abrir(10);
  QStringList mostrado;
  dialogos.EsperarModal("tRelSof1", [&](QWidget& w) {
    for (QLabel* l : w.findChildren<QLabel*>()) mostrado << l->text();
    return int(mrCancel);
  });
  f->ConfigurarPromissoria1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_FALSE(Impresso());
  EXPECT_TRUE(mostrado.join("|").contains("pFinRel.ValLiq:")) << mostrado.join("|").toStdString();
  EXPECT_TRUE(f->isEnabled());
}

// The paid-instalment marks, the payment data and the transport of a sale
// received in a grouped receipt: cash with change, a cheque and a card.
class ImpressaoVendaRecebida : public ImpressaoVendaForm {
protected:
  void SetUp() override {
    ImpressaoVendaForm::SetUp();
    if (HasFatalFailure()) return;
    Layout({{"pFinRel", {"DadPag000", "DadPag001", "DadPag002", "DadPag003", "ValTroco", "SitPar001", "SitPar002"}},
            {"pRodPag", {"VolMar", "VolQua", "VolEsp", "VolPesBru", "VolPesLiq", "SitFre", "Tra"}}});
    Exec("insert into parped (codped, tip, dat, val) values (10, 'V', '2027-01-13', 50), (10, 'V', '2027-02-13', 50)");
    Exec("update pedsai set codpedsairec = 5, conrec = 1 where cod = 10");
    Exec("insert into receber (cod, codcli, codped, codpedsairec) values (5, 1, 10, 5)");
    Exec("insert into parrec (cod, codrec, datven, pag, vlrpag, codforpag, valtro) values "
         "(51, 5, '2027-01-13', 1, 60, 2, 10.5), (52, 5, '2027-02-13', 0, 20, 1, 0), (53, 5, '2027-03-13', 1, 30, 1, 0)");
    Exec("insert into chrec (cod, codban, ch, datpre, vlr, emi) values (1, 341, '1234', '2027-02-13', 20, "
         "'Ana Ltda Comercio de Roupas e Acessorios'), (2, 990, '0', '2027-03-13', 1234.5, 'VISA')");
    Exec("insert into chxrec (codparrec, codchrec) values (52, 1), (53, 2)");
    Exec("insert into volpedsa (codpedsai, qua, esp, mar, pesbru, pesliq) values (10, 3, 'CAIXA', 'SERRA', 12.5, 11)");
    Exec("insert into forneced (cod, raz) values (9, 'Transportes Sul')");
    Exec("insert into trapedsa (codpedsai, codtra, sitfre) values (10, 9, '1')");
  }
};

TEST_F(ImpressaoVendaRecebida, ComOsDireitosImprimePagamentoParcelasPagasETransporte) {
  for (const char* d : {"CadPedSai.ImpDadPag", "CadPedSai.ImpSitPar", "CadPedSai.ImpDadTra"}) MudarDireito(d, 1);
  auto f = Abrir(10);
  CompararComDourado(Imprimir(*f), "sales/order/tests/dados/venda_recebida.txt");
}

TEST_F(ImpressaoVendaRecebida, CadaDireitoSoLiberaOsSeusValores) {
  struct Caso {
    const char* direito;
    std::vector<const char*> mostra;
  };
  // The text output writes its own code page: "Destinat" stands for the payer of the freight.
  const std::vector<const char*> todos{"Dinheiro", "Cartao", "Paga", "SERRA", "Destinat", "Transportes Sul"};
  for (const Caso& c : {Caso{"CadPedSai.ImpDadPag", {"Dinheiro", "Cartao"}}, Caso{"CadPedSai.ImpSitPar", {"Paga"}},
                        Caso{"CadPedSai.ImpDadTra", {"SERRA", "Destinat", "Transportes Sul"}}}) {
    for (const char* d : {"CadPedSai.ImpDadPag", "CadPedSai.ImpSitPar", "CadPedSai.ImpDadTra"})
      MudarDireito(d, QString(d) == c.direito ? 1 : 0);
    auto f = Abrir(10);
    const QString texto = QString::fromUtf8(Imprimir(*f));
    for (const char* t : todos) {
      const bool esperado = std::find(c.mostra.begin(), c.mostra.end(), t) != c.mostra.end();
      EXPECT_EQ(texto.contains(t), esperado) << c.direito << " " << t << "\n" << texto.toStdString();
    }
  }
}

TEST_F(ImpressaoVendaRecebida, SemRecebimentoAgrupadoNenhumaSituacaoDeParcela) {
  MudarDireito("CadPedSai.ImpSitPar", 1);
  Exec("update pedsai set codpedsairec = 0 where cod = 10");
  auto f = Abrir(10);
  const QByteArray texto = Imprimir(*f);
  EXPECT_FALSE(texto.contains("Paga")) << texto.toStdString();
}

TEST_F(ImpressaoVendaForm, VendasPagasPeloMesmoChequeSoComODireito) {
  Exec("insert into cliente (cod, raz, fan, ativo, blo) values (2, 'Bia Modas Comercio de Confeccoes Finas Ltda', 'Bia', "
       "1, 0)");
  Exec("insert into pedsai (cod, dat, codcli, codven, codcat, valbru, valliq, bai, conrec, codtrodev, valdestro, "
       "notfisimp, codpedsairec) values (11, '2026-12-13', 2, 1, 1, 1230.5, 1200, 1, 1, 0, 0, 0, 0), "
       "(12, '2026-12-13', 1, 1, 1, 45.5, 45.5, 1, 1, 0, 0, 0, 0), (13, '2026-12-13', 1, 1, 1, 9, 9, 1, 1, 0, 0, 0, 0)");
  Exec("insert into receber (cod, codcli, codped) values (5, 1, 10), (6, 2, 11), (7, 1, 12), (8, 1, 13)");
  Exec("insert into parrec (cod, codrec, datven, pag, codforpag) values (51, 5, '2027-01-13', 1, 1), "
       "(61, 6, '2027-01-13', 1, 1), (71, 7, '2027-01-13', 1, 1), (81, 8, '2027-01-13', 1, 1)");
  Exec("insert into chrec (cod, codban, ch, vlr) values (1, 341, '77', 1376), (2, 1, '78', 9)");
  Exec("insert into chxrec (codparrec, codchrec) values (51, 1), (61, 1), (71, 1), (81, 2)");
  MudarDireito("CadPedSai.ImpVenAgr", 0);
  {
    auto f = Abrir(10);
    EXPECT_FALSE(Imprimir(*f).contains("ROMANEIOS AGRUPADOS"));
  }
  MudarDireito("CadPedSai.ImpVenAgr", 1);
  auto f = Abrir(10);
  CompararComDourado(Imprimir(*f), "sales/order/tests/dados/venda_agrupadas.txt");
}

TEST_F(ImpressaoVendaForm, LotesAgrupamComOuSemOrdenar) {
  struct Caso {
    const char *chave, *dourado;
  };
  Exec("update itepedsa set numlot = case cod when 40 then 'L2' when 42 then 'L2' else 'L1' end where codped = 10");
  Exec("insert into desips (coditepedsai, des) values (43, 'barra italiana')");
  for (const Caso c : {Caso{"ImpPedSaiOrdLot", "sales/order/tests/dados/venda_lotes_ordenados.txt"},
                       Caso{"ImpPedSaiAgrLot", "sales/order/tests/dados/venda_lotes_agrupados.txt"}}) {
    Opcao("ImpPedSaiOrdLot", "0");
    Opcao("ImpPedSaiAgrLot", "0");
    Opcao(c.chave, "1");
    auto f = Abrir(10);
    CompararComDourado(Imprimir(*f), c.dourado);
    EXPECT_EQ(f->sgIte->item(0, 3)->text().contains(';'), false);   // the item grid keeps its references
  }
}

// The promissory note prints at once: no payment condition asked for, no
// stock posted.
TEST_F(ImpressaoVendaForm, PromissoriaImprimeSemCondicaoNemBaixa) {
  MudarDireito("CadPedSai.ImpSemConPag", 0);
  MudarDireito("CadPedSai.BaiAoImp", 1);
  QFile l(pasta->Arquivo("ini/ImpProVen.ini"));
  ASSERT_TRUE(l.open(QIODevice::WriteOnly));
  l.write(LayoutImpressaoTeste({{"pFinRel", {"Ven001", "ValPar001", "ValLiq", "DesConPag"}}}));
  l.close();
  auto f = Abrir(10);
  ASSERT_TRUE(f->lConPag->text().isEmpty());
  gravadas.Limpar();
  dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
  f->Promissoria1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  CompararComDourado(gravadas.Trabalhos()[0].bytes, "sales/order/tests/dados/promissoria.txt");
  EXPECT_EQ(Texto("select bai from pedsai where cod = 10"), "0");
  EXPECT_TRUE(f->isEnabled());
}

TEST_F(ImpressaoVendaForm, PromissoriaComConferenciaSoImprimeConfirmada) {
  MudarDireito("CadPedSai.ConImpAntImp", 1);
  QFile l(pasta->Arquivo("ini/ImpProVen.ini"));
  ASSERT_TRUE(l.open(QIODevice::WriteOnly));
  l.write(LayoutImpressaoTeste({{"pFinRel", {"ValLiq"}}}));
  l.close();
  struct Caso {
    int resposta;
    bool imprime;
  };
  ImpressaoFalsa impressao;
  impressao.Adicionar("Epson", "Epson LX-300");
  impressao.DefinirPadrao("Epson");
  for (const Caso c : {Caso{mrCancel, false}, Caso{mrOk, true}}) {
    auto f = Abrir(10);
    gravadas.Limpar();
    dialogos.EsperarModal("ConfigurarImpressora", [c](QWidget&) { return c.resposta; });
    if (c.imprime) dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
    f->Promissoria1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u) << c.resposta;
    EXPECT_EQ(Impresso(), c.imprime) << c.resposta;
  }
}

// "Ordem de Serviço" and "Controle Expedição" preview the sale in their own
// layouts, with the form's timer stopped meanwhile and started again.
TEST_F(ImpressaoVendaForm, OrdemDeServicoEControleExpedicaoVisualizamNosSeusLayouts) {
  struct Caso {
    const char *arquivo, *comando, *nome;
  };
  for (const Caso c : {Caso{"ini/OrdSer.ini", "OrdemdeServio1", "ValLiq"},
                       Caso{"ini/ImpConExpPedSai.ini", "ControleExpedio1", "ValBru"}}) {
    QFile l(pasta->Arquivo(c.arquivo));
    ASSERT_TRUE(l.open(QIODevice::WriteOnly));
    l.write(LayoutImpressaoTeste({{"pFinRel", {c.nome}}}));
    l.close();
    auto f = Abrir(10);
    f->Timer1->start();
    QStringList mostrado;
    bool relogioParado = false;
    dialogos.EsperarModal("tRelSof1", [&](QWidget& w) {
      relogioParado = !f->Timer1->isActive();
      for (QLabel* r : w.findChildren<QLabel*>()) mostrado << r->text();
      return int(mrCancel);
    });
    gravadas.Limpar();
    f->findChild<QAction*>(c.comando)->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u) << c.comando;
    EXPECT_FALSE(Impresso()) << c.comando;
    EXPECT_TRUE(mostrado.join("|").contains(QString("pFinRel.") + c.nome + ":")) << c.comando;
    EXPECT_FALSE(mostrado.join("|").contains("pNiv1.Mer:")) << c.comando;   // not the sale's layout
    EXPECT_TRUE(relogioParado) << c.comando;
    EXPECT_TRUE(f->Timer1->isActive()) << c.comando;
  }
  auto f = Abrir(10);
  EXPECT_EQ(f->OrdemdeServio1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
  EXPECT_EQ(f->OrdemdeServio1->text(), "Ordem de Serviço");
  EXPECT_EQ(f->ControleExpedio1->text(), "Controle Expedição");
}

namespace falso {
// The e-mail form: what the engine handed it.
class TformEnvEmailNFE : public TForm {
public:
  explicit TformEnvEmailNFE(QWidget* dono) : TForm(dono) {
    setObjectName("TformEnvEmailNFE");
    for (const char* nome : {"ediAnexo", "eMail", "eMesAno"}) (new QLineEdit(this))->setObjectName(nome);
  }
};
}  // namespace falso

TEST_F(ImpressaoVendaForm, BotaoEmailMandaOPdfDaVendaAoEmailDoCliente) {
  RegistrarFormulario<falso::TformEnvEmailNFE>("TformEnvEmailNFE");
  Exec("update cliente set email = 'ana@loja.com.br' where cod = 1");
  auto f = Abrir(10);
  ASSERT_TRUE(f->SpeedButton16->isVisibleTo(f.get()));
  EXPECT_EQ(f->SpeedButton16->toolTip(), "Envia Nota por email");
  QString destinatario, anexo;
  qint64 tamanho = 0;
  dialogos.EsperarModal("TformEnvEmailNFE", [&](QWidget& w) {
    destinatario = w.findChild<QLineEdit*>("eMail")->text();
    anexo = w.findChild<QLineEdit*>("ediAnexo")->text();
    tamanho = QFileInfo(anexo).size();
    return int(mrOk);
  });
  f->SpeedButton16->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(destinatario, "ana@loja.com.br");
  EXPECT_TRUE(anexo.endsWith(".pdf")) << anexo.toStdString();
  EXPECT_GT(tamanho, 0);
  for (const TrabalhoGravado& t : gravadas.Trabalhos()) EXPECT_NE(t.tipo, TrabalhoGravado::Texto);   // no paper copy
}

}  // namespace
