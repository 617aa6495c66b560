// test-label: gui
// The rental contract form as the customer form opens it: the property
// check, the dates the signing date and the periods fill, the tenant and
// guarantor rows, the events list, the checks of "&Confirmar" and the save
// with its question and its announcement.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <memory>

#include "business/quadro.h"
#include "foundation/db/conexao.h"
#include "finance/receivables/movinsevefin.h"
#include "finance/receivables/registro.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ui/filtro.h"
#include "realestate/contracts/linhas_contrato_locacao.h"
#include "realestate/contracts/movnovconloc.h"
#include "realestate/registers/tests/banco_imoveis.h"
#include "testsupport/outra_estacao.h"

namespace {

class MovNovConLocTeste : public BancoImoveis {
protected:
  void SetUp() override {
    BancoImoveis::SetUp();
    if (HasFatalFailure()) return;
    Preparar("update imovel set taxadm = 10 where cod = 1;"
             "insert into forimo (codimo, codfor, pordir) values (1, 7, 100);"
             "insert into cliente (cod, fan) values (3, 'Caio'), (4, 'Dora')");
    if (!FormularioRegistrado(QStringLiteral("TmovInsEveFin"))) RegistrarFormulariosReceber();
  }

  // The code edit taking the focus, as a click or Tab gives it.
  static void Entrar(QWidget* w) {
    QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &e);
  }

  // Created by its class name and given the customer as the customer
  // form's "Locação > Novo" gives them, then shown.
  tMovNovConLoc& Abrir(int codCli = 1) {
    form_.reset(qobject_cast<tMovNovConLoc*>(CriarFormulario(QStringLiteral("tMovNovConLoc"))));
    EXPECT_NE(form_, nullptr);
    form_->setProperty("CodCliSel", codCli);
    form_->setProperty("InsCon", true);
    form_->show();
    return *form_;
  }

  // The property typed and confirmed.
  tMovNovConLoc& AbrirNoImovel(int codImo = 1) {
    tMovNovConLoc& f = Abrir();
    f.eCodDesImo->setText(QString::number(codImo));
    EXPECT_TRUE(f.bCon->isEnabled()) << f.lSit->text().toStdString();
    f.bCon->click();
    return f;
  }

  template <class T>
  T* Filho(const QString& nome) { return form_->findChild<T*>(nome); }

  std::unique_ptr<tMovNovConLoc> form_;
};

TEST_F(MovNovConLocTeste, AbreComOClienteEADataDeHoje) {
  tMovNovConLoc& f = Abrir(2);
  EXPECT_EQ(f.windowTitle(), "Novo Contrato");
  EXPECT_EQ(f.eDatAss->text(), "16/06/2026");
  EXPECT_EQ(f.eDatCon->text(), "16/06/2026");
  EXPECT_EQ(f.eDiaBas->text(), "16");
  EXPECT_EQ(Filho<QLineEdit>("eCodCli_n1")->text(), "2");
  EXPECT_EQ(Filho<QLineEdit>("eCli_n1")->text(), "Beto");
  EXPECT_TRUE(Filho<QLineEdit>("eCodCli_n1")->isReadOnly());
  EXPECT_EQ(Filho<QLineEdit>("ePorCli_n1")->text(), "100");
  ASSERT_NE(Filho<QLineEdit>("eCodCli_n1Fia"), nullptr);
  EXPECT_EQ(Filho<QToolButton>("bExcLoc_n1"), nullptr);
  EXPECT_NE(Filho<QToolButton>("bExcFia_n1"), nullptr);
  EXPECT_FALSE(f.pCon->isEnabled());
  EXPECT_FALSE(f.bConfirmar->isEnabled());
  EXPECT_FALSE(f.pEve->isVisible());
  EXPECT_EQ(f.lSit->text(), "Não Encontrado");
}

// Restructure: nothing is filled, the property code comes from the caller.
TEST_F(MovNovConLocTeste, ReestruturarNaoPreencheOPadrao) {
  form_.reset(qobject_cast<tMovNovConLoc*>(CriarFormulario(QStringLiteral("tMovNovConLoc"))));
  form_->setProperty("CodCliSel", 1);
  form_->setProperty("vVisCon", true);
  form_->show();
  EXPECT_TRUE(form_->eDatAss->text().remove(u'/').trimmed().isEmpty());
  EXPECT_TRUE(Filho<QLineEdit>("eCodCli_n1")->text().isEmpty());
}

// Restructuring a property without an active rental stops with its
// message and writes nothing.
TEST_F(MovNovConLocTeste, ReestruturarSemContratoAtivoAvisa) {
  form_.reset(qobject_cast<tMovNovConLoc*>(CriarFormulario(QStringLiteral("tMovNovConLoc"))));
  form_->setProperty("CodCliSel", 1);
  form_->setProperty("vVisCon", true);
  form_->eCodDesImo->setText("1");
  form_->show();
  form_->bCon->click();
  form_->eDatAss->setText("05/03/2025");
  form_->ePraAdi->setText("2");
  form_->eValPar->setText("900");
  form_->findChild<QLineEdit*>("ePorCli_n1")->setText("100");
  dialogos.EsperarMensagem("Confirmando Contrato", 1);
  dialogos.EsperarMensagem("Editar as parcelas do receber", 1);
  form_->bConfirmar->click();
  EXPECT_EQ(form_->ModalResult(), mrNone);
  EXPECT_EQ(Contar("select (select count(*) from contrato) + (select count(*) from parrec)"), 0);
}

TEST_F(MovNovConLocTeste, ImovelIndisponivelNaoConfirma) {
  Preparar("insert into contrato (codimo, tipcon, ativo) values (1, 4, 1)");
  tMovNovConLoc& f = Abrir();
  f.eCodDesImo->setText("1");
  EXPECT_EQ(f.eImo->text(), "Casa da Praia");
  EXPECT_FALSE(f.bCon->isEnabled());
  EXPECT_NE(f.lSit->text(), "Imóvel disponível");
  f.eCodDesImo->setText("99");
  EXPECT_EQ(f.lSit->text(), "Não Encontrado");
}

TEST_F(MovNovConLocTeste, DatasSeguemAAssinaturaEOsPrazos) {
  tMovNovConLoc& f = AbrirNoImovel();
  EXPECT_TRUE(f.pCon->isEnabled());
  EXPECT_FALSE(f.pImo->isEnabled());
  f.eDatAss->setText("10/03/2025");
  EXPECT_EQ(f.eDatCon->text(), "10/03/2025");
  for (QLineEdit* e : {f.eDiaBas, f.eDiaVenPar, f.eDiaVenPro}) EXPECT_EQ(e->text(), "10");
  f.eDatAss->setText("31/01/2025");
  f.ePraAdi->setText("12");
  EXPECT_EQ(f.eDatDurAdi->text(), "27/01/2026");
  EXPECT_EQ(f.eDurCon->text(), "12");
  EXPECT_EQ(f.eDatVenCon->text(), "30/01/2026");
}

TEST_F(MovNovConLocTeste, LinhasNumeradasSemVoltarAtras) {
  tMovNovConLoc& f = AbrirNoImovel();
  Filho<QToolButton>("bInsLoc_n1")->click();
  Filho<QToolButton>("bInsLoc_n2")->click();
  Filho<QToolButton>("bExcLoc_n2")->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QStringList nomes;
  for (QWidget* l : f.linhasLoc->Linhas()) nomes << l->objectName();
  EXPECT_EQ(nomes, QStringList({"pLoc_n1", "pLoc_n3"}));
  Filho<QToolButton>("bInsLoc_n3")->click();
  EXPECT_EQ(f.linhasLoc->Linhas().last()->objectName(), "pLoc_n4");
  EXPECT_EQ(f.linhasLoc->Linhas().last()->height(), 30);
  EXPECT_EQ(f.linhasLoc->Linhas().last()->width(), 650);
  // A code typed in an earlier row shows its name in that row.
  Filho<QLineEdit>("eCodCli_n3")->setText("4");
  EXPECT_EQ(Filho<QLineEdit>("eCli_n3")->text(), "Dora");
  // The guarantors' row 1 stays; its button only scrolls.
  Filho<QToolButton>("bExcFia_n1")->click();
  EXPECT_EQ(f.linhasFia->Linhas().size(), 1);
  Entrar(Filho<QLineEdit>("eCodCli_n1Fia"));
  EXPECT_TRUE(f.tFiltro1->Filtro().contains("cliente.filtro=CodTipPes=3"));
  Entrar(Filho<QLineEdit>("eCodCli_n3"));
  EXPECT_TRUE(f.tFiltro1->Filtro().contains("cliente.filtro=CodTipPes=1"));
}

// The checks of "&Confirmar" in their order, the tenant shares last.
TEST_F(MovNovConLocTeste, ValidacaoEmOrdem) {
  tMovNovConLoc& f = AbrirNoImovel();
  struct Caso {
    std::function<void(tMovNovConLoc&)> mudar;
    const char* cabecalho;
  };
  const Caso casos[] = {
      {[](tMovNovConLoc&) {}, "Prazo Para Aditamento Inválido"},
      {[](tMovNovConLoc& g) { g.ePraAdi->setText("12"); g.eDurCon->clear(); }, "Tempo de Contrato Inválido"},
      {[](tMovNovConLoc& g) { g.eDurCon->setText("12"); g.eDiaBas->clear(); }, "Dia Base Inválido"},
      {[](tMovNovConLoc& g) { g.eDiaBas->setText("5"); g.eDiaVenPar->clear(); }, "Dia Vencimento da Parcela Inválido"},
      {[](tMovNovConLoc& g) { g.eDiaVenPar->setText("5"); g.eDiaVenPro->clear(); }, "Dia De Repasse Inválido"},
      {[](tMovNovConLoc& g) { g.eDiaVenPro->setText("5"); g.eValPar->setText("abc"); }, "Valor do Aluguél Inválido"},
      {[](tMovNovConLoc& g) { g.eValPar->setText("1000"); g.cbBon->setChecked(true); }, "Valor de Bonificação Inválido"},
  };
  for (const Caso& c : casos) {
    c.mudar(f);
    dialogos.EsperarMensagem(QString::fromUtf8(c.cabecalho), 1);
    f.bConfirmar->click();
  }
  f.cbBon->setChecked(false);
  struct Partes {
    const char* segunda;
    const char* primeira;
    bool aceita;
  };
  const Partes partes[] = {{"40", "60", true}, {"30", "60", false}, {"", "100", true}, {"", "90", false}};
  Filho<QToolButton>("bInsLoc_n1")->click();
  Filho<QLineEdit>("eCodCli_n2")->setText("2");
  for (const Partes& p : partes) {
    Filho<QLineEdit>("ePorCli_n1")->setText(p.primeira);
    Filho<QLineEdit>("ePorCli_n2")->setText(p.segunda);
    if (p.aceita)
      dialogos.EsperarMensagem("Confirmando Contrato", 2);
    else
      dialogos.EsperarMensagem("Porcentagem de Participação do(s) Locatário(s) Inválido", 1);
    f.bConfirmar->click();
    EXPECT_EQ(dialogos.Pendentes(), 0u) << p.primeira << "+" << p.segunda;
  }
  EXPECT_EQ(Contar("select count(*) from contrato"), 0);
}

TEST_F(MovNovConLocTeste, EventoInseridoPeloDialogo) {
  Preparar("insert into evefin (cod, eve) values (40, 'Condomínio')");
  tMovNovConLoc& f = AbrirNoImovel();
  f.cbEve->setChecked(true);
  EXPECT_TRUE(f.pEve->isVisible());
  f.eDurCon->setText("12");
  dialogos.EsperarModal("TmovInsEveFin", [](QWidget& w) {
    auto& d = dynamic_cast<TmovInsEveFin&>(w);
    EXPECT_EQ(d.DurCon, "12");
    d.eCodEve->setText("40");
    d.eValCli->setText("200,00");
    d.eValFor->setText("150,00");
    d.eRep->setText("6");
    d.mMotEve->setPlainText("Taxa do prédio");
    return 1;
  });
  f.bInsEve->click();
  ASSERT_EQ(f.tEve->RecordCount(), 1);
  f.tEve->First();
  EXPECT_EQ(f.tEve->FieldByName("codEveFin")->AsInteger(), 40);
  EXPECT_EQ(f.tEve->FieldByName("ValEveCli")->AsCurrency(), Decimal(200));
  EXPECT_EQ(f.tEve->FieldByName("ValEveFor")->AsCurrency(), Decimal(150));
  EXPECT_EQ(f.tEve->FieldByName("QuaRep")->AsInteger(), 6);
  EXPECT_EQ(f.tEve->FieldByName("DesEve")->AsString(), "Taxa do prédio");
  f.bExcEve->click();
  EXPECT_EQ(f.tEve->RecordCount(), 0);
}

// The check boxes, the plan, the category and the broker come back for the
// user; the events box starts unchecked every time.
TEST_F(MovNovConLocTeste, OpcoesLembradasPorUsuario) {
  tMovNovConLoc& f = AbrirNoImovel();
  f.cbJur->setChecked(true);
  f.cbEve->setChecked(true);
  f.eCodPlaCon->setText("1.01");
  f.close();
  tMovNovConLoc& g = Abrir();
  EXPECT_TRUE(g.cbJur->isChecked());
  EXPECT_FALSE(g.cbMul->isChecked());
  EXPECT_FALSE(g.cbEve->isChecked());
  EXPECT_EQ(g.eCodPlaCon->text(), "1.01");
}

void PreencherContrato(tMovNovConLoc& f) {
  f.eDatAss->setText("05/03/2025");
  f.ePraAdi->setText("3");
  f.eValPar->setText("1.000,00");
  f.eValCau->setText("2.000,00");
  f.mPen->setPlainText("RG do fiador");
}

TEST_F(MovNovConLocTeste, ConfirmarGravaEAnunciaDepois) {
  tMovNovConLoc& f = AbrirNoImovel();
  PreencherContrato(f);
  f.findChild<QLineEdit*>("eCodCli_n1Fia")->setText("3");
  dialogos.EsperarMensagem("Confirmando Contrato", 1);
  dialogos.EsperarMensagem("Contrato Salvo com Sucesso", 1, [this] {
    // Announced after the commit (the script refuses a message shown
    // inside a transaction): the contract is there already.
    EXPECT_EQ(Contar("select count(*) from contrato where tipcon = 4"), 1);
  });
  f.bConfirmar->click();
  EXPECT_EQ(f.ModalResult(), mrOk);
  EXPECT_EQ(Texto("select string_agg(trim(numpar) || '=' || vlrpag::float8, ' ' order by cod) from parrec"),
            "1=1000 2=1000 3=1000");
  EXPECT_EQ(Texto("select codcli || ':' || tipcodmov from receber"), "1:102");
  EXPECT_EQ(Texto("select codfia from confia"), "3");
  EXPECT_EQ(Texto("select valcau::float8 || ':' || pen from contrato"), "2000:RG do fiador");
  EXPECT_EQ(Contar("select count(*) from parpag"), 3);
}

// The property's only owner removed at another workstation after the form
// found the property free (holding the property, committing once the save
// waits on it): the save refuses as the property check does, nothing
// written, the form left open.
TEST_F(MovNovConLocTeste, ProprietarioRetiradoEmOutraEstacaoRecusa) {
  tMovNovConLoc& f = AbrirNoImovel();
  PreencherContrato(f);
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("select 1 from imovel where cod = 1 for update");
  outra->ExecSQL("delete from forimo where codimo = 1");
  dialogos.EsperarMensagem("Confirmando Contrato", 1);
  dialogos.EsperarMensagem("informe qual proprietário é dono deste imóvel", 1);
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { f.bConfirmar->click(); }));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(dialogos.Pedidos().back().titulo, QStringLiteral("Imóvel sem proprietário"));
  EXPECT_EQ(f.ModalResult(), mrNone);
  EXPECT_TRUE(f.pCon->isEnabled());
  EXPECT_EQ(Contar("select (select count(*) from contrato) + (select count(*) from receber) + "
                   "(select count(*) from pagar) + (select count(*) from imovel where datprialu is not null)"),
            0);
}

TEST_F(MovNovConLocTeste, FalhaNaoGuardaNadaEFormFicaAberto) {
  tMovNovConLoc& f = AbrirNoImovel();
  PreencherContrato(f);
  f.eDiaBas->setText("32");
  dialogos.EsperarMensagem("Confirmando Contrato", 1);
  dialogos.EsperarMensagem("Erro desconhecido", 1);
  f.bConfirmar->click();
  EXPECT_EQ(f.ModalResult(), mrNone);
  EXPECT_TRUE(UltimaMensagemErro.startsWith("Erro desconhecido|Não foi possível Salvar o Contrato|Mensagem:|"));
  EXPECT_EQ(Contar("select (select count(*) from contrato) + (select count(*) from receber)"), 0);
  EXPECT_TRUE(f.pCon->isEnabled());
}

}  // namespace
