#pragma once
// The blocks of the NF-e DANFE, each drawn at a height and answering the
// height below it.
#include <QString>
#include <functional>

class FolhaDanfe;
class TNFe;

struct LayoutDanfeNFe {
  double x0 = 6.1, y0 = 6.1, largura = 197.8, fim = 290.9;   // mm
  int casasQuantidade = 2, casasValor = 2;
  QString logo;
  int alturaLogo = 0;
  bool logoEmCima = false;
  bool resumoCanhoto = true;
  QString sistema;
};

// Every page of the document; novaPagina starts the next one.
void DesenharDanfeNFe(FolhaDanfe& f, const TNFe& nfe, const LayoutDanfeNFe& l, const std::function<void()>& novaPagina);

// The blocks (danfe_nfe_blocos.cpp); each returns the y below it.
double BlocoCanhoto(FolhaDanfe& f, const TNFe& nfe, const LayoutDanfeNFe& l, double y);
double BlocoIdentificacao(FolhaDanfe& f, const TNFe& nfe, const LayoutDanfeNFe& l, double y, int folha, int folhas);
double BlocoDestinatario(FolhaDanfe& f, const TNFe& nfe, const LayoutDanfeNFe& l, double y);
double BlocoFatura(FolhaDanfe& f, const TNFe& nfe, const LayoutDanfeNFe& l, double y);
double BlocoImposto(FolhaDanfe& f, const TNFe& nfe, const LayoutDanfeNFe& l, double y);
double BlocoTransporte(FolhaDanfe& f, const TNFe& nfe, const LayoutDanfeNFe& l, double y);
// The height of the additional data block, drawn from fim upwards.
double AlturaDadosAdicionais();
void BlocoDadosAdicionais(FolhaDanfe& f, const TNFe& nfe, const LayoutDanfeNFe& l, double y);
// The homologation and contingency texts across the page.
void MarcasDanfe(FolhaDanfe& f, const TNFe& nfe, const LayoutDanfeNFe& l);

// "1.234,56" with the given decimals.
QString ValorDanfe(double v, int casas = 2);
