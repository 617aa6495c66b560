#include "realestate/contracts/movnovcon_consultas.h"

#include "business/sql_meu.h"
#include "foundation/texto/numeros.h"

std::optional<ImovelContratoVenda> LerImovelContratoVenda(int cod) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select i.cod, coalesce(i.desimo, ''), coalesce(i.dat, ''), coalesce(i.qua, ''), "
                     "coalesce(i.codlot, 0), coalesce(i.porcom, 0), coalesce(i.valimo, 0), coalesce(l.usabal, 0) "
                     "from imovel i left join loteamen l on l.cod = i.codlot where i.cod = $1"),
      {cod});
  if (r.Linhas() == 0) return std::nullopt;
  return ImovelContratoVenda{InteiroEm(r, 0, 0), TextoEm(r, 0, 1).trimmed(), TextoEm(r, 0, 2).trimmed(),
                             TextoEm(r, 0, 3).trimmed(), InteiroEm(r, 0, 4), DecimalEm(r, 0, 5),
                             DecimalEm(r, 0, 6), InteiroEm(r, 0, 7) == 1};
}

QList<int> AngariadoresImovel(int codImo) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select codfor from angimo where codimo = $1 and codfor is not null order by cod"),
                  {codImo});
  QList<int> codigos;
  for (int i = 0; i < r.Linhas(); ++i) codigos << InteiroEm(r, i, 0);
  return codigos;
}

std::optional<CorretorContrato> LerCorretorContrato(const QString& codigo) {
  int cod = 0;
  if (!LerInteiro(codigo.trimmed(), cod)) return std::nullopt;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(fan, ''), porcom from forneced where cod = $1"), {cod});
  if (r.Linhas() == 0) return std::nullopt;
  return CorretorContrato{TextoEm(r, 0, 0).trimmed(),
                          r.Nulo(0, 1) ? QString() : DecimalEm(r, 0, 1).Formatar(2, false)};
}

QVector<LinhaTabelaPreco> TabelaPrecoLoteamento(int codLot) {
  QVector<LinhaTabelaPreco> linhas;
  if (codLot == 0) return linhas;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(porent, 0), coalesce(porpar, 0), coalesce(porbal, 0), coalesce(jurmes, 0), "
                     "coalesce(numpar, 0), coalesce(numbal, 0) from tabpreimo where codlot = $1 order by cod"),
      {codLot});
  for (int i = 0; i < r.Linhas(); ++i)
    linhas.push_back({DecimalEm(r, i, 0), DecimalEm(r, i, 1), DecimalEm(r, i, 2), DecimalEm(r, i, 3),
                      InteiroEm(r, i, 4), InteiroEm(r, i, 5)});
  return linhas;
}

qint64 PrimeiroContratoLoteamento(const QString& codLot) {
  return (codLot.trimmed() + QStringLiteral("000001")).toLongLong();
}

qint64 UltimoContratoLoteamento(const QString& codLot) {
  return (codLot.trimmed() + QStringLiteral("009999")).toLongLong();
}

qint64 MaiorContratoLoteamento(const QString& codLot, bool somenteVenda) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(max(cod), 0)::text from contrato where cod between $1 and $2") +
          (somenteVenda ? QStringLiteral(" and tipcon = 1") : QString()),
      {PrimeiroContratoLoteamento(codLot), UltimoContratoLoteamento(codLot)});
  return TextoEm(r, 0, 0).toLongLong();
}

bool ContratoExiste(qint64 cod) {
  return ExecutarMeu(QStringLiteral("select 1 from contrato where cod = $1"), {cod}).Linhas() > 0;
}
