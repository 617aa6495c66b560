#pragma once
// The contents of the DANFCE, drawn line after line from the top.
#include <QString>
#include <functional>

class FolhaDanfe;
class TNFe;

struct LayoutDanfce {
  double x0 = 6.1, y0 = 20, largura = 67.8;
  double fim = 1e9;   // where a sheet ends (a roll never ends)
  int rolo = 80;      // 0: A4
  int casasQuantidade = 2, casasValor = 2;
  bool itens = true, nomeFantasia = false, descontoItem = false;
  QString sistema;
  QString logo;
};

// Draws every line; answers the y below the last.
double DesenharDanfce(FolhaDanfe& f, const TNFe& nfe, const LayoutDanfce& l, const std::function<void()>& novaPagina);
