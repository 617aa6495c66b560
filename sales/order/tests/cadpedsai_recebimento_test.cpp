// test-label: gui
// The sales order form's receipt, reversal, invoiced mark and exchange
// commands as a person uses them, offscreen on a real database, with the
// forms of other subsystems faked and registered under their names.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

#include "business/gbd.h"
#include "business/requisicao_nota.h"
#include "business/secoes.h"
#include "business/vendas_exportadas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/form.h"
#include "foundation/ui/radiogroup.h"
#include "foundation/ui/registro.h"
#include "masterdata/parties/tests/banco_parceiros.h"
#include "sales/order/tests/form_venda_teste.h"
#include "sales/documents/registro.h"
#include "sales/documents/visultcom.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/formularios_troca.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/nota_fiscal_venda.h"
#include "sales/order/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"

namespace {
namespace falso {
// The document reading dialog: the customer's exchange 7 is chosen.
class tMovLeiPedSai : public TForm, public LeituraDocumentoVenda {
public:
  explicit tMovLeiPedSai(QWidget* dono) : TForm(dono) {}
  void Preparar(int tip, bool, int codCli, int) override { pedido = QString("%1/%2").arg(tip).arg(codCli); }
  bool MostrarModal() override {
    if (enquanto) enquanto();
    return true;
  }
  int Documento() const override { return 7; }
  static inline QString pedido;
  static inline std::function<void()> enquanto;   // another workstation, while the dialog is open
};

// The newer nota fiscal form: records what it is asked and imports as told
// (0: nothing, so the run ends before any note).
class tCadNotFisNew : public TForm, public NotaFiscalVenda {
public:
  explicit tCadNotFisNew(QWidget* dono) : TForm(dono) {}
  void DefinirFaturamento(bool fatVen, const QString& modelo, const QString& serie) override {
    chamadas << QString("Faturamento %1 %2 %3").arg(fatVen).arg(modelo, serie);
  }
  int ImportarVendaTxt(const QString&, const QString& CodPed, const QString& CodCFO, const QString& NatOpe,
                       const QString& DatSai, const QString&) override {
    chamadas << "Importar " + CodPed + " " + CodCFO + " " + NatOpe + " " + DatSai;
    return importa;
  }
  void VerificarCFO() override { chamadas << "VerificarCFO"; }
  void FormShow() override {}
  QString CidUltimaNota() const override { return {}; }
  void AlterarUltimaNota(const QString&, const QString&, const QString&) override {}
  void DefinirPerguntarImpressao(bool) override {}
  bool EnviarNota(bool) override { return false; }
  void ExcluirUltimaNota() override {}
  void MostrarUltimaNota() override { chamadas << "Mostrar"; }
  static inline QStringList chamadas;
  static inline int importa = 0;
};

// The older nota fiscal form, opened on a sale's note by its properties.
class tCadNotFis : public TForm {
public:
  explicit tCadNotFis(QWidget* dono) : TForm(dono) { setObjectName("CadNotFis"); }
};
}  // namespace falso

class ComandosVendaForm : public FormVendaTeste {
protected:
  void SetUp() override {
    FormVendaTeste::SetUp();
    if (HasFatalFailure()) return;
    pastaImpressaoAnterior = PastaImpressao;
    RegistrarFormulariosDocumentosVenda();
    RegistrarFormulario<falso::tMovLeiPedSai>("tMovLeiPedSai");
    RegistrarFormulario<falso::tCadNotFisNew>("tCadNotFisNew");
    RegistrarFormulario<falso::tCadNotFis>("tCadNotFis");
    falso::tCadNotFisNew::chamadas.clear();
    falso::tCadNotFisNew::importa = 0;
    falso::tMovLeiPedSai::enquanto = {};
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 10), QTime(9, 30)); });
    (*modulos)->Financeiro = true;
    (*modulos)->NotaFiscal = true;
    UsaCreditoCliente = false;
    EsquecerVendasExportadasLiberadas();
    Exec("insert into cliente (cod, raz, fan, ativo, blo) values (1, 'Ana Ltda', 'Ana', 1, 0)");
    Exec("insert into mercador (cod, codbar, mer, uni, valven, codsubsecmer) values (7, '200', 'Meia', 'UN', 10, 1), "
         "(8, '300', 'Luva', 'UN', 5, 1)");
    Exec("insert into iteest (codest, codmer, estest, estatu) values (3, 7, 50, 50), (3, 8, 50, 50)");
    Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom) values (40, 10, 7, 10, 10, 0), "
         "(41, 11, 7, 10, 10, 0)");
    Exec("insert into pedsai (cod, dat, codcli, codven, codcat, valbru, valliq, valcom, pordesvis, bai, codcom, "
         "conrec, codtrodev, valdestro, notfisimp, codpedsairec) values "
         "(10, '2026-05-04', 1, 1, 1, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0), "
         "(11, '2026-05-04', 1, 1, 1, 100, 100, 0, 0, 1, 0, 0, 0, 0, 0, 0)");
    Exec("insert into trodev (cod, dat, codcli, codpedsai, valliq) values (7, '2026-05-03', 1, 0, 15)");
    Exec("insert into itetrode (codtrodev, codmer, qua, val) values (7, 8, 3, 5)");
    // The invoicing module's keys join the catalogue now that it is on.
    SemearCatalogoPermissoes(LinhasPermissao());
    for (const char* d : {"CadPedSai.VisTotPed", "CadPedSai.VisConPag", "CadPedSai.EstVen", "CadPedSai.AltVenExp",
                          "CadPedSai.GerNovDocFis", "CadNotFis"})
      MudarDireito(d, 1);
    ControlarAcesso = true;
  }
  void TearDown() override {
    PastaImpressao = pastaImpressaoAnterior;
    Relogio::DefinirAgora({});
    DefinirMonitorRequisicaoNota({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EsquecerVendasExportadasLiberadas();
    FormVendaTeste::TearDown();
  }
  int Contar(const QString& sql) { return Texto(sql).toInt(); }
  static void Clicar(QWidget& janela, const QString& texto) {
    for (QPushButton* b : janela.findChildren<QPushButton*>())
      if (b->text() == texto) return b->click();
    ADD_FAILURE() << "sem o botão " << texto.toStdString();
  }
  // The print folder of the test and a monitor that answers each request.
  void MonitorResponde() {
    CarregarTiposSecao();   // as at start-up: the service sections
    PastaImpressao = impressao.path();
    DefinirMonitorRequisicaoNota([this] {
      QFile prn(PastaImpressao + "/Req.prn");
      if (!prn.open(QIODevice::ReadOnly)) return;
      requisicoes << prn.readAll();
      prn.close();
      prn.remove();
      QFile res(PastaImpressao + "/Req.res");
      ASSERT_TRUE(res.open(QIODevice::WriteOnly));
    });
  }
  // The panel "Faturar Venda" filled and confirmed, then the model chosen.
  void ConfirmarFaturamento(tcadPedSai& f, const QString& cfo, const QString& natureza, int modelo) {
    dialogos.EsperarModal("fFat", [&f, cfo, natureza](QWidget& w) {
      f.eCodCfoFat->clear();
      Digitar(f.eCodCfoFat, cfo);
      f.eNatOpe->clear();
      Digitar(f.eNatOpe, natureza);
      Clicar(w, "&Confirmar");
      return int(mrOk);
    });
    dialogos.EsperarModal("fModNotFis", [&f, modelo](QWidget& w) {
      f.rgModNotFis->Botao(modelo)->click();
      Clicar(w, "&OK");
      return int(mrOk);
    });
  }
  // Closes the form as a person does; its state is written on the way.
  static void Fechar(std::unique_ptr<tcadPedSai> f) {
    f.release()->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QTemporaryDir impressao;
  QString pastaImpressaoAnterior;
  QList<QByteArray> requisicoes;
};

TEST_F(ComandosVendaForm, EstornoDeVendaExportadaLiberaSoEla) {
  Exec("update pedsai set exportou = 1");
  auto f = Abrir(11);
  dialogos.EsperarMensagem("Venda já exportada", 1);
  f->EstornaraVenda1->trigger();
  EXPECT_EQ(dialogos.Pedidos().at(0).titulo, "Não pode Alterar");
  EXPECT_EQ(Contar("select bai from pedsai where cod = 11"), 1);

  TIni("\\ini\\config.ini").WriteString("Instalacao." + QString::number(EmpresaAtual), "AlterarVendaExportada", "1");
  dialogos.EsperarMensagem("Essa estorno fará com que as informações da Fábrica", 1);
  f->EstornaraVenda1->trigger();
  EXPECT_EQ(Contar("select bai from pedsai where cod = 11"), 0);
  EXPECT_EQ(Contar("select count(*) from log where ope = 'Estorno' and obs like 'Venda já exportada%'"), 1);
  EXPECT_TRUE(VendaExportadaLiberada(11));
  EXPECT_FALSE(VendaExportadaLiberada(10));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ComandosVendaForm, MarcaDeDocumentoFiscal) {
  auto f = Abrir(10);
  dialogos.EsperarMensagem("Agora a venda foi setada como documento fiscal gerado", 1);
  f->DocFiscalJaImpresso1->trigger();
  dialogos.EsperarMensagem("Venda já faturada", 1);
  f->Faturar1->trigger();
  EXPECT_EQ(dialogos.Pedidos().at(1).titulo, "Não pode Faturar");
  Exec("insert into notfismov (codtipmov, codmov, cnotfis) values (2, 10, 5)");
  dialogos.EsperarMensagem("Agora a venda foi liberada para gerar novo documento fiscal", 1);
  f->GerarNovoDocumentoFiscal1->trigger();
  EXPECT_EQ(Contar("select notfisimp from pedsai where cod = 10"), 0);
  EXPECT_EQ(Contar("select count(*) from notfismov"), 0);
}

TEST_F(ComandosVendaForm, CarregarERemoverTroca) {
  auto f = Abrir(10);
  ASSERT_TRUE(f->CarregarTroca1->isVisible());
  f->CarregarTroca1->trigger();
  EXPECT_EQ(falso::tMovLeiPedSai::pedido, "8/1");
  EXPECT_EQ(Texto("select codtrodev || '/' || valdestro::float8 || '/' || valliq::float8 from pedsai where cod = 10"),
            "7/15/85");
  ASSERT_EQ(f->sgIteTroDev->rowCount(), 1);
  EXPECT_EQ(f->sgIteTroDev->item(0, 3)->text(), "300");
  dialogos.EsperarMensagem("Venda já tem troca", 1);
  f->CarregarTroca1->trigger();
  dialogos.EsperarMensagem("Deseja remover a troca?", 1);
  f->RemoverTroca1->trigger();
  EXPECT_EQ(Texto("select codtrodev || '/' || valliq::float8 from pedsai where cod = 10"), "0/100");
  EXPECT_EQ(f->sgIteTroDev->rowCount(), 0);
  EXPECT_EQ(Texto("select estest::float8 from iteest where codest = 3 and codmer = 8"), "47");
}

// Another workstation acts on the sale or the exchange while the reading
// dialog is open: the load decides again on the locked rows, so the
// exchange is credited to one sale only and the sale keeps its value.
TEST_F(ComandosVendaForm, CarregarTrocaMudadaEmOutraEstacaoNaoCreditaDuasVezes) {
  const struct {
    const char* outra;
    const char* titulo;
    const char* texto;
    int comATroca;   // sales holding exchange 7 afterwards
  } casos[] = {
      {"update trodev set codpedsai = 11 where cod = 7;update pedsai set codtrodev = 7 where cod = 11",
       "Não pode carregar troca", "Troca já utilizada", 1},
      {"insert into trodev (cod, dat, codcli, codpedsai, valliq) values (8, '2026-05-03', 1, 10, 5);"
       "update pedsai set codtrodev = 8 where cod = 10",
       "Não pode carregar troca", "Venda já tem troca", 0},
      {"update pedsai set bai = 1 where cod = 10", "Não pode Alterar", "Venda já baixada", 0},
      {"update pedsai set exportou = 1 where cod = 10", "Não pode Alterar", "Venda já exportada", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.outra);
    const QString antes = Texto("select valliq::float8 || '/' || valdestro::float8 from pedsai where cod = 10");
    auto f = Abrir(10);
    falso::tMovLeiPedSai::enquanto = [&] {
      const auto outra = OutraConexao();
      for (const QString& sql : QString::fromUtf8(c.outra).split(u';')) outra->ExecSQL(sql);
    };
    dialogos.EsperarMensagem(QString::fromUtf8(c.texto), 1);
    f->CarregarTroca1->trigger();
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(dialogos.Pedidos().back().titulo, QString::fromUtf8(c.titulo));
    EXPECT_EQ(Contar("select count(*) from pedsai where codtrodev = 7"), c.comATroca);
    EXPECT_EQ(Texto("select valliq::float8 || '/' || valdestro::float8 from pedsai where cod = 10"), antes);
    falso::tMovLeiPedSai::enquanto = {};
    f.reset();
    Exec("delete from trodev where cod = 8");
    Exec("update trodev set codpedsai = 0 where cod = 7");
    Exec("update pedsai set codtrodev = 0, bai = case cod when 11 then 1 else 0 end, exportou = 0");
  }
}

// "Receber" makes the receivable from the plan only when the plan adds up to
// what the sale is worth now: a plan left from before an item was entered
// elsewhere is refused, nothing posted and no receivable made.
TEST_F(ComandosVendaForm, ReceberRecusaPlanoQueNaoFechaComAVenda) {
  MudarDireito("CadRec", 1);
  Exec("insert into parped (codped, tip, dat, val) values (10, 'V', '2026-07-10', 60), (10, 'V', '2026-08-10', 40)");
  // An item of 10,00 entered at another workstation after the plan was made.
  Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom) values (42, 10, 8, 2, 5, 0)");
  Exec("update pedsai set valbru = 110, valliq = 110 where cod = 10");
  auto f = Abrir(10);
  dialogos.EsperarMensagem("Total das parcelas diferente do total da venda", 1);
  f->bRec->click();
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Não pode confirmar");
  EXPECT_EQ(Texto("select bai || '/' || conrec from pedsai where cod = 10"), "0/0");
  EXPECT_EQ(Contar("select count(*) from receber"), 0);
  // The plan made again for 110,00 (a cent of rounding is let through).
  Exec("update parped set val = 69.99 where codped = 10 and val = 60");
  f->bRec->click();
  EXPECT_EQ(Texto("select bai || '/' || conrec from pedsai where cod = 10"), "1/1");
  EXPECT_EQ(Texto("select sum(vlrpag)::float8 from parrec"), "109.99");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ComandosVendaForm, BotoesDaBarraRecebemEEstornam) {
  struct Botao { const char* nome; const char* legenda; };
  auto f = Abrir(11);
  for (const Botao b : {Botao{"bRec", "Receber"}, Botao{"bEstVen", "Estornar"}, Botao{"bCarTro", "Troca"},
                        Botao{"bRemTro", "Remover"}, Botao{"bFat", "NFe"}, Botao{"bGerNotFisConEle", "NFCe"}}) {
    auto* botao = f->findChild<QToolButton*>(b.nome);
    ASSERT_NE(botao, nullptr) << b.nome;
    EXPECT_EQ(botao->text(), QString::fromUtf8(b.legenda));
    EXPECT_FALSE(botao->isHidden()) << b.nome;
  }
  EXPECT_EQ(f->bGerNotFisConEle->property("Tag").toInt(), 1);
  f->bEstVen->click();
  EXPECT_EQ(Texto("select bai || '/' || conrec from pedsai where cod = 11"), "0/0");
  MudarDireito("CadRec", 1);
  Exec("insert into parped (codped, tip, dat, val) values (11, 'V', '2026-07-10', 100)");
  f->bRec->click();
  EXPECT_EQ(Texto("select bai || '/' || conrec from pedsai where cod = 11"), "1/1");
  EXPECT_EQ(Contar("select count(*) from receber where codped = 11"), 1);
}

TEST_F(ComandosVendaForm, SemNotaFiscalAoMostrarSoEmitirNfceFica) {
  auto f = Abrir(10);
  const auto visivel = [](QObject* c) {
    if (auto* a = qobject_cast<QAction*>(c)) return a->isVisible();
    return !static_cast<QWidget*>(c)->isHidden();
  };
  QObject* somemSemNota[] = {f->Faturar1, f->bFat, f->bGerNotFisConEle, f->GerarNovoDocumentoFiscal1,
                             f->DocFiscalJaImpresso1, f->NotaFiscal1};
  for (QObject* c : somemSemNota) EXPECT_TRUE(visivel(c)) << c->objectName().toStdString();
  (*modulos)->NotaFiscal = false;
  f->Show();
  for (QObject* c : somemSemNota) EXPECT_FALSE(visivel(c)) << c->objectName().toStdString();
  EXPECT_TRUE(f->EmitirNFCe1->isVisible());
}

TEST_F(ComandosVendaForm, NotaFiscalAbreANotaDaVenda) {
  auto f = Abrir(10);
  f->NotaFiscal1->trigger();   // no note linked: nothing opens
  Exec("insert into notfismov (codtipmov, codmov, cnotfis) values (1, 10, 4), (2, 10, 5)");
  QString proTer;
  int nota = 0;
  dialogos.EsperarModal("CadNotFis", [&](QWidget& w) {
    proTer = w.property("ProTer").toString();
    nota = w.property("vcNotFis").toInt();
    return int(mrOk);
  });
  f->NotaFiscal1->trigger();
  EXPECT_EQ(proTer, "P");
  EXPECT_EQ(nota, 5);
}

TEST_F(ComandosVendaForm, EscolherAsVendasDoClienteDaNota) {
  Exec("insert into pedsai (cod, dat, codcli, codven, codcat, valbru, valliq, notfisimp) values "
       "(12, '2026-04-09', 1, 1, 1, 10, 10, 0), (13, '2026-06-01', 2, 1, 1, 10, 10, 0), "
       "(14, '2026-06-01', 1, 1, 1, 10, 10, 1), (15, '2026-06-01', 1, 1, 1, 10, 10, null)");
  auto f = Abrir(10);
  QStringList vendas;
  dialogos.EsperarModal("fFat", [&](QWidget& w) {
    EXPECT_EQ(f->eCodPedSai2->text(), "10");
    f->bSelNot->click();
    Clicar(w, "Cancelar");
    return int(mrCancel);
  });
  dialogos.EsperarModal("fNFeSel", [&](QWidget& w) {
    for (f->cdsNFEPed->First(); !f->cdsNFEPed->Eof(); f->cdsNFEPed->Next())
      vendas << f->cdsNFEPed->FieldByName("numPedsai")->AsString();
    f->cdsNFEPed->First();
    f->grdNFEPed->setFocus();
    QTest::keyClick(f->grdNFEPed, Qt::Key_Down);
    QTest::keyClick(f->grdNFEPed, Qt::Key_Space);
    QTest::keyClick(f->grdNFEPed, Qt::Key_Down);
    QTest::keyClick(f->grdNFEPed, Qt::Key_Space);
    Clicar(w, "&Confirmar");
    return int(mrOk);
  });
  f->Faturar1->trigger();
  EXPECT_EQ(vendas, QStringList({"10", "11", "15"}));
  EXPECT_EQ(f->eCodPedSai2->text(), "11,15");
  EXPECT_EQ(Contar("select count(*) from pedsai where notfisimp = 1"), 1);
}

TEST_F(ComandosVendaForm, NFePeloPainelFechaAVendaComEstoqueEReceber) {
  for (const char* d : {"CadNotFis.GerRec", "CadNotFis.SolModNotFis", "CadRec"}) MudarDireito(d, 1);
  Exec("insert into cfo (cfo) values ('5102')");
  Exec("insert into parped (codped, tip, dat, val) values (10, 'V', '2026-07-10', 100)");
  falso::tCadNotFisNew::importa = 1;
  MonitorResponde();
  auto f = Abrir(10);
  ConfirmarFaturamento(*f, "5102", "Venda de mercadoria", 0);
  f->bFat->click();
  EXPECT_EQ(requisicoes, QList<QByteArray>({"10"}));
  EXPECT_EQ(falso::tCadNotFisNew::chamadas,
            QStringList({"Faturamento 1 55 001", "Importar 10 5102 Venda de mercadoria 10/06/2026", "VerificarCFO",
                         "Mostrar"}));
  EXPECT_EQ(Texto("select notfisimp || '/' || bai || '/' || conrec from pedsai where cod = 10"), "1/1/1");
  EXPECT_EQ(Contar("select count(*) from receber where codped = 10"), 1);
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/Req.prn"));
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/Req.res"));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ComandosVendaForm, PainelDeFaturamentoLembraCfoNaturezaEModelo) {
  MudarDireito("CadNotFis.SolModNotFis", 1);
  Exec("insert into cfo (cfo) values ('5102')");
  MonitorResponde();
  {
    auto f = Abrir(10);
    EXPECT_EQ(f->rgModNotFis->ItemIndex(), 0);
    ConfirmarFaturamento(*f, "5102", "Remessa", 2);
    f->Faturar1->trigger();   // the note form imports nothing: the run ends there
    EXPECT_EQ(falso::tCadNotFisNew::chamadas.value(0), "Faturamento 1 65 002");
    Fechar(std::move(f));
  }
  auto f = Abrir(11);
  EXPECT_EQ(f->eCodCfoFat->text(), "5102");
  EXPECT_EQ(f->eNatOpe->text(), "Remessa");
  EXPECT_EQ(f->rgModNotFis->ItemIndex(), 2);
  EXPECT_EQ(Contar("select count(*) from pedsai where notfisimp = 1"), 0);
}

TEST_F(ComandosVendaForm, InserirDevolucaoPeloDialogoDoItem) {
  for (const char* d : {"CadPedSai.SolNumTab", "CadTroDev.VisUltVen"}) MudarDireito(d, 1);
  Exec("insert into tabpre (cod, tabpre, ativo) values (2, 'Atacado', 1)");
  auto f = Abrir(10);
  dialogos.EsperarModal("fSolTab", [&](QWidget&) {
    Digitar(f->eCodTabPre, "2");
    f->bOkTab->click();
    return int(mrOk);
  });
  QString janela;
  dialogos.EsperarModal("TmovInsPro", [&janela](QWidget& w) {
    auto& d = static_cast<TmovInsPro&>(w);
    for (QWidget* t : QApplication::topLevelWidgets())
      if (auto* j = qobject_cast<TmovVisUltCom*>(t); j && j->isVisible()) janela = j->windowTitle();
    EXPECT_EQ(d.NumTab, "2");
    d.eCodMer->setFocus();
    QTest::keyClicks(d.eCodMer, "300");
    QTest::keyClick(d.eCodMer, Qt::Key_Return);
    Digitar(d.eQua, "2");
    Digitar(d.eVal, "5");
    d.bAdi->click();
    return d.ModalResult();
  });
  dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
  f->SpeedButton17->click();
  EXPECT_EQ(janela, "Últimas Vendas do item");
  EXPECT_EQ(Texto("select string_agg(i.codmer || 'x' || i.qua::float8 || '@' || i.val::float8, ' ') from itetrode i "
                  "join trodev t on t.cod = i.codtrodev where t.codpedsai = 10 and t.codcli = 1"),
            "8x2@5");
  EXPECT_EQ(Texto("select valdestro::float8 || '/' || valliq::float8 from pedsai where cod = 10"), "10/90");
  EXPECT_EQ(Texto("select estest::float8 from iteest where codest = 3 and codmer = 8"), "52");
  ASSERT_EQ(f->sgIteTroDev->rowCount(), 1);
  EXPECT_EQ(f->sgIteTroDev->item(0, 3)->text(), "300");
  EXPECT_EQ(LerValorIni("\\ini\\config.ini", "FinMer." + Pg.gCodUsuario, "CodTabPre"), "2");
}

}  // namespace
