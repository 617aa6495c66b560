// test-label: gui
// Receipt by slip barcode: what a barcode says by bank (due date from the
// factor nearest the reading day, value, slip number), the sequence typed
// over the slip number, and the form opened from the main menu: the list,
// its refusals, "Depositar" receiving the whole list or nothing, and, with
// a real-estate module, "Receber" and "Recibo" of the listed slips.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>

#include "finance/receivables/movemirec.h"
#include "finance/receivables/movrecbol.h"
#include "finance/receivables/movrecparbak.h"
#include "foundation/texto/numeros.h"
#include "finance/receivables/tests/banco_formularios_recebimento.h"
#include "shell/despachante.h"
#include "shell/menu_principal.h"
#include "testsupport/modulos_teste.h"

namespace {

const QString kBoletoBB = QStringLiteral("00195") + "1000" + "0000012345" + "012345" + "12345678901234567" + "89";

TEST(LeituraBoleto, CadaBancoDaSeuNumeroEVencimentoPeloFator) {
  struct Caso {
    QString codigo;
    QDate hoje;
    int banco;
    const char* vencimento;
    const char* numero;
    bool conhecido;
  } casos[] = {
      {kBoletoBB, {2000, 7, 1}, 1, "03/07/2000", "12345678901234567", true},
      {kBoletoBB, {2026, 6, 10}, 1, "22/02/2025", "12345678901234567", true},
      {QStringLiteral("10495") + "1000" + "0000012345" + "123456789012345" + "9876543210", {2026, 6, 10}, 104,
       "22/02/2025", "800009876543210", true},
      {QStringLiteral("34191") + "1000" + "0000012345" + "123456789012" + "3456789012345", {2026, 6, 10}, 341,
       "22/02/2025", "123456789012", true},
      {QStringLiteral("35691") + "1000" + "0000012345" + "123456789012" + "3456789012345", {2026, 6, 10}, 356,
       "22/02/2025", "3456789012345", true},
      {QStringLiteral("23791") + "1000" + "0000012345" + "1234567890123456789012345", {2026, 6, 10}, 237,
       "22/02/2025", "", false},
  };
  for (const Caso& c : casos) {
    ASSERT_EQ(c.codigo.size(), 44) << c.banco;
    const LeituraBoletoRec l = LerCodigoBarraBoletoRec(c.codigo, c.hoje);
    EXPECT_EQ(l.banco, c.banco);
    EXPECT_EQ(l.vencimento.toString("dd/MM/yyyy"), c.vencimento) << c.banco;
    EXPECT_EQ(l.valor.Formatar(), "123,45") << c.banco;
    EXPECT_EQ(l.numero, c.numero) << c.banco;
    EXPECT_EQ(l.bancoConhecido, c.conhecido) << c.banco;
  }
  EXPECT_EQ(BoletoABaixarRec("4567", "89"), "4589");
  EXPECT_EQ(BoletoABaixarRec("4567", ""), "4567");
}

class ReceberBoletos : public BancoFormulariosRecebimento {
protected:
  void SetUp() override {
    BancoFormulariosRecebimento::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into parrec (cod, codrec, numpar, datven, vlrpag, pag, numblo) values "
             "(160, 10, '4', '2026-06-10', 123.45, 0, '12345678901234567'),"
             "(161, 10, '5', '2026-06-10', 50, 0, '700001')");
    despachante = std::make_unique<Despachante>(janela);
    CriarMenuPrincipal(janela);
  }
  tmovRecBol* AbrirPeloMenu() {
    for (QAction* a : janela.findChildren<QAction*>())
      if (a->text() == QStringLiteral("Receber Boletos")) a->trigger();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<tmovRecBol*>(w)) {
        form.reset(f);
        return f;
      }
    return nullptr;
  }
  void Confirmar(tmovRecBol& f, const QString& numero, const QString& valor) {
    f.eNumBol->setText(numero);
    f.eDatPag->setText("10/06/2026");
    f.eValPag->setText(valor);
    f.BitBtn1->click();
  }
  QString Saldo() { return Texto("select sal::numeric(10,2)::text from cc where cod = 5"); }
  QMainWindow janela;
  std::unique_ptr<Despachante> despachante;
  std::unique_ptr<tmovRecBol> form;
};

TEST_F(ReceberBoletos, LeituraConfirmacaoEDeposito) {
  tmovRecBol* f = AbrirPeloMenu();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Baixar Boletos"));
  EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
  f->eLinDig->setText(kBoletoBB);
  EXPECT_EQ(f->eNumBol->text(), "12345678901234567");
  EXPECT_EQ(f->eBolBai->text(), "12345678901234567");
  EXPECT_EQ(f->eDatPag->text(), "10/06/2026");
  // due 22/02/2025: interest and fine of more than a year
  EXPECT_GT(ConverterMoeda(f->eValPag->text()), Decimal::DeBruto(1234500));
  f->eValPag->setText("130,00");
  f->BitBtn1->click();
  ASSERT_EQ(f->cb->count(), 1);
  EXPECT_EQ(f->cb->item(0)->text().split(u'\t').mid(0, 4).join(u'|'), "160|12345678901234567|10/06/2026|10/06/2026");
  // Shown in six columns under their headings: codes of the instalment and
  // the receivable are kept in the line, not shown.
  auto* cabecalho = f->findChild<QHeaderView*>("qt_cabecalhoCobrancas");
  ASSERT_NE(cabecalho, nullptr);
  QStringList titulos;
  for (int c = 0; c < cabecalho->count(); ++c) titulos << cabecalho->model()->headerData(c, Qt::Horizontal).toString();
  EXPECT_EQ(titulos, QStringList({"Boleto", "Data Vcto", "Data Pagto", "Vlr Original", "Vlr Pago", "Cliente"}));
  EXPECT_TRUE(f->cb->item(0)->data(Qt::AccessibleTextRole).toString().startsWith(
      "Boleto 12345678901234567, Data Vcto 10/06/2026, Data Pagto 10/06/2026, Vlr Original "));
  dialogos.EsperarMensagem("Boleto já lançado", 1);
  f->BitBtn1->click();
  EXPECT_EQ(f->cb->count(), 1);

  dialogos.EsperarMensagem("Conta corrente inválida", 1);
  f->BitBtn2->click();
  f->eCodCc->setText("5");
  EXPECT_EQ(f->lCc->text(), "123-4");
  dialogos.EsperarMensagem("Continuar?", 1);
  dialogos.EsperarMensagem("Depósito Concluído", 1);
  f->BitBtn2->click();
  EXPECT_EQ(f->cb->count(), 0);
  EXPECT_EQ(Texto("select pag || ':' || codforpag || ':' || vlrdif::numeric(10,2)::text from parrec where cod = 160"),
            "1:3:6.55");
  EXPECT_EQ(Saldo(), "130.00");
}

TEST_F(ReceberBoletos, BancoSemRotinaEBoletoInexistente) {
  tmovRecBol* f = AbrirPeloMenu();
  ASSERT_NE(f, nullptr);
  dialogos.EsperarMensagem("Rotina Não desenvolvida para este banco", 1);
  f->eLinDig->setText(QStringLiteral("23791") + "1000" + "0000012345" + "1234567890123456789012345");
  EXPECT_FALSE(f->eValPag->text().trimmed().isEmpty());
  dialogos.EsperarMensagem("Boleto não encontrado", 1);
  Confirmar(*f, "999", "10,00");
  dialogos.EsperarMensagem("Valor Pago inválido", 1);
  Confirmar(*f, "700001", "0");
  f->eSeqBol->setText("01");
  Confirmar(*f, "700099", "50,00");   // 7000 + 01
  EXPECT_EQ(f->cb->count(), 1);
}

TEST_F(ReceberBoletos, DepositoQueFalhaNaSegundaLinhaNaoRecebeNada) {
  tmovRecBol* f = AbrirPeloMenu();
  ASSERT_NE(f, nullptr);
  Confirmar(*f, "12345678901234567", "123,45");
  Confirmar(*f, "700001", "50,00");
  ASSERT_EQ(f->cb->count(), 2);
  Preparar("update parrec set pag = 1 where cod = 161");   // received elsewhere meanwhile
  f->eCodCc->setText("5");
  dialogos.EsperarMensagem("Continuar?", 1);
  dialogos.EsperarMensagem("Conta já recebida", 1);
  f->BitBtn2->click();
  EXPECT_EQ(f->cb->count(), 2);
  EXPECT_EQ(Texto("select coalesce(pag, 0) from parrec where cod = 160"), "0");
  EXPECT_EQ(Saldo(), "0.00");
}

// "Depositar" answered "Não" gives the list up: nothing is received and the
// next slip starts a new list.
TEST_F(ReceberBoletos, DepositoRecusadoEsvaziaALista) {
  tmovRecBol* f = AbrirPeloMenu();
  ASSERT_NE(f, nullptr);
  Confirmar(*f, "12345678901234567", "123,45");
  ASSERT_EQ(f->cb->count(), 1);
  f->eCodCc->setText("5");
  dialogos.EsperarMensagem("Continuar?", 2);
  f->BitBtn2->click();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(f->cb->count(), 0);
  EXPECT_EQ(Texto("select coalesce(pag, 0) from parrec where cod = 160"), "0");
  EXPECT_EQ(Saldo(), "0.00");
  Confirmar(*f, "12345678901234567", "123,45");
  EXPECT_EQ(f->cb->count(), 1);
}

// "Receber" and "Recibo" belong to the real-estate modules: hidden without
// one; with one, the listed slips go to the receipt form and to the receipt
// printout, and an empty list or a user without the right is refused.
TEST_F(ReceberBoletos, ReceberEReciboComModuloImobiliario) {
  {
    tmovRecBol* f = AbrirPeloMenu();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->bRec->isHidden());
    EXPECT_TRUE(f->bRecibo->isHidden());
    form.reset();
  }
  ModulosTeste modulos;
  modulos->Loteamento = true;
  tmovRecBol* f = AbrirPeloMenu();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->bRec->isHidden());
  dialogos.EsperarMensagem("Não existem Boletos a receber ", 1);
  f->bRec->click();
  dialogos.EsperarMensagem("Não existem Boletos a Imprimir Recibo ", 1);
  f->bRecibo->click();

  Confirmar(*f, "12345678901234567", "123,45");
  ASSERT_EQ(f->cb->count(), 1);
  AuxRecNov = true;
  dialogos.EsperarModal("TmovRecParBak", [this](QWidget& w) {
    QApplication::setActiveWindow(&w);
    QCoreApplication::processEvents();
    auto& r = dynamic_cast<TmovRecParBak&>(w);
    EXPECT_EQ(r.sgValPag->rowCount(), 1);
    EXPECT_EQ(r.eTot->text().trimmed(), "123,45");
    r.eCodCC->setText("5");
    r.eValRecDin->setText("123,45");
    r.bConcluir->click();
    return r.ModalResult();
  });
  f->bRec->click();
  EXPECT_EQ(f->cb->count(), 0);
  EXPECT_EQ(Texto("select pag || ':' || codforpag from parrec where cod = 160"), "1:1");
  EXPECT_EQ(Saldo(), "123.45");

  Confirmar(*f, "700001", "50,00");
  dialogos.EsperarModal("tmovEmiRec", [](QWidget& w) {
    EXPECT_EQ(dynamic_cast<tmovEmiRec&>(w).eValOri->text().trimmed(), "50,00");
    return int(mrCancel);
  });
  f->bRecibo->click();
  EXPECT_EQ(f->cb->count(), 1);   // the receipt leaves the list as it is

  Direitos({"CadRec.Pag"});
  dialogos.EsperarMensagem("Não pode receber", 1);
  f->bRec->click();
  EXPECT_EQ(f->cb->count(), 1);
  EXPECT_EQ(Texto("select coalesce(pag, 0) from parrec where cod = 161"), "0");
}

}  // namespace
