#include "production/orders/desossa_cortes.h"

#include <QFileInfo>
#include <QVariant>

#include "business/sql_meu.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"

namespace {
const QString kArquivoCortes = QStringLiteral("\\Ini\\Desossa.ini");
const QString kSecaoPadrao = QStringLiteral("DEFAULT");
const QString kChaveCortes = QStringLiteral("CodBar");
const QString kCortesPadrao = QStringLiteral(
    "74,58,85,899,6042,750,91,5362,39,40,42,5244,5357,5303,69,92,900,5400,6005,5523,5363,5245,76,78,65,108,506,71");

int ProdutoDaReferencia(const QString& referencia) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select cod from mercador where codbar = $1 order by cod limit 1"), {referencia});
  return r.Linhas() ? InteiroEm(r, 0, 0) : 0;
}
}  // namespace

void GravarCortesPadrao() {
  TIni ini(kArquivoCortes);
  if (!ini.ReadString(kSecaoPadrao, kChaveCortes).isEmpty()) return;
  ini.WriteString(kSecaoPadrao, kChaveCortes, kCortesPadrao);
  ini.Gravar();
}

bool ExisteListaCortes() { return QFileInfo::exists(ResolverCaminho(kArquivoCortes)); }

QList<int> CortesDaPeca(const QString& referencia) {
  const TIni ini(kArquivoCortes);
  QString lista = referencia.isEmpty() ? QString() : ini.ReadString(referencia, kChaveCortes);
  if (lista.trimmed().isEmpty()) lista = ini.ReadString(kSecaoPadrao, kChaveCortes);
  QList<int> cortes;
  for (const QString& r : lista.split(u',', Qt::SkipEmptyParts))
    if (const int cod = ProdutoDaReferencia(r.trimmed())) cortes << cod;
  return cortes;
}
