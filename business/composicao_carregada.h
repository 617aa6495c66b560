#pragma once
// The compositions of a set of products read at once: the product rows, the
// three composition tables and the variants of every reference the listing
// may visit come in a handful of statements, and each product's tree is
// then listed in memory.  Generating many production orders lists hundreds
// of trees; one statement per line and level made that take minutes.
//
// The listing follows ListarComposicaoMercadoria (business/producao.h):
// the composition master of the reference, the component's variant of the
// listed colour and size, the size and colour lines of the product asked
// for, and a component already above it in the tree not expanded again.
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

// One listed line, as the grid's columns hold it.
struct LinhaComposicaoListada {
  int Codigo = 0;             // the composition line's cod
  int Componente = 0;         // the component's variant; 0: none
  int Nivel = 0;              // starting level + 1
  bool ProdutoAchado = false; // the component has a product row
  QString Referencia, Descricao, Unidade;
  double Quantidade = 0;      // qua x multiplier
  double Multiplicador = 0;
  QString Operacao;           // the operation in operation mode, else Obs
};

class ComposicaoCarregada {
public:
  // Reads everything the listing of these products can need; the size and
  // colour lines follow the installation's switches as the listing does.
  explicit ComposicaoCarregada(const std::vector<int>& produtos);
  ~ComposicaoCarregada();
  ComposicaoCarregada(const ComposicaoCarregada&) = delete;
  ComposicaoCarregada& operator=(const ComposicaoCarregada&) = delete;

  // The lines of one product read by the constructor (others list only
  // what was read for them).
  std::vector<LinhaComposicaoListada> Listar(int CodMer, int Nivel, bool Recursivo, bool ModoOperacao,
                                             double Multiplicador) const;

  struct Dados;

private:
  std::unique_ptr<Dados> d_;
};

// The quantity as the listing writes it ("%11.5f"), with the decimal
// separator of the session.
QString NumeroComposicao(double valor);
