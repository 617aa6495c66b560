#pragma once
// The composition editor's fixture: a shirt with its inputs and operations,
// the rights and modules of a fresh installation, the editor opened as the
// product register opens it.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <memory>

#include "business/tests/banco_producao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "production/orders/composition/movcommer.h"
#include "production/orders/registro.h"
#include "shell/cadusu_direitos.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

// A shirt CAM in white P (1), blue M (2) and white M (3), kept on 1; its
// buttons BOT (11), thread LIN (21) and the label ETI (31), which has a
// composition of its own with the ribbon FIT (51).  Operations 7 "Costura"
// and 8 "Corte"; the shirt has 7 (row 60).  Cost centre 5 has a value per
// hour, 6 has none.
const char* const DadosComposicao =
    "insert into mercador (cod, codbar, mer, uni, codpad, codtam, valcus, valcuscal, quaref) values"
    " (1, 'CAM', 'Camisa branca P', 'PC', 'BR', 'P', 0, 0, 0), (2, 'CAM', 'Camisa azul M', 'PC', 'AZ', 'M', 0, 0, 0),"
    " (3, 'CAM', 'Camisa branca M', 'PC', 'BR', 'M', 0, 0, 0), (11, 'BOT', 'Botao', 'UN', null, null, 2, 0, 0),"
    " (21, 'LIN', 'Linha', 'M', null, null, 1, 0, 0), (31, 'ETI', 'Etiqueta', 'UN', null, null, 9, 7, 0),"
    " (51, 'FIT', 'Fita', 'M', null, null, 1, 0, 0);"
    "insert into padmer (cod, padmer) values ('BR', 'Branco'), ('AZ', 'Azul');"
    "insert into opepro (cod, opepro, ord, pertol, val, tem, codcencus) values (7, 'Costura', 1, 0, 0, null, null),"
    " (8, 'Corte', 2, 10, 3, 2, 6);"
    "insert into cencus (cod, cencus, valhor, efi) values (5, 'Costura', 50, 0.9), (6, 'Corte', 0, 0);"
    "insert into opeprome (cod, codmerpro, codopepro, tem, valuni) values (60, 1, 7, 0.5, 0);"
    "insert into commer (cod, codmermas, codmersla, qua, quarec, codopepromer) values"
    " (101, 1, 31, 1, 1, 7), (104, 31, 51, 1.5, 1.5, null)";

class EditorComposicao : public BancoProducao {
protected:
  void SetUp() override {
    BancoProducao::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("TMovComMer"))) RegistrarFormulariosProducao();
    // The dictionary of the products (the lookup reads it).
    IncorporarArquivosIni(QStringLiteral("Ven"));
    Preparar(DadosComposicao);
    (*modulos)->CadMer_Tamanho = true;
    (*modulos)->CadMer_Padrao = true;
    (*modulos)->Vendas = true;
    ControlarAcesso = true;
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
  }
  void TearDown() override {
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BancoProducao::TearDown();
  }

  // Opened as the product register opens it, for the shirt.
  TMovComMer& Abrir(double quaRef = 0) {
    form.reset(qobject_cast<TMovComMer*>(CriarFormulario(QStringLiteral("TMovComMer"))));
    EXPECT_NE(form, nullptr);
    form->setProperty("vCodMerPro", 1);
    form->setProperty("vCodBarPro", QStringLiteral("CAM"));
    form->setProperty("vQuaRef", quaRef);
    form->Show();
    QCoreApplication::processEvents();
    return *form;
  }
  QLineEdit* Campo(const char* nome) { return form->findChild<QLineEdit*>(nome); }
  QPushButton* Botao(const char* nome) { return form->findChild<QPushButton*>(nome); }
  QTableWidget* Grade(const char* nome) { return form->findChild<QTableWidget*>(nome); }
  // The panel of a tab opened, its fields typed, confirmed.
  void Digitar(const char* abrir, const std::vector<std::pair<const char*, QString>>& campos, const char* confirmar) {
    Botao(abrir)->click();
    for (const auto& [nome, valor] : campos) Campo(nome)->setText(valor);
    Botao(confirmar)->click();
  }
  QString Celula(const char* grade, int linha, int coluna) {
    const QTableWidgetItem* i = Grade(grade)->item(linha, coluna);
    return i ? i->text() : QStringLiteral("(nada)");
  }

  // The product lookup answered with the product of that code.
  void EscolherNaPesquisa(int cod) {
    dialogos.EsperarModal("FinGer", [cod](QWidget& w) {
      auto* busca = qobject_cast<TFinGer*>(&w);
      EXPECT_NE(busca, nullptr);
      if (!busca || !busca->DataSetAtual()) return int(mrCancel);
      EXPECT_TRUE(busca->DataSetAtual()->Locate("cod", cod));
      return int(mrOk);
    });
  }

  std::unique_ptr<TMovComMer> form;
  DialogosRoteiro dialogos;
};

}  // namespace
