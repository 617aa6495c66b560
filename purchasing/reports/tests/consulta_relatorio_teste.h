#pragma once
// A report of "Comercial > Relatórios" run as a user does it: the main
// window built as the start-up leaves it, the command triggered from the
// menu, the filters set on the form, "Consultar" pressed; the text printed
// (empty when nothing was, which imprime false requires).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <functional>

#include "finance/treasury/tests/relatorios_tesouraria.h"
#include "foundation/ui/form.h"
#include "shell/despachante.h"
#include "shell/menu_principal.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/menu_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

template <class F>
QByteArray ConsultarRelatorioComercial(DialogosRoteiro& dialogos, SaidasGravadas& gravadas, const QString& legenda,
                                       const std::function<void(F&)>& filtros, bool imprime) {
  QByteArray texto;
  QMainWindow janela;
  auto* area = new QMdiArea;
  QMdiArea* anterior = AreaMdi();
  janela.setCentralWidget(area);
  DefinirAreaMdi(area);
  {
    Despachante despachante(janela);
    CriarMenuPrincipal(janela);
    QAction* comando = AcaoDoMenu(janela, {QStringLiteral("Comercial"), QStringLiteral("Relatórios"), legenda});
    EXPECT_NE(comando, nullptr);
    if (comando) {
      comando->trigger();
      QCoreApplication::processEvents();
      auto* f = area->subWindowList().isEmpty() ? nullptr : qobject_cast<F*>(area->subWindowList().first()->widget());
      EXPECT_NE(f, nullptr);
      if (f) {
        filtros(*f);
        if (imprime) {
          texto = TextoImpressoTeste(dialogos, gravadas, [f] { f->bImp->click(); });
        } else {
          gravadas.Limpar();
          f->bImp->click();
          EXPECT_TRUE(gravadas.Trabalhos().empty());
        }
        EXPECT_EQ(dialogos.Pendentes(), 0u);
      }
    }
    for (TForm* form : FormulariosDaAplicacao()) delete form;
  }
  DefinirAreaMdi(anterior);
  return texto;
}

// The report captioned legenda of "Comercial > Relatórios" opened from the
// menu and handed to acao, which may close it as the user does (its
// choices then remembered for the next opening).
template <class F>
void NoRelatorioComercial(const QString& legenda, const std::function<void(F&)>& acao) {
  QMainWindow janela;
  auto* area = new QMdiArea;
  QMdiArea* anterior = AreaMdi();
  janela.setCentralWidget(area);
  DefinirAreaMdi(area);
  {
    Despachante despachante(janela);
    CriarMenuPrincipal(janela);
    QAction* comando = AcaoDoMenu(janela, {QStringLiteral("Comercial"), QStringLiteral("Relatórios"), legenda});
    EXPECT_NE(comando, nullptr);
    if (comando) {
      comando->trigger();
      QCoreApplication::processEvents();
      auto* f = area->subWindowList().isEmpty() ? nullptr : qobject_cast<F*>(area->subWindowList().first()->widget());
      EXPECT_NE(f, nullptr);
      if (f) acao(*f);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (TForm* form : FormulariosDaAplicacao()) delete form;
  }
  DefinirAreaMdi(anterior);
}

// The command captioned legenda of "Comercial > Relatórios" triggered from
// the menu; whether it opened its window (all windows closed after).
inline bool AbriuRelatorioComercial(const QString& legenda) {
  QMainWindow janela;
  auto* area = new QMdiArea;
  QMdiArea* anterior = AreaMdi();
  janela.setCentralWidget(area);
  DefinirAreaMdi(area);
  bool abriu = false;
  {
    Despachante despachante(janela);
    CriarMenuPrincipal(janela);
    QAction* comando = AcaoDoMenu(janela, {QStringLiteral("Comercial"), QStringLiteral("Relatórios"), legenda});
    EXPECT_NE(comando, nullptr);
    if (comando) comando->trigger();
    QCoreApplication::processEvents();
    abriu = !area->subWindowList().isEmpty();
    for (TForm* form : FormulariosDaAplicacao()) delete form;
  }
  DefinirAreaMdi(anterior);
  return abriu;
}

}  // namespace
