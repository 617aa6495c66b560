#pragma once
// The consignment register opened from the main menu as a person opens it:
// movements 21 (exit) and 22 (entry) of customer 1, 23 (entry) of supplier
// 7, line 1 x 5 at 10 on movement 21, the register's rights granted, the
// clock on 10/03/2026; scripted item dialog steps.  Shared by the
// register's test files.
#include <QLabel>
#include <QLineEdit>

#include "sales/documents/cadvencon.h"
#include "sales/documents/movvencon.h"
#include "sales/documents/tests/form_pedido_teste.h"

namespace {

class RegistroConsignadoForm : public FormPedido {
protected:
  void SetUp() override {
    FormPedido::SetUp();
    if (HasFatalFailure()) return;
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 30)); });
    ExecutarVariosPedido(*conexao,
                         "insert into forneced (cod, raz, fan) values (7, 'Fábrica', 'FAB');"
                         "insert into vencon (cod, entsai, codcli, pen, dat, codven, clifor) values "
                         "(21, 'S', 1, 1, '2026-03-10', 1, 'C'), (22, 'E', 1, 1, '2026-03-10', 1, 'C'), "
                         "(23, 'E', 7, 1, '2026-03-10', 1, 'F');"
                         "insert into itevenco (codvencon, codmer, qua, val) values (21, 1, 5, 10)");
    for (const char* d : {"CadVenCon", "CadVenCon.Alt", "CadVenCon.Exc", "CadVenCon.Ins"}) MudarDireito(d, 1);
  }
  // Opens the menu row and runs acao on the modal register.
  void AbrirRegistro(const QString& linha, const std::function<void(tcadVenCon&)>& acao) {
    QMainWindow janela;
    Despachante despachante(janela);
    CriarMenuPrincipal(janela);
    QAction* item = AcaoComercial(janela, linha);
    ASSERT_NE(item, nullptr);
    dialogos.EsperarModal(QStringLiteral("cadVenCon"), [&](QWidget& w) {
      auto* f = qobject_cast<tcadVenCon*>(&w);
      EXPECT_NE(f, nullptr);
      if (f) acao(*f);
      return int(mrCancel);
    });
    item->trigger();
  }
  void AbrirCliente(const std::function<void(tcadVenCon&)>& acao) {
    AbrirRegistro(QStringLiteral("Movimento Consignado (Entrada/Saída)"), acao);
  }
  // One confirmation of the item dialog: product codMer, its quantity, the value.
  void Passo(int codMer, const QString& quantidade, const QString& valor) {
    dialogos.EsperarModal("TmovInsPro", [=](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      d.sgQua->setColumnCount(1);
      d.sgQua->setItem(0, 0, new QTableWidgetItem(QString::number(codMer)));
      d.sgQua->setItem(2, 0, new QTableWidgetItem(quantidade));
      d.eVal->setText(valor);
      return int(mrOk);
    });
  }
  void FimDosPassos() {
    dialogos.EsperarModal("TmovInsPro", [](QWidget&) { return int(mrCancel); });
  }
  static void Ir(tcadVenCon& f, int cod) {
    f.p->Locate(QStringLiteral("cod"), cod);
    f.dspDataChange();
  }
  QString Estoque(int codMer) {
    return Texto(QStringLiteral("select estatu::float8 || '/' || estest::float8 from iteest where codest = 3 and "
                                "codmer = %1")
                     .arg(codMer));
  }
};

}  // namespace
