#include "shell/manutencao_periodica.h"

#include <QDate>

#include "foundation/datas/datas.h"
#include "foundation/geral/banco.h"
#include "foundation/relogio.h"

namespace {
const QString Chave = QStringLiteral("ProCorAut");
const QString Formato = QStringLiteral("dd/MM/yyyy");

AtualizacaoPrograma& Instalada() {
  static AtualizacaoPrograma a;
  return a;
}

// The stored date; unreadable is long ago, later than today four days ago.
QDate UltimaManutencao(const QDate& hoje) {
  QDate data;
  if (!LerData(LerTabelaConfig(Chave, QStringLiteral("01/01/1900")).trimmed(), data)) return QDate(1900, 1, 1);
  return data > hoje ? hoje.addDays(-4) : data;
}
}  // namespace

AtualizacaoPrograma DefinirAtualizacaoPrograma(AtualizacaoPrograma atualizacao) {
  AtualizacaoPrograma anterior = std::move(Instalada());
  Instalada() = std::move(atualizacao);
  return anterior;
}

bool ExecutarManutencaoPeriodica(QMainWindow& janela) {
  if (!ExisteTabela(QStringLiteral("config"))) return false;
  const QDate hoje = Relogio::Hoje();
  if (UltimaManutencao(hoje).addDays(3) >= hoje) return false;
  GravarTabelaConfig(Chave, hoje.toString(Formato));
  if (Instalada()) Instalada()(janela);
  return true;
}
