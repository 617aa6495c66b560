#include "business/linha_etiqueta.h"

#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"

int CamposLinhaEtiqueta(int tipo) {
  return tipo == kEtiquetaProdutos ? kCamposLinhaProduto
         : tipo == kEtiquetaEtapas ? kCamposLinhaEtapa
                                   : kCamposLinhaFuncionario + 3;
}

QString JuntarCamposEtiqueta(const QStringList& campos) {
  QString linha;
  for (const QString& c : campos) linha += c + u'\t';
  return linha;
}

QString MontarLinhaProduto(const ValoresLinhaProduto& v) {
  return JuntarCamposEtiqueta({v.cod, v.quantidade, v.CodBar, v.Mer, v.Uni, v.ValVen, v.CodSecMer, v.SecMer,
                               v.CodSubSec, v.SubSecMer, v.CodColMer, v.ColMer, v.CodPad, v.PadMer, v.CodTam, v.Mar,
                               v.CodEan, v.Tam, v.Pad, v.DesFor, v.CodPro, v.NumOrdPro});
}

QString PrecoLinhaEtiqueta(long double valor) { return FormatoN(valor, 10); }

QString MontarLinhaFuncionario(const QString& codigo, const QString& nome, const QString& quantidade) {
  return JuntarCamposEtiqueta({codigo, codigo, nome, quantidade, QString(), QString(), QString()});
}

int TotalEtiquetas(int tipo, const QStringList& marcadas) {
  if (tipo == kEtiquetaEtapas) return static_cast<int>(marcadas.size());
  const int campo = tipo == kEtiquetaProdutos ? 1 : 3;
  int total = 0;
  for (const QString& linha : marcadas) {
    const QString quantidade = linha.section(u'\t', campo, campo).trimmed();
    int n = 0;
    if (LerInteiro(quantidade, n)) total += n;
  }
  return total;
}
