#pragma once
// The stock management analysis without its window: the products with
// stock at the current location that have not sold since a date, with the
// value of that stock, and for every branch (another company of this
// database with a branch data folder) the branch's stock at its own stock
// location, what that company sold of the product and when it last sold.
// Every filter reaches the database bound, each list as one array.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "foundation/decimal.h"

struct FiltroGerencialEstoque {
  QString referencias;  // comma list of references
  QString secoes, subSecoes, marcas, generos, estacoes;  // comma lists of codes
  int tabela = 0;       // price table; 0: the product's own price
};

struct FilialGerencial {
  int cod = 0;
  QString cat, dirFil;
};

struct DadosFilialGerencial {
  Decimal estEst, quaVen;
  QDate datVen;
};

struct LinhaGerencial {
  int codMer = 0, codMar = 0;
  QString codBar, mer, codTam, mar;
  Decimal estEst, valVen, valVenTot, valCus, valCusTot;
  std::map<int, DadosFilialGerencial> filiais;  // by the branch's company code
};

// The branches: companies other than the current one whose branch folder is
// filled, in code order.
std::vector<FilialGerencial> FiliaisGerencial();

// Advances the caller's gauge: the rows of the phase, then each row read.
struct ProgressoGerencial {
  std::function<void(const QString& legenda, int linhas)> fase;
  std::function<void()> passo;
};

// The analysis over the branches given (already checked by the caller).
// naoVendeDesde is read as a date only when a product that sold is met, so
// a wrong date fails there with the conversion error.
std::map<int, LinhaGerencial> AnalisarEstoqueGerencial(const FiltroGerencialEstoque& filtro,
                                                      const QString& naoVendeDesde,
                                                      const std::vector<FilialGerencial>& filiais,
                                                      const ProgressoGerencial& progresso = {});
