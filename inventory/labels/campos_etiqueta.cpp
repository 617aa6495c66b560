#include "inventory/labels/campos_etiqueta.h"

#include <QHash>

#include "business/linha_etiqueta.h"

namespace {
using Campos = QList<CampoLayoutEtiqueta>;

// Where each field's value sits in a line of the kind.
const QHash<QString, int>& PosicoesProduto() {
  static const QHash<QString, int> p{{"codbar", 2},  {"mer", 3},      {"uni", 4},        {"codpad", 12},
                                     {"padmer", 13}, {"codtam", 14},  {"valven", 5},     {"mar", 15},
                                     {"tam", 17},    {"pad", 18},     {"desfor", 19},    {"secmer", 7},
                                     {"codsubsec", 8}, {"subsecmer", 9}, {"codcolmer", 10}, {"colmer", 11},
                                     {"numordpro", 21}};
  return p;
}
const QHash<QString, int>& PosicoesEtapa() {
  static const QHash<QString, int> p{{"codbar", 5},    {"mer", 6},       {"uni", 7},       {"codpad", 15},
                                     {"padmer", 16},   {"codtam", 17},   {"valven", 8},    {"mar", 18},
                                     {"codsecmer", 9}, {"secmer", 10},   {"codsubsec", 11}, {"subsec", 12},
                                     {"codcolmer", 13}, {"colmer", 14},  {"codpedpro", 0}, {"coddeteta", 3},
                                     {"deteta", 4},    {"codopepro", 19}, {"opepro", 20},  {"temope", 21},
                                     {"temdetope", 22}};
  return p;
}
const QHash<QString, int>& PosicoesFuncionario() {
  static const QHash<QString, int> p{{"codfun", 1}, {"fun", 2}};
  return p;
}
}  // namespace

const QList<CampoLayoutEtiqueta>& CamposLayoutEtiqueta(int tipo) {
  static const Campos produtos{{"CodBar", "Referência"},       {"mer", "Mercadoria"},
                               {"uni", "Unidade"},             {"CodPad", "Cód Padrão/Cor"},
                               {"PadMer", "Padrão/Cor"},       {"CodTam", "Tamanho"},
                               {"ValVen", "Vlr Venda"},        {"Mar", "Marca"},
                               {"Tam", "Tamanhos"},            {"Pad", "Padrões/Cores"},
                               {"DesFor", "Descr.Forneced"},   {"Tab1", "Tabela 1"},
                               {"Tab2", "Tabela 2"},           {"CodSecMer", "Cód Seção"},
                               {"SecMer", "Seção"},            {"CodSubSec", "Cód Subseção"},
                               {"SubSecMer", "Subseção"},      {"CodColMer", "Cód Coleção"},
                               {"ColMer", "Coleção"},          {"NumOrdPro", "Nº Ordem Prod"},
                               {"Tex", "Texto Fixo"},          {"ValPro1", "Valor Promocional 1"}};
  static const Campos etapas{{"CodBar", "Referência"},      {"mer", "Mercadoria"},
                             {"uni", "Unidade"},            {"CodPad", "Cód Padrão/Cor"},
                             {"PadMer", "Padrão/Cor"},      {"CodTam", "Tamanho"},
                             {"ValVen", "Vlr Venda"},       {"Mar", "Marca"},
                             {"Tam", "Tamanhos"},           {"Pad", "Padrões/Cores"},
                             {"CodSecMer", "Cód Seção"},    {"SecMer", "Seção"},
                             {"CodSubSec", "Cód SubSeção"}, {"SubSec", "SubSeção"},
                             {"CodPedPro", "Nº Ordem Prod"}, {"CodOpePro", "Cód. Etapa"},
                             {"OpePro", "Etapa"},           {"TemOpe", "H. Etapa"},
                             {"CodDetEta", "Cód. Det. Etapa"}, {"DetEta", "Detalhe Etapa"},
                             {"TemDetOpe", "H. Det. Etapa"}, {"Tex", "Texto Fixo"}};
  static const Campos funcionarios{{"CodFun", "Código"}, {"Fun", "Funcionário"}, {"Tex", "Texto Fixo"}};
  return tipo == kEtiquetaProdutos ? produtos : tipo == kEtiquetaEtapas ? etapas : funcionarios;
}

QString NomeCopiaCampo(const QString& nome, int copia) {
  return copia == 0 ? nome : nome + QStringLiteral("_%1").arg(copia);
}

QString ValorCampoEtiqueta(int tipo, const QString& chave, const QStringList& f,
                           const ConsultaProdutoEtiqueta& consulta) {
  const QString k = chave.toLower();
  if (tipo == kEtiquetaProdutos) {
    if (k == QLatin1String("tab1")) return consulta.Tab1;
    if (k == QLatin1String("tab2")) return consulta.Tab2;
    if (k == QLatin1String("valpro1")) return consulta.ValPro1;
    if (k == QLatin1String("codsecmer")) return consulta.CodSecMer;
  }
  const QHash<QString, int>& posicoes = tipo == kEtiquetaProdutos ? PosicoesProduto()
                                        : tipo == kEtiquetaEtapas ? PosicoesEtapa()
                                                                  : PosicoesFuncionario();
  const int i = posicoes.value(k, -1);
  return i < 0 ? QString() : f.value(i);
}
