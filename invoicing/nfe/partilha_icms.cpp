// The rate table follows one rule: the internal rate on the diagonal, 7
// from the southern and south-eastern states (ES aside) to the others, 12
// for every other pair.
#include "invoicing/nfe/partilha_icms.h"

#include <array>

#include "foundation/texto/numeros.h"
#include "nfe/model/nfe_documento.h"

namespace {

constexpr int EstadosPartilha = 27;
using TabelaAliquotasPartilha = std::array<std::array<int, EstadosPartilha>, EstadosPartilha>;

int AliquotaInternaPartilha(const QString& uf) {
  if (uf == QStringLiteral("RJ")) return 19;
  if (uf == QStringLiteral("MG") || uf == QStringLiteral("PR") || uf == QStringLiteral("SP")) return 18;
  return 17;
}

bool SulSudestePartilha(const QString& uf) {
  static const QStringList estados{QStringLiteral("MG"), QStringLiteral("PR"), QStringLiteral("RS"),
                                   QStringLiteral("RJ"), QStringLiteral("SC"), QStringLiteral("SP")};
  return estados.contains(uf);
}

const TabelaAliquotasPartilha& AliIntEst() {
  static const TabelaAliquotasPartilha tabela = [] {
    TabelaAliquotasPartilha t{};
    const QStringList& ufs = LisUF();
    for (int o = 0; o < EstadosPartilha; ++o)
      for (int d = 0; d < EstadosPartilha; ++d)
        t[o][d] = o == d ? AliquotaInternaPartilha(ufs[o])
                 : SulSudestePartilha(ufs[o]) && !SulSudestePartilha(ufs[d]) ? 7
                                                                            : 12;
    return t;
  }();
  return tabela;
}

// A value kept with four decimals.
Decimal QuatroCasasPartilha(const Decimal& v) { return v.Arredondar(4); }

}  // namespace

const QStringList& LisUF() {
  static const QStringList lista = QStringLiteral(
                                       "AC,AL,AM,AP,BA,CE,DF,ES,GO,MA,MT,MS,MG,PA,PB,PR,PE,PI,RN,RS,RJ,RO,RR,SC,SP,SE,TO")
                                       .split(u',');
  return lista;
}

int AlicotaInterEstadual(const QString& Origem, const QString& Destino) {
  const qsizetype o = LisUF().indexOf(Origem);
  const qsizetype d = LisUF().indexOf(Destino);
  if (o < 0 || d < 0) return 0;
  return AliIntEst()[o][d];
}

Decimal PartilharIcms(const QDate& hoje) {
  const int ano = hoje.year();
  if (ano < 2016) return Decimal(0);
  if (ano == 2016) return Decimal(40);
  if (ano == 2017) return Decimal(60);
  if (ano == 2018) return Decimal(80);
  return Decimal(100);
}

bool DocumentoPartilhaIcms(const TNFe& nfe) {
  return nfe.Ide.idDest == TnfDestinoOperacao::doInterestadual &&
         nfe.Ide.indFinal == TnfConsumidorFinal::cfConsumidorFinal &&
         nfe.Dest.indIEDest == TnfindIEDest::inNaoContribuinte;
}

void PartilharIcmsItem(TICMSUFDest& g, const Decimal& basCal, const Decimal& ali, int codOriMer,
                       const QString& ufOrigem, const QString& ufDestino, const QDate& hoje,
                       SomasPartilhaIcms& somas) {
  g.vBCUFDest = basCal;
  g.pFCPUFDest = Decimal(0);
  g.pICMSUFDest = Decimal(AlicotaInterEstadual(ufDestino, ufDestino));
  const bool importado = codOriMer == 1 || codOriMer == 2 || codOriMer == 3 || codOriMer == 8;
  g.pICMSInter = Decimal(importado ? 4 : AlicotaInterEstadual(ufOrigem, ufDestino));
  g.vFCPUFDest = Decimal(0);
  g.pICMSInterPart = PartilharIcms(hoje);
  const Decimal cem(100);
  const Decimal diferenca = QuatroCasasPartilha(basCal * g.pICMSUFDest / cem) -
                            QuatroCasasPartilha(basCal * g.pICMSInter / cem);
  g.vICMSUFRemet = ArredondarValor((cem - g.pICMSInterPart) * diferenca / cem);
  g.vICMSUFDest = ArredondarValor(g.pICMSInterPart * diferenca / cem);
  if (ali == Decimal(0)) g.vICMSUFRemet = g.vICMSUFDest = Decimal(0);
  somas.destino += g.vICMSUFDest;
  somas.remetente += g.vICMSUFRemet;
}
