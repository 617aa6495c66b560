#include "shell/tique.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QScopedValueRollback>
#include <exception>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/ui/dica.h"
#include "shell/despachante.h"
#include "shell/recalculo_valores.h"
#include "shell/relatorios_plugin.h"
#include "shell/estado_janela.h"
#include "shell/rodape.h"

namespace {
QString TabelasAbertas() {
  QStringList nomes;
  for (const TDataSet* ds : Conexao->DataSets())
    if (auto* t = qobject_cast<const Tabela*>(ds)) nomes << t->TableName();
  if (nomes.isEmpty()) return {};
  return nomes.join(QStringLiteral(", ")) + u'.';
}
}  // namespace

namespace {
std::function<void()>& NumLock() {
  static std::function<void()> ligar;
  return ligar;
}
}  // namespace

void DefinirNumLock(std::function<void()> ligar) { NumLock() = std::move(ligar); }

void ManterNumLock() {
  if (EstadoJanela().TraNumLoc && NumLock()) NumLock()();
}

void DevolverPainelInicial(QMainWindow& janela) {
  QWidget* painel = janela.findChild<QWidget*>(QStringLiteral("Panel2"));
  if (HaJanelaFilhaAberta(qobject_cast<QMdiArea*>(janela.centralWidget())) || RelatorioPluginAberto(janela)) {
    if (painel && painel->isVisible()) painel->hide();
    return;
  }
  if (painel && painel->isHidden()) painel->show();
  if (Despachante* d = DespachanteAtual()) d->DevolverMenuSemFilhas();
  // A register form that closed took the application's hint handler away;
  // back on the main window, the footer shows the hints again.
  if (!TemTratadorDica())
    if (auto* rodape = janela.findChild<QLabel*>(QStringLiteral("lRodape"))) ShowHint(rodape);
}

void AtualizarRodapeTemporizador(QMainWindow& janela) {
  if (Conexao) {
    const int n = static_cast<int>(Conexao->DataSets().size());
    QLabel* l = RotuloRodape(janela, QStringLiteral("lNumTab"), QStringLiteral("Tabelas em Aberto."));
    l->setText(QString::number(n));
    if (n > 0) l->setToolTip(TabelasAbertas());
  }
  const QDateTime agora = Relogio::Agora();
  RotuloRodape(janela, QStringLiteral("lhora"), QStringLiteral("Hora Atual"))
      ->setText(agora.toString(QStringLiteral("HH:mm")));
  RotuloRodape(janela, QStringLiteral("ldata"), QStringLiteral("Data Atual."))
      ->setText(agora.toString(QStringLiteral("dd-MM-yyyy")));
}

void AtualizarContadorRecalculo(QMainWindow& janela) {
  static bool avisando = false;
  const TForm* form = RecalculoValores();
  if (!form || avisando) return;
  try {
    RotuloRodape(janela, QStringLiteral("lAtu"), QString())->setText(ContadorRecalculo(*form));
  } catch (const std::exception& erro) {
    const QScopedValueRollback<bool> guarda(avisando, true);
    ExibirMensagem(QStringLiteral("Erro"), QString::fromUtf8(erro.what()), 1, 1);
  }
}
