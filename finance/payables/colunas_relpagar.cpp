#include "finance/payables/colunas_relpagar.h"

#include <QSet>

#include "foundation/ini/ini.h"

namespace {
const DefinicaoColunaRelPagar kDefinicoesRelPagar[kColunasRelPagar] = {
    {"cColCod", "cWidCod", 64, "Pagar|CodPag|integer"},
    {"cColFor", "cWidFor", 160, "Fornecedor|For|char"},
    {"cColDoc", "cWidDoc", 80, "NºFat.|Doc|char"},
    {"cColVal", "cWidVal", 80, "Valor|VlrPag|numeric"},
    {"cColValJur", "cWidValJur", 56, "VlrJuro|ValJur|numeric"},
    {"cColValTot", "cWidValTot", 80, "VlrTotal|ValTot|numeric"},
    {"cColVct", "cWidVct", 80, "Vcto|DatVen|date"},
    {"cColPag", "cWidPag", 32, "Pag|Pag|char"},
    {"cColPgt", "cWidPgt", 64, "Pgto|DatPag|Date"},
    {"cColCat", "cWidCat", 112, "Categoria|Cat|char"},
    {"cColObs", "cWidObs", 176, "Obs|Obs|char"},
    {"cColRecDup", "cWidRecDup", 32, "Dup|RecDup|char"},
    {"cColLot", "cWidLot", 72, "Imóvel|DesImo|char"},
    {"cColCodPar", "cWidCodPar", 64, "Parcela|Cod|char"},
    {"cColCodFor", "cWidCodFor", 32, "CódFornecedor|CodFor|integer"},
    {"cColDatEmi", "cWidDatEmi", 80, "Emissão|DatEmi|date"},
};

const QString kSecaoColunasRelPagar = QStringLiteral("Consulta.colunas");
const QString kSecaoLargurasRelPagar = QStringLiteral("Consulta.width");

bool PosicoesValidasRelPagar(const TIni& ini, LayoutRelPagar& layout) {
  if (ini.ReadSection(kSecaoColunasRelPagar).size() != kColunasRelPagar) return false;
  QSet<int> vistas;
  for (int i = 0; i < kColunasRelPagar; ++i) {
    int posicao = 0;
    try {
      posicao = ini.ReadInteger(kSecaoColunasRelPagar, QLatin1String(kDefinicoesRelPagar[i].chavePosicao), 0);
    } catch (...) {
      return false;
    }
    if (posicao < 1 || posicao > kColunasRelPagar || vistas.contains(posicao)) return false;
    vistas.insert(posicao);
    layout.posicao[i] = posicao;
  }
  return true;
}
}  // namespace

const DefinicaoColunaRelPagar& DefinicaoRelPagar(int coluna) { return kDefinicoesRelPagar[coluna]; }

LayoutRelPagar LayoutRelPagar::Padrao() {
  LayoutRelPagar l;
  for (int i = 0; i < kColunasRelPagar; ++i) {
    l.posicao[i] = i + 1;
    l.largura[i] = kDefinicoesRelPagar[i].larguraPadrao;
  }
  return l;
}

int LayoutRelPagar::ColunaNaPosicao(int p) const {
  for (int i = 0; i < kColunasRelPagar; ++i)
    if (posicao[i] == p) return i;
  return -1;
}

LayoutRelPagar LerLayoutRelPagar(const QString& arquivo) {
  LayoutRelPagar layout = LayoutRelPagar::Padrao();
  TIni ini(arquivo);
  if (ini.ReadSection(kSecaoColunasRelPagar).isEmpty() && ini.ReadSection(kSecaoLargurasRelPagar).isEmpty())
    return layout;
  if (!PosicoesValidasRelPagar(ini, layout)) {
    ini.EraseSection(kSecaoColunasRelPagar);
    ini.EraseSection(kSecaoLargurasRelPagar);
    return LayoutRelPagar::Padrao();
  }
  for (int i = 0; i < kColunasRelPagar; ++i) {
    try {
      const int largura = ini.ReadInteger(kSecaoLargurasRelPagar, QLatin1String(kDefinicoesRelPagar[i].chaveLargura),
                                          layout.largura[i]);
      if (largura > 0) layout.largura[i] = largura;
    } catch (...) {
    }
  }
  return layout;
}

void GravarLayoutRelPagar(const LayoutRelPagar& layout, const QString& arquivo) {
  TIni ini(arquivo);
  for (int i = 0; i < kColunasRelPagar; ++i) {
    ini.WriteInteger(kSecaoColunasRelPagar, QLatin1String(kDefinicoesRelPagar[i].chavePosicao), layout.posicao[i]);
    ini.WriteInteger(kSecaoLargurasRelPagar, QLatin1String(kDefinicoesRelPagar[i].chaveLargura), layout.largura[i]);
  }
  ini.Gravar();
}

void MoverColunaRelPagar(LayoutRelPagar& layout, int de, int para) {
  if (de < 1 || de > kColunasRelPagar || para < 1 || para > kColunasRelPagar || de == para) return;
  for (int& p : layout.posicao) {
    if (p == de) {
      p = para;
    } else if (para < de && p >= para && p < de) {
      ++p;
    } else if (para > de && p > de && p <= para) {
      --p;
    }
  }
}
