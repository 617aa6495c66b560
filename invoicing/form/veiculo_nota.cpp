#include "invoicing/form/veiculo_nota.h"

#include <QStringList>

#include "business/sql_meu.h"
#include "foundation/geral/banco.h"
#include "foundation/texto/numeros.h"

namespace {
struct ParteVeiculo {
  const char* coluna;
  const char* rotulo;
};
constexpr ParteVeiculo PartesVeiculo[] = {{"plavei", " Placa: "}, {"modvei", " Modelo: "}, {"anovei", " Ano: "},
                                          {"kmvei", " Km: "},      {"marvei", " Marca: "}};

// The sales' vehicle columns this database has (an installation without
// them has no vehicle to write).
QStringList ColunasVeiculo() {
  QStringList colunas;
  for (const ParteVeiculo& p : PartesVeiculo)
    colunas << (ExisteColuna(QStringLiteral("pedsai"), QLatin1String(p.coluna))
                    ? QStringLiteral("coalesce(%1::text, '')").arg(QLatin1String(p.coluna))
                    : QStringLiteral("''"));
  return colunas;
}
}  // namespace

QString CarregarDadosVeiculo(const QString& codPed, const QString& obs) {
  const QString pedido = VerificarInteiro(codPed.trimmed()) ? codPed.trimmed() : codPed.section(u',', 0, 0).trimmed();
  if (!VerificarInteiro(pedido)) return obs;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select ") + ColunasVeiculo().join(QStringLiteral(", ")) + QStringLiteral(" from pedsai where cod = $1"),
      {pedido.toInt()});
  if (r.Linhas() == 0) return obs;
  QString veiculo;
  for (int i = 0; i < 5; ++i) {
    const QString valor = TextoEm(r, 0, i).trimmed();
    if (!valor.isEmpty()) veiculo += QLatin1String(PartesVeiculo[i].rotulo) + valor;
  }
  if (veiculo.isEmpty()) return obs;
  const QString linha = QStringLiteral("Veiculo: ") + veiculo;
  return obs.isEmpty() ? linha : obs + QStringLiteral("\r\n") + linha;
}
