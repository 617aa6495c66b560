// The items of the NF-e DANFE and the pages: the first page carries the
// stub, the parties, the totals and the additional data; the items go on
// over as many further pages (identification repeated) as they need.
#include <QPainter>
#include <vector>

#include "invoicing/printing/danfe_nfe_blocos.h"
#include "invoicing/printing/folha_danfe.h"
#include "nfe/model/enumerados_impostos.h"
#include "nfe/model/nfe_documento.h"

namespace {
struct ColunaItemDanfe {
  const char* rotulo;
  double largura;   // 0: the description, which takes what is left
  int alinhamento;
};

constexpr ColunaItemDanfe ColunasItensDanfe[] = {
    {"CÓDIGO", 16, Qt::AlignLeft},        {"DESCRIÇÃO DO PRODUTO / SERVIÇO", 0, Qt::AlignLeft},
    {"NCM/SH", 13, Qt::AlignHCenter},     {"O/CST", 8, Qt::AlignHCenter},
    {"CFOP", 8, Qt::AlignHCenter},        {"UN", 8, Qt::AlignHCenter},
    {"QUANT.", 14, Qt::AlignRight},       {"VALOR UNIT.", 15, Qt::AlignRight},
    {"VALOR TOTAL", 15, Qt::AlignRight},  {"B.CÁLC. ICMS", 14, Qt::AlignRight},
    {"VALOR ICMS", 12, Qt::AlignRight},   {"VALOR IPI", 11, Qt::AlignRight},
    {"ALÍQ. ICMS", 8, Qt::AlignRight},    {"ALÍQ. IPI", 8, Qt::AlignRight},
};
constexpr int NumColunasItens = sizeof(ColunasItensDanfe) / sizeof(ColunasItensDanfe[0]);
constexpr double AlturaCabecalhoItens = 3 + 5;
constexpr double FonteItem = 17;

std::vector<double> LargurasItens(double total) {
  double fixas = 0;
  for (const ColunaItemDanfe& c : ColunasItensDanfe) fixas += c.largura;
  std::vector<double> l;
  for (const ColunaItemDanfe& c : ColunasItensDanfe) l.push_back(c.largura > 0 ? c.largura : total - fixas);
  return l;
}

QString CstItem(const TDetCollectionItem& d, TnfCRT crt) {
  const QString origem = OrigemMercadoriaToStr(d.Imposto.ICMS.orig);
  if (crt == TnfCRT::crtSimplesNacional) return origem + CSOSNIcmsToStr(d.Imposto.ICMS.CSOSN);
  return origem + CSTIcmsToStr(d.Imposto.ICMS.CST);
}

QStringList CelulasItem(const TDetCollectionItem& d, const TNFe& nfe, const LayoutDanfeNFe& l) {
  const TProd& p = d.Prod;
  QString descricao = p.xProd;
  if (!d.infAdProd.isEmpty()) descricao += QStringLiteral("\n") + d.infAdProd;
  const TICMS& icms = d.Imposto.ICMS;
  return {p.cProd,
          descricao,
          p.NCM,
          CstItem(d, nfe.Emit.CRT),
          p.CFOP(),
          p.uCom,
          ValorDanfe(p.qCom.ParaDouble(), l.casasQuantidade),
          ValorDanfe(p.vUnCom, l.casasValor),
          p.vProd.Formatar(2),
          icms.vBC.Formatar(2),
          icms.vICMS.Formatar(2),
          d.Imposto.IPI.vIPI.Formatar(2),
          icms.pICMS.Formatar(2),
          d.Imposto.IPI.pIPI.Formatar(2)};
}

double AlturaItem(FolhaDanfe& f, const QStringList& celulas, const std::vector<double>& larguras) {
  return std::max(3.2, f.AlturaTexto(larguras[1] - 0.8, celulas[1], FolhaDanfe::Fonte(FonteItem)) + 0.6);
}

void CabecalhoItens(FolhaDanfe& f, const LayoutDanfeNFe& l, const std::vector<double>& larguras, double y) {
  f.Titulo(l.x0, y, QStringLiteral("DADOS DOS PRODUTOS / SERVIÇOS"));
  double x = l.x0;
  for (int i = 0; i < NumColunasItens; ++i) {
    f.Retangulo(QRectF(x, y + 3, larguras[i], 5));
    f.Texto(QRectF(x + 0.2, y + 3.2, larguras[i] - 0.4, 4.6), QString::fromUtf8(ColunasItensDanfe[i].rotulo),
            FolhaDanfe::Fonte(15), Qt::AlignHCenter | Qt::AlignVCenter);
    x += larguras[i];
  }
}

void LinhaItem(FolhaDanfe& f, const LayoutDanfeNFe& l, const std::vector<double>& larguras, const QStringList& celulas,
               double y, double h) {
  double x = l.x0;
  for (int i = 0; i < NumColunasItens; ++i) {
    f.Texto(QRectF(x + 0.4, y + 0.3, larguras[i] - 0.8, h - 0.3), celulas[i], FolhaDanfe::Fonte(FonteItem),
            ColunasItensDanfe[i].alinhamento | Qt::AlignTop);
    x += larguras[i];
  }
  f.Linha(l.x0, y + h, l.x0 + l.largura, y + h);
}

// The columns' lines from the header down to the last item of the page.
void GradeItens(FolhaDanfe& f, const LayoutDanfeNFe& l, const std::vector<double>& larguras, double y0, double y1) {
  double x = l.x0;
  for (double w : larguras) {
    f.Linha(x, y0, x, y1);
    x += w;
  }
  f.Linha(x, y0, x, y1);
}

// Where each page's items end: indexes of the first item of every page.
std::vector<int> PaginarItens(const std::vector<double>& alturas, double espacoPrimeira, double espacoDemais) {
  std::vector<int> inicios{0};
  double usado = 0, espaco = espacoPrimeira;
  for (int i = 0; i < static_cast<int>(alturas.size()); ++i) {
    if (usado + alturas[i] > espaco && usado > 0) {
      inicios.push_back(i);
      usado = 0;
      espaco = espacoDemais;
    }
    usado += alturas[i];
  }
  return inicios;
}
}  // namespace

void DesenharDanfeNFe(FolhaDanfe& f, const TNFe& nfe, const LayoutDanfeNFe& l, const std::function<void()>& novaPagina) {
  const std::vector<double> larguras = LargurasItens(l.largura);
  std::vector<QStringList> celulas;
  std::vector<double> alturas;
  for (const TDetCollectionItem& d : nfe.Det) {
    celulas.push_back(CelulasItem(d, nfe, l));
    alturas.push_back(AlturaItem(f, celulas.back(), larguras));
  }
  // The first page's blocks are measured by drawing them where the items
  // begin: the same heights on every run.
  const double alturaIdentificacao = 32 + 7 + 8;
  double yItens = l.y0 + 18 + alturaIdentificacao;
  yItens += 3 + 22;   // recipient
  if (nfe.Cobr.Dup.Count() > 0 || !nfe.Cobr.Fat.nFat.isEmpty()) {
    const int porLinha = std::max(1, static_cast<int>(l.largura / 31));
    yItens += 3 + std::max(1, (nfe.Cobr.Dup.Count() + porLinha - 1) / porLinha) * 8.0 + 1;
  }
  yItens += 3 + 15 + 3 + 22;   // taxes, transport
  const double fimPrimeira = l.fim - AlturaDadosAdicionais();
  const double espacoPrimeira = fimPrimeira - yItens - AlturaCabecalhoItens;
  const double espacoDemais = l.fim - 4 - (l.y0 + alturaIdentificacao) - AlturaCabecalhoItens;
  const std::vector<int> inicios = PaginarItens(alturas, espacoPrimeira, espacoDemais);
  const int folhas = static_cast<int>(inicios.size());
  for (int pagina = 0; pagina < folhas; ++pagina) {
    double y = l.y0;
    if (pagina == 0) {
      y = BlocoCanhoto(f, nfe, l, y);
      y = BlocoIdentificacao(f, nfe, l, y, 1, folhas);
      y = BlocoDestinatario(f, nfe, l, y);
      y = BlocoFatura(f, nfe, l, y);
      y = BlocoImposto(f, nfe, l, y);
      y = BlocoTransporte(f, nfe, l, y);
      BlocoDadosAdicionais(f, nfe, l, fimPrimeira);
    } else {
      novaPagina();
      y = BlocoIdentificacao(f, nfe, l, y, pagina + 1, folhas);
    }
    CabecalhoItens(f, l, larguras, y);
    const double topo = y + 3;
    y += AlturaCabecalhoItens;
    const int fim = pagina + 1 < folhas ? inicios[pagina + 1] : static_cast<int>(celulas.size());
    for (int i = inicios[pagina]; i < fim; ++i) {
      LinhaItem(f, l, larguras, celulas[i], y, alturas[i]);
      y += alturas[i];
    }
    GradeItens(f, l, larguras, topo, y);
    if (pagina > 0 && !l.sistema.isEmpty())
      f.Texto(QRectF(l.x0, l.fim - 3, l.largura, 3), l.sistema, FolhaDanfe::Fonte(16), Qt::AlignRight);
    MarcasDanfe(f, nfe, l);
  }
}
