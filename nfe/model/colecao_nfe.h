#pragma once
// TColecao: the owning list under every repeated group of the document
// model.  Items are values: copying a list copies every item, so a copy is
// independent of its source, and storing an item at an index replaces the
// one that was there.  An index outside 0 .. Count() - 1 raises.
//
// New and Add answer a reference to the appended item; it stays valid
// until the list grows again or loses items.
#include <QString>
#include <stdexcept>
#include <vector>

[[noreturn]] void ErroIndiceColecaoNFe(int indice);

template <class Item>
class TColecao {
public:
  Item& New() { itens_.emplace_back(); return itens_.back(); }
  Item& Add() { return New(); }
  Item& Items(int indice) { return itens_[Conferido(indice)]; }
  const Item& Items(int indice) const { return itens_[Conferido(indice)]; }
  void SetItem(int indice, const Item& valor) { itens_[Conferido(indice)] = valor; }
  int Count() const { return static_cast<int>(itens_.size()); }
  void Clear() { itens_.clear(); }
  void Delete(int indice) { itens_.erase(itens_.begin() + Conferido(indice)); }
  void Assign(const TColecao& Source) { *this = Source; }

  auto begin() { return itens_.begin(); }
  auto end() { return itens_.end(); }
  auto begin() const { return itens_.begin(); }
  auto end() const { return itens_.end(); }

private:
  std::size_t Conferido(int indice) const {
    if (indice < 0 || indice >= Count()) ErroIndiceColecaoNFe(indice);
    return static_cast<std::size_t>(indice);
  }
  std::vector<Item> itens_;
};
