// test-label: gui
// "Importa TS" from the form's menu: the request line written for the
// movement kind, the state the invoice builder gets, the CFOP check, the
// wait for the monitor's answer (a fake monitor answers inside the clock's
// sleep) and the menu item's caption, however the command ends.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>

#include "foundation/ui/radiogroup.h"
#include "invoicing/tests/nota_cabecalho_teste.h"

namespace {

struct ChamadaConstrutorTs {
  QString pasta, codPed, cfop, natOpe;
  bool impSai = false, impNotEnt = false, respostaPresente = false;
  QString legenda;
  bool habilitado = true;
};

class ImportacaoTs : public NotaCabecalhoTeste {
protected:
  void SetUp() override {
    NotaCabecalhoTeste::SetUp();
    if (HasFatalFailure()) return;
    pastaAnterior_ = PastaImpressao;
    PastaImpressao = pasta->Arquivo("impressao");
    ASSERT_TRUE(QDir().mkpath(PastaImpressao));
    Relogio::DefinirDormir([this](int ms) {
      esperas_.push_back(ms);
      if (monitorLigado_) Monitor();
    });
    anterior_ = FormNotaFiscal::InstalarConstrutorNotaResposta(
        [this](FormNotaFiscal& f, const QString& pastaImp, const QString& codPed, const QString& cfop,
               const QString& natOpe, const QString&, const QString&) {
          ChamadaConstrutorTs ch{pastaImp, codPed, cfop, natOpe, f.ImpSai, f.ImpNotEnt,
                                 QFile::exists(Resposta()), f.ImportaVendaTS1->text(),
                                 f.ImportaVendaTS1->isEnabled()};
          chamadas_.push_back(ch);
          QFile::remove(Resposta());
          Nota(50, 77);
          return 50;
        });
  }
  void TearDown() override {
    FormNotaFiscal::InstalarConstrutorNotaResposta(anterior_);
    Relogio::DefinirDormir({});
    PastaImpressao = pastaAnterior_;
    NotaCabecalhoTeste::TearDown();
  }
  QString Resposta() const { return QDir(PastaImpressao).filePath("Req.res"); }
  QString Requisicao() const { return QDir(PastaImpressao).filePath("Req.prn"); }
  // The monitor of the workstation holding the movement: takes the
  // request, answers with a one-line file.
  void Monitor() {
    QFile pedido(Requisicao());
    if (!pedido.open(QIODevice::ReadOnly)) return;
    requisicoes_ << QString::fromLatin1(pedido.readAll());
    pedido.close();
    QFile::remove(Requisicao());
    QFile resposta(Resposta());
    ASSERT_TRUE(resposta.open(QIODevice::WriteOnly));
    resposta.write("CIDADE=\r\n");
  }
  // The dialog as a person fills it: kind, note kind (consignment and
  // requisition), code and CFOP; then the button.
  void Dialogo(const QString& tipo, const QString& codigo, const QString& cfop, int botao = 1,
               const QString& entSai = QString()) {
    dialogos.EsperarModal("fCliFor", [=](QWidget& w) {
      w.findChild<QComboBox*>("cbTipMov")->setCurrentText(tipo);
      if (!entSai.isEmpty()) {
        auto* rg = w.findChild<TRadioGroup*>("rgEntSai");
        rg->SetItemIndex(static_cast<int>(rg->Items().indexOf(entSai)));
      }
      w.findChild<QLineEdit*>("eCodPedSai")->setText(codigo);
      w.findChild<QLineEdit*>("eCodCfo")->setText(cfop);
      w.findChild<QLineEdit*>("eNatOpe")->setText("VENDA");
      return botao;
    });
  }
  void Cancelar() {
    dialogos.EsperarModal("fCliFor", [](QWidget&) { return 2; });
  }
  static void MenuDeVolta(const FormNotaFiscal& f) {
    EXPECT_EQ(f.ImportaVendaTS1->text(), "Importa TS");
    EXPECT_TRUE(f.ImportaVendaTS1->isEnabled());
  }

  QString pastaAnterior_;
  FormNotaFiscal::ConstrutorNotaResposta anterior_;
  bool monitorLigado_ = true;
  std::vector<int> esperas_;
  QStringList requisicoes_;
  std::vector<ChamadaConstrutorTs> chamadas_;
};

struct CasoTipoTs {
  const char* tipo;
  const char* entSai;   // the note kind chosen, when the kind asks for it
  const char* linha;
  bool impSai, impNotEnt;
};

TEST_F(ImportacaoTs, CadaTipoPedeSuaLinhaEPassaSeuEstado) {
  const CasoTipoTs casos[] = {
      {"Venda", "", "123", true, false},          {"Compra", "", "#123", false, true},
      {"Consignado", "Saída", "+123", true, false}, {"Consignado", "Entrada", "+123", true, true},
      {"Requisição", "Entrada", "*123", true, true}, {"Produção", "", "$123", true, false},
      {"Dev. Compra", "", "@123", false, false},   {"Serviço", "", "&123", true, false},
  };
  auto f = Abrir<tCadNotFisNew>();
  for (const CasoTipoTs& c : casos) {
    SCOPED_TRACE(c.tipo);
    chamadas_.clear();
    requisicoes_.clear();
    Exec("delete from notfis");
    Dialogo(QString::fromUtf8(c.tipo), "123", "5102", 1, QString::fromUtf8(c.entSai));
    f->ImportaVendaTS1->trigger();
    EXPECT_EQ(requisicoes_, QStringList{QString::fromUtf8(c.linha)});
    ASSERT_EQ(chamadas_.size(), 1u);
    EXPECT_EQ(chamadas_[0].codPed, QString::fromUtf8(c.linha));
    EXPECT_EQ(chamadas_[0].impSai, c.impSai);
    EXPECT_EQ(chamadas_[0].impNotEnt, c.impNotEnt);
  }
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ImportacaoTs, VendaImportadaEOFormFicaNaNotaNova) {
  auto f = Abrir<tCadNotFisNew>();
  Dialogo("Venda", "123", "5102");
  f->ImportaVendaTS1->trigger();
  ASSERT_EQ(chamadas_.size(), 1u);
  const ChamadaConstrutorTs& ch = chamadas_[0];
  EXPECT_EQ(QDir(ch.pasta), QDir(PastaImpressao));
  EXPECT_EQ(ch.cfop, "5102");
  EXPECT_EQ(ch.natOpe, "VENDA");
  EXPECT_TRUE(ch.respostaPresente);
  // While it ran the item said so and could not be chosen again.
  EXPECT_EQ(ch.legenda, "Importa TS (Importando...)");
  EXPECT_FALSE(ch.habilitado);
  MenuDeVolta(*f);
  EXPECT_EQ(f->p->FieldByName("c")->AsInteger(), 50);
  // From now on the form starts the import by itself.
  EXPECT_EQ(Texto("select val from config where con = 'UsaImpNotFis'"), "1");
  EXPECT_FALSE(QFile::exists(Requisicao()));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ImportacaoTs, CategoriaDeOperacaoVaiNoLugarDoCfop) {
  Exec("insert into catcfo (cod, catcfo) values (4, 'Venda interna')");
  Exec("update cfo set codcatcfo = 4 where cfo = '5102'");
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarModal("fCliFor", [](QWidget& w) {
    EXPECT_TRUE(w.findChild<QFrame*>("pOpeImpVen")->isVisibleTo(&w));
    w.findChild<QLineEdit*>("eCodPedSai")->setText("9");
    w.findChild<QLineEdit*>("eCodCfo")->setText("5102");
    w.findChild<QLineEdit*>("eCodCatCfo")->setText("4");
    return 1;
  });
  f->ImportaVendaTS1->trigger();
  ASSERT_EQ(chamadas_.size(), 1u);
  EXPECT_EQ(chamadas_[0].cfop, "4");
}

TEST_F(ImportacaoTs, CfopsConferidosParteAParte) {
  auto f = Abrir<tCadNotFisNew>();
  Dialogo("Venda", "123", "5102/9999");
  dialogos.EsperarMensagem("CFOp 9999 não cadastrado ou não encontrado", 1);
  // Back to the dialog with the values typed.
  dialogos.EsperarModal("fCliFor", [](QWidget& w) {
    EXPECT_EQ(w.findChild<QLineEdit*>("eCodCfo")->text(), "5102/9999");
    EXPECT_EQ(w.findChild<QLineEdit*>("eCodPedSai")->text(), "123");
    w.findChild<QLineEdit*>("eCodCfo")->setText("5102/1102");
    return 1;
  });
  f->ImportaVendaTS1->trigger();
  ASSERT_EQ(chamadas_.size(), 1u);
  EXPECT_EQ(chamadas_[0].cfop, "5102/1102");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ImportacaoTs, CfopVazioVoltaAoDialogo) {
  auto f = Abrir<tCadNotFisNew>();
  Dialogo("Venda", "123", "");
  dialogos.EsperarMensagem("Faltou informar o CFOp", 1);
  Cancelar();
  f->ImportaVendaTS1->trigger();
  EXPECT_TRUE(chamadas_.empty());
  EXPECT_TRUE(requisicoes_.isEmpty());
  MenuDeVolta(*f);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ImportacaoTs, RequisicaoPendenteRecusaANova) {
  {
    QFile outra(Requisicao());
    ASSERT_TRUE(outra.open(QIODevice::WriteOnly));
    outra.write("555");
  }
  monitorLigado_ = false;
  auto f = Abrir<tCadNotFisNew>();
  Dialogo("Venda", "123", "5102");
  dialogos.EsperarMensagem("Já existe uma requisição de nota em andamento", 1);
  f->ImportaVendaTS1->trigger();
  EXPECT_TRUE(chamadas_.empty());
  QFile outra(Requisicao());
  ASSERT_TRUE(outra.open(QIODevice::ReadOnly));
  EXPECT_EQ(outra.readAll(), "555");
  MenuDeVolta(*f);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ImportacaoTs, SemRespostaEm90OlhadasAvisaEVoltaAoDialogo) {
  monitorLigado_ = false;
  auto f = Abrir<tCadNotFisNew>();
  Dialogo("Venda", "123", "5102");
  dialogos.EsperarMensagem("O servidor não retornou resposta", 1);
  Cancelar();
  f->ImportaVendaTS1->trigger();
  EXPECT_EQ(esperas_, std::vector<int>(90, 500));
  EXPECT_TRUE(chamadas_.empty());
  // The unanswered request is taken back.
  EXPECT_FALSE(QFile::exists(Requisicao()));
  MenuDeVolta(*f);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ImportacaoTs, RespostaPresaAvisaSemAbrirODialogo) {
  // An answer that cannot be removed (here a folder of that name).
  ASSERT_TRUE(QDir().mkpath(Resposta() + "/dentro"));
  auto f = Abrir<tCadNotFisNew>();
  dialogos.EsperarMensagem("pode estar em uso", 1);
  f->ImportaVendaTS1->trigger();
  EXPECT_TRUE(chamadas_.empty());
  MenuDeVolta(*f);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ImportacaoTs, EmitirComImportacaoLigadaAbreOTs) {
  Exec("insert into config (con, val) values ('UsaImpNotFis', '1')");
  MudarDireito("CadNotFis.AssOpeNotFis", 1);
  tCadNotFisNew* aberto = nullptr;
  dialogos.EsperarModal("fOpeNotFis", [&aberto](QWidget&) {
    aberto->rgOpe->SetItemIndex(0);   // "Emitir"
    return int(mrOk);
  });
  Dialogo("Venda", "321", "5102");
  auto f = std::make_unique<tCadNotFisNew>();
  aberto = f.get();
  f->Show();
  EXPECT_EQ(requisicoes_, QStringList{"321"});
  ASSERT_EQ(chamadas_.size(), 1u);
  EXPECT_EQ(f->p->FieldByName("c")->AsInteger(), 50);
  MenuDeVolta(*f);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
