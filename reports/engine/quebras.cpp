#include "reports/engine/quebras.h"

#include "foundation/db/dataset.h"
#include "foundation/texto/preencher.h"
#include "reports/engine/formatos.h"
#include "reports/engine/impressao_direta.h"

namespace {

QString CampoDaQuebra(const QString& linha) { return linha.section(QLatin1Char('='), 0, 0); }
QString ValorDaQuebra(const QString& linha) { return linha.section(QLatin1Char('='), 1); }

QString Formatar(const QString& formato, const Decimal& valor) {
  bool ok = false;
  return FormatarNumeroFormato(formato, valor.ParaDouble(), ok);
}

// Each print first moves the report's current line to the line printed.
void Imprimir(ImpressaoDireta& imp, int coluna, int linhasAbaixo, const QString& texto) {
  imp.ImprimeTexto(coluna, imp.LinhaAtualTexto + linhasAbaixo, texto);
}

void ImprimirValores(ImpressaoDireta& imp, const TotaisRel& totais, size_t nivel, bool geral,
                     const QStringList& formatos, const std::vector<int>& colunas) {
  const int linha = imp.LinhaAtualTexto;
  for (size_t j = 0; j < totais.size(); ++j) {
    const tSubTotRel& t = totais[j][nivel];
    imp.ImprimeTexto(colunas[j], linha, Formatar(formatos.value(static_cast<qsizetype>(j)), geral ? t.tot : t.sub));
  }
}

}  // namespace

void AtualizarQuebras(ImpressaoDireta& imp, QStringList& quebras, TotaisRel& totais, TDataSet& ds,
                      const QStringList& camposTotais) {
  // A new outer group starts every group inside it, even on the same value.
  bool externoMudou = false;
  for (qsizetype i = 0; i < quebras.size(); ++i) {
    const QString campo = CampoDaQuebra(quebras[i]);
    const QString atual = ds.FieldByName(campo)->DisplayText();
    if (externoMudou || atual != ValorDaQuebra(quebras[i])) {
      externoMudou = true;
      quebras[i] = campo + QLatin1Char('=') + atual;
      const int coluna = static_cast<int>(i) * 5 + 1;
      Imprimir(imp, coluna, 2, atual);
      Imprimir(imp, coluna, 1, Replicar(QStringLiteral("-"), static_cast<int>(atual.size())));
      Imprimir(imp, 1, 1, QString());
    }
    for (qsizetype j = 0; j < camposTotais.size(); ++j) {
      tSubTotRel& t = totais[static_cast<size_t>(j)][static_cast<size_t>(i)];
      const Decimal valor = ds.FieldByName(camposTotais[j])->AsCurrency();
      t.sub += valor;
      t.tot += valor;
      ++t.con;
    }
  }
}

void SomarSubTotais(const QStringList& quebras, TotaisRel& totais, const std::vector<Decimal>& valores) {
  for (qsizetype i = 0; i < quebras.size(); ++i)
    for (size_t j = 0; j < valores.size() && j < totais.size(); ++j) {
      tSubTotRel& t = totais[j][static_cast<size_t>(i)];
      t.sub += valores[j];
      t.tot += valores[j];
      ++t.con;
    }
}

void SomarSubTotais(const QStringList& quebras, TotaisRel& totais, const std::vector<float>& valores) {
  std::vector<Decimal> exatos;
  exatos.reserve(valores.size());
  for (const float v : valores) exatos.push_back(Decimal::DeDouble(v));
  SomarSubTotais(quebras, totais, exatos);
}

void ImprimirSubTotais(ImpressaoDireta& imp, const QStringList& quebras, TotaisRel& totais, TDataSet& ds,
                       const QStringList& formatos, const std::vector<int>& colunas) {
  if (totais.empty() || totais[0].empty()) return;
  // A group ends when its value or the value of a group around it changes.
  qsizetype primeiraMudanca = quebras.size();
  for (qsizetype i = 0; i < quebras.size() && primeiraMudanca == quebras.size(); ++i)
    if (ds.Eof() || ValorDaQuebra(quebras[i]) != ds.FieldByName(CampoDaQuebra(quebras[i]))->DisplayText())
      primeiraMudanca = i;
  for (qsizetype i = quebras.size() - 1; i >= 0; --i) {
    const size_t nivel = static_cast<size_t>(i);
    const QString guardado = ValorDaQuebra(quebras[i]);
    const bool mudou = i >= primeiraMudanca;
    if (!mudou || totais[0][0].con <= 0) continue;
    Imprimir(imp, 1, 2, QStringLiteral("Sub-Total : ") + guardado);
    ImprimirValores(imp, totais, nivel, false, formatos, colunas);
    for (auto& coluna : totais) {
      coluna[nivel].sub = Decimal();
      coluna[nivel].con = 0;
    }
    Imprimir(imp, 1, 1, QString());
  }
}

void ImprimirTotalGeral(ImpressaoDireta& imp, const TotaisRel& totais, const QStringList& formatos,
                        const std::vector<int>& colunas) {
  if (totais.empty() || totais[0].empty()) return;
  Imprimir(imp, 1, 2, QStringLiteral("Total Geral : "));
  ImprimirValores(imp, totais, 0, true, formatos, colunas);
}
