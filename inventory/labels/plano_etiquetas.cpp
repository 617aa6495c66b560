#include "inventory/labels/plano_etiquetas.h"

#include <algorithm>

#include "business/linha_etiqueta.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/preencher.h"
#include "inventory/labels/streams/itens_etiqueta.h"
#include "inventory/labels/streams/texto_campo.h"

namespace {
const QChar kCodigoC(0xD2);   // "Ò": the digits go in Code 128 code set C

QString Alinhado(const QString& valor, const QString& modelo) {
  return CompletarEsquerda(ConverterInteiro(valor), modelo);
}
}  // namespace

SimbologiaEtiqueta SimbologiaDoLayout(int indice) {
  return indice == 0 ? SimbologiaEtiqueta::Intercalado2de5
         : indice == 1 ? SimbologiaEtiqueta::Ean13
                       : SimbologiaEtiqueta::Code128C;
}

QString TextoBarrasEtiqueta(int tipo, SimbologiaEtiqueta simbologia, const QString& campo, const QStringList& f) {
  if (tipo != kEtiquetaProdutos && tipo != kEtiquetaEtapas)
    return kCodigoC + Alinhado(f.value(0), QStringLiteral("00000000"));
  if (tipo == kEtiquetaEtapas && simbologia == SimbologiaEtiqueta::Code128C)
    return kCodigoC + Alinhado(f.value(0), QStringLiteral("0000")) + Alinhado(f.value(1), QStringLiteral("000000")) +
           Alinhado(f.value(3), QStringLiteral("0000000")) + Alinhado(f.value(2), QStringLiteral("000"));
  const QString origem = OrigemCodigoBarra(campo.trimmed().toLower(), tipo, f);
  switch (simbologia) {
    case SimbologiaEtiqueta::Ean13: return origem;
    case SimbologiaEtiqueta::Code128C: return kCodigoC + Alinhado(origem, QStringLiteral("000000"));
    case SimbologiaEtiqueta::Intercalado2de5: break;
  }
  return Alinhado(origem, QStringLiteral("000000"));
}

QStringList LinhasCampoEtiqueta(const QString& valor, const OpcoesCampoEtiqueta& opcoes) {
  QString texto = AplicarOpcoesCampo(valor.isEmpty() ? opcoes.fixo : valor, opcoes.inteiro, opcoes.inverter,
                                     opcoes.inverter);
  QStringList linhas;
  for (int k = 0; k < opcoes.linhas && !texto.isEmpty(); ++k) linhas << TomarLinhaEtiqueta(texto, opcoes.tamanhoLinha, false);
  return linhas;
}

GradeEtiquetas::GradeEtiquetas(int etiquetasPorLinha, int linhasPorFolha)
    : porLinha(std::max(1, etiquetasPorLinha)), linhasFolha(std::max(1, linhasPorFolha)) {}

PosicaoEtiqueta PosicaoInicialEtiqueta(const GradeEtiquetas& grade, int inicio) {
  const int n = std::max(1, inicio) - 1;
  return {0, n / grade.porLinha, n % grade.porLinha};
}

std::vector<EtiquetaPlanejada> PlanejarEtiquetas(const std::vector<int>& copias, const GradeEtiquetas& grade,
                                                 int inicio) {
  std::vector<EtiquetaPlanejada> plano;
  PosicaoEtiqueta p = PosicaoInicialEtiqueta(grade, inicio);
  for (int i = 0; i < static_cast<int>(copias.size()); ++i)
    for (int c = 0; c < copias[i]; ++c) {
      if (p.linha >= grade.linhasFolha && !plano.empty()) p = {p.pagina + 1, 0, 0};
      plano.push_back({i, p});
      if (++p.coluna >= grade.porLinha) {
        p.coluna = 0;
        ++p.linha;
      }
    }
  return plano;
}

int CopiasLinhaEtiqueta(int tipo, const QStringList& f) {
  if (tipo == kEtiquetaEtapas) return 1;
  int n = 0;
  return LerInteiro(f.value(tipo == kEtiquetaProdutos ? 1 : 3).trimmed(), n) && n > 0 ? n : 0;
}

PapelEtiquetas PapelEtiquetasDe(int distanciaHorizontal, int distanciaVertical, const GradeEtiquetas& grade,
                                int margemInferior) {
  return {distanciaHorizontal * grade.porLinha + distanciaHorizontal / 2,
          distanciaVertical * grade.linhasFolha + margemInferior * 10};
}
