// test-label: db
// "Movimento > Faturar" of the requisition form: the request "*" + code in
// the print folder, answered in this process by the invoice-request
// processor, and the answer imported into the nota fiscal form (a stand-in
// here) with the operation typed; a pending request and a missing answer
// are told and leave nothing behind.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>

#include "business/requisicao_nota.h"
#include "foundation/db/dataset.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "production/orders/registro.h"
#include "production/orders/requisitions/cadreqmat.h"
#include "production/orders/requisitions/tests/banco_requisicao.h"
#include "sales/order/nota_fiscal_venda.h"

namespace {

// What the nota fiscal form was asked.
struct NotaPedidaReq {
  QString modelo, serie, pasta, cfop, natOpe, datSai, resposta;
  bool conferiu = false, mostrou = false;
};
NotaPedidaReq* notaPedidaReq = nullptr;

class NotaFalsaReq : public TForm, public NotaFiscalVenda {
public:
  explicit NotaFalsaReq(QWidget* dono) : TForm(dono) { setObjectName(QStringLiteral("CadNotFis")); }
  void DefinirFaturamento(bool, const QString& mod, const QString& ser) override {
    notaPedidaReq->modelo = mod, notaPedidaReq->serie = ser;
  }
  int ImportarVendaTxt(const QString& pasta, const QString&, const QString& cfo, const QString& natOpe,
                       const QString& datSai, const QString&) override {
    notaPedidaReq->pasta = pasta, notaPedidaReq->cfop = cfo, notaPedidaReq->natOpe = natOpe, notaPedidaReq->datSai = datSai;
    QFile f(pasta + QStringLiteral("/Req.res"));
    if (f.open(QIODevice::ReadOnly)) notaPedidaReq->resposta = QString::fromLatin1(f.readAll());
    return 1;
  }
  void VerificarCFO() override { notaPedidaReq->conferiu = true; }
  void FormShow() override {}
  QString CidUltimaNota() const override { return {}; }
  void AlterarUltimaNota(const QString&, const QString&, const QString&) override {}
  void DefinirPerguntarImpressao(bool) override {}
  bool EnviarNota(bool) override { return false; }
  void ExcluirUltimaNota() override {}
  void MostrarUltimaNota() override { notaPedidaReq->mostrou = true; }
};

class FaturamentoReq : public RequisicaoBanco {
protected:
  void SetUp() override {
    // Registered before the rights are seeded, as main() registers the forms.
    if (!FormularioRegistrado(QStringLiteral("tCadNotFis")))
      RegistrarFormulario(QStringLiteral("tCadNotFis"), [](QWidget* dono) -> TForm* { return new NotaFalsaReq(dono); });
    RequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    modeloAnterior = gModNotFis, serieAnterior = gSerNotFis;
    if (!FormularioRegistrado(QStringLiteral("tcadReqMat"))) RegistrarFormulariosProducao();
    notaPedidaReq = &nota;
    pastaAnterior = PastaImpressao;
    PastaImpressao = pasta->Arquivo(QStringLiteral("imprime"));
    QDir().mkpath(PastaImpressao);
    Direito("CadNotFis", true);
    Preparar("insert into forneced (cod, raz) values (7, 'Fábrica Norte');"
             "insert into cencus (cod, cencus, codfor) values (4, 'Oficina', 7)");
    cod = Requisicao("S", "1:2 3:1");
    conexao->ExecSQL(QStringLiteral("update reqmat set codcencus = 4 where cod = %1").arg(cod));
  }
  void TearDown() override {
    DefinirMonitorRequisicaoNota({});
    PastaImpressao = pastaAnterior;
    gModNotFis = modeloAnterior, gSerNotFis = serieAnterior;
    FaturamentoLocal = false;
    notaPedidaReq = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RequisicaoBanco::TearDown();
  }
  // "Faturar" with the panel filled (operation, CFOP) and confirmed.
  // aviso: the message the command ends with, if any.
  void Faturar(const QString& operacao, const QString& cfop, const QString& aviso = {}) {
    dialogos.EsperarModal("fFat", [=](QWidget& w) {
      EXPECT_EQ(w.findChild<QLineEdit*>("eDatSai")->text(), "10/03/2026");
      w.findChild<QLineEdit*>("eCodCatCfo")->setText(operacao);
      w.findChild<QLineEdit*>("eCodCfo")->setText(cfop);
      return int(mrOk);
    });
    if (!aviso.isEmpty()) dialogos.EsperarMensagem(aviso, 1);
    AbrirPeloMenuPrincipal({"Comercial", "Requisição de Materiais"}, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<tcadReqMat*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      ASSERT_NE(f->Faturar1, nullptr);
      ASSERT_TRUE(f->p->Locate(QStringLiteral("cod"), cod));
      f->Faturar1->trigger();
      EXPECT_EQ(f->CodigoAtual(), cod);
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  QString Arquivo(const char* nome) const { return PastaImpressao + u'/' + QLatin1String(nome); }
  NotaPedidaReq nota;
  QString pastaAnterior, modeloAnterior, serieAnterior;
  int cod = 0;
};

TEST_F(FaturamentoReq, OPedidoERespondidoNoProcessoEAOperacaoVenceOCfop) {
  QByteArray pedido;
  DefinirMonitorRequisicaoNota([&] {
    QFile f(Arquivo("Req.prn"));
    if (f.open(QIODevice::ReadOnly)) pedido = f.readAll();
    f.close();
    ProcessarRequisicaoNota(nullptr, true);
  });
  Faturar("5", "5102");
  EXPECT_EQ(pedido, QByteArray("*") + QByteArray::number(cod));
  EXPECT_EQ(nota.cfop, "5");
  EXPECT_EQ(nota.modelo, "55");
  EXPECT_EQ(nota.serie, "001");
  EXPECT_EQ(nota.pasta, PastaImpressao);
  // The processor's answer: the cost centre's supplier by its code, the items' quantities and values.
  EXPECT_TRUE(nota.resposta.contains("forneced=Cod=7")) << nota.resposta.toStdString();
  EXPECT_TRUE(nota.resposta.contains("codmer=1\tquaven=2\tvalven=1")) << nota.resposta.toStdString();
  EXPECT_TRUE(nota.resposta.contains("codmer=3\tquaven=1\tvalven=1")) << nota.resposta.toStdString();
  EXPECT_TRUE(nota.conferiu);
  EXPECT_TRUE(nota.mostrou);
  EXPECT_TRUE(FaturamentoLocal);
  EXPECT_FALSE(QFile::exists(Arquivo("Req.prn")));
  EXPECT_FALSE(QFile::exists(Arquivo("Req.res")));
  // Only the category: it is the operation.
  nota = {};
  Faturar("5", "");
  EXPECT_EQ(nota.cfop, "5");
  nota = {};
  Faturar("", "5102");
  EXPECT_EQ(nota.cfop, "5102");
}

TEST_F(FaturamentoReq, UmPedidoPendenteERecusado) {
  QFile f(Arquivo("Req.prn"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("+99");
  f.close();
  bool rodou = false;
  DefinirMonitorRequisicaoNota([&] { rodou = true; });
  Faturar("5", "", "Já existe uma requisição de nota em andamento");
  EXPECT_FALSE(rodou);
  EXPECT_TRUE(nota.cfop.isEmpty());
  QFile lido(Arquivo("Req.prn"));
  ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
  EXPECT_EQ(lido.readAll(), "+99");
}

TEST_F(FaturamentoReq, SemRespostaAvisaERetiraOPedido) {
  Faturar("5", "", "O servidor não retornou resposta");
  EXPECT_TRUE(nota.cfop.isEmpty());
  EXPECT_FALSE(QFile::exists(Arquivo("Req.prn")));
}

TEST_F(FaturamentoReq, SemCfopNadaEPedido) {
  Faturar("", "", "Faltou informar o CFOp");
  EXPECT_FALSE(QFile::exists(Arquivo("Req.prn")));
  EXPECT_TRUE(nota.cfop.isEmpty());
}

}  // namespace
