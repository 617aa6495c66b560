// test-label: gui
// A field's entry handler runs when the user moves to the field from another
// one, not when its window, active again after a dialog or a menu, gives the
// focus back to it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QWidget>
#include <utility>
#include <vector>

#include "sales/order/eventos_campo.h"

namespace {

using Foco = std::pair<QEvent::Type, Qt::FocusReason>;

struct CasoEntrada {
  const char* nome;
  std::vector<Foco> eventos;
  int entradas;
};

class EntradaDoCampo : public ::testing::TestWithParam<CasoEntrada> {};

TEST_P(EntradaDoCampo, SoQuandoOUsuarioChegaAoCampo) {
  QWidget janela;
  auto* campo = new QLineEdit(&janela);
  int entradas = 0;
  AoEntrarCampo(campo, [&entradas] { ++entradas; });
  for (const auto& [tipo, razao] : GetParam().eventos) {
    QFocusEvent evento(tipo, razao);
    QApplication::sendEvent(campo, &evento);
  }
  EXPECT_EQ(entradas, GetParam().entradas) << GetParam().nome;
}

constexpr auto In = QEvent::FocusIn;
constexpr auto Out = QEvent::FocusOut;

INSTANTIATE_TEST_SUITE_P(
    Focos, EntradaDoCampo,
    ::testing::Values(
        CasoEntrada{"chegou com Tab", {{In, Qt::TabFocusReason}}, 1},
        CasoEntrada{"chegou por um comando", {{In, Qt::OtherFocusReason}}, 1},
        CasoEntrada{"um diálogo aberto e fechado", {{In, Qt::OtherFocusReason}, {Out, Qt::ActiveWindowFocusReason},
                                                    {In, Qt::ActiveWindowFocusReason}}, 1},
        CasoEntrada{"um menu aberto e fechado", {{In, Qt::MouseFocusReason}, {Out, Qt::PopupFocusReason},
                                                 {In, Qt::PopupFocusReason}}, 1},
        CasoEntrada{"saiu e voltou", {{In, Qt::TabFocusReason}, {Out, Qt::TabFocusReason},
                                      {In, Qt::MouseFocusReason}}, 2}),
    [](const ::testing::TestParamInfo<CasoEntrada>& i) { return std::to_string(i.index); });

}  // namespace
