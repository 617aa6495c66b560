#include "masterdata/products/referencia_produto.h"

#include "business/sql_meu.h"
#include "masterdata/products/ean13.h"

std::optional<QString> ProximaReferencia(const QString& ultima, const std::function<bool(const QString&)>& emUso) {
  if (ultima.size() == 13) {
    bool okPrefixo = false, okNumero = false;
    const QString prefixo = ultima.left(3);
    prefixo.toInt(&okPrefixo);
    const long long numero = ultima.mid(3, 9).toLongLong(&okNumero);
    if (!okPrefixo || !okNumero || numero < 0) return std::nullopt;
    const QString corpo = prefixo + QString::number(numero + 1).rightJustified(9, u'0');
    const int digito = DigitoEan13(corpo);
    if (corpo.size() != 12 || digito < 0) return std::nullopt;
    return corpo + QString::number(digito);
  }
  bool ok = false;
  long long numero = ultima.toLongLong(&ok);
  if (!ok || numero <= 0 || ultima.startsWith(u'+')) return std::nullopt;
  QString proposta;
  do {
    proposta = QString::number(++numero).rightJustified(ultima.size(), u'0');
  } while (emUso && emUso(proposta));
  return proposta;
}

std::optional<QString> PropostaNovaReferencia() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select codbar from mercador order by cod desc limit 1"));
  const QString ultima = r.Linhas() ? TextoEm(r, 0, 0).trimmed() : QStringLiteral("100000");
  return ProximaReferencia(ultima, [](const QString& ref) {
    return ExecutarMeu(QStringLiteral("select 1 from mercador where codbar = $1 limit 1"), {ref}).Linhas() > 0;
  });
}

DonoReferencia ReferenciaExiste(const QString& referencia, int cod, const QString& referenciaGravada) {
  DonoReferencia dono;
  if (!referenciaGravada.isEmpty() && referencia.trimmed() == referenciaGravada.trimmed()) return dono;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, coalesce(ativo, 1) from mercador where codbar = $1 order by cod"), {referencia});
  dono.deOutro = r.Linhas() >= 2 || (r.Linhas() == 1 && InteiroEm(r, 0, 0) != cod);
  if (dono.deOutro)
    for (int l = 0; l < r.Linhas(); ++l)
      if (InteiroEm(r, l, 1) == 0) dono.excluido = true;
  return dono;
}

void RecuperarReferencia(const QString& referencia) {
  ExecutarMeu(QStringLiteral("update mercador set ativo = 1 where codbar = $1"), {referencia});
}

int ExisteCodBar(const QString& referencia, const QString& codPad, const QString& codEan, const QString& codTam,
                 int cod) {
  const ResultadoPg mesma = ExecutarMeu(
      QStringLiteral("select 1 from mercador where codbar = $1 and coalesce(codpad, '') = $2 "
                     "and coalesce(codtam, '') = $3 and cod <> $4 limit 1"),
      {referencia, codPad.trimmed(), codTam.trimmed(), cod});
  if (mesma.Linhas()) return 1;
  if (codEan.trimmed().isEmpty()) return 0;
  const ResultadoPg ean = ExecutarMeu(
      QStringLiteral("select 1 from mercador where codean = $1 and cod <> $2 and codbar is distinct from $3 limit 1"),
      {codEan.trimmed(), cod, referencia});
  return ean.Linhas() ? 2 : 0;
}

std::optional<QString> ReferenciaComDigitoCorrigido(const QString& referencia) {
  if (referencia.size() != 13 || ReferenciaEan13Valida(referencia)) return std::nullopt;
  for (QChar c : referencia)
    if (!c.isDigit()) return std::nullopt;
  const int digito = DigitoEan13(referencia.left(12));
  if (digito < 0) return std::nullopt;
  return referencia.left(12) + QString::number(digito);
}
