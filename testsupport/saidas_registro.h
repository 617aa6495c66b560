#pragma once
// The ways a person leaves a record being typed in a register: the
// navigator's "Cancelar", Escape answered "Sim", the navigator's
// "Confirmar" and the window's own close (which keeps what was typed, as
// "Confirmar" does).
#include <gtest/gtest.h>

#include <QString>
#include <QTest>
#include <QWidget>

#include "foundation/geral/novonavi.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/usuario_teste.h"

struct SaidaRegistro {
  const char* nome;
  bool gravaCabecalho;   // the record typed is stored
};

inline constexpr SaidaRegistro kSaidasRegistro[] = {
    {"Cancelar", false}, {"Esc e Sim", false}, {"Confirmar", true}, {"Fechar", true}};

// Leaves janela by saida, Escape pressed in foco.
inline void SairDoRegistro(const SaidaRegistro& saida, QWidget& janela, tNavigatorNew& nav, QWidget& foco,
                           DialogosRoteiro& dialogos) {
  const QString como = QLatin1String(saida.nome);
  if (como == QLatin1String("Cancelar")) {
    usuario::PressionarNavegador(nav, "fCancel");
  } else if (como == QLatin1String("Confirmar")) {
    usuario::PressionarNavegador(nav, "fPost");
  } else if (como == QLatin1String("Fechar")) {
    usuario::Fechar(janela);
  } else {
    dialogos.EsperarMensagem("Descartar o que foi digitado?", 1);
    QTest::keyClick(&foco, Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
  }
}
