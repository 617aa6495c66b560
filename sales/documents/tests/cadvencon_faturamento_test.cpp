// test-label: db
// "Faturar" of the consignment register as a person uses it: the panel
// "Faturar Consignado", the request "+" + code in the print folder, the
// answer awaited once a second, and the nota fiscal form (a fake of the
// invoice seam registered by the class name the register asks for) given
// the answer with model "55", the configured series and no order code.
// The monitor is faked too: it answers at once, late, or never.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

#include "business/requisicao_nota.h"
#include "foundation/geral/banco.h"
#include "foundation/ui/registro.h"
#include "sales/documents/tests/registro_consignado_form_teste.h"
#include "sales/order/nota_fiscal_venda.h"

namespace {

namespace falso {
// The nota fiscal form: the calls it got, the shared values of the import.
class tCadNotFis : public TForm, public NotaFiscalVenda {
public:
  explicit tCadNotFis(QWidget* dono) : TForm(dono) {}
  void DefinirFaturamento(bool fatVen, const QString& modelo, const QString& serie) override {
    chamadas << QString("Faturamento %1 %2 %3").arg(fatVen).arg(modelo, serie);
  }
  int ImportarVendaTxt(const QString& pasta, const QString& CodPed, const QString& CodCFO, const QString& NatOpe,
                       const QString& DatSai, const QString& HorSai) override {
    chamadas << "Importar [" + CodPed + "] " + CodCFO + " " + NatOpe + " " + DatSai + " " + HorSai + " " + gModNotFis +
                    "/" + gSerNotFis + (FaturamentoLocal ? " local" : "") +
                    (QFile::exists(pasta + "/Req.res") ? " resposta" : "");
    return 1;
  }
  void VerificarCFO() override { chamadas << "VerificarCFO"; }
  void FormShow() override {}
  QString CidUltimaNota() const override { return {}; }
  void AlterarUltimaNota(const QString&, const QString&, const QString&) override {}
  void DefinirPerguntarImpressao(bool) override {}
  bool EnviarNota(bool) override { return true; }
  void ExcluirUltimaNota() override {}
  void MostrarUltimaNota() override { chamadas << "Mostrar"; }
  static inline QStringList chamadas;
};
}  // namespace falso

class FaturamentoConsignadoForm : public RegistroConsignadoForm {
protected:
  void SetUp() override {
    // Registered before the rights are seeded, as main() registers the forms.
    RegistrarFormulario<falso::tCadNotFis>("tCadNotFis");
    RegistroConsignadoForm::SetUp();
    if (HasFatalFailure()) return;
    falso::tCadNotFis::chamadas.clear();
    pastaAnterior_ = PastaImpressao;
    PastaImpressao = impressao.path();
    modeloAnterior_ = gModNotFis, serieAnterior_ = gSerNotFis;
    MudarDireito(QStringLiteral("CadNotFis"), 1);
    GravarTabelaConfig(QStringLiteral("SerNotFis"), QStringLiteral("003"));
    ExecutarVariosPedido(*conexao,
                         "insert into vencon (cod, entsai, codcli, pen, dat, codven, clifor) values "
                         "(12, 'S', 1, 1, '2026-03-10', 1, 'C');"
                         "insert into cfo (cfo, desnotfis) values ('5917', 'Remessa em consignação');"
                         "insert into catcfo (cod, catcfo) values (7, 'Consignação mercantil')");
    // The monitor's step the requester runs: it reads the request and,
    // when told to, answers at once.
    DefinirMonitorRequisicaoNota([this] {
      QFile prn(PastaImpressao + "/Req.prn");
      if (!prn.open(QIODevice::ReadOnly)) return;
      requisicao = prn.readAll();
      if (respostaNoSono == 0) Responder();
    });
    Relogio::DefinirDormir([this](int) {
      if (++sonos == respostaNoSono) Responder();
    });
  }
  void TearDown() override {
    DefinirMonitorRequisicaoNota({});
    Relogio::DefinirDormir({});
    PastaImpressao = pastaAnterior_;
    gModNotFis = modeloAnterior_, gSerNotFis = serieAnterior_;
    FaturamentoLocal = false;
    RegistroConsignadoForm::TearDown();
  }
  void Responder() {
    QFile::remove(PastaImpressao + "/Req.prn");
    QFile res(PastaImpressao + "/Req.res");
    ASSERT_TRUE(res.open(QIODevice::WriteOnly));
  }
  // "Faturar" on movement 12 with the panel's codes typed; the message
  // expected after the panel, if any.
  void Faturar(const QString& operacao, const QString& cfo, const QString& mensagem = {}) {
    AbrirCliente([&](tcadVenCon& f) {
      ASSERT_TRUE(f.Faturar1->isVisible());
      EXPECT_EQ(f.Faturar1->shortcut(), QKeySequence(Qt::Key_F2));
      Ir(f, 12);
      dialogos.EsperarModal(QStringLiteral("fFat"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), "Faturar Consignado");
        EXPECT_EQ(f.eDatSai->text(), "10/03/2026");
        EXPECT_EQ(f.eHorSai->text(), "09:30");
        f.eCodCatCfo->setText(operacao);
        f.eCodCfo->setText(cfo);
        natOpe = f.eNatOpe->text();
        return int(mrOk);
      });
      if (!mensagem.isEmpty()) dialogos.EsperarMensagem(mensagem, 1);
      f.Faturar1->trigger();
      EXPECT_EQ(dialogos.Pendentes(), 0u);
      EXPECT_EQ(f.CodigoAtual(), 12);
    });
  }

  QTemporaryDir impressao;
  QByteArray requisicao;
  QString natOpe;
  int sonos = 0;
  int respostaNoSono = 0;   // 0: the monitor answers at once; -1: never

private:
  QString pastaAnterior_, modeloAnterior_, serieAnterior_;
};

// Without an operation or a CFOP nothing is requested.
TEST_F(FaturamentoConsignadoForm, SemCfopNaoEscreveRequisicao) {
  Faturar(QString(), QString(), QStringLiteral("Faltou informar o CFOp"));
  EXPECT_TRUE(requisicao.isEmpty());
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/Req.prn"));
  EXPECT_TRUE(falso::tCadNotFis::chamadas.isEmpty());
  EXPECT_FALSE(FaturamentoLocal);
}

// The request "+12", answered at once, imported with the CFOP typed and
// its description, model "55" and the configured series; the answer is
// consumed and the local invoicing is over afterwards.
TEST_F(FaturamentoConsignadoForm, RequisicaoRespondidaNaHoraEImportada) {
  Faturar(QString(), QStringLiteral("5917"));
  EXPECT_EQ(natOpe, "Remessa em consignação");
  EXPECT_EQ(requisicao, QByteArray("+12"));
  EXPECT_EQ(falso::tCadNotFis::chamadas,
            QStringList({"Faturamento 1 55 003",
                         "Importar [] 5917 Remessa em consignação 10/03/2026 09:30 55/003 local resposta",
                         "VerificarCFO", "Mostrar"}));
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/Req.res"));
  EXPECT_FALSE(FaturamentoLocal);
}

// An answer three seconds late is still taken; the operation's code wins
// over the CFOP and names its operation.
TEST_F(FaturamentoConsignadoForm, RespostaAtrasadaEImportadaComAOperacao) {
  respostaNoSono = 3;
  Faturar(QStringLiteral("7"), QStringLiteral("5917"));
  EXPECT_EQ(sonos, 3);
  ASSERT_EQ(falso::tCadNotFis::chamadas.size(), 4);
  EXPECT_TRUE(falso::tCadNotFis::chamadas[1].startsWith("Importar [] 7 Remessa em consignação"))
      << falso::tCadNotFis::chamadas[1].toStdString();
  EXPECT_FALSE(FaturamentoLocal);
}

// No answer in 90 looks: the monitor message, no note, and the request
// taken back so that the next one is not refused.
TEST_F(FaturamentoConsignadoForm, SemRespostaAvisaERetiraARequisicao) {
  respostaNoSono = -1;
  Faturar(QStringLiteral("7"), QString(),
          QStringLiteral("2: O seu usuário tem acesso ao recurso local ") + PastaImpressao);
  EXPECT_EQ(sonos, 90);
  EXPECT_TRUE(falso::tCadNotFis::chamadas.isEmpty());
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/Req.prn"));
  EXPECT_FALSE(FaturamentoLocal);
}

// The nature of the operation follows the code typed: an operation names
// its category, a CFOP its description, an unknown one "não encontrado".
TEST_F(FaturamentoConsignadoForm, NaturezaSegueOCodigoDigitado) {
  struct Caso {
    const char *operacao, *cfo, *natureza;
  };
  const Caso casos[] = {{"", "5917", "Remessa em consignação"},
                        {"7", "", "Consignação mercantil"},
                        {"", "9999", "não encontrado"}};
  AbrirCliente([&](tcadVenCon& f) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.cfo);
      f.eCodCatCfo->clear(), f.eCodCfo->clear();
      if (*c.operacao) f.eCodCatCfo->setText(QString::fromUtf8(c.operacao));
      if (*c.cfo) f.eCodCfo->setText(QString::fromUtf8(c.cfo));
      EXPECT_TRUE(f.eNatOpe->text().contains(QString::fromUtf8(c.natureza))) << f.eNatOpe->text().toStdString();
    }
  });
}

}  // namespace
