#pragma once
// A note's items held in memory for a pass of the tax routine over all of
// them: the routine writes the CFOP and the ICMS situation it picks into
// the item's row here, and the items whose pick changed are written back
// in one statement at the end, instead of one locked edit per item.
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class TabelaMemoria;

class ItensTributadosNota {
public:
  // The items of note c in code order: cod, cNotFis, Qua, ValVen, ValDes,
  // CFO and CodTriIcm.
  explicit ItensTributadosNota(int c);
  ~ItensTributadosNota();
  TabelaMemoria& Itens() { return *itens_; }
  // The CFOP and situation of every item whose values changed, written to
  // IteNotFi in one statement.
  void Gravar();

private:
  struct Escolha {
    int cod = 0;
    std::optional<QString> cfo, codTriIcm;
  };
  std::optional<QString> Atual(const char* campo) const;
  std::unique_ptr<TabelaMemoria> itens_;
  std::vector<Escolha> lidas_;
};
