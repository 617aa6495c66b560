#pragma once
// The hints of a window as its user reads them: a tooltip that shows the
// "|" between the short and the long part of a hint is a fault of the
// window check.
#include <QWidget>
#include <vector>

#include "app/tests/inspecao_janela.h"
#include "testsupport/textos_tela.h"

namespace {

void ConferirDicas(const QString& janela, const QWidget& form, std::vector<Falha>& falhas) {
  for (const QString& d : DicasComBarra(form))
    falhas.push_back({janela, QStringLiteral("dica com |"), d.section(QStringLiteral(": "), 0, 0), d.section(QStringLiteral(": "), 1)});
}

}  // namespace
