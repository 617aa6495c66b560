#include "finance/treasury/planocontas/rdemresexe.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "foundation/datas/datas.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "ui_rdemresexe.h"

namespace {
constexpr int kLarguraDre = 80;
}  // namespace

TrelDemResExe::TrelDemResExe(QWidget* dono) : TForm(dono) {
  Ui::TrelDemResExe ui;
  ui.setupUi(this);
  pcFiltro = ui.pcFiltro, eAno = ui.eAno, ePer = ui.ePer, bPesquisar = ui.bPesquisar;
  connect(bPesquisar, &QPushButton::clicked, this, [this] { PesquisarClick(); });
  PrepararFormulario(*this);
}

bool TrelDemResExe::PorPeriodo() const { return pcFiltro->currentIndex() == 1; }

// The amounts are all computed (and their messages shown) before the
// preview opens.
void TrelDemResExe::PesquisarClick() {
  const QString ano = eAno->text().trimmed();
  const QString inicio = PorPeriodo() ? ePer->DatIni()->text() : QStringLiteral("01/01/") + ano;
  const QString fim = PorPeriodo() ? ePer->DatFin()->text() : QStringLiteral("31/12/") + ano;
  const std::vector<LinhaDemonstrativo> linhas = CalcularDemonstrativo(inicio, fim);
  ExecutarRelatorioTexto(RelSof1, PastaSistema + QStringLiteral("\\ini\\relDemResExe.ini"),
                         [this, linhas] { ImprimeSof(linhas); });
}

void TrelDemResExe::Cabecalho() {
  QStringList filtros;
  if (!PorPeriodo() && !eAno->text().trimmed().isEmpty()) filtros << QStringLiteral("Competência ") + eAno->text().trimmed();
  if (PorPeriodo() && ValidarData(ePer->DatIni()->text()) && ValidarData(ePer->DatFin()->text()))
    filtros << QStringLiteral("Periodo: ") + ePer->DatIni()->text() + QStringLiteral(" a ") + ePer->DatFin()->text();
  ImprimirCabecalhoRelatorio(*RelSof1, windowTitle(), kLarguraDre, filtros,
                             {{1, QStringLiteral("Modalidade")}, {68, QStringLiteral("        Valor")}});
}

void TrelDemResExe::ImprimeSof(const std::vector<LinhaDemonstrativo>& linhas) {
  tRelSof1& r = *RelSof1;
  IniciarRelatorioTexto(r, 12, kLarguraDre, nullptr);
  Cabecalho();
  for (size_t i = 0; i < linhas.size(); ++i) {
    const LinhaDemonstrativo& l = linhas[i];
    if (l.valor && *l.valor != Decimal()) {
      const int n = r.texto.LinhaAtualTexto + 1;
      r.ImprimeTexto(1, n, l.nome);
      r.ImprimeTexto(68, n, l.valor->Formatar(2, true).rightJustified(13));
    }
    if (i + 1 < linhas.size()) {
      r.ImprimeTexto(1, r.texto.LinhaAtualTexto + 1, QString());
      if (r.texto.EjetarPagina) {
        r.EjectTexto();
        Cabecalho();
      }
    }
  }
  r.ImprimeTexto(1, r.texto.LinhaAtualTexto + 1, QString(kLarguraDre, u'-'));
  r.finalizar(true);
}
