#pragma once
// The installation's dictionary and two bank accounts as a user would have
// registered them (bank, category, the per-account movement rights, the
// fixed and two user bank-entry types, issued cheques of account 1), the
// main menu, and the accounts' lookup answering the code the test chooses.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <functional>

#include "business/tests/banco_financeiro.h"
#include "finance/treasury/registro.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/form.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/dicionario_inicio.h"
#include "shell/menu_principal.h"
#include "shell/tests/usuario_restrito_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/saldo_conta_teste.h"

class BancoConciliacao : public BancoFinanceiro {
protected:
  void SetUp() override {
    BancoFinanceiro::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosTesouraria();
    SemearCatalogoPermissoes(LinhasPermissao());
    // The installation's dictionary, as the start-up assembles it: its links
    // fill a typed account's bank and category.
    IncorporarPartesDicionario([](const QString&) {}, [](const QString&) {});
    Preparar(
        "insert into banco (cod, ban) values (1, 'Banco do Brasil'), (2, 'Caixa Econômica');"
        "insert into categori (cod, cat) values (1, 'Matriz');"
        "insert into cc (cod, codban, cc, codcat, sal, salblo, salexp, ativo) values "
        "  (1, 1, '1234-5', 1, 1000, 0, 1000, 1), (2, 2, '9876-0', 1, 500, 0, 500, 1);"
        "insert into cadastro (cad) values ('CadCc.Mov-1'), ('CadCc.Mov-2');"
        "insert into tipcc (cod, tipcc, debcre) values (1, 'Cheque', 'D'), (2, 'Pagar', 'D'), (3, 'Receber', 'C'),"
        "  (4, 'Depósito', 'C'), (5, 'Ch Devolvido', 'D'), (6, 'Transferência', 'D'), (7, 'Troco', 'D'),"
        "  (8, 'ChCli Devolvido', 'D'), (9, 'Desc. Duplicata', 'D'), (10, 'Tributos Desc. Dupl.', 'D'),"
        "  (11, 'Estorno Dupl Descont', 'D'), (12, 'Dep Bloq', 'D'), (13, 'Desblo Dep', 'C'),"
        "  (14, 'Receb Dinheiro', 'C'), (20, 'Tarifa', 'D'), (21, 'Rendimento', 'C');"
        "insert into chemi (codcc, ch, nom, vlr, con, datpre) values "
        "  (1, '000777', 'Papelaria Lima', 70, 0, '2026-06-01'), (1, '000778', 'Gráfica Sul', 30, 0, '2026-06-20')");
    CriarMenuPrincipal(janela);
    auxiliares_ = InstalarAuxiliaresCampo({[this](QWidget* w) {
                                             if (auto* e = qobject_cast<QLineEdit*>(w);
                                                 e && e->objectName() == QStringLiteral("eCodCc"))
                                               e->setText(contaEscolhida);
                                           },
                                           {}});
  }
  void TearDown() override {
    InstalarAuxiliaresCampo(auxiliares_);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberarConsultasPermissao();
    BancoFinanceiro::TearDown();
  }
  QAction* Item(const QString& texto) {
    for (QAction* a : janela.findChildren<QAction*>())
      if (a->text() == texto) return a;
    return nullptr;
  }
  // Opens the reconciliation from the main menu and runs acao while it is
  // shown; the dialogs acao opens are scripted after this call.
  template <class F>
  void PeloMenu(const char* classe, F acao) {
    dialogos.EsperarModal(QLatin1String(classe), [acao](QWidget& w) {
      QApplication::setActiveWindow(&w);
      QCoreApplication::processEvents();
      acao(w);
      return int(mrCancel);
    });
  }
  void AbrirConciliacao() {
    QAction* item = Item(QStringLiteral("Extrato de Conta Corrente (Movimentação &Bancária)"));
    ASSERT_NE(item, nullptr);
    item->trigger();
  }
  // User 5 logged in with every right of the catalogue but the given ones.
  void UsuarioComum(const QStringList& negados) {
    EntrarComoUsuarioRestrito(*conexao, negados);
  }
  static void Digitar(QLineEdit* e, const QString& texto) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, texto);
  }
  QString Lancamentos() {
    return Texto("select string_agg(concat_ws('|', codcc, to_char(datlan, 'DD/MM/YYYY'), codtipcc, coalesce(rtrim(doc), ''), "
                 "vlr::numeric(12,2), tem), ',' order by cod) from lancc");
  }
  QString Saldos() {
    return Texto("select string_agg(cod || ':' || sal::numeric(12,2) || '/' || salblo::numeric(12,2), ' ' "
                 "order by cod) from cc");
  }

  QString contaEscolhida = QStringLiteral("1");
  QMainWindow janela;
  DialogosRoteiro dialogos;

private:
  AuxiliaresCampo auxiliares_;
};
